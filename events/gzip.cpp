// First member of a gzip stream (RFC 1952), inflated in memory.
#include "evenements.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace evenements {

namespace {

// Header flags (RFC 1952, 2.3.1); FTEXT is a mere hint and is ignored.
constexpr unsigned char fhcrc = 0x02;
constexpr unsigned char fextra = 0x04;
constexpr unsigned char fname = 0x08;
constexpr unsigned char fcomment = 0x10;
constexpr unsigned char reserves = 0xE0; // must be zero

std::uint32_t lire_le32(const unsigned char* p) noexcept
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

// Position just after the header, or -1 when the header is not a sound one.
qsizetype fin_entete(const unsigned char* p, qsizetype n) noexcept
{
    // ID1 ID2 CM FLG MTIME(4) XFL OS
    if (n < 10 || p[0] != 0x1F || p[1] != 0x8B || p[2] != Z_DEFLATED || (p[3] & reserves) != 0)
        return -1;
    const unsigned char flg = p[3];
    qsizetype pos = 10;
    if (flg & fextra) {
        if (n - pos < 2)
            return -1;
        const qsizetype xlen = qsizetype(p[pos]) | qsizetype(p[pos + 1]) << 8;
        pos += 2;
        if (n - pos < xlen)
            return -1;
        pos += xlen;
    }
    // FNAME and FCOMMENT: zero-terminated, any length.
    for (const unsigned char champ : {fname, fcomment}) {
        if (!(flg & champ))
            continue;
        const void* zero = std::memchr(p + pos, 0, std::size_t(n - pos));
        if (!zero)
            return -1;
        pos = static_cast<const unsigned char*>(zero) - p + 1;
    }
    if (flg & fhcrc) {
        // The two low bytes of the CRC-32 of every header byte before it.
        if (n - pos < 2)
            return -1;
        const std::uint32_t attendu = std::uint32_t(p[pos]) | std::uint32_t(p[pos + 1]) << 8;
        if ((crc32_z(0, p, std::size_t(pos)) & 0xFFFF) != attendu)
            return -1;
        pos += 2;
    }
    return pos;
}

struct flux_inflate {
    z_stream z{};
    bool pret = false;
    flux_inflate() { pret = inflateInit2(&z, -MAX_WBITS) == Z_OK; } // raw deflate
    ~flux_inflate()
    {
        if (pret)
            inflateEnd(&z);
    }
    flux_inflate(const flux_inflate&) = delete;
    flux_inflate& operator=(const flux_inflate&) = delete;
};

constexpr qsizetype morceau_max = qsizetype(UINT_MAX); // avail_in/avail_out are uInt

} // namespace

bool est_gzip(QByteArrayView debut) noexcept
{
    return debut.size() >= 2 && static_cast<unsigned char>(debut[0]) == 0x1F
        && static_cast<unsigned char>(debut[1]) == 0x8B;
}

std::optional<QByteArray> decompresser_gzip(QByteArrayView fichier, qsizetype plafond)
{
    const auto* p = reinterpret_cast<const unsigned char*>(fichier.data());
    const qsizetype n = fichier.size();
    const qsizetype debut_donnees = fin_entete(p, n);
    if (debut_donnees < 0 || plafond < 0)
        return std::nullopt;

    flux_inflate flux;
    if (!flux.pret)
        return std::nullopt;
    z_stream& z = flux.z;

    // The output may hold one byte more than the cap: producing that byte is
    // how an over-long member is noticed. The last 4 bytes of the file are
    // the length of the last member, usually this one: a good first guess
    // for the buffer, bounded by the cap whatever the file claims, and by
    // what the data could inflate to at all (deflate gives at most 1032
    // bytes per byte), so a small damaged file reserves little.
    const qsizetype limite = plafond + 1;
    qsizetype taille = 64 * 1024;
    if (n >= 4) {
        const qsizetype annonce = qsizetype(lire_le32(p + n - 4));
        const qsizetype possible = (n - debut_donnees) * 1032;
        taille = std::max(taille, std::min(annonce, possible) + 1);
    }
    QByteArray sortie;
    sortie.resize(std::min(taille, limite));

    qsizetype lu = debut_donnees; // input handed to zlib so far
    qsizetype produit = 0;        // output written so far
    for (;;) {
        if (z.avail_in == 0 && lu < n) {
            const qsizetype morceau = std::min(n - lu, morceau_max);
            z.next_in = const_cast<Bytef*>(p + lu);
            z.avail_in = uInt(morceau);
            lu += morceau;
        }
        if (produit == sortie.size()) {
            if (sortie.size() >= limite)
                return std::nullopt; // beyond the cap
            sortie.resize(std::min(limite, std::max(sortie.size() * 2, qsizetype(64 * 1024))));
        }
        const qsizetype libre = std::min(sortie.size() - produit, morceau_max);
        z.next_out = reinterpret_cast<Bytef*>(sortie.data() + produit);
        z.avail_out = uInt(libre);

        const int r = inflate(&z, Z_NO_FLUSH);
        produit += libre - qsizetype(z.avail_out);
        if (r == Z_STREAM_END)
            break;
        if (r == Z_OK)
            continue;
        // No progress: only more room or more input can help.
        if (r == Z_BUF_ERROR && (produit == sortie.size() || (z.avail_in == 0 && lu < n)))
            continue;
        return std::nullopt; // damaged or truncated stream
    }
    if (produit > plafond)
        return std::nullopt;

    // Trailer: CRC-32 and length modulo 2^32 of the inflated member.
    const qsizetype fin_donnees = lu - qsizetype(z.avail_in);
    if (n - fin_donnees < 8)
        return std::nullopt;
    const std::uint32_t crc = lire_le32(p + fin_donnees);
    const std::uint32_t isize = lire_le32(p + fin_donnees + 4);
    sortie.resize(produit);
    if (crc32_z(0, reinterpret_cast<const Bytef*>(sortie.constData()), std::size_t(produit)) != crc
        || std::uint32_t(produit) != isize)
        return std::nullopt;
    return sortie;
}

} // namespace evenements

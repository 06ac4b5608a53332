// fabriquer_dat TEXT DAT
// Compresses the events text (UTF-8) into the events file read by odaline:
// one gzip member whose content starts with a UTF-8 byte-order mark, so that
// the program reads the accents right. Run by the build.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

int echec(const std::string& message)
{
    std::fprintf(stderr, "fabriquer_dat: %s\n", message.c_str());
    return 1;
}

bool compresser(const std::string& texte, std::string& sortie)
{
    z_stream z{};
    // 15 + 16: a gzip wrapper with a bare header (no name, time 0), so the
    // same text always gives the same file.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    sortie.resize(deflateBound(&z, uLong(texte.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texte.data()));
    z.avail_in = uInt(texte.size());
    z.next_out = reinterpret_cast<Bytef*>(sortie.data());
    z.avail_out = uInt(sortie.size());
    const int r = deflate(&z, Z_FINISH);
    sortie.resize(z.total_out);
    deflateEnd(&z);
    return r == Z_STREAM_END;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return echec("usage: fabriquer_dat TEXT DAT");
    const std::filesystem::path source = argv[1];
    const std::filesystem::path cible = argv[2];

    std::ifstream entree(source, std::ios::binary);
    if (!entree)
        return echec("cannot read " + source.string());
    std::string texte((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    if (entree.bad())
        return echec("cannot read " + source.string());
    if (texte.size() > 0x7FFFFFFF)
        return echec(source.string() + " is too large");

    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (!std::string_view(texte).starts_with(bom))
        texte.insert(0, bom);

    std::string gz;
    if (!compresser(texte, gz))
        return echec("compression failed");

    // Written beside the target and renamed, so a failed run never leaves a
    // partial file that the build would take as up to date.
    std::filesystem::path provisoire = cible;
    provisoire += ".part";
    {
        std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
        sortie.write(gz.data(), std::streamsize(gz.size()));
        if (!sortie.flush())
            return echec("cannot write " + provisoire.string());
    }
    std::error_code erreur;
    std::filesystem::rename(provisoire, cible, erreur);
    if (erreur)
        return echec("cannot write " + cible.string() + ": " + erreur.message());
    return 0;
}

#include "republicain.h"

#include <charconv>

namespace republicain {

namespace {

// Decimal text of a value, zero-filled on the left to at least `width` digits
// (the printf "%.Nd" of a non-negative value).
void ajouter_nombre(std::string& out, std::int64_t v, int width = 1)
{
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec; // 24 characters hold every 64-bit value
    for (auto digits = end - buf; digits < width; ++digits)
        out += '0';
    out.append(buf, end);
}

bool est_chiffre(char c) noexcept { return c >= '0' && c <= '9'; }

} // namespace

conversion_error erreur_date(std::string_view text)
{
    std::string m = "'";
    m.append(text);
    m += "' n'est pas une date correcte";
    return conversion_error(m);
}

conversion_error erreur_entier(std::string_view text)
{
    std::string m = "'";
    m.append(text);
    m += "' n'est pas une valeur entière correcte";
    return conversion_error(m);
}

std::optional<std::int32_t> lire_naturel(std::string_view text) noexcept
{
    if (text.empty())
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        if (!est_chiffre(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > 2147483647)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

std::optional<date_civile> lire_date_courte(std::string_view text) noexcept
{
    // dd/mm/yyyy: positions 0-1 day, 2 '/', 3-4 month, 5 '/', 6-9 year
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    const auto jour = lire_naturel(text.substr(0, 2));
    const auto mois = lire_naturel(text.substr(3, 2));
    const auto annee = lire_naturel(text.substr(6, 4));
    if (!jour || !mois || !annee)
        return std::nullopt;
    if (*annee < 1 || *mois < 1 || *mois > 12 || *jour < 1 || *jour > jours_dans_mois(*annee, *mois))
        return std::nullopt;
    return date_civile{*annee, *mois, *jour};
}

std::string ecrire_date_courte(const date_civile& d)
{
    std::string out;
    out.reserve(10);
    ajouter_nombre(out, d.jour, 2);
    out += '/';
    ajouter_nombre(out, d.mois, 2);
    out += '/';
    ajouter_nombre(out, d.annee, 4);
    return out;
}

std::string_view premiers_caracteres(std::string_view text, std::size_t n) noexcept
{
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        ++i;
        // skip the continuation bytes (10xxxxxx) of the character just begun
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return text.substr(0, i);
}

std::size_t nombre_caracteres(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

namespace {

std::string_view apres(std::string_view sep, std::string_view text) noexcept
{
    if (sep.empty())
        return {};
    const auto p = text.find(sep);
    if (p == std::string_view::npos)
        return {};
    return text.substr(p + sep.size());
}

} // namespace

std::string texte_apres(std::string_view sep, std::string_view text)
{
    return std::string(apres(sep, text));
}

// ---------------------------------------------------------------- Gregorian to Republican

std::string conv_greg_rep(std::string_view text, int style)
{
    const auto date = lire_date_courte(text);
    if (!date)
        throw erreur_date(text);

    const std::int64_t days = numero_jour(*date) - premier_jour_periode; // 0 = 22/09/1792
    if (days < 0 || days > dernier_jour_periode - premier_jour_periode)
        return std::string(hors_periode);

    // y: the greatest year whose 1 vendémiaire is not after the date, [1, 14].
    // (days div 365 + 1) div 4 removes the sextile days of the years before.
    const std::int64_t y = (days - (days / 365 + 1) / 4) / 365 + 1;
    const std::int64_t r = days - 365 * (y - 1) - y / 4; // day of the year from 0, [0, 365]
    const std::int64_t m = r / 30 + 1;                   // [1, 13], 13 = complementary days
    const std::int64_t d = r - 30 * (m - 1) + 1;         // [1, 30]; [1, 6] in month 13

    const auto mi = static_cast<std::size_t>(m);
    std::string out;
    switch (style) {
    case style_abrege:
    case style_numerique:
    case style_nomme:
        ajouter_nombre(out, d);
        out += '/';
        if (style == style_abrege)
            out.append(premiers_caracteres(abrev_rep[mi], 4));
        else if (style == style_numerique)
            ajouter_nombre(out, m);
        else
            out.append(noms_mois_rep[mi]);
        out += '/';
        ajouter_nombre(out, y);
        break;
    case style_long:
        out.reserve(72); // one allocation: the longest text is 65 bytes
        if (m < 13) {
            out.append(jours_decade[static_cast<std::size_t>(d % 10)]);
            out += ' ';
            ajouter_nombre(out, d);
            out += ' ';
        } else {
            out += "Jour ";
            out.append(noms_sansculottides[static_cast<std::size_t>(d)]);
            out += ' ';
        }
        out.append(noms_mois_rep[mi]);
        out += " de l'an ";
        ajouter_nombre(out, y);
        out += " de la République";
        break;
    default:
        break;
    }
    return out;
}

// ---------------------------------------------------------------- Republican to Gregorian

namespace {

// A field that is empty or does not start with a digit reads as 0; one that
// starts with a digit must be a whole number, or the conversion fails.
std::int64_t valeur_champ(std::string_view field)
{
    if (field.empty() || !est_chiffre(field.front()))
        return 0;
    const auto v = lire_naturel(field);
    if (!v)
        throw erreur_entier(field);
    return *v;
}

// The first month of abrev_rep, in table order, whose abbreviation occurs
// anywhere in text (case-sensitive); 0 when none does. One pass over the
// text: only a window starting with a capital letter can hold an
// abbreviation, and a window only needs the months before the best so far.
constexpr std::uint32_t mot4(const char* c) noexcept
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[3])) << 24;
}

constexpr auto mots_abrev = [] {
    std::array<std::uint32_t, 14> mots{};
    for (std::size_t i = 1; i <= 13; ++i)
        mots[i] = mot4(abrev_rep[i].data());
    return mots;
}();

std::int64_t numero_abreviation(std::string_view text) noexcept
{
    std::size_t meilleur = 14; // 14: none found yet
    for (std::size_t p = 0; p + 4 <= text.size() && meilleur > 1; ++p) {
        if (text[p] < 'A' || text[p] > 'Z')
            continue;
        const std::uint32_t fenetre = mot4(text.data() + p);
        for (std::size_t i = 1; i < meilleur; ++i) {
            if (fenetre == mots_abrev[i]) {
                meilleur = i;
                break;
            }
        }
    }
    return meilleur == 14 ? 0 : static_cast<std::int64_t>(meilleur);
}

} // namespace

std::string conv_rep_greg(std::string_view text, int style)
{
    // Parsing: the day is before the first '/', the year after the second;
    // the month is the first abbreviation of the table found anywhere.
    const auto slash = text.find('/');
    const std::string_view day_field = slash == std::string_view::npos ? std::string_view{} : text.substr(0, slash);
    const std::int64_t m = numero_abreviation(text);
    const std::string_view rest = slash == std::string_view::npos ? text : text.substr(slash + 1);
    const std::string_view year_field = apres("/", rest); // texte_apres without a copy
    const std::int64_t d = valeur_champ(day_field);  // [0, 2^31 - 1]
    const std::int64_t y = valeur_champ(year_field); // [0, 2^31 - 1]

    // Day number in 64 bits: no field value can wrap it back into the period.
    const std::int64_t n = 365 * (y - 1) + y / 4 + 30 * (m - 1) + (d - 1) + premier_jour_periode;

    // Validation, in this order.
    if (n < premier_jour_periode || n > dernier_jour_periode)
        return std::string(hors_periode);
    if (d < 1 || d > 30 || m < 1 || m > 13)
        return std::string(erreur);
    if (m == 13 && d > 6)
        return std::string(erreur);

    // Y: Gregorian year estimate, floor(N / 365.2425) computed exactly;
    // one too high on 31 December, one too low on 1 January at worst.
    std::int64_t gy = 400 * n / 146097;
    // The sixth complementary day of year y falls in September of 1792 + y.
    if (m == 13 && d == 6 && (gy + 1) % 4 != 0)
        return std::string(erreur);

    // D(Y): day number of 31 December of year Y - 1; s: day of year Y from 1.
    const std::int64_t avant = 365 * gy + (gy - 1) / 4 - (gy - 1) / 100 + (gy - 1) / 400;
    std::int64_t s = n - avant; // [0, 366]
    bool leap = est_bissextile(gy);
    if (s == 0) {
        // Y one too high: the day is 31 December of Y - 1, reached by the walk
        // as day 366 of a leap year.
        s = 366;
        gy -= 1;
        leap = true;
    } else if (s > 365 && !leap) {
        // Y one too low: the day is 1 January of Y + 1.
        s = 1;
        gy += 1;
    }

    // Month walk: walk index k reads entry k - 1; k = 1 reads the leading 0,
    // February (k = 3) is lengthened in a leap year, December takes the rest.
    std::size_t k = 1;
    for (;;) {
        const std::int64_t len = (leap && k == 3) ? 29 : longueurs_mois_greg[k - 1];
        if (s < len)
            break;
        s -= len;
        if (s == 0) {
            s = len;
            break;
        }
        ++k;
        if (k == 13)
            break;
    }
    const std::int64_t month = static_cast<std::int64_t>(k) - 1; // [1, 12]

    std::string out;
    switch (style) {
    case style_abrege:
    case style_nomme:
        ajouter_nombre(out, s);
        out += ' ';
        if (style == style_abrege)
            out.append(premiers_caracteres(mois_greg[static_cast<std::size_t>(month)], 4));
        else
            out.append(mois_greg[static_cast<std::size_t>(month)]);
        out += ' ';
        ajouter_nombre(out, gy);
        break;
    case style_numerique:
        ajouter_nombre(out, s, 2);
        out += '/';
        ajouter_nombre(out, month, 2);
        out += '/';
        ajouter_nombre(out, gy, 4);
        break;
    case style_long:
        out = ecrire_date_courte({static_cast<int>(gy), static_cast<int>(month), static_cast<int>(s)});
        break;
    default:
        break;
    }
    return out;
}

} // namespace republicain

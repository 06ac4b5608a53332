// The event lines held for the run and the lookup of the event of a day.
#include "evenements.h"

namespace evenements {

namespace {

bool chiffre(QChar c) noexcept { return c >= u'0' && c <= u'9'; }

// yyyymmdd read from 8 ASCII digits.
std::uint32_t nombre(QStringView chiffres) noexcept
{
    std::uint32_t n = 0;
    for (const QChar c : chiffres)
        n = n * 10 + std::uint32_t(c.unicode() - u'0');
    return n;
}

bool huit_chiffres(QStringView s) noexcept
{
    if (s.size() < 8)
        return false;
    for (qsizetype i = 0; i < 8; ++i)
        if (!chiffre(s[i]))
            return false;
    return true;
}

} // namespace

journal::journal(QString texte) : m_texte(std::move(texte))
{
    const QChar* d = m_texte.constData();
    const qsizetype n = m_texte.size();
    qsizetype debut = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c > u'\r' || (c != u'\n' && c != u'\r'))
            continue;
        m_lignes.push_back({debut, i - debut});
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n) // the empty piece after a final break is no line
        m_lignes.push_back({debut, n - debut});

    // Filled from the last line back, so that the first line of a day is the
    // one that stays.
    m_index.reserve(qsizetype(m_lignes.size()));
    for (qsizetype i = nb_evenements() - 1; i >= 0; --i) {
        const QStringView l = ligne(i);
        if (huit_chiffres(l))
            m_index.insert(nombre(l.first(8)), i);
    }
}

QStringView journal::ligne(qsizetype i) const
{
    const plage& p = m_lignes.at(std::size_t(i));
    return QStringView(m_texte).sliced(p.debut, p.longueur);
}

QString journal::evenement(QStringView date_greg) const
{
    const std::optional<std::uint32_t> cle = cle_evenement(date_greg);
    if (!cle)
        return {};
    const auto trouve = m_index.constFind(*cle);
    return trouve == m_index.cend() ? QString() : texte_evenement(ligne(*trouve));
}

QString journal::evenement(std::string_view date_greg_utf8) const
{
    return evenement(QString::fromUtf8(date_greg_utf8.data(), qsizetype(date_greg_utf8.size())));
}

std::optional<std::uint32_t> cle_evenement(QStringView date_greg) noexcept
{
    // dd/mm/yyyy, character by character: anything else names no day.
    if (date_greg.size() != 10 || date_greg[2] != u'/' || date_greg[5] != u'/')
        return std::nullopt;
    const QStringView annee = date_greg.sliced(6, 4), mois = date_greg.sliced(3, 2),
                      jour = date_greg.sliced(0, 2);
    for (const QStringView champ : {annee, mois, jour})
        for (const QChar c : champ)
            if (!chiffre(c))
                return std::nullopt;
    return nombre(annee) * 10000 + nombre(mois) * 100 + nombre(jour);
}

} // namespace evenements

// The main window's rules, without a window.
#include "regles.h"

#include "qt_texte.h"

#include <QStringList>
#include <QTest>

using namespace fenetre;
using republicain::date_civile;

Q_DECLARE_METATYPE(fenetre::navigation)

namespace {

// "26/MESS/2" -> {2, 10, 26}, through the parsers under test elsewhere.
etat_rep etat(const char* date_rep)
{
    const std::int32_t mois = lire_mois(date_rep);
    return {lire_an(date_rep).an, mois, lire_jour(date_rep, mois)};
}

QString ecrit(const etat_rep& e)
{
    return q(ecrire_date_rep(e));
}

// Six strip cells as "25 26 27 28 29 30", a blank cell as "_".
QString cases(const std::array<std::string, 6>& c)
{
    QStringList l;
    for (const auto& t : c)
        l << (t.empty() ? QStringLiteral("_") : q(t).trimmed());
    return l.join(' ');
}

// The days the day grid shows, as "1-30"; empty when they are not 1..n in
// order followed by blanks only.
QString jours_montres(const std::array<std::string, 30>& j)
{
    int n = 0;
    while (n < 30 && j[static_cast<std::size_t>(n)] == texte_case(n + 1))
        ++n;
    for (int i = n; i < 30; ++i)
        if (!j[static_cast<std::size_t>(i)].empty())
            return {};
    return QStringLiteral("1-%1").arg(n);
}

QString date_civile_texte(const date_civile& d)
{
    return q(republicain::ecrire_date_courte(d));
}

date_civile civile(const char* texte)
{
    return republicain::lire_date_courte(texte).value();
}

// Every day of the period as Republican numbers.
std::vector<etat_rep> periode()
{
    std::vector<etat_rep> v;
    for (std::int32_t an = 1; an <= 14; ++an)
        for (std::int32_t mois = 1; mois <= 13; ++mois)
            for (std::int32_t jour = 1; jour <= 30; ++jour)
                if (est_jour_de_la_periode({an, mois, jour}))
                    v.push_back({an, mois, jour});
    return v;
}

} // namespace

class TestRegles : public QObject {
    Q_OBJECT
private slots:
    void entier_data();
    void entier();
    void dossier_data();
    void dossier();

    void parseurs_data();
    void parseurs();
    void navigations_data();
    void navigations();
    void navigation_reste_dans_la_periode();

    void vue_data();
    void vue();
    void clic_bande_data();
    void clic_bande();
    void clic_bande_donne_un_jour_de_la_periode();
    void jour_clique_data();
    void jour_clique();

    void pas_gregorien_data();
    void pas_gregorien();
    void calendrier_data();
    void calendrier();

    void reglages_ecrits();
    void lecture_reglages_data();
    void lecture_reglages();
    void reglages_aller_retour();
};

void TestRegles::entier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("espaces");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<int>("valeur");
    QTest::newRow("plain") << "110" << false << true << 110;
    QTest::newRow("negative") << "-12" << false << true << -12;
    QTest::newRow("plus sign") << "+7" << false << true << 7;
    QTest::newRow("leading zeros") << "007" << false << true << 7;
    QTest::newRow("largest") << "2147483647" << false << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << false << true << int(-2147483647 - 1);
    QTest::newRow("past largest") << "2147483648" << false << false << 0;
    QTest::newRow("past smallest") << "-2147483649" << false << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << false << 0;
    QTest::newRow("empty") << "" << false << false << 0;
    QTest::newRow("sign alone") << "-" << false << false << 0;
    QTest::newRow("hexadecimal") << "0x10" << false << false << 0;
    QTest::newRow("dollar hexadecimal") << "$10" << false << false << 0;
    QTest::newRow("trailing space") << "12 " << false << false << 0;
    QTest::newRow("inner space") << "1 2" << true << false << 0;
    QTest::newRow("leading space refused") << " 12" << false << false << 0;
    QTest::newRow("leading spaces skipped") << "   12" << true << true << 12;
    QTest::newRow("spaces alone") << "   " << true << false << 0;
    QTest::newRow("space after sign") << "- 1" << true << false << 0;
}

void TestRegles::entier()
{
    QFETCH(QString, texte);
    QFETCH(bool, espaces);
    QFETCH(bool, lu);
    QFETCH(int, valeur);
    const auto v = lire_entier(texte.toStdString(), espaces);
    QCOMPARE(v.has_value(), lu);
    if (lu)
        QCOMPARE(*v, valeur);
}

void TestRegles::dossier_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("partage");
    QTest::newRow("installed") << "/usr/bin/odaline" << "/usr/bin/" << "/usr/bin/../share/odaline/odaline.dat";
    QTest::newRow("root folder") << "/odaline" << "/" << "/../share/odaline/odaline.dat";
    QTest::newRow("accented folder") << "/home/é/odaline" << "/home/é/" << "/home/é/../share/odaline/odaline.dat";
    QTest::newRow("bare name") << "odaline" << "" << "../share/odaline/odaline.dat";
}

void TestRegles::dossier()
{
    QFETCH(QString, exe);
    QFETCH(QString, dossier);
    QFETCH(QString, partage);
    const std::string d = dossier_de(exe.toStdString());
    QCOMPARE(q(d), dossier);
    const auto emplacements = emplacements_fichier_dat(d);
    QCOMPARE(q(emplacements[0]), dossier + "odaline.dat");
    QCOMPARE(q(emplacements[1]), partage);
}

void TestRegles::parseurs_data()
{
    QTest::addColumn<QString>("date_rep");
    QTest::addColumn<int>("an");
    QTest::addColumn<bool>("bip");
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("jour");
    QTest::newRow("ordinary") << "26/MESS/2" << 2 << false << 10 << 26;
    QTest::newRow("day 6 of month 13 in any year") << "6/SANS/4" << 4 << false << 13 << 6;
    QTest::newRow("day 7 of month 13") << "7/SANS/3" << 3 << false << 13 << 0;
    QTest::newRow("year past 14") << "1/VEND/15" << 0 << false << 1 << 1;
    QTest::newRow("negative year") << "1/VEND/-1" << 0 << false << 1 << 1;
    QTest::newRow("year no integer beeps") << "1/VEND/x" << 0 << true << 1 << 1;
    QTest::newRow("year with a slash after it beeps") << "1/VEND/9/" << 0 << true << 1 << 1;
    QTest::newRow("day no integer, no beep") << "x/VEND/9" << 9 << false << 1 << 0;
    QTest::newRow("empty day") << "/VEND/9" << 9 << false << 1 << 0;
    QTest::newRow("day 31") << "31/BRUM/9" << 9 << false << 2 << 0;
    QTest::newRow("day 0") << "0/BRUM/9" << 9 << false << 2 << 0;
    QTest::newRow("result text") << "#HORS PERIODE!" << 0 << false << 0 << 0;
    QTest::newRow("nothing after second slash") << "1/VEND/" << 0 << false << 1 << 1;
    QTest::newRow("one slash") << "1/VEND" << 0 << false << 1 << 1;
    QTest::newRow("leading spaces") << " 5/BRUM/ 3" << 3 << false << 2 << 5;
    QTest::newRow("first abbreviation in table order") << "1/SANS VEND/3" << 3 << false << 1 << 1;
    QTest::newRow("lower case month") << "1/vend/3" << 3 << false << 0 << 1;
}

void TestRegles::parseurs()
{
    QFETCH(QString, date_rep);
    QFETCH(int, an);
    QFETCH(bool, bip);
    QFETCH(int, mois);
    QFETCH(int, jour);
    const std::string t = date_rep.toStdString();
    QCOMPARE(lire_an(t), (an_lu{an, bip}));
    QCOMPARE(lire_mois(t), mois);
    QCOMPARE(lire_jour(t, lire_mois(t)), jour);
}

void TestRegles::navigations_data()
{
    QTest::addColumn<fenetre::navigation>("action");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres"); // empty: refused
    using n = fenetre::navigation;
    QTest::newRow("next month, initial date") << n::mois_suivant << "1/VEND/9" << "1/BRUM/9";
    QTest::newRow("next month into month 13 of year 3") << n::mois_suivant << "30/FRUC/3" << "5/SANS/3";
    QTest::newRow("next month out of month 13") << n::mois_suivant << "4/SANS/9" << "4/VEND/10";
    QTest::newRow("next month out of day 6") << n::mois_suivant << "6/SANS/11" << "6/VEND/12";
    QTest::newRow("next month in year 14") << n::mois_suivant << "30/VEND/14" << "30/BRUM/14";
    QTest::newRow("next month into nivose 14") << n::mois_suivant << "25/FRIM/14" << "10/NIVO/14";
    QTest::newRow("next month in nivose 14") << n::mois_suivant << "3/NIVO/14" << "";
    QTest::newRow("previous month into month 13") << n::mois_precedent << "30/VEND/4" << "5/SANS/3";
    QTest::newRow("previous month, first month") << n::mois_precedent << "17/VEND/1" << "";
    QTest::newRow("previous month out of day 6") << n::mois_precedent << "6/SANS/3" << "6/FRUC/3";
    QTest::newRow("previous month in year 1") << n::mois_precedent << "12/BRUM/1" << "12/VEND/1";
    QTest::newRow("previous month out of nivose 14") << n::mois_precedent << "10/NIVO/14" << "10/FRIM/14";
    QTest::newRow("next year from day 6") << n::an_suivant << "6/SANS/3" << "5/SANS/4";
    QTest::newRow("next year into a sixth day year") << n::an_suivant << "5/SANS/6" << "5/SANS/7";
    QTest::newRow("next year past the end") << n::an_suivant << "20/VENT/13" << "10/NIVO/14";
    QTest::newRow("next year from month 13 to 14") << n::an_suivant << "3/SANS/13" << "3/NIVO/14";
    QTest::newRow("next year within reach") << n::an_suivant << "20/FRIM/13" << "20/FRIM/14";
    QTest::newRow("next year in year 14") << n::an_suivant << "5/NIVO/14" << "10/NIVO/14";
    QTest::newRow("next year at the end") << n::an_suivant << "10/NIVO/14" << "";
    QTest::newRow("previous year from day 6") << n::an_precedent << "6/SANS/11" << "5/SANS/10";
    QTest::newRow("previous year keeps day 6") << n::an_precedent << "6/SANS/7" << "5/SANS/6";
    QTest::newRow("previous year in year 1") << n::an_precedent << "15/GERM/1" << "1/VEND/1";
    QTest::newRow("previous year at the start") << n::an_precedent << "1/VEND/1" << "";
    QTest::newRow("previous year from the end") << n::an_precedent << "10/NIVO/14" << "10/NIVO/13";
    QTest::newRow("end") << n::fin << "9/NIVO/14" << "10/NIVO/14";
    QTest::newRow("end at the end") << n::fin << "10/NIVO/14" << "";
    QTest::newRow("start") << n::debut << "2/VEND/1" << "1/VEND/1";
    QTest::newRow("start at the start") << n::debut << "1/VEND/1" << "";
    QTest::newRow("end from the start") << n::fin << "1/VEND/1" << "10/NIVO/14";
}

void TestRegles::navigations()
{
    QFETCH(fenetre::navigation, action);
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    const auto r = naviguer(action, etat(avant.toStdString().c_str()));
    QCOMPARE(r ? ecrit(*r) : QString(), apres);
}

void TestRegles::navigation_reste_dans_la_periode()
{
    // From every day of the period every button either refuses or lands on a
    // day of the period: the conversion after it can never fail.
    using n = fenetre::navigation;
    for (const etat_rep& e : periode())
        for (const n a : {n::mois_suivant, n::mois_precedent, n::an_suivant, n::an_precedent, n::fin, n::debut}) {
            const auto r = naviguer(a, e);
            if (r && !est_jour_de_la_periode(*r))
                QFAIL(qPrintable(QStringLiteral("%1 -> %2").arg(ecrit(e), ecrit(*r))));
        }
}

void TestRegles::vue_data()
{
    QTest::addColumn<QString>("date_rep");
    QTest::addColumn<QString>("titre"); // "=" keeps the caption
    QTest::addColumn<QString>("jours");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("haut");
    QTest::addColumn<QString>("bas");
    QTest::newRow("messidor 2") << "26/MESS/2" << "messidor An 2" << "1-30" << 1 << 4 << "25 26 27 28 29 30"
                                << "1 2 3 4 5 6";
    QTest::newRow("month 13 of year 3") << "5/SANS/3" << "complément. An 3" << "1-6" << 4 << 0
                                        << "25 26 27 28 29 30" << "1 2 3 4 5 6";
    QTest::newRow("month 13 of year 4") << "5/SANS/4" << "complément. An 4" << "1-5" << 4 << 0
                                        << "25 26 27 28 29 30" << "1 2 3 4 5 6";
    QTest::newRow("end of the period") << "10/NIVO/14" << "nivôse An 14" << "1-10" << 3 << 1 << "25 26 27 28 29 30"
                                       << "_ _ _ _ _ _";
    QTest::newRow("start of the period") << "1/VEND/1" << "vendémiaire An 1" << "1-30" << 0 << 0 << "_ _ _ _ _ _"
                                         << "1 2 3 4 5 6";
    QTest::newRow("after a sixth day") << "1/VEND/4" << "vendémiaire An 4" << "1-30" << 0 << 0 << "1 2 3 4 5 6"
                                       << "1 2 3 4 5 6";
    QTest::newRow("after five days") << "1/VEND/5" << "vendémiaire An 5" << "1-30" << 0 << 0 << "1 2 3 4 5 _"
                                     << "1 2 3 4 5 6";
    QTest::newRow("before five days") << "17/FRUC/4" << "fructidor An 4" << "1-30" << 4 << 2 << "25 26 27 28 29 30"
                                      << "1 2 3 4 5 _";
    QTest::newRow("before a sixth day") << "17/FRUC/3" << "fructidor An 3" << "1-30" << 4 << 2
                                        << "25 26 27 28 29 30" << "1 2 3 4 5 6";
    QTest::newRow("first month of year 14") << "2/VEND/14" << "vendémiaire An 14" << "1-30" << 1 << 0
                                            << "1 2 3 4 5 _" << "1 2 3 4 5 6";
    QTest::newRow("unparsed year keeps the caption") << "3/BRUM/x" << "=" << "1-30" << 2 << 0 << "25 26 27 28 29 30"
                                                     << "1 2 3 4 5 6";
    QTest::newRow("unparsed day selects inside the grid") << "x/BRUM/2" << "brumaire An 2" << "1-30" << 0 << 0
                                                          << "25 26 27 28 29 30" << "1 2 3 4 5 6";
}

void TestRegles::vue()
{
    QFETCH(QString, date_rep);
    QFETCH(QString, titre);
    QFETCH(QString, jours);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(QString, haut);
    QFETCH(QString, bas);
    const vue_mois v = calculer_vue(etat(date_rep.toStdString().c_str()));
    QCOMPARE(v.titre ? q(*v.titre) : QStringLiteral("="), titre);
    QCOMPARE(jours_montres(v.jours), jours);
    QCOMPARE(v.selection, (case_grille{colonne, ligne}));
    QCOMPARE(cases(v.bande_haut), haut);
    QCOMPARE(cases(v.bande_bas), bas);
}

void TestRegles::clic_bande_data()
{
    QTest::addColumn<QString>("date_rep");
    QTest::addColumn<bool>("haut");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("apres"); // empty: a blank cell, the date stays
    QTest::newRow("sixth day before year 4") << "1/VEND/4" << true << 5 << "6/SANS/3";
    QTest::newRow("fifth day after fructidor 4") << "17/FRUC/4" << false << 4 << "5/SANS/4";
    QTest::newRow("next month") << "25/VEND/9" << false << 2 << "3/BRUM/9";
    QTest::newRow("previous month") << "2/BRUM/9" << true << 3 << "28/VEND/9";
    QTest::newRow("into year 14") << "3/SANS/13" << false << 1 << "2/VEND/14";
    QTest::newRow("back into year 13") << "2/VEND/14" << true << 4 << "5/SANS/13";
    QTest::newRow("blank before the start") << "1/VEND/1" << true << 0 << "";
    QTest::newRow("blank after the end") << "10/NIVO/14" << false << 0 << "";
    QTest::newRow("blank sixth day") << "1/VEND/5" << true << 5 << "";
}

void TestRegles::clic_bande()
{
    QFETCH(QString, date_rep);
    QFETCH(bool, haut);
    QFETCH(int, colonne);
    QFETCH(QString, apres);
    const etat_rep e = etat(date_rep.toStdString().c_str());
    const vue_mois v = calculer_vue(e);
    const std::string& cellule = (haut ? v.bande_haut : v.bande_bas)[static_cast<std::size_t>(colonne)];
    const auto r = haut ? clic_bande_haut(e, cellule) : clic_bande_bas(e, cellule);
    QCOMPARE(r ? ecrit(*r) : QString(), apres);
}

void TestRegles::clic_bande_donne_un_jour_de_la_periode()
{
    // A strip shows a number only where the date it leads to exists.
    for (const etat_rep& e : periode()) {
        const vue_mois v = calculer_vue(e);
        for (std::size_t c = 0; c < 6; ++c) {
            for (const bool haut : {true, false}) {
                const std::string& cellule = (haut ? v.bande_haut : v.bande_bas)[c];
                const auto r = haut ? clic_bande_haut(e, cellule) : clic_bande_bas(e, cellule);
                QCOMPARE(r.has_value(), !cellule.empty());
                if (r && !est_jour_de_la_periode(*r))
                    QFAIL(qPrintable(QStringLiteral("%1, cell %2 -> %3").arg(ecrit(e)).arg(c).arg(ecrit(*r))));
            }
        }
    }
}

void TestRegles::jour_clique_data()
{
    QTest::addColumn<int>("jour");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::newRow("ordinary") << 5 << "26/MESS/2" << "5/MESS/2";
    QTest::newRow("two digits") << 30 << "1/VEND/14" << "30/VEND/14";
    QTest::newRow("no slash keeps the whole text") << 5 << "#ERREUR!" << "5#ERREUR!";
    QTest::newRow("rest cut to 20 characters") << 1 << "2/VEND/1234567890123456789" << "1/VEND/12345678901234";
}

void TestRegles::jour_clique()
{
    QFETCH(int, jour);
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QCOMPARE(q(date_rep_du_jour(jour, avant.toStdString())), apres);
}

void TestRegles::pas_gregorien_data()
{
    QTest::addColumn<bool>("avant");
    QTest::addColumn<QString>("depuis");
    QTest::addColumn<QString>("vers");
    QTest::newRow("forward") << true << "14/07/1794" << "14/07/1795";
    QTest::newRow("forward capped in 1805") << true << "15/03/1805" << "15/03/1805";
    QTest::newRow("forward from the calendar's last day") << true << "01/01/1806" << "01/01/1805";
    QTest::newRow("forward from 29 February") << true << "29/02/1796" << "28/02/1797";
    QTest::newRow("forward from 29 February, capped") << true << "29/02/1804" << "28/02/1805";
    QTest::newRow("back") << false << "14/07/1794" << "14/07/1793";
    QTest::newRow("back clamped to the start") << false << "10/10/1792" << "22/09/1792";
    QTest::newRow("back onto the start") << false << "22/09/1793" << "22/09/1792";
    QTest::newRow("back from 29 February") << false << "29/02/1804" << "28/02/1803";
}

void TestRegles::pas_gregorien()
{
    QFETCH(bool, avant);
    QFETCH(QString, depuis);
    QFETCH(QString, vers);
    const date_civile d = civile(depuis.toStdString().c_str());
    QCOMPARE(date_civile_texte(avant ? annee_suivante_greg(d) : annee_precedente_greg(d)), vers);
}

void TestRegles::calendrier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("date_greg");
    QTest::addColumn<QString>("a_convertir"); // empty: beep and stop
    QTest::addColumn<bool>("ramener");
    QTest::newRow("ordinary") << "14/07/1794" << "14/07/1794" << "14/07/1794" << false;
    QTest::newRow("last day of the calendar") << "01/01/1806" << "31/12/1805" << "31/12/1805" << true;
    QTest::newRow("two-digit year 94") << "14/07/94" << "14/07/94" << "14/07/1794" << false;
    QTest::newRow("two-digit year 05") << "31/12/05" << "31/12/05" << "31/12/1805" << false;
    QTest::newRow("two-digit year 06") << "01/01/06" << "01/01/06" << "01/01/1706" << false;
    QTest::newRow("two-digit year not a number") << "14/07/9x" << "14/07/9x" << "" << false;
}

void TestRegles::calendrier()
{
    QFETCH(QString, texte);
    QFETCH(QString, date_greg);
    QFETCH(QString, a_convertir);
    QFETCH(bool, ramener);
    const lecture_calendrier l = lire_calendrier(texte.toStdString());
    QCOMPARE(q(l.date_greg), date_greg);
    QCOMPARE(l.a_convertir ? q(*l.a_convertir) : QString(), a_convertir);
    QCOMPARE(l.ramener_au_dernier_jour, ramener);
}

void TestRegles::reglages_ecrits()
{
    QCOMPARE(q(ecrire_reglages({110, 218, {2, 10, 26}, 257, 612})), QStringLiteral("110,218,26,10,2,257,612"));
    QCOMPARE(q(ecrire_reglages({-8, -1920, {14, 4, 10}, 30, 100})), QStringLiteral("-8,-1920,10,4,14,30,100"));
}

void TestRegles::lecture_reglages_data()
{
    // What each stored text restores: "-" for a field not applied.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("haut");
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<QString>("hauteur");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<QString>("date");
    QTest::newRow("complete") << "110,218,26,10,2,257,612" << "110" << "218" << "257" << "612" << "26/MESS/2";
    QTest::newRow("negative position") << "-30,-1900,1,1,1,257,612" << "-30" << "-1900" << "257" << "612"
                                       << "1/VEND/1";
    QTest::newRow("empty") << "" << "-" << "-" << "-" << "-" << "-";
    QTest::newRow("stops at field 1") << "x,218,26,10,2,257,612" << "-" << "-" << "-" << "-" << "-";
    QTest::newRow("only a number") << "110" << "-" << "-" << "-" << "-" << "-";
    QTest::newRow("ends after the top") << "110," << "110" << "-" << "-" << "-" << "-";
    QTest::newRow("stops at field 2") << "110,,26,10,2,257,612" << "110" << "-" << "-" << "-" << "-";
    QTest::newRow("five fields") << "110,218,26,10,2" << "110" << "218" << "-" << "-" << "-";
    QTest::newRow("stops at field 3") << "110,218,a,10,2,257,612" << "110" << "218" << "-" << "-" << "-";
    QTest::newRow("stops at field 6") << "110,218,26,10,2,h,612" << "110" << "218" << "-" << "-" << "-";
    QTest::newRow("ends after the height") << "110,218,26,10,2,257," << "110" << "218" << "257" << "-" << "-";
    QTest::newRow("eighth field") << "110,218,26,10,2,257,612,5" << "110" << "218" << "257" << "-" << "-";
    QTest::newRow("space in a field") << "110, 218,26,10,2,257,612" << "110" << "-" << "-" << "-" << "-";
    QTest::newRow("hexadecimal") << "110,218,26,10,2,257,0x10" << "110" << "218" << "257" << "-" << "-";
    QTest::newRow("day 31") << "110,218,31,10,2,257,612" << "110" << "218" << "257" << "612" << "-";
    QTest::newRow("day 0") << "110,218,0,10,2,257,612" << "110" << "218" << "257" << "612" << "-";
    QTest::newRow("month 14") << "110,218,1,14,2,257,612" << "110" << "218" << "257" << "612" << "-";
    QTest::newRow("year 15") << "110,218,1,1,15,257,612" << "110" << "218" << "257" << "612" << "-";
    QTest::newRow("after the end of the period") << "110,218,30,4,14,257,612" << "110" << "218" << "257" << "612"
                                                 << "-";
    QTest::newRow("seventh complementary day") << "110,218,7,13,2,257,612" << "110" << "218" << "257" << "612"
                                               << "-";
    QTest::newRow("sixth day of a five-day year") << "110,218,6,13,4,257,612" << "110" << "218" << "257" << "612"
                                                  << "-";
    QTest::newRow("sixth day of year 3") << "110,218,6,13,3,257,612" << "110" << "218" << "257" << "612"
                                         << "6/SANS/3";
    QTest::newRow("last day") << "110,218,10,4,14,257,612" << "110" << "218" << "257" << "612" << "10/NIVO/14";
    QTest::newRow("field past 32 bits") << "2147483648,218,26,10,2,257,612" << "-" << "-" << "-" << "-" << "-";
    QTest::newRow("longer than 255 characters") << "110,218,26,10,2,257,612" + QString(240, '0') << "-" << "-"
                                                << "-" << "-" << "-";
    // The rest after each comma is cut to 100 characters: after the first
    // comma 16 characters, 82 zeros and "612" make 101, and the width loses
    // its last digit; one zero less and it is whole.
    QTest::newRow("rest cut to 100 characters") << "110,218,26,10,2,257," + QString(82, '0') + "612" << "110"
                                                << "218" << "257" << "61" << "26/MESS/2";
    QTest::newRow("rest of 100 characters") << "110,218,26,10,2,257," + QString(81, '0') + "612" << "110" << "218"
                                            << "257" << "612" << "26/MESS/2";
}

void TestRegles::lecture_reglages()
{
    QFETCH(QString, texte);
    QFETCH(QString, haut);
    QFETCH(QString, gauche);
    QFETCH(QString, hauteur);
    QFETCH(QString, largeur);
    QFETCH(QString, date);
    const auto montre = [](const std::optional<std::int32_t>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    const fenetre::reglages_lus lu = lire_reglages(texte.toStdString());
    QCOMPARE(montre(lu.haut), haut);
    QCOMPARE(montre(lu.gauche), gauche);
    QCOMPARE(montre(lu.hauteur), hauteur);
    QCOMPARE(montre(lu.largeur), largeur);
    QCOMPARE(lu.date ? ecrit(*lu.date) : QStringLiteral("-"), date);
}

void TestRegles::reglages_aller_retour()
{
    for (const etat_rep& e : {etat_rep{1, 1, 1}, etat_rep{11, 13, 6}, etat_rep{14, 4, 10}}) {
        const fenetre::reglages_lus lu = lire_reglages(ecrire_reglages({-2147483647 - 1, 2147483647, e, 1, 99999}));
        QCOMPARE(lu.haut, std::optional<std::int32_t>(-2147483647 - 1));
        QCOMPARE(lu.gauche, std::optional<std::int32_t>(2147483647));
        QCOMPARE(lu.hauteur, std::optional<std::int32_t>(1));
        QCOMPARE(lu.largeur, std::optional<std::int32_t>(99999));
        QCOMPARE(lu.date, std::optional<etat_rep>(e));
    }
}

QTEST_APPLESS_MAIN(TestRegles)
#include "tst_regles.moc"

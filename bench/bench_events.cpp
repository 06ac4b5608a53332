// Load time of a large events file and time of one lookup in it.
// Run on demand: ./dev.sh bench
#include "evenements.h"
#include "republicain.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

using horloge = std::chrono::steady_clock;

namespace {

constexpr int nombre_lignes = 100'000;

// About 10 MB of French text, 100,000 lines spread over the whole period in
// date order, several per day, as a UTF-8 text with its mark.
std::string texte_evenements()
{
    constexpr std::array<std::string_view, 24> mots = {
        "la", "Convention", "décrète", "l’arrestation", "des", "députés", "girondins", "à",
        "Paris", "bataille", "près", "de", "Fleurus", "où", "l’armée", "française",
        "l’emporte", "sur", "les", "coalisés", "fête", "œuvre", "été", "Révolution",
    };
    std::mt19937 hasard(1794);
    std::string texte = "\xEF\xBB\xBF";
    texte.reserve(11'000'000);
    const auto jours = republicain::dernier_jour_periode - republicain::premier_jour_periode + 1;
    for (int i = 0; i < nombre_lignes; ++i) {
        const auto d = republicain::date_depuis_numero(republicain::premier_jour_periode
                                                       + std::int64_t(i) * jours / nombre_lignes);
        char jour[32];
        std::snprintf(jour, sizeof jour, "%04d%02d%02d", d.annee, d.mois, d.jour);
        texte.append(jour, 8).append(" ");
        std::size_t longueur = 0;
        const std::size_t voulu = 60 + hasard() % 60;
        while (longueur < voulu) {
            // Numbers here and there keep the text about as compressible as
            // real prose, rather than as a list of a few words.
            const std::string nombre = std::to_string(hasard() % 100000);
            const std::string_view m = hasard() % 4 == 0 ? std::string_view(nombre)
                                                         : mots[hasard() % mots.size()];
            texte.append(m).append(" ");
            longueur += m.size() + 1;
        }
        texte.back() = '\n';
    }
    return texte;
}

std::string gzip(const std::string& texte)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string sortie(deflateBound(&z, uLong(texte.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texte.data()));
    z.avail_in = uInt(texte.size());
    z.next_out = reinterpret_cast<Bytef*>(sortie.data());
    z.avail_out = uInt(sortie.size());
    deflate(&z, Z_FINISH);
    sortie.resize(z.total_out);
    deflateEnd(&z);
    return sortie;
}

double ms(horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main()
{
    const std::string texte = texte_evenements();
    const std::string gz = gzip(texte);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("odaline.dat");
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(gz.data(), qint64(gz.size())) != qint64(gz.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
    }
    std::printf("events file: %d lines, %.1f MB of text, %.1f MB compressed\n", nombre_lignes,
                double(texte.size()) / 1e6, double(gz.size()) / 1e6);

    // The best of ten loads: other work on the machine only makes one slower.
    double meilleur = 1e300;
    std::optional<evenements::journal> j;
    for (int tour = 0; tour < 10; ++tour) {
        const auto debut = horloge::now();
        j = evenements::charger(chemin);
        meilleur = std::min(meilleur, ms(horloge::now() - debut));
    }
    if (!j || j->nb_evenements() != nombre_lignes) {
        std::fprintf(stderr, "the events file did not load\n");
        return 1;
    }
    std::printf("load:   %8.2f ms   (goal < 60 ms)\n", meilleur);

    // Lookups over every day of the period, and of days with no event.
    std::vector<QString> dates;
    for (auto n = republicain::premier_jour_periode; n <= republicain::dernier_jour_periode; ++n)
        dates.push_back(QString::fromStdString(
            republicain::ecrire_date_courte(republicain::date_depuis_numero(n))));
    const QString absente = "14/07/1789";
    for (const bool trouvees : {true, false}) {
        double meilleur_ns = 1e300;
        for (int mesure = 0; mesure < 5; ++mesure) {
            qsizetype garde = 0;
            const auto debut = horloge::now();
            for (const QString& d : dates)
                garde += j->evenement(trouvees ? d : absente).size();
            const double ns = std::chrono::duration<double, std::nano>(horloge::now() - debut).count();
            meilleur_ns = std::min(meilleur_ns, ns / double(dates.size()));
            if (garde < 0)
                std::puts("");
        }
        std::printf("lookup: %8.3f us   (goal < 20 us; %s)\n", meilleur_ns / 1000,
                    trouvees ? "each day of the period" : "a day without an event");
    }
    return 0;
}

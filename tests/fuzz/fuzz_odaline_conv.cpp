// odaline-conv on any list of dates, given as arguments or on standard input.
// The first byte picks the direction, the way the dates come in and the style
// option; the rest is the dates, one per line. Beyond not crashing: exactly
// one output line per date, the status says whether a date was unreadable,
// and a message on the error stream goes with that status.
#include "convertisseur.h"
#include "propriete.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::string_view, 8> options_style = {
    "", "--style=0", "--style=1", "--style=2", "--style=3", "--style=abrege", "--style=long", "--style=-1",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view entree = fuzz::texte(data, size);
    if (entree.empty())
        return 0;
    const auto choix = static_cast<unsigned char>(entree.front());
    const std::string_view dates = entree.substr(1);

    std::vector<std::string_view> args{choix & 1 ? "rep-greg" : "greg-rep"};
    const std::string_view style = options_style[(choix >> 2) & 7];
    if (!style.empty())
        args.push_back(style);

    const bool par_arguments = choix & 2;
    std::size_t attendues = 0;
    std::istringstream in;
    if (par_arguments) {
        // "--" so that a date beginning with '-' stays a date.
        args.push_back("--");
        for (std::size_t debut = 0;;) {
            const auto fin = dates.find('\n', debut);
            args.push_back(dates.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
            if (fin == std::string_view::npos)
                break;
            debut = fin + 1;
        }
        attendues = args.size() - (style.empty() ? 2 : 3);
    } else {
        in.str(std::string(dates));
        // A last line without its newline still counts.
        attendues = static_cast<std::size_t>(std::count(dates.begin(), dates.end(), '\n'));
        if (!dates.empty() && dates.back() != '\n')
            ++attendues;
    }

    std::ostringstream out;
    std::ostringstream err;
    const int statut = odaline_conv::executer(args, in, out, err);
    const std::string sortie = out.str();

    FUZZ_VERIFIER(statut == odaline_conv::sortie_ok || statut == odaline_conv::sortie_erreur_conversion, entree);
    FUZZ_VERIFIER(static_cast<std::size_t>(std::count(sortie.begin(), sortie.end(), '\n')) == attendues, entree);
    FUZZ_VERIFIER(sortie.empty() || sortie.back() == '\n', entree);
    FUZZ_VERIFIER((statut == odaline_conv::sortie_erreur_conversion) == !err.str().empty(), entree);
    return 0;
}

// The main window's speed: (a) the whole process from start to the first
// picture of the main window, beside a bare Qt program with one empty window
// and beside a plain Qt program with the same kinds of widgets as the main
// window, median of 20 runs of each, taken in turn; (b) the mean time of a
// Republican navigation click with the repaint of the window.
// Run on demand: ./dev.sh bench
#include "demarrage.h"

#include "Unit1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
extern char** environ;
#endif

using horloge = std::chrono::steady_clock;

namespace {

#if defined(__unix__) || defined(__APPLE__)
struct duree {
    double mur = -1; // wall time, ms; negative when the program could not run
    double cpu = -1; // user + system time of the process, ms
};

// One run of a program. The CPU time is given beside the wall time: on a
// shared machine it moves far less with what else is running.
duree lancer(const char* programme)
{
    char* argv[] = {const_cast<char*>(programme), nullptr};
    const auto debut = horloge::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programme, nullptr, nullptr, argv, environ) != 0)
        return {};
    int statut = 0;
    rusage usage{};
    wait4(pid, &statut, 0, &usage);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return {};
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {std::chrono::duration<double, std::milli>(horloge::now() - debut).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

bool mesurer_demarrage()
{
    // odaline, the bare window and the plain window with the same widgets.
    const char* programmes[] = {DEMARRAGE_ODALINE, DEMARRAGE_NU, DEMARRAGE_WIDGETS};
    std::vector<double> mur[3], cpu[3];
    for (int i = 0; i < 20; ++i)
        for (int p = 0; p < 3; ++p) {
            const duree d = lancer(programmes[p]);
            if (d.mur < 0) {
                std::fprintf(stderr, "bench_fenetre: a start-up program failed\n");
                return false;
            }
            mur[p].push_back(d.mur);
            cpu[p].push_back(d.cpu);
        }
    const double a = mediane(mur[0]), b = mediane(mur[1]), w = mediane(mur[2]);
    std::printf("start to first paint, median of 20: odaline %.1f ms, bare Qt window %.1f ms, ratio %.2f (goal <= 1.3)\n",
                a, b, a / b);
    const double ac = mediane(cpu[0]), bc = mediane(cpu[1]), wc = mediane(cpu[2]);
    std::printf("  the same in CPU time (user + system): odaline %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", ac,
                bc, ac / bc);
    std::printf("  a plain Qt window with the same kinds of widgets: %.1f ms (CPU %.1f ms), ratio %.2f to the bare "
                "window\n",
                w, wc, w / b);
    return true;
}
#endif

void mesurer_navigation(int argc, char** argv)
{
    QApplication app(argc, argv);
    const fenetres_programme fenetres = demarrer_programme();
    TForm1* f = fenetres.form1.get();
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        std::fprintf(stderr, "bench_fenetre: the window was not shown\n");
    QApplication::processEvents();
    // Next and previous month in turn, so the date stays in the period.
    QToolButton* boutons[] = {f->SpeedButtonPlusMoisRep, f->SpeedButtonMoinsMoisRep};
    const int clics = 1000;
    const auto debut = horloge::now();
    for (int i = 0; i < clics; ++i) {
        boutons[i % 2]->click();
        f->repaint();
    }
    const double ms = std::chrono::duration<double, std::milli>(horloge::now() - debut).count() / clics;
    std::printf("Republican navigation click with repaint, mean of %d: %.3f ms (goal < 2 ms)\n", clics, ms);
}

} // namespace

int main(int argc, char** argv)
{
    // Neither the measured programs nor this one may touch the user's
    // settings: they read and write them in a folder of their own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("HOME", config.path().toUtf8());
#if defined(__unix__) || defined(__APPLE__)
    if (!mesurer_demarrage())
        return 1;
#endif
    mesurer_navigation(argc, argv);
    return 0;
}

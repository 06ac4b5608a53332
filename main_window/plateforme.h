// The two services of the system that every handler may reach: the default
// beep and the general error report. Both go through a replaceable hook so
// that tests can count beeps and read error boxes without anything blocking.
#pragma once

#include "RapportErreur.h"

#include <QString>

#include <exception>
#include <functional>

namespace plateforme {

// The system's default sound.
void bip();

// The general error report, shared with the secondary windows: a critical
// box titled with the application's title, the message ending with a full
// stop by the usual rule.
using ::remplacer_rapport;
using ::signaler_erreur;

// An empty function restores the real beep.
void remplacer_bip(std::function<void()> crochet);

// Runs a handler's body; an exception it throws is reported and goes no
// further, so none ever crosses the event loop.
template <class F>
void proteger(F&& corps)
{
    try {
        corps();
    } catch (const std::exception& e) {
        signaler_erreur(QString::fromUtf8(e.what()));
    }
}

} // namespace plateforme

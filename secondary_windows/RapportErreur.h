// The program's general error report, for errors that reach a widget's event
// handler: Qt cannot carry an exception through its event loop, so handlers
// catch it and report it here.
#pragma once

#include <QString>

#include <exception>

class QWidget;

// The message as shown: a full stop is added when its last character sorts
// after '.' by character code (a letter, a digit, '?'), not after "!" or ".".
QString texte_rapport_erreur(const QString& message);

// Shows the message in a modal error box titled with the application's name.
void rapport_erreur(QWidget* parent, const std::exception& erreur);

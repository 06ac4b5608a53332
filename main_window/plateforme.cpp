#include "plateforme.h"

#include "RapportErreur.h"
#include "regles.h"

#include <QApplication>
#include <QMessageBox>

namespace plateforme {

namespace {

std::function<void()>& crochet_bip()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const QString&, const QString&)>& crochet_rapport()
{
    static std::function<void(const QString&, const QString&)> f;
    return f;
}

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

void bip()
{
    if (crochet_bip())
        crochet_bip()();
    else
        QApplication::beep();
}

void signaler_erreur(const QString& message)
{
    const QString titre = utf8(fenetre::titre_application);
    const QString texte = texte_rapport_erreur(message);
    if (crochet_rapport())
        crochet_rapport()(titre, texte);
    else
        QMessageBox::critical(QApplication::activeWindow(), titre, texte);
}

void remplacer_bip(std::function<void()> crochet)
{
    crochet_bip() = std::move(crochet);
}

void remplacer_rapport(std::function<void(const QString&, const QString&)> crochet)
{
    crochet_rapport() = std::move(crochet);
}

} // namespace plateforme

#include "RapportErreur.h"

#include <QGuiApplication>
#include <QMessageBox>

QString texte_rapport_erreur(const QString& message)
{
    // Compared by character code, as the rule was written: "!" or ")" stay as
    // they are, a letter or a digit gets its full stop.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void rapport_erreur(QWidget* parent, const std::exception& erreur)
{
    QMessageBox boite(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                      texte_rapport_erreur(QString::fromUtf8(erreur.what())), QMessageBox::Ok, parent);
    boite.setObjectName("RapportErreur");
    boite.exec();
}

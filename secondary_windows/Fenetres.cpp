#include "Fenetres.h"

#include "Icones.h"

#include <QFontDatabase>
#include <QWidget>

QString face_installee(const QString& famille)
{
    // Read once: the program installs no font of its own while it runs.
    static const QStringList installees = QFontDatabase::families();
    const QString remplacante = QStringLiteral("Liberation Sans");
    if (!installees.contains(famille, Qt::CaseInsensitive) && installees.contains(remplacante, Qt::CaseInsensitive))
        return remplacante;
    return famille;
}

QFont police(const QString& famille, int pixels, QFont::Weight graisse, bool italique)
{
    QFont f;
    // Where no stand-in is installed, the system finds its own substitute
    // for the face asked for.
    f.setFamily(face_installee(famille));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setWeight(graisse);
    f.setItalic(italique);
    return f;
}

void preparer_fenetre(QWidget& fenetre, const char* nom, const QString& titre, QSize taille)
{
    fenetre.setObjectName(nom);
    fenetre.setWindowTitle(titre);
    fenetre.setWindowIcon(icones::programme());
    fenetre.setFixedSize(taille);
    fenetre.move(198, 107);
    // Closing only hides the window; it must not keep the program running
    // once the main window is closed.
    fenetre.setAttribute(Qt::WA_QuitOnClose, false);
    QPalette fond = fenetre.palette();
    fond.setColor(QPalette::Window, fond.color(QPalette::Button));
    fenetre.setPalette(fond);
    fenetre.setAutoFillBackground(true);
    fenetre.setFont(police("MS Sans Serif", 11));
}

// odaline's start-up as the program runs it, ended at the first paint of
// the main window.
#include "demarrage.h"
#include "demarrage_premier_dessin.h"

#include "Unit1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const fenetres_programme fenetres = demarrer_programme();
    QuitterApresDessin fin;
    fenetres.form1->installEventFilter(&fin);
    fenetres.form1->show();
    return app.exec();
}

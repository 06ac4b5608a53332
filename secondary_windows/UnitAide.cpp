#include "UnitAide.h"

TFormAide::TFormAide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FormAide");
    setWindowTitle("Aide");
}

#include "UnitInfo.h"

#include <QLabel>

TFormInfo::TFormInfo(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FormInfo");
    setWindowTitle("Informations");
    Label1 = new QLabel("odaline.exe", this);
    Label1->setObjectName("Label1");
}

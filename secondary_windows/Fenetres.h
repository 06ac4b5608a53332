// What the secondary windows share: fonts, frame and common settings.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// The installed face that stands for one of the classic Windows faces the
// windows are drawn in: the face itself where it is installed, otherwise
// Liberation Sans, which shares Arial's metrics, so the layouts keep their
// widths. Naming a face that is present spares every first use of a font the
// search for a substitute.
QString face_installee(const QString& famille);

// Fonts by pixel height, in the installed stand-in of `famille`.
QFont police(const QString& famille, int pixels, QFont::Weight graisse = QFont::Normal, bool italique = false);

// The secondary windows have a fixed frame: close button (and minimise where
// asked), no maximise, no resizing.
inline constexpr Qt::WindowFlags cadre_fixe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Name, caption, program icon, fixed client size, first position, button-face
// background and default font of a secondary window.
void preparer_fenetre(QWidget& fenetre, const char* nom, const QString& titre, QSize taille);

// What the secondary windows share: fonts, frame and common settings.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Fonts by pixel height, with fallbacks for the classic Windows faces: the
// Liberation fonts share Arial's metrics, so the layouts keep their widths.
inline QFont police(const QString& famille, int pixels, QFont::Weight graisse = QFont::Normal,
                    bool italique = false)
{
    QFont f;
    f.setFamilies({famille, "Liberation Sans", "Arial"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setWeight(graisse);
    f.setItalic(italique);
    return f;
}

// The secondary windows have a fixed frame: close button (and minimise where
// asked), no maximise, no resizing.
inline constexpr Qt::WindowFlags cadre_fixe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Name, caption, program icon, fixed client size, first position, button-face
// background and default font of a secondary window.
void preparer_fenetre(QWidget& fenetre, const char* nom, const QString& titre, QSize taille);

// Fonts by pixel height, with fallbacks for the classic Windows faces: the
// Liberation fonts share Arial's metrics, so the layouts keep their widths.
#pragma once

#include <QFont>
#include <QString>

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

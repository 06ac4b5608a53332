#include "Icones.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace icones {

namespace {

// Drawn directly with the SVG renderer rather than through the image plugins,
// so a missing plugin can never leave a window without its pictures.
// The device pixel ratio keeps the drawing sharp on scaled displays.
QPixmap dessiner(const QString& ressource, QSize taille)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QSvgRenderer svg(ressource);
    if (!svg.isValid())
        return {};
    QPainter peintre(&image);
    svg.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    return image;
}

} // namespace

QIcon programme()
{
    QIcon icone;
    for (int cote : {16, 24, 32, 48, 64, 128, 256})
        icone.addPixmap(dessiner(":/icones/odaline.svg", QSize(cote, cote)));
    return icone;
}

QPixmap programme_image(QSize taille)
{
    return dessiner(":/icones/odaline.svg", taille);
}

QPixmap information(QSize taille)
{
    return dessiner(":/icones/information.svg", taille);
}

QPixmap aide(QSize taille)
{
    return dessiner(":/icones/aide.svg", taille);
}

} // namespace icones

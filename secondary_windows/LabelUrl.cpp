#include "LabelUrl.h"

#include "RapportErreur.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace {

TLabelUrl::OuvreurUrl& ouvreur_courant()
{
    static TLabelUrl::OuvreurUrl ouvreur = [](const QString& url) {
        // The desktop reports failures itself, if at all; there is nothing
        // useful the label could add.
        QDesktopServices::openUrl(QUrl(url));
    };
    return ouvreur;
}

} // namespace

TLabelUrl::TLabelUrl(QWidget* parent) : QLabel(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(p);
    QFont f = font();
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setUrl(QString());
    setText("Http://");
}

void TLabelUrl::setUrl(const QString& url)
{
    FUrl = url;
    setText(url);
}

void TLabelUrl::LabelUrlClick(QObject* Sender)
{
    if (OnClick)
        OnClick(Sender);
    if (FUrl.isEmpty())
        return;
    ouvreur_courant()(FUrl);
}

TLabelUrl::OuvreurUrl TLabelUrl::setOuvreurUrl(OuvreurUrl ouvreur)
{
    return std::exchange(ouvreur_courant(), std::move(ouvreur));
}

void TLabelUrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_appuye = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLabelUrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A click is a press and a release on the label: dragging off it first
    // cancels, as with a button.
    const bool clic = std::exchange(m_appuye, false) && rect().contains(event->position().toPoint());
    if (!clic)
        return;
    try {
        LabelUrlClick(this);
    } catch (const std::exception& e) {
        signaler_erreur(QString::fromUtf8(e.what()));
    } catch (...) {
        signaler_erreur(QStringLiteral("Erreur inconnue"));
    }
}

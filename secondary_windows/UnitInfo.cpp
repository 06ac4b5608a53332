#include "UnitInfo.h"

#include "Fenetres.h"
#include "Icones.h"
#include "LabelUrl.h"

#include <QLabel>

#include <utility>

namespace {

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, const QFont& f, Qt::Alignment a)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setFont(f);
    l->setAlignment(a | Qt::AlignTop);
    return l;
}

} // namespace

TFormInfo::TFormInfo(QWidget* parent) : QWidget(parent, cadre_fixe)
{
    preparer_fenetre(*this, "FormInfo", "Informations", QSize(306, 226));

    Panel1 = etiquette(this, "Panel1", "Korvane", police("Arial Black", 53, QFont::Black, true),
                       Qt::AlignHCenter | Qt::AlignVCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    QPalette gris = Panel1->palette();
    gris.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    Panel1->setPalette(gris);
    Panel1->setGeometry(16, 8, 257, 65);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(16, 80, 33, 33);

    const QFont arial15 = police("Arial", 15, QFont::Bold);
    const QFont sans11 = police("MS Sans Serif", 11, QFont::Bold);

    Label1 = etiquette(this, "Label1", "odaline.exe", arial15, Qt::AlignLeft);
    Label1->setGeometry(64, 88, 201, 17);

    Label4 = etiquette(this, "Label4", "Conversion", sans11, Qt::AlignHCenter);
    Label4->move(112, 120);
    Label5 = etiquette(this, "Label5", "Calendrier grégorien <=> Calendrier républicain", sans11, Qt::AlignHCenter);
    Label5->move(16, 136);

    Label2 = etiquette(this, "Label2", "par Brenor", arial15, Qt::AlignHCenter);
    Label2->setGeometry(32, 160, 225, 17);

    LabelUrl1 = new TLabelUrl(this);
    LabelUrl1->setObjectName("LabelUrl1");
    QFont lien = arial15;
    lien.setUnderline(true);
    LabelUrl1->setFont(lien);
    LabelUrl1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelUrl1->setUrl(page_auteur);
    // The whole address is far wider than this small fixed window: the link
    // shows the site's name and the tooltip the whole address.
    LabelUrl1->setText(legende_page_auteur);
    LabelUrl1->setToolTip(page_auteur);
}

void TFormInfo::showEvent(QShowEvent* event)
{
    // The picture is drawn and the labels sized on the first opening rather
    // than at start-up: drawing and sizing them loads their fonts and reads
    // the picture, and the window is created hidden with the main one, whose
    // first appearance must not wait for it.
    if (std::exchange(m_premiereOuverture, false)) {
        Image1->setPixmap(icones::programme_image(QSize(33, 33)));
        placerEtiquettes();
    }
    QWidget::showEvent(event);
}

void TFormInfo::placerEtiquettes()
{
    // These two size themselves to their text from their left edge.
    Label4->adjustSize();
    Label5->adjustSize();
    LabelUrl1->adjustSize();
    // Centred under the author's name whatever width the font gives it.
    LabelUrl1->move(Label2->geometry().center().x() + 1 - LabelUrl1->width() / 2, 184);
}

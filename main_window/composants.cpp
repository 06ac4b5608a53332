#include "composants.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QToolButton>

#include <algorithm>

TGrille::TGrille(QWidget* parent, bool marquerCourante)
    : QTableWidget(parent), m_marquerCourante(marquerCourante)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(30);
    verticalHeader()->setDefaultSectionSize(16);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    // The current cell is the selection: nothing else is ever highlighted.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setItemDelegate(new DessinCellule(this));
    // The cells once the headers are settled, so that no section is ever
    // sized for headers that are never shown.
    setRowCount(5);
    setColumnCount(6);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
}

QString TGrille::texte(int colonne, int ligne) const
{
    const QTableWidgetItem* i = item(ligne, colonne);
    return i ? i->text() : QString();
}

void TGrille::ecrire(int colonne, int ligne, const QString& texte)
{
    QTableWidgetItem* i = item(ligne, colonne);
    if (i && i->text() != texte)
        i->setText(texte);
}

bool TGrille::presseGauche(QMouseEvent* event)
{
    // Only the left button picks a cell: another one would move the current
    // cell without the click that makes it the date.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return false;
    }
    m_presseSurCase = indexAt(event->position().toPoint()).isValid();
    return true;
}

void TGrille::mousePressEvent(QMouseEvent* event)
{
    if (presseGauche(event))
        QTableWidget::mousePressEvent(event);
}

void TGrille::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a click like the first.
    if (presseGauche(event))
        QTableWidget::mouseDoubleClickEvent(event);
}

void TGrille::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    const bool clic = m_presseSurCase && event->button() == Qt::LeftButton && currentIndex().isValid();
    m_presseSurCase = false;
    if (clic)
        emit cliquee();
}

void TGrille::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex avant = currentIndex();
    QTableWidget::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != avant)
        emit cliquee();
}

void DessinCellule::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* grille = qobject_cast<const TGrille*>(parent());
    const bool choisie = grille && grille->marqueCourante() && grille->currentIndex() == index;
    const bool focus = choisie && grille->hasFocus();
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QPalette& pal = option.palette;
    const QRect r = option.rect;

    painter->save();
    painter->setClipRect(r);
    QColor fond = pal.color(QPalette::Base);
    QColor encre = pal.color(QPalette::Text);
    if (choisie) {
        fond = texte.isEmpty() ? QColor(Qt::white) : QColor(0, 128, 0);
        encre = Qt::white;
    }
    painter->fillRect(r, fond);
    if (!texte.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(encre);
        painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte);
    }
    if (focus) {
        painter->setPen(QPen(texte.isEmpty() ? QColor(Qt::black) : QColor(Qt::white), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void TCalendrier::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    if (date == selectedDate()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    const bool du_mois = date.month() == monthShown() && date.year() == yearShown();
    const bool dans_bornes = date >= minimumDate() && date <= maximumDate();
    const bool actif = isEnabled() && du_mois && dans_bornes;
    const QPalette& pal = palette();
    painter->save();
    painter->fillRect(rect, pal.color(QPalette::Base));
    painter->setFont(font());
    painter->setPen(actif ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text));
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

void TCalendrier::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        elargirBoutonMois();
}

void TCalendrier::elargirBoutonMois()
{
    // Qt sizes the title's month button for the name it shows, then draws
    // the name beside the button's menu arrow in less room than that, which
    // cut long names such as "septembre" at both ends. The button is given
    // room for the longest month name of the calendar's language.
    auto* bouton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!bouton)
        return;
    const QFontMetrics mesure(bouton->font());
    int plus_long = 0;
    for (int mois = 1; mois <= 12; ++mois)
        plus_long = std::max(plus_long, mesure.horizontalAdvance(locale().standaloneMonthName(mois)));
    const int fleche = bouton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, bouton);
    const int cadre = bouton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bouton);
    bouton->setMinimumWidth(plus_long + fleche + 2 * cadre + 4);
}

QIcon icone_fleche(fleche forme, const QColor& couleur)
{
    QPixmap image(14, 13);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    // A triangle 5 wide and 9 high whose point is at x, looking left or right.
    const auto triangle = [&p](int x, bool gauche) {
        const int base = gauche ? x + 5 : x - 5;
        const QPoint pts[] = {{x, 6}, {base, 1}, {base, 11}};
        p.drawPolygon(pts, 3);
    };
    switch (forme) {
    case fleche::simple_gauche: triangle(4, true); break;
    case fleche::simple_droite: triangle(9, false); break;
    case fleche::double_gauche: triangle(2, true); triangle(7, true); break;
    case fleche::double_droite: triangle(6, false); triangle(11, false); break;
    case fleche::debut:
        p.fillRect(1, 1, 2, 11, couleur);
        triangle(3, true);
        triangle(8, true);
        break;
    case fleche::fin:
        triangle(5, false);
        triangle(10, false);
        p.fillRect(11, 1, 2, 11, couleur);
        break;
    }
    return QIcon(image);
}

QIcon StyleOdaline::standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const
{
    if (icone == SP_ArrowLeft)
        return icone_fleche(fleche::simple_gauche, Qt::white);
    if (icone == SP_ArrowRight)
        return icone_fleche(fleche::simple_droite, Qt::white);
    return QProxyStyle::standardIcon(icone, option, widget);
}

namespace {

// What a button face looks like depends on its state, size and colours,
// not on which palette object carries the colours. The colours enter the
// key as a 64-bit FNV-1a digest.
QString cle_face(const QStyleOption& option, qreal echelle)
{
    quint64 h = 14695981039346656037ull;
    const auto melanger = [&h](quint64 v) {
        for (int octet = 0; octet < 8; ++octet, v >>= 8) {
            h ^= v & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        melanger(option.palette.color(QPalette::ColorRole(role)).rgba64());
    return QStringLiteral("odaline-face-%1-%2-%3-%4-%5-%6")
        .arg(uint(option.state))
        .arg(int(option.direction))
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(echelle)
        .arg(h, 0, 16);
}

// The outline of `r`, one pixel wide, drawn as four filled strips: far
// cheaper than stroking a rectangle with a pen.
void contour(QPainter* painter, const QRect& r, const QColor& couleur)
{
    painter->fillRect(r.left(), r.top(), r.width(), 1, couleur);
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, couleur);
    painter->fillRect(r.left(), r.top(), 1, r.height(), couleur);
    painter->fillRect(r.right(), r.top(), 1, r.height(), couleur);
}

} // namespace

void StyleOdaline::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_PanelButtonTool && painter->device() && !option->rect.isEmpty()) {
        // The platform style keeps a drawn face per palette object, and every
        // widget under a coloured panel gets a palette of its own, so it drew
        // each speed button's face anew. Faces are kept here by their colours:
        // the buttons of one panel share a single drawing.
        const qreal echelle = painter->device()->devicePixelRatio();
        const QString cle = cle_face(*option, echelle);
        QPixmap face;
        if (!QPixmapCache::find(cle, &face)) {
            face = QPixmap(option->rect.size() * echelle);
            face.setDevicePixelRatio(echelle);
            face.fill(Qt::transparent);
            QPainter p(&face);
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &p, widget);
            p.end();
            QPixmapCache::insert(cle, face);
        }
        painter->drawPixmap(option->rect.topLeft(), face);
        return;
    }
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An etched frame: a dark line with a light one inside it, one pixel
    // lower and to the right.
    const QRect r = option->rect.adjusted(0, 0, -1, -1);
    contour(painter, r, option->palette.color(QPalette::Dark));
    contour(painter, r.translated(1, 1), option->palette.color(QPalette::Light));
}

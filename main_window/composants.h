// Small widgets of the main window: the string grid, its cell painting and
// the drawn pictures of the speed buttons.
#pragma once

#include <QCalendarWidget>
#include <QIcon>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWheelEvent>

// A 6 x 5 grid of 30 x 16 cells with no header, line, frame or scroll bar.
// It reports a click after a mouse click on a cell and after a keyboard move
// of its current cell; moves made by the program report nothing, so a date
// set from code never passes through an intermediate day.
class TGrille : public QTableWidget {
    Q_OBJECT
public:
    TGrille(QWidget* parent, bool marquerCourante);

    QString texte(int colonne, int ligne) const;
    void ecrire(int colonne, int ligne, const QString& texte);

    // Whether the current cell is painted as the selected day (the day grid);
    // the strips never show one.
    bool marqueCourante() const { return m_marquerCourante; }

    // The cells never move: rows past the grid's height stay hidden.
    void scrollTo(const QModelIndex&, ScrollHint = EnsureVisible) override {}
    // The grid never scrolls: a strip shows its first row only, and the wheel
    // must not bring its hidden rows into view.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

signals:
    void cliquee();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool presseGauche(QMouseEvent* event);

    bool m_marquerCourante;
    bool m_presseSurCase = false;
};

// Paints a cell as the grid of the original drawing did: the text inset by
// 2 pixels from the top left corner; the day grid's current cell in white on
// green, with a dotted focus rectangle while the grid has the focus.
class DessinCellule : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The Gregorian month calendar. Its days are painted directly in the
// calendar's colours: the days of the month shown in the text colour, the
// neighbouring months' days and those outside the date range in the
// disabled text colour. Qt's own painting of a day builds a text format
// and a style option and lays the number out twice, which made the month's
// 42 days cost the window's first appearance more than all its other
// widgets. The selected day keeps Qt's painting, with its highlight and
// focus frame.
class TCalendrier : public QCalendarWidget {
    Q_OBJECT
public:
    using QCalendarWidget::QCalendarWidget;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;

private:
    void elargirBoutonMois();
};

enum class fleche { simple_gauche, simple_droite, double_gauche, double_droite, debut, fin };

// The 14 x 13 two-colour arrow pictures of the speed buttons.
QIcon icone_fleche(fleche forme, const QColor& couleur = Qt::black);

// The program's style: the platform's own, with the calendar's month arrows
// drawn in white for its navy title bar and the group boxes framed by a
// drawn etched line. Drawing both also spares the start the loading of the
// image format plugins that the stock pictures need.
class StyleOdaline : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

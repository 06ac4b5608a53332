#include "UnitAide.h"

#include "Fenetres.h"

#include <QPlainTextEdit>

#include <utility>

TFormAide::TFormAide(QWidget* parent) : QWidget(parent, cadre_fixe | Qt::WindowMinimizeButtonHint)
{
    preparer_fenetre(*this, "FormAide", "Aide", QSize(319, 463));
    // The window shows nothing but the bold text. Its font is bold too, so
    // that the text box, which lays out its empty text as soon as it exists,
    // does so in the font it keeps instead of loading another one first.
    const QFont texteAide = police("MS Sans Serif", 11, QFont::Bold);
    setFont(texteAide);

    RichEditAide = new QPlainTextEdit(this);
    RichEditAide->setObjectName("RichEditAide");
    RichEditAide->setGeometry(8, 8, 305, 441);
    RichEditAide->setFont(texteAide);
    QPalette p = RichEditAide->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    RichEditAide->setPalette(p);
    RichEditAide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditAide->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEditAide->setReadOnly(true);
    RichEditAide->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TFormAide::showEvent(QShowEvent* event)
{
    // The text is laid out on the first opening rather than at start-up,
    // with the main window, whose first appearance must not wait for it.
    if (std::exchange(m_premiereOuverture, false)) {
        QString texte;
        for (std::size_t i = 0; i < lignes_aide.size(); ++i) {
            if (i > 0)
                texte += u'\n';
            texte += QString::fromUtf8(lignes_aide[i].data(), qsizetype(lignes_aide[i].size()));
        }
        RichEditAide->setPlainText(texte);
    }
    QWidget::showEvent(event);
}

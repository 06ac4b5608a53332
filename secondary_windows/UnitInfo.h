// The information window: program name, version, author and web link.
#pragma once

#include <QWidget>

class QLabel;
class TLabelUrl;

// The page the link of the window opens: it explains the calendar the
// program converts to.
inline constexpr char page_auteur[] = "https://fr.wikipedia.org/wiki/Calendrier_r%C3%A9publicain";
inline constexpr char legende_page_auteur[] = "fr.wikipedia.org";

class TFormInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);

    QLabel* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    // Receives the version line each time the window is opened.
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    TLabelUrl* LabelUrl1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placerEtiquettes();
    bool m_premiereOuverture = true;
};

// A label that looks like a web link and opens its address with the user's
// default handler when it is clicked.
#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class QObject;

class TLabelUrl : public QLabel {
    Q_OBJECT
public:
    // The owner's handlers take the label as sender.
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    // Hands an address to whatever opens it; the default is the desktop's
    // handler for the address (browser, mail client...).
    using OuvreurUrl = std::function<void(const QString& url)>;

    explicit TLabelUrl(QWidget* parent = nullptr);

    QString Url() const { return FUrl; }
    // Stores the address and shows it as the caption.
    void setUrl(const QString& url);

    // Run first on every click; an exception thrown here cancels the opening.
    TNotifyEvent OnClick;
    // Kept for owners that assign it; the label never calls it.
    TNotifyEvent OnUrlClick;

    // What a click does once the mouse button is released over the label:
    // the owner's OnClick, then the address handed unchanged to the opener.
    // An empty address opens nothing. Exceptions from OnClick propagate.
    void LabelUrlClick(QObject* Sender);

    // The one place where addresses leave the program. Tests replace it to
    // see what would be opened; the previous opener is returned.
    static OuvreurUrl setOuvreurUrl(OuvreurUrl ouvreur);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FUrl;
    bool m_appuye = false;
};

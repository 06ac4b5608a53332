// The information window: program name, version, author and web link.
#pragma once

#include <QWidget>

class QLabel;

class TFormInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);

    // Receives the version line each time the window is opened.
    QLabel* Label1 = nullptr;
};

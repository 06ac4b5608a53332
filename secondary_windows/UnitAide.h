// The help window: a fixed explanatory text.
#pragma once

#include <QWidget>

class TFormAide : public QWidget {
    Q_OBJECT
public:
    explicit TFormAide(QWidget* parent = nullptr);
};

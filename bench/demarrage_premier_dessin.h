// Ends the event loop once `fenetre` has been painted for the first time:
// the start-up benchmarks time a whole process up to its first picture.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitterApresDessin : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_fait) {
            m_fait = true;
            // After the paint has gone through, not in the middle of it.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    bool m_fait = false;
};

#pragma once
// What the window benchmarks time to: the next paint of a widget.

#include <QEvent>
#include <QObject>

// Notes the next paint of the widgets it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

#pragma once
// Pictures of the program's own windows: each is made by building the window offscreen, driving it to
// the state the picture describes and grabbing it, so that it always shows the current program.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace forms {
class Form;
}

namespace shots {

struct Shot {
    QString path;                  // below assets/pictures, e.g. "Form16/Image2.png"
    QSize size;                    // the stated pixel size the grab is scaled to
    std::function<QImage()> make;  // builds, drives and grabs; the program's windows are closed after it
};

// The window as the user sees it, inner area and menu bar, without the system's frame.
QImage Grab(forms::Form* form);
// Scaled to size, smooth, 24-bit.
QImage Fit(const QImage& image, QSize size);

// One file of shots per window that shows others.
void AddHelpShots(QList<Shot>& shots);
void AddAccuracyShots(QList<Shot>& shots);

}  // namespace shots

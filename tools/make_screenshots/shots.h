#pragma once
// Pictures of the program's own windows: each is made by building the window offscreen, driving it to
// the state the picture describes and grabbing it, so that it always shows the current program.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace forms {
class Form;
}

namespace shots {

// A plain ground round a window that is narrower or wider than the display that shows its picture.
inline const QColor kGround(0x50, 0x50, 0x50);

struct Shot {
    QString path;                  // below assets/pictures, e.g. "Form16/Image2.png"
    QSize size;                    // the stated pixel size, that of the display the picture is shown in
    std::function<QImage()> make;  // builds, drives and grabs; the program's windows are closed after it
    QRect crop = {};               // the part of the grab the picture explains; empty = all of it
    QColor ground = kGround;       // round the crop where its shape differs from the picture's
};

// The window as the user sees it, inner area and menu bar, without the system's frame.
QImage Grab(forms::Form* form);
// The shot's crop of the grab in its own proportions, made smaller (never larger) to fit the stated
// size and centred on the shot's ground: a stretched display then shows the window undistorted.
QImage Compose(const QImage& grab, const Shot& shot);

// One file of shots per window that shows others.
void AddHelpShots(QList<Shot>& shots);
void AddAccuracyShots(QList<Shot>& shots);

}  // namespace shots

#include "windows/twips.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

#include "windows/layout.h"

namespace forms {

namespace {
// Far outside any window a control stands still in pixels; its twips keep counting.
int ClampPixels(float twips) {
    const double pixels = std::round(static_cast<double>(twips) / kTwipsPerPixel);
    return static_cast<int>(std::clamp(pixels, -1.0e6, 1.0e6));
}
}  // namespace

float LeftTwips(const QWidget* control) {
    const QVariant value = control->property(kTwipsLeftProperty);
    return value.isValid() ? value.toFloat() : static_cast<float>(control->x() * kTwipsPerPixel);
}

float TopTwips(const QWidget* control) {
    const QVariant value = control->property(kTwipsTopProperty);
    return value.isValid() ? value.toFloat() : static_cast<float>(control->y() * kTwipsPerPixel);
}

void SetTwipsPosition(QWidget* control, float left, float top) {
    control->setProperty(kTwipsLeftProperty, left);
    control->setProperty(kTwipsTopProperty, top);
}

void MoveTwips(QWidget* control, float left, float top) {
    SetTwipsPosition(control, left, top);
    control->move(ClampPixels(left), ClampPixels(top));
}

}  // namespace forms

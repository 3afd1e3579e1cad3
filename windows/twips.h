#pragma once
// Control positions in twips. Controls keep their place as single-precision twips in two properties,
// as the layouts give them, so that moves of a few twips add up exactly; the widget stands at the
// nearest pixel.

#include <QWidget>

namespace forms {

inline constexpr const char* kTwipsLeftProperty = "twipsLeft";
inline constexpr const char* kTwipsTopProperty = "twipsTop";

float LeftTwips(const QWidget* control);
float TopTwips(const QWidget* control);
// Records the position and moves the widget to the nearest pixel.
void MoveTwips(QWidget* control, float left, float top);
// Records the position only, for a widget the builder has already placed.
void SetTwipsPosition(QWidget* control, float left, float top);

}  // namespace forms

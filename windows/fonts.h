#pragma once
// Legacy font faces mapped onto the fonts installed with the program.

#include <QFont>

#include "windows/layout.h"

namespace forms {

// The installed families standing in for a legacy face, Arabic fallback included.
QFont LegacyFont(const FontSpec& spec);
// The distance from one line of a caption to the next in that font.
qreal LineSpacing(const QFont& font);
// The font of every control whose layout names none.
QFont DefaultFont();

}  // namespace forms

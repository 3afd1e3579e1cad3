#pragma once
// Legacy font faces mapped onto the fonts installed with the program.

#include <QFont>

#include "windows/layout.h"

namespace forms {

// The installed families standing in for a legacy face, Arabic fallback included.
QFont LegacyFont(const FontSpec& spec);
// The font of every control whose layout names none.
QFont DefaultFont();

}  // namespace forms

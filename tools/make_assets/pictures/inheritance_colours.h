#pragma once
// The three kinds of inheritance, each with the colour the symbol chart gives it (Form22); the table of
// mutations (Form6) uses the same.

#include <QColor>

#include "kit/paint_util.h"

namespace assets {

enum class Inheritance { Dominant, Incomplete, Recessive };

inline QColor KindColour(Inheritance kind) {
    switch (kind) {
        case Inheritance::Incomplete:
            return Hex("#1f5fbf");
        case Inheritance::Recessive:
            return Hex("#f2d22e");
        case Inheritance::Dominant:
            return Hex("#8b1414");
    }
    return Qt::gray;
}

// The ink of letters on a kind's colour.
inline QColor KindInk(Inheritance kind) { return kind == Inheritance::Recessive ? Hex("#1a1400") : Qt::white; }

}  // namespace assets

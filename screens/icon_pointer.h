#pragma once
// The pointer that some reference screens show over their titles and names in place of the arrow: a
// small square within a square, the look of the classic "icon" pointer.

#include <QCursor>
#include <span>

namespace forms {
class Form;
}

// Drawn once, on first use, and kept for the life of the program.
const QCursor& IconPointer();

// Gives every named control of form the icon pointer; a missing name is recorded as every lookup is.
void SetIconPointer(const forms::Form& form, std::span<const char* const> names);

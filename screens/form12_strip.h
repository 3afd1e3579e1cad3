#pragma once
// The chick strip's offset: where its left edge stands, in twips from the left of the window's inner
// area. It is exact and unbounded; the strip's widget stands at the nearest pixel while any of it lies
// in the viewing gap, and waits just outside the gap while none does.

#include <cstdint>
#include <optional>

namespace forms {
class Form;
}

// The offset of the strip of an open chick strip window, or none when the window has no strip.
std::optional<std::int64_t> ChickStripOffset(const forms::Form& form);

#pragma once
// The built-in table of the 104 colour varieties, addressed by list position.

#include <array>
#include <optional>
#include <string_view>

namespace core {

enum class ParentSide { Cock, Hen };

struct Variety {
    std::string_view wording;               // the list entry of the chosen side
    std::array<std::string_view, 4> slots;  // gamete codes, slots 1 to 4; "" where the pair is empty
    std::string_view picture;               // the stock picture's control name in Form1, "" = none
};

inline constexpr int kVarietyCount = 104;

// The variety at a list position for one side, or nothing outside 0..103.
std::optional<Variety> LookupVariety(int position, ParentSide side);

}  // namespace core

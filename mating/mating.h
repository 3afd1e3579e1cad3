#pragma once
// The compute step of the calculator on plain strings.

#include <array>
#include <bitset>
#include <string>

namespace core {

struct MatingInput {
    std::array<std::string, 4> cock;                  // column headers c1..c4 (Text14..Text17)
    std::array<std::string, 4> hen;                   // row headers r1..r4 (Text18, Text19, Text23, Text24)
    std::array<std::array<std::string, 4>, 4> cells;  // cells[row][column] as they stand before computing
};

struct MatingResult {
    std::array<std::array<std::string, 4>, 4> cells;  // cells[row][column] after the fill and the rules
    std::string resultText;                           // the 16 cells in column order, each followed by three spaces
    bool fullGridNote = false;                        // every cell holds text
};

MatingResult ComputeMating(const MatingInput& input);

// The grid rules whose condition holds for these headers: bit n - 1 stands for rule n. Conditions read the
// headers only, so the cells play no part; ComputeMating applies exactly these rules.
std::bitset<24> FiredGridRules(const MatingInput& input);

}  // namespace core

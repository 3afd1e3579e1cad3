#include "mating/mating.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace core {

namespace {

// The header boxes as the rules name them: the cock's columns c1..c4, then the hen's rows r1..r4.
enum Header { C1, C2, C3, C4, R1, R2, R3, R4 };

const std::string& HeaderText(const MatingInput& input, Header header) {
    return header < R1 ? input.cock[header] : input.hen[header - R1];
}

// One comparison of a header box with a code, exact to the byte.
struct HeaderTest {
    Header header;
    std::string_view code;
};

// A rectangle of cells, bounds included, as [row][column] indices.
struct Block {
    int firstRow, lastRow, firstColumn, lastColumn;
};

constexpr Block kCols12{0, 3, 0, 1};        // columns c1-c2
constexpr Block kCols34{0, 3, 2, 3};        // columns c3-c4
constexpr Block kRows12{0, 1, 0, 3};        // rows r1-r2
constexpr Block kRows34{2, 3, 0, 3};        // rows r3-r4
constexpr Block kRows34Cols12{2, 3, 0, 1};  // rows r3-r4 by columns c1-c2
constexpr Block kRows12Cols34{0, 1, 2, 3};  // rows r1-r2 by columns c3-c4

enum class RuleKind { Prefix, Clear };

struct RuleAction {
    RuleKind kind;
    std::string_view prefix;  // put in front of every non-empty cell of the block; unused by a clear rule
};

constexpr RuleAction kPrefixApa{RuleKind::Prefix, "apa"};
constexpr RuleAction kPrefixADec{RuleKind::Prefix, " a dec "};  // a space on both sides
constexpr RuleAction kClear{RuleKind::Clear, ""};

struct GridRule {
    int number;
    RuleAction action;
    HeaderTest tests[4];  // prefix: (1 and 2) or (3 and 4); clear: all four
    Block block;
};

// The rules in the order they are applied. The dark-eyed-clear codes begin with a space, unlike the
// catalogue's, so a pair chosen from the lists never meets rules 13 to 24; typed headers can.
// clang-format off
constexpr GridRule kGridRules[] = {
    // No. action      header tests                                                                     block
    {1,  kPrefixApa,  {{C4, "apa bl"},     {C3, "apa bl"},     {C4, "apa bl+"},    {C3, "apa bl+"}},    kCols12},
    {2,  kPrefixApa,  {{C1, "apa bl"},     {C2, "apa bl"},     {C1, "apa bl+"},    {C2, "apa bl+"}},    kCols34},
    {3,  kPrefixApa,  {{R3, "apa bl"},     {R4, "apa bl"},     {R3, "apa bl+"},    {R4, "apa bl+"}},    kRows12},
    {4,  kPrefixApa,  {{R1, "apa bl"},     {R2, "apa bl"},     {R1, "apa bl+"},    {R2, "apa bl+"}},    kRows34},
    {5,  kClear,      {{C1, "apa bl"},     {C2, "apa bl"},     {R3, "apa bl"},     {R4, "apa bl"}},     kRows34Cols12},
    {6,  kClear,      {{C3, "apa bl"},     {C4, "apa bl"},     {R1, "apa bl"},     {R2, "apa bl"}},     kRows12Cols34},
    {7,  kClear,      {{C1, "apa bl+"},    {C2, "apa bl+"},    {R3, "apa bl+"},    {R4, "apa bl+"}},    kRows34Cols12},
    {8,  kClear,      {{C3, "apa bl+"},    {C4, "apa bl+"},    {R1, "apa bl+"},    {R2, "apa bl+"}},    kRows12Cols34},
    {9,  kClear,      {{C1, "apa bl+"},    {C2, "apa bl+"},    {R3, "apa bl"},     {R4, "apa bl"}},     kRows34Cols12},
    {10, kClear,      {{C3, "apa bl+"},    {C4, "apa bl+"},    {R1, "apa bl"},     {R2, "apa bl"}},     kRows12Cols34},
    {11, kClear,      {{C1, "apa bl"},     {C2, "apa bl"},     {R3, "apa bl+"},    {R4, "apa bl+"}},    kRows34Cols12},
    {12, kClear,      {{C3, "apa bl"},     {C4, "apa bl"},     {R1, "apa bl+"},    {R2, "apa bl+"}},    kRows12Cols34},
    {13, kPrefixADec, {{C4, " a dec bl"},  {C3, " a dec bl"},  {C4, " a dec bl+"}, {C3, " a dec bl+"}}, kCols12},
    {14, kPrefixADec, {{C1, " a dec bl"},  {C2, " a dec bl"},  {C1, " a dec bl+"}, {C2, " a dec bl+"}}, kCols34},
    {15, kPrefixADec, {{R3, " a dec bl"},  {R4, " a dec bl"},  {R3, " a dec bl+"}, {R4, " a dec bl+"}}, kRows12},
    {16, kPrefixADec, {{R1, " a dec bl"},  {R2, " a dec bl"},  {R1, " a dec bl+"}, {R2, " a dec bl+"}}, kRows34},
    {17, kClear,      {{C1, " a dec bl"},  {C2, " a dec bl"},  {R3, " a dec bl"},  {R4, " a dec bl"}},  kRows34Cols12},
    {18, kClear,      {{C3, " a dec bl"},  {C4, " a dec bl"},  {R1, " a dec bl"},  {R2, " a dec bl"}},  kRows12Cols34},
    {19, kClear,      {{C1, " a dec bl+"}, {C2, " a dec bl+"}, {R3, " a dec bl+"}, {R4, " a dec bl+"}}, kRows34Cols12},
    {20, kClear,      {{C3, " a dec bl+"}, {C4, " a dec bl+"}, {R1, " a dec bl+"}, {R2, " a dec bl+"}}, kRows12Cols34},
    {21, kClear,      {{C1, " a dec bl+"}, {C2, " a dec bl+"}, {R3, " a dec bl"},  {R4, " a dec bl"}},  kRows34Cols12},
    {22, kClear,      {{C3, " a dec bl+"}, {C4, " a dec bl+"}, {R1, " a dec bl"},  {R2, " a dec bl"}},  kRows12Cols34},
    {23, kClear,      {{C1, " a dec bl"},  {C2, " a dec bl"},  {R3, " a dec bl+"}, {R4, " a dec bl+"}}, kRows34Cols12},
    {24, kClear,      {{C3, " a dec bl"},  {C4, " a dec bl"},  {R1, " a dec bl+"}, {R2, " a dec bl+"}}, kRows12Cols34},
};
// clang-format on

static_assert(std::size(kGridRules) == 24);

constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < std::size(kGridRules); ++i) {
        if (kGridRules[i].number != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(NumberedInOrder());

bool Holds(const HeaderTest& test, const MatingInput& input) { return HeaderText(input, test.header) == test.code; }

bool ConditionHolds(const GridRule& rule, const MatingInput& input) {
    const HeaderTest* t = rule.tests;
    if (rule.action.kind == RuleKind::Prefix) {
        return (Holds(t[0], input) && Holds(t[1], input)) || (Holds(t[2], input) && Holds(t[3], input));
    }
    return Holds(t[0], input) && Holds(t[1], input) && Holds(t[2], input) && Holds(t[3], input);
}

void Apply(const GridRule& rule, std::array<std::array<std::string, 4>, 4>& cells) {
    const Block& block = rule.block;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            std::string& cell = cells[row][column];
            if (rule.action.kind == RuleKind::Clear) {
                cell.clear();
            } else if (!cell.empty()) {
                cell.insert(0, rule.action.prefix);  // the later rule's prefix ends up leftmost
            }
        }
    }
}

constexpr std::string_view kCellSeparator = "   ";

}  // namespace

std::bitset<24> FiredGridRules(const MatingInput& input) {
    std::bitset<24> fired;
    for (const GridRule& rule : kGridRules) {
        if (ConditionHolds(rule, input)) fired.set(rule.number - 1);
    }
    return fired;
}

MatingResult ComputeMating(const MatingInput& input) {
    MatingResult result;

    // Fill, column by column and top to bottom. A cell with an empty header keeps whatever it held.
    for (int column = 0; column < 4; ++column) {
        const std::string& columnHeader = input.cock[column];
        for (int row = 0; row < 4; ++row) {
            const std::string& rowHeader = input.hen[row];
            std::string& cell = result.cells[row][column];
            if (!columnHeader.empty() && !rowHeader.empty()) {
                cell.reserve(columnHeader.size() + rowHeader.size());
                cell.append(columnHeader).append(rowHeader);
            } else {
                cell = input.cells[row][column];
            }
        }
    }

    // Conditions read the headers only, so they can all be tested before any rule acts.
    const std::bitset<24> fired = FiredGridRules(input);
    for (const GridRule& rule : kGridRules) {
        if (fired.test(rule.number - 1)) Apply(rule, result.cells);
    }

    // The result text, in column order, and the note.
    std::size_t length = 0;
    bool full = true;
    for (const auto& row : result.cells) {
        for (const std::string& cell : row) {
            length += cell.size() + kCellSeparator.size();
            full = full && !cell.empty();
        }
    }
    result.resultText.reserve(length);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result.resultText.append(result.cells[row][column]).append(kCellSeparator);
    }
    result.fullGridNote = full;
    return result;
}

}  // namespace core

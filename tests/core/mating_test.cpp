#include "mating/mating.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "catalogue/catalogue.h"

namespace {

using Headers = std::array<std::string, 4>;
using Grid = std::array<std::array<std::string, 4>, 4>;  // [row][column]

const Headers kNone{"", "", "", ""};

// The result text written out from a grid: column by column, top to bottom, three spaces after each cell.
std::string columnOrderText(const Grid& grid) {
    std::string text;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) text += grid[row][column] + "   ";
    }
    return text;
}

bool anyCellEmpty(const Grid& grid) {
    for (const auto& row : grid) {
        for (const std::string& cell : row) {
            if (cell.empty()) return true;
        }
    }
    return false;
}

// Computations after a list choice: the grid starts empty.
struct GridCase {
    const char* name;
    Headers cock;
    Headers hen;
    Grid expected;
};

const GridCase kGridCases[] = {
    {"nothing chosen", kNone, kNone, {}},
    {"only the cock chosen", {"Dbl", "D+bl", "Vbl", "V+bl"}, kNone, {}},
    {"only the hen chosen", kNone, {"Dbl", "D+bl", "Vbl", "V+bl"}, {}},
    {"one pair each",
     {"bl+", "bl+", "", ""},
     {"bl+", "bl", "", ""},
     {{{"bl+bl+", "bl+bl+", "", ""}, {"bl+bl", "bl+bl", "", ""}, {"", "", "", ""}, {"", "", "", ""}}}},
    {"cock blue, hen green",
     {"bl", "bl", "", ""},
     {"bl+", "bl+", "", ""},
     {{{"blbl+", "blbl+", "", ""}, {"blbl+", "blbl+", "", ""}, {"", "", "", ""}, {"", "", "", ""}}}},
    {"cock green, hen blue",
     {"bl+", "bl+", "", ""},
     {"bl", "bl", "", ""},
     {{{"bl+bl", "bl+bl", "", ""}, {"bl+bl", "bl+bl", "", ""}, {"", "", "", ""}, {"", "", "", ""}}}},
    {"two pairs, no homozygous pastel",
     {"Dbl", "D+bl", "Vbl", "V+bl"},
     {"Dbl", "D+bl", "Vbl", "V+bl"},
     {{{"DblDbl", "D+blDbl", "VblDbl", "V+blDbl"},
       {"DblD+bl", "D+blD+bl", "VblD+bl", "V+blD+bl"},
       {"DblVbl", "D+blVbl", "VblVbl", "V+blVbl"},
       {"DblV+bl", "D+blV+bl", "VblV+bl", "V+blV+bl"}}}},
    {"void varieties",
     {"لاغى", "لاغى", "لاغى", "لاغى"},
     {"لاغى", "لاغى", "لاغى", "لاغى"},
     {{{"لاغىلاغى", "لاغىلاغى", "لاغىلاغى", "لاغىلاغى"},
       {"لاغىلاغى", "لاغىلاغى", "لاغىلاغى", "لاغىلاغى"},
       {"لاغىلاغى", "لاغىلاغى", "لاغىلاغى", "لاغىلاغى"},
       {"لاغىلاغى", "لاغىلاغى", "لاغىلاغى", "لاغىلاغى"}}}},
    {"rule 1: the cock's second pair prefixes columns c1-c2",
     {"Vbl", "V+bl", "apa bl", "apa bl"},
     {"bl+", "bl+", "", ""},
     {{{"apaVblbl+", "apaV+blbl+", "apa blbl+", "apa blbl+"},
       {"apaVblbl+", "apaV+blbl+", "apa blbl+", "apa blbl+"},
       {"", "", "", ""},
       {"", "", "", ""}}}},
    {"rules 1 and 3 stack",
     {"Vbl", "V+bl", "apa bl", "apa bl"},
     {"V+bl", "Vbl", "apa bl", "apa bl"},
     {{{"apaapaVblV+bl", "apaapaV+blV+bl", "apaapa blV+bl", "apaapa blV+bl"},
       {"apaapaVblVbl", "apaapaV+blVbl", "apaapa blVbl", "apaapa blVbl"},
       {"apaVblapa bl", "apaV+blapa bl", "apa blapa bl", "apa blapa bl"},
       {"apaVblapa bl", "apaV+blapa bl", "apa blapa bl", "apa blapa bl"}}}},
    {"rules 2 and 3 prefix, rule 5 clears",
     {"apa bl", "apa bl", "abl", "a+bl"},
     {"Dbl", "D+bl", "apa bl", "apa bl"},
     {{{"apaapa blDbl", "apaapa blDbl", "apaapaablDbl", "apaapaa+blDbl"},
       {"apaapa blD+bl", "apaapa blD+bl", "apaapaablD+bl", "apaapaa+blD+bl"},
       {"", "", "apaablapa bl", "apaa+blapa bl"},
       {"", "", "apaablapa bl", "apaa+blapa bl"}}}},
    {"rule 4: the hen's first pair prefixes rows r3-r4",
     {"Dbl", "D+bl", "Vbl", "V+bl"},
     {"apa bl", "apa bl", "abl", "a+bl"},
     {{{"Dblapa bl", "D+blapa bl", "Vblapa bl", "V+blapa bl"},
       {"Dblapa bl", "D+blapa bl", "Vblapa bl", "V+blapa bl"},
       {"apaDblabl", "apaD+blabl", "apaVblabl", "apaV+blabl"},
       {"apaDbla+bl", "apaD+bla+bl", "apaVbla+bl", "apaV+bla+bl"}}}},
    {"rule 13 from dark-eyed-clear codes typed with their leading space",
     {"Dbl", "D+bl", " a dec bl", " a dec bl"},
     {"bl+", "bl", "", ""},
     {{{" a dec Dblbl+", " a dec D+blbl+", " a dec blbl+", " a dec blbl+"},
       {" a dec Dblbl", " a dec D+blbl", " a dec blbl", " a dec blbl"},
       {"", "", "", ""},
       {"", "", "", ""}}}},
    {"both families on one cell: the dark-eyed-clear prefix stands leftmost",
     {"Dbl", "D+bl", " a dec bl+", " a dec bl+"},
     {"bl", "bl", "apa bl+", "apa bl+"},
     {{{" a dec apaDblbl", " a dec apaD+blbl", "apa a dec bl+bl", "apa a dec bl+bl"},
       {" a dec apaDblbl", " a dec apaD+blbl", "apa a dec bl+bl", "apa a dec bl+bl"},
       {" a dec Dblapa bl+", " a dec D+blapa bl+", " a dec bl+apa bl+", " a dec bl+apa bl+"},
       {" a dec Dblapa bl+", " a dec D+blapa bl+", " a dec bl+apa bl+", " a dec bl+apa bl+"}}}},
    {"headers of spaces are filled headers",
     {" ", "  ", "", ""},
     {"bl", " ", "", ""},
     {{{" bl", "  bl", "", ""}, {"  ", "   ", "", ""}, {"", "", "", ""}, {"", "", "", ""}}}},
};

TEST(ComputeMating, GridCasesFromAnEmptiedGrid) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.name);
        const core::MatingResult result = core::ComputeMating({c.cock, c.hen, {}});
        EXPECT_EQ(result.cells, c.expected);
        EXPECT_EQ(result.resultText, columnOrderText(c.expected));
        EXPECT_EQ(result.fullGridNote, !anyCellEmpty(c.expected));

        // Every cell a rule changes is one the fill rewrites, so computing again changes nothing.
        const core::MatingResult again = core::ComputeMating({c.cock, c.hen, result.cells});
        EXPECT_EQ(again.cells, result.cells);
        EXPECT_EQ(again.resultText, result.resultText);
        EXPECT_EQ(again.fullGridNote, result.fullGridNote);
    }
}

TEST(ComputeMating, ResultTextLayout) {
    EXPECT_EQ(core::ComputeMating({}).resultText, std::string(48, ' '));
    EXPECT_FALSE(core::ComputeMating({}).fullGridNote);

    const core::MatingResult onePair = core::ComputeMating({{"bl+", "bl+", "", ""}, {"bl+", "bl", "", ""}, {}});
    EXPECT_EQ(onePair.resultText,
              "bl+bl+   bl+bl   " + std::string(6, ' ') + "bl+bl+   bl+bl   " + std::string(30, ' '));
    EXPECT_EQ(onePair.resultText.size(), 70u);
    EXPECT_FALSE(onePair.fullGridNote);

    // Column order: c1 top to bottom first, then c2, c3, c4.
    const core::MatingResult full = core::ComputeMating({{"1", "2", "3", "4"}, {"a", "b", "c", "d"}, {}});
    EXPECT_EQ(full.resultText, "1a   1b   1c   1d   2a   2b   2c   2d   3a   3b   3c   3d   4a   4b   4c   4d   ");
    EXPECT_TRUE(full.fullGridNote);
}

// Which rules fire, by family: X and X+ stand for the family's two homozygous codes, and the rule numbers are
// counted within the family (pastel 1-12, dark-eyed clear 13-24).
struct FiringPattern {
    Headers cock;
    Headers hen;
    std::initializer_list<int> rulesInFamily;
};

const FiringPattern kFiringPatterns[] = {
    {{"", "", "X", "X"}, kNone, {1}},
    {{"", "", "X+", "X+"}, kNone, {1}},
    {{"X", "X", "", ""}, kNone, {2}},
    {{"X+", "X+", "", ""}, kNone, {2}},
    {kNone, {"", "", "X", "X"}, {3}},
    {kNone, {"", "", "X+", "X+"}, {3}},
    {kNone, {"X", "X", "", ""}, {4}},
    {kNone, {"X+", "X+", "", ""}, {4}},
    {{"X", "X", "", ""}, {"", "", "X", "X"}, {2, 3, 5}},
    {{"", "", "X", "X"}, {"X", "X", "", ""}, {1, 4, 6}},
    {{"X+", "X+", "", ""}, {"", "", "X+", "X+"}, {2, 3, 7}},
    {{"", "", "X+", "X+"}, {"X+", "X+", "", ""}, {1, 4, 8}},
    {{"X+", "X+", "", ""}, {"", "", "X", "X"}, {2, 3, 9}},
    {{"", "", "X+", "X+"}, {"X", "X", "", ""}, {1, 4, 10}},
    {{"X", "X", "", ""}, {"", "", "X+", "X+"}, {2, 3, 11}},
    {{"", "", "X", "X"}, {"X+", "X+", "", ""}, {1, 4, 12}},
    {{"X", "X", "X", "X"}, {"X", "X", "X", "X"}, {1, 2, 3, 4, 5, 6}},
    {{"X", "X+", "X+", "X"}, {"X+", "X", "X", "X+"}, {}},  // one of each in a pair is no homozygous pair
};

Headers instantiate(const Headers& pattern, const std::string& x, const std::string& xPlus) {
    Headers headers = pattern;
    for (std::string& header : headers) {
        if (header == "X") header = x;
        if (header == "X+") header = xPlus;
    }
    return headers;
}

TEST(FiredGridRules, ConditionsOfBothFamilies) {
    struct Family {
        const char* x;
        const char* xPlus;
        int firstRule;
    };
    for (const Family family : {Family{"apa bl", "apa bl+", 1}, Family{" a dec bl", " a dec bl+", 13}}) {
        for (const FiringPattern& p : kFiringPatterns) {
            const core::MatingInput input{
                instantiate(p.cock, family.x, family.xPlus), instantiate(p.hen, family.x, family.xPlus), {}};
            std::bitset<24> expected;
            for (int n : p.rulesInFamily) expected.set(family.firstRule - 1 + n - 1);
            EXPECT_EQ(core::FiredGridRules(input), expected)
                << "cock " << input.cock[0] << "|" << input.cock[1] << "|" << input.cock[2] << "|" << input.cock[3]
                << " hen " << input.hen[0] << "|" << input.hen[1] << "|" << input.hen[2] << "|" << input.hen[3];
        }
    }
}

TEST(FiredGridRules, ComparisonsAreExact) {
    // Each a second pair that misses a homozygous code by one detail.
    const Headers nearMisses[] = {
        {"", "", "apa bl ", "apa bl "},        // trailing space
        {"", "", "Apa bl", "Apa bl"},          // capital
        {"", "", "apa bl+ ", "apa bl+ "},      // trailing space on X+
        {"", "", "a dec bl", "a dec bl"},      // the catalogue's dark-eyed-clear code, without the leading space
        {"", "", "a dec bl+", "a dec bl+"},    // likewise X+
        {"", "", " a dec bl ", " a dec bl "},  // trailing space on the typed code
        {"", "", "apa bl", "apa bl+"},         // one allele of each
    };
    for (const Headers& headers : nearMisses) {
        EXPECT_TRUE(core::FiredGridRules({headers, kNone, {}}).none()) << headers[2];
        EXPECT_TRUE(core::FiredGridRules({kNone, headers, {}}).none()) << headers[2];
        const Headers firstPair{headers[2], headers[3], "", ""};
        EXPECT_TRUE(core::FiredGridRules({firstPair, firstPair, {}}).none()) << headers[2];
        const core::MatingResult result = core::ComputeMating({{"Vbl", "V+bl", headers[2], headers[3]}, {"bl+", "", "", ""}, {}});
        EXPECT_EQ(result.cells[0][0], "Vblbl+");
        EXPECT_EQ(result.cells[0][2], headers[2] + "bl+");
    }
}

TEST(ComputeMating, CellsTheFillDoesNotWriteKeepTheirText) {
    // A first computation, then the user empties the cock's c1 by hand and computes again: column c1 keeps its
    // codes and rule 1 prefixes them once more.
    const Headers cock{"Vbl", "V+bl", "apa bl", "apa bl"};
    const Headers hen{"bl+", "bl+", "", ""};
    const core::MatingResult first = core::ComputeMating({cock, hen, {}});
    ASSERT_EQ(first.cells[0][0], "apaVblbl+");

    const core::MatingResult second = core::ComputeMating({{"", "V+bl", "apa bl", "apa bl"}, hen, first.cells});
    EXPECT_EQ(second.cells[0][0], "apaapaVblbl+");
    EXPECT_EQ(second.cells[1][0], "apaapaVblbl+");
    EXPECT_EQ(second.cells[0][1], "apaV+blbl+");
    EXPECT_EQ(second.resultText.substr(0, 30), "apaapaVblbl+   apaapaVblbl+   ");

    // Text typed into a cell whose row header is empty stays and is prefixed; a cell with both headers is
    // overwritten.
    Grid typed{};
    typed[2][0] = "xyz";
    typed[0][0] = "typed";
    const core::MatingResult third = core::ComputeMating({cock, hen, typed});
    EXPECT_EQ(third.cells[2][0], "apaxyz");
    EXPECT_EQ(third.cells[0][0], "apaVblbl+");
    EXPECT_EQ(third.cells[2][2], "");

    // Stale cells count for the note.
    const Headers two{"Dbl", "D+bl", "Vbl", "V+bl"};
    const core::MatingResult full = core::ComputeMating({two, two, {}});
    ASSERT_TRUE(full.fullGridNote);
    const core::MatingResult stale = core::ComputeMating({{"", "D+bl", "Vbl", "V+bl"}, two, full.cells});
    EXPECT_EQ(stale.cells, full.cells);
    EXPECT_TRUE(stale.fullGridNote);

    // A clear rule empties stale text as well.
    Grid junk;
    for (auto& row : junk) row.fill("junk");
    const core::MatingResult cleared = core::ComputeMating({{"apa bl", "apa bl", "", ""}, {"", "", "apa bl", "apa bl"}, junk});
    EXPECT_EQ(cleared.cells[2][0], "");
    EXPECT_EQ(cleared.cells[3][1], "");
    EXPECT_EQ(cleared.cells[0][0], "apajunk");     // rule 3
    EXPECT_EQ(cleared.cells[2][2], "apajunk");     // rule 2
    EXPECT_EQ(cleared.cells[0][2], "apaapajunk");  // rules 2 and 3
    EXPECT_FALSE(cleared.fullGridNote);
}

// Every pair of list choices, each computed on an emptied grid.
TEST(ComputeMating, AllCatalogueMatings) {
    int fullGrids = 0;
    std::array<int, 24> firings{};
    for (int cockPosition = 0; cockPosition < core::kVarietyCount; ++cockPosition) {
        const core::Variety cockVariety = *core::LookupVariety(cockPosition, core::ParentSide::Cock);
        for (int henPosition = 0; henPosition < core::kVarietyCount; ++henPosition) {
            const core::Variety henVariety = *core::LookupVariety(henPosition, core::ParentSide::Hen);
            core::MatingInput input;
            for (int slot = 0; slot < 4; ++slot) {
                input.cock[slot] = std::string(cockVariety.slots[slot]);
                input.hen[slot] = std::string(henVariety.slots[slot]);
            }
            const core::MatingResult result = core::ComputeMating(input);
            const std::bitset<24> fired = core::FiredGridRules(input);
            for (int rule = 0; rule < 24; ++rule) firings[rule] += fired.test(rule);
            fullGrids += result.fullGridNote;

            ASSERT_EQ(result.fullGridNote, !anyCellEmpty(result.cells)) << cockPosition << " x " << henPosition;
            ASSERT_EQ(result.resultText, columnOrderText(result.cells)) << cockPosition << " x " << henPosition;
            input.cells = result.cells;
            ASSERT_EQ(core::ComputeMating(input).cells, result.cells) << cockPosition << " x " << henPosition;
        }
    }
    EXPECT_EQ(fullGrids, 4584);
    const std::array<int, 24> expected{1040, 416, 1040, 416, 14, 14, 6, 6, 14, 6, 6, 14,
                                       0,    0,   0,    0,   0,  0,  0, 0, 0,  0, 0, 0};
    for (int rule = 0; rule < 24; ++rule) EXPECT_EQ(firings[rule], expected[rule]) << "rule " << rule + 1;
}

}  // namespace

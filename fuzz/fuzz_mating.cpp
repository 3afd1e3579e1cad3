// The compute step on any header and cell texts: the result text is the 16 cells in column order, each
// followed by three spaces; the note is shown exactly when no cell is empty; every cell is empty or its
// filled or kept text with grid-rule prefixes in front.

#include "fuzz_input.h"
#include "mating/mating.h"

namespace {

// text is base with nothing but whole "apa" and " a dec " prefixes in front of it.
bool PrefixedBase(std::string_view text, std::string_view base) {
    if (text.size() < base.size() || text.substr(text.size() - base.size()) != base) return false;
    std::string_view prefixes = text.substr(0, text.size() - base.size());
    while (!prefixes.empty()) {
        if (prefixes.starts_with("apa"))
            prefixes.remove_prefix(3);
        else if (prefixes.starts_with(" a dec "))
            prefixes.remove_prefix(7);
        else
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> fields = fuzzing::Fields(data, size, 24);
    core::MatingInput input;
    for (int i = 0; i < 4; ++i) {
        input.cock[i] = fields[i];
        input.hen[i] = fields[4 + i];
    }
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) input.cells[row][column] = fields[8 + row * 4 + column];

    const core::MatingResult result = core::ComputeMating(input);

    std::string expectedText;
    bool full = true;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const std::string& cell = result.cells[row][column];
            expectedText += cell + "   ";
            full = full && !cell.empty();
            const bool filled = !input.cock[column].empty() && !input.hen[row].empty();
            const std::string base = filled ? input.cock[column] + input.hen[row] : input.cells[row][column];
            if (base.empty() && !cell.empty()) fuzzing::Fail("an empty cell was given text");
            if (!cell.empty() && !PrefixedBase(cell, base)) fuzzing::Fail("a cell is not its code with prefixes");
        }
    }
    if (result.resultText != expectedText) fuzzing::Fail("the result text is not the cells in column order");
    if (result.fullGridNote != full) fuzzing::Fail("the note does not follow a full grid");
    if (core::ComputeMating(input).resultText != result.resultText) fuzzing::Fail("two runs differ");
    return 0;
}

#pragma once
// The calculator's mating grid: header boxes, cells and the result box, as its handlers reach them. The
// calculator offers it to the other parts through this header alone (the target reshlan_calculator_grid):
// the grid panel computes into it and the mating chart reads its headers.

#include <array>

#include "windows/controls.h"
#include "windows/form.h"

struct GridBoxes {
    std::array<forms::TextBox*, 4> cock{};                  // column headers c1..c4: Text14..Text17
    std::array<forms::TextBox*, 4> hen{};                   // row headers r1..r4: Text18, Text19, Text23, Text24
    std::array<std::array<forms::TextBox*, 4>, 4> cells{};  // cells[row][column]: Text5..Text28
    forms::MemoBox* result = nullptr;                       // Text1
};

// Finds the grid's boxes in the calculator window, once.
GridBoxes FindGridBoxes(const forms::Form& form);

// Sets a box's text; a box that is missing is passed over.
void SetBoxText(forms::TextBox* box, const QString& text);

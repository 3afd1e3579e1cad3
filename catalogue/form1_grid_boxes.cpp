#include "catalogue/form1_grid_boxes.h"

GridBoxes FindGridBoxes(const forms::Form& form) {
    static constexpr const char* kCock[4] = {"Text14", "Text15", "Text16", "Text17"};
    static constexpr const char* kHen[4] = {"Text18", "Text19", "Text23", "Text24"};
    static constexpr const char* kCells[4][4] = {
        {"Text5", "Text6", "Text7", "Text8"},
        {"Text9", "Text10", "Text11", "Text12"},
        {"Text13", "Text20", "Text21", "Text22"},
        {"Text25", "Text26", "Text27", "Text28"},
    };
    GridBoxes boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.cock[i] = form.control<forms::TextBox>(QString::fromLatin1(kCock[i]));
        boxes.hen[i] = form.control<forms::TextBox>(QString::fromLatin1(kHen[i]));
        for (int column = 0; column < 4; ++column)
            boxes.cells[i][column] = form.control<forms::TextBox>(QString::fromLatin1(kCells[i][column]));
    }
    boxes.result = form.control<forms::MemoBox>(QStringLiteral("Text1"));
    return boxes;
}

void SetBoxText(forms::TextBox* box, const QString& text) {
    if (box) box->setText(text);
}

// The calculator window's start-up and its two parent lists.

#include <QPointer>
#include <array>
#include <memory>

#include "catalogue/catalogue.h"
#include "catalogue/form1_grid_boxes.h"
#include "catalogue/windows.h"
#include "windows/behaviour.h"
#include "windows/registry.h"

namespace {

struct ParentSelection {
    QPointer<forms::Form> form;
    forms::ComboBox* maleList = nullptr;    // Combo17
    forms::ComboBox* femaleList = nullptr;  // Combo1
    forms::Image* cockPicture = nullptr;    // Image12
    forms::Image* henPicture = nullptr;     // Image13
    GridBoxes grid;
    std::array<forms::Image*, core::kVarietyCount> stockPictures{};  // by catalogue row; nullptr = none
};

// Both lists throw the last result away before writing their side's codes.
void EmptyResultAndCells(const ParentSelection& selection) {
    if (selection.grid.result) selection.grid.result->setText(QString());
    for (const auto& row : selection.grid.cells)
        for (forms::TextBox* cell : row) SetBoxText(cell, QString());
}

void SelectParent(const ParentSelection& selection, core::ParentSide side) {
    forms::ComboBox* list = side == core::ParentSide::Cock ? selection.maleList : selection.femaleList;
    const std::array<forms::TextBox*, 4>& boxes =
        side == core::ParentSide::Cock ? selection.grid.cock : selection.grid.hen;
    forms::Image* display = side == core::ParentSide::Cock ? selection.cockPicture : selection.henPicture;

    EmptyResultAndCells(selection);
    for (forms::TextBox* box : boxes) SetBoxText(box, QString());
    const int position = list ? list->listIndex() : -1;
    const std::optional<core::Variety> variety = core::LookupVariety(position, side);
    if (!variety) return;
    for (int slot = 0; slot < 4; ++slot) SetBoxText(boxes[slot], QString::fromUtf8(variety->slots[slot]));
    // The display shares the stock picture; a variety without one leaves the display as it is.
    forms::Image* stock = selection.stockPictures[position];
    if (stock && display && stock->picture()) display->setPicture(stock->picture());
}

void OnMaleListClick(const ParentSelection& selection) { SelectParent(selection, core::ParentSide::Cock); }
void OnFemaleListClick(const ParentSelection& selection) { SelectParent(selection, core::ParentSide::Hen); }

void OnForm1Load(forms::Form& form, const ParentSelection& selection) {
    // Each step stands alone: a main window that cannot open leaves the lists to be filled all the same.
    forms::Registry::instance().open(forms::FormId::Form2);
    form.hide();
    if (selection.maleList)
        for (int position = 0; position < core::kVarietyCount; ++position)
            selection.maleList->appendItem(
                QString::fromUtf8(core::LookupVariety(position, core::ParentSide::Cock)->wording));
    if (selection.femaleList)
        for (int position = 0; position < core::kVarietyCount; ++position)
            selection.femaleList->appendItem(
                QString::fromUtf8(core::LookupVariety(position, core::ParentSide::Hen)->wording));
}

}  // namespace

void AttachForm1Lists(forms::Form& form) {
    auto selection = std::make_shared<ParentSelection>();
    selection->form = &form;
    selection->maleList = forms::Find<forms::ComboBox>(form, "Combo17");
    selection->femaleList = forms::Find<forms::ComboBox>(form, "Combo1");
    selection->cockPicture = forms::Find<forms::Image>(form, "Image12");
    selection->henPicture = forms::Find<forms::Image>(form, "Image13");
    selection->grid = FindGridBoxes(form);
    for (int position = 0; position < core::kVarietyCount; ++position) {
        const std::string_view picture = core::LookupVariety(position, core::ParentSide::Cock)->picture;
        if (!picture.empty())
            selection->stockPictures[position] = form.control<forms::Image>(QString::fromUtf8(picture));
    }
    forms::OnClick(selection->maleList, [selection] { OnMaleListClick(*selection); });
    forms::OnClick(selection->femaleList, [selection] { OnFemaleListClick(*selection); });
    OnForm1Load(form, *selection);
}

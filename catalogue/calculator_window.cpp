// The calculator window's start-up and its two parent lists.

#include <QPointer>
#include <array>
#include <memory>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_text.h"
#include "mating/grid_boxes.h"
#include "windows/registry.h"

void AttachForm1Mating(forms::Form& form);

namespace {

struct ParentSelection {
    QPointer<forms::Form> form;
    forms::ComboBox* maleList = nullptr;    // Combo17
    forms::ComboBox* femaleList = nullptr;  // Combo1
    forms::Image* cockPicture = nullptr;    // Image12
    forms::Image* henPicture = nullptr;     // Image13
    GridBoxes grid;
    std::array<forms::Image*, kVarietyCount> stockPictures{};  // by catalogue row; nullptr = none
};

// Both lists throw the last result away before writing their side's codes.
void EmptyResultAndCells(const ParentSelection& selection) {
    if (selection.grid.result) selection.grid.result->setText(QString());
    for (const auto& row : selection.grid.cells)
        for (forms::TextBox* cell : row) SetBoxText(cell, QString());
}

void SelectParent(const ParentSelection& selection, ParentSide side) {
    forms::ComboBox* list = side == ParentSide::Cock ? selection.maleList : selection.femaleList;
    const std::array<forms::TextBox*, 4>& boxes = side == ParentSide::Cock ? selection.grid.cock : selection.grid.hen;
    forms::Image* display = side == ParentSide::Cock ? selection.cockPicture : selection.henPicture;

    EmptyResultAndCells(selection);
    for (forms::TextBox* box : boxes) SetBoxText(box, QString());
    const int position = list ? list->listIndex() : -1;
    const std::optional<Variety> variety = LookupVariety(position, side);
    if (!variety) return;
    for (int slot = 0; slot < 4; ++slot) SetBoxText(boxes[slot], CatalogueText(variety->slots[slot]));
    // The display shares the stock picture; a variety without one leaves the display as it is.
    forms::Image* stock = selection.stockPictures[position];
    if (stock && display && stock->picture()) display->setPicture(stock->picture());
}

void OnMaleListClick(const ParentSelection& selection) { SelectParent(selection, ParentSide::Cock); }
void OnFemaleListClick(const ParentSelection& selection) { SelectParent(selection, ParentSide::Hen); }

void OnForm1Load(forms::Form& form, const ParentSelection& selection) {
    // Each step stands alone: a main window that cannot open leaves the lists to be filled all the same.
    forms::Registry::instance().open(forms::FormId::Form2);
    form.hide();
    if (selection.maleList)
        for (int position = 0; position < kVarietyCount; ++position)
            selection.maleList->appendItem(CatalogueText(LookupVariety(position, ParentSide::Cock)->wording));
    if (selection.femaleList)
        for (int position = 0; position < kVarietyCount; ++position)
            selection.femaleList->appendItem(CatalogueText(LookupVariety(position, ParentSide::Hen)->wording));
}

}  // namespace

void AttachForm1(forms::Form& form) {
    auto selection = std::make_shared<ParentSelection>();
    selection->form = &form;
    selection->maleList = form.control<forms::ComboBox>(QStringLiteral("Combo17"));
    selection->femaleList = form.control<forms::ComboBox>(QStringLiteral("Combo1"));
    selection->cockPicture = form.control<forms::Image>(QStringLiteral("Image12"));
    selection->henPicture = form.control<forms::Image>(QStringLiteral("Image13"));
    selection->grid = FindGridBoxes(form);
    for (int position = 0; position < kVarietyCount; ++position) {
        const std::string_view picture = LookupVariety(position, ParentSide::Cock)->picture;
        if (!picture.empty()) selection->stockPictures[position] = form.control<forms::Image>(CatalogueText(picture));
    }
    if (selection->maleList)
        QObject::connect(selection->maleList, &forms::ComboBox::clicked, &form,
                         [selection] { OnMaleListClick(*selection); });
    if (selection->femaleList)
        QObject::connect(selection->femaleList, &forms::ComboBox::clicked, &form,
                         [selection] { OnFemaleListClick(*selection); });

    AttachForm1Mating(form);
    OnForm1Load(form, *selection);
}

// The genotype dictionary window: the user picks a variety from the male list and sees the cock's four
// gamete codes written one after the other.

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

struct DictionaryControls {
    forms::ComboBox* list = nullptr;             // Combo17
    std::array<forms::TextBox*, 4> codeSlots{};  // Text14 to Text17, slots 1 to 4
    forms::Label* code = nullptr;                // Label1
};

void OnForm13Load(const DictionaryControls& controls) {
    // Unsorted and in catalogue order, so that a list position is the catalogue row.
    for (int position = 0; position < core::kVarietyCount; ++position)
        if (const std::optional<core::Variety> variety = core::LookupVariety(position, core::ParentSide::Cock))
            controls.list->appendItem(QString::fromUtf8(variety->wording));
}

void OnDictionaryListClick(const DictionaryControls& controls) {
    for (forms::TextBox* slot : controls.codeSlots) slot->setText(QString());
    const int position = controls.list->listIndex();
    // The cock's arrangement of the codes; a slot the row leaves empty keeps its "".
    if (const std::optional<core::Variety> variety = core::LookupVariety(position, core::ParentSide::Cock))
        for (size_t i = 0; i < controls.codeSlots.size(); ++i)
            controls.codeSlots[i]->setText(QString::fromUtf8(variety->slots[i]));
    QString code;
    for (const forms::TextBox* slot : controls.codeSlots) code += slot->text();
    controls.code->setText(code);
}

}  // namespace

void AttachForm13(forms::Form& form) {
    DictionaryControls controls;
    controls.list = forms::Find<forms::ComboBox>(form, "Combo17");
    controls.code = forms::Find<forms::Label>(form, "Label1");
    constexpr const char* kSlotNames[] = {"Text14", "Text15", "Text16", "Text17"};
    for (size_t i = 0; i < controls.codeSlots.size(); ++i)
        controls.codeSlots[i] = forms::Find<forms::TextBox>(form, kSlotNames[i]);
    if (!forms::AllFound(controls.list, controls.code, controls.codeSlots[0], controls.codeSlots[1],
                         controls.codeSlots[2], controls.codeSlots[3]))
        return;

    forms::OnClick(controls.list, [controls] { OnDictionaryListClick(controls); });
    OnForm13Load(controls);
}

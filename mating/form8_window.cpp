// The chick-code translator window: the breeder types one chick's gene codes into the eleven gene boxes
// and the translate button names the chick in the result label.

#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "mating/translation.h"
#include "mating/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

// The gene boxes in rule-table order, which is also the order of the parts of the name.
constexpr std::array<const char*, core::kGeneFieldCount> kGeneFieldNames = {
    "Text2", "Text9", "Text10", "Text3", "Text4", "Text6", "Text12", "Text7", "Text11", "Text8", "Text5",
};

struct TranslatorControls {
    forms::Label* result = nullptr;  // Label3
    std::array<forms::TextBox*, core::kGeneFieldCount> geneFields{};
};

void OnTranslateClick(const TranslatorControls& controls) {
    // Emptied first, so that a second press gives the same name and not a doubled one.
    controls.result->setText(QString());
    std::array<std::string, core::kGeneFieldCount> fields;
    for (int i = 0; i < core::kGeneFieldCount; ++i) fields[i] = controls.geneFields[i]->text().toStdString();
    controls.result->setText(QString::fromUtf8(core::TranslateGeneFields(fields)));
}

void OnNextChickClick(const TranslatorControls& controls) {
    // The chick codes in Text1 stay: the breeder goes on with the next chick of the same mating.
    controls.result->setText(QString());
    for (forms::TextBox* field : controls.geneFields) field->setText(QString());
}

}  // namespace

void AttachForm8(forms::Form& form) {
    TranslatorControls controls;
    controls.result = forms::Find<forms::Label>(form, "Label3");
    bool complete = controls.result != nullptr;
    for (int i = 0; i < core::kGeneFieldCount; ++i) {
        controls.geneFields[i] = forms::Find<forms::TextBox>(form, kGeneFieldNames[i]);
        complete = complete && controls.geneFields[i] != nullptr;
    }

    if (complete) {
        forms::OnClick(forms::Find<forms::CommandButton>(form, "Command2"), [controls] { OnTranslateClick(controls); });
        forms::OnClick(forms::Find<forms::CommandButton>(form, "Command1"), [controls] { OnNextChickClick(controls); });
    }
    forms::Opens(forms::Find<forms::CommandButton>(form, "Command3"), forms::FormId::Form9);
    forms::Opens(forms::Find<forms::CommandButton>(form, "Command4"), forms::FormId::Form19);
    forms::Opens(forms::Find<forms::CommandButton>(form, "Command5"), forms::FormId::Form13);
    forms::Opens(forms::Find<forms::CommandButton>(form, "Command6"), forms::FormId::Form22);

    // The breeder starts in the chick-code box; the window gives it the focus when it is first shown.
    if (auto* chickCodes = forms::Find<forms::MemoBox>(form, "Text1")) chickCodes->setFocus();
}

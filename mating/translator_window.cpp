// The chick-code translator window: the breeder types one chick's gene codes into the eleven gene boxes
// and the translate button names the chick in the result label.

#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "mating/translation.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

// The gene boxes in rule-table order, which is also the order of the parts of the name.
constexpr std::array<const char*, kGeneFieldCount> kGeneFieldNames = {
    "Text2", "Text9", "Text10", "Text3", "Text4", "Text6", "Text12", "Text7", "Text11", "Text8", "Text5",
};

struct TranslatorControls {
    forms::Label* result = nullptr;  // Label3
    std::array<forms::TextBox*, kGeneFieldCount> geneFields{};
};

void OnTranslateClick(const TranslatorControls& controls) {
    // Emptied first, so that a second press gives the same name and not a doubled one.
    controls.result->setText(QString());
    std::array<std::string, kGeneFieldCount> fields;
    for (int i = 0; i < kGeneFieldCount; ++i) fields[i] = controls.geneFields[i]->text().toStdString();
    controls.result->setText(QString::fromStdString(TranslateGeneFields(fields)));
}

void OnNextChickClick(const TranslatorControls& controls) {
    // The chick codes in Text1 stay: the breeder goes on with the next chick of the same mating.
    controls.result->setText(QString());
    for (forms::TextBox* field : controls.geneFields) field->setText(QString());
}

void OnCommonNamesClick() { forms::Registry::instance().open(forms::FormId::Form9); }
void OnCodeTableClick() { forms::Registry::instance().open(forms::FormId::Form19); }
void OnDictionaryButtonClick() { forms::Registry::instance().open(forms::FormId::Form13); }
void OnMutationCodeClick() { forms::Registry::instance().open(forms::FormId::Form22); }

void ConnectLink(forms::Form& form, const char* buttonName, void (*handler)()) {
    if (auto* button = form.control<forms::CommandButton>(QString::fromLatin1(buttonName)))
        QObject::connect(button, &QPushButton::clicked, button, [handler] { handler(); });
}

}  // namespace

void AttachForm8(forms::Form& form) {
    TranslatorControls controls;
    controls.result = form.control<forms::Label>(QStringLiteral("Label3"));
    bool complete = controls.result != nullptr;
    for (int i = 0; i < kGeneFieldCount; ++i) {
        controls.geneFields[i] = form.control<forms::TextBox>(QString::fromLatin1(kGeneFieldNames[i]));
        complete = complete && controls.geneFields[i] != nullptr;
    }

    if (complete) {
        if (auto* translate = form.control<forms::CommandButton>(QStringLiteral("Command2")))
            QObject::connect(translate, &QPushButton::clicked, translate, [controls] { OnTranslateClick(controls); });
        if (auto* nextChick = form.control<forms::CommandButton>(QStringLiteral("Command1")))
            QObject::connect(nextChick, &QPushButton::clicked, nextChick, [controls] { OnNextChickClick(controls); });
    }
    ConnectLink(form, "Command3", &OnCommonNamesClick);
    ConnectLink(form, "Command4", &OnCodeTableClick);
    ConnectLink(form, "Command5", &OnDictionaryButtonClick);
    ConnectLink(form, "Command6", &OnMutationCodeClick);

    // The breeder starts in the chick-code box; the window gives it the focus when it is first shown.
    if (auto* chickCodes = form.control<forms::MemoBox>(QStringLiteral("Text1"))) chickCodes->setFocus();
}

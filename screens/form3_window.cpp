// The mutation pictures window: each of the twelve buttons down the left shows one mutation's
// description and up to three of its photographs, taken by reference from the hidden stock pictures.

#include <QObject>
#include <QString>
#include <span>

#include "screens/form3_texts.h"
#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

// One statement of a button's click, in the order the click runs them. Nothing is drawn in between,
// so the order shows only where a statement reads what an earlier one wrote (the olive row's Text1).
enum class Step {
    Describe,           // Label2 takes the entry's description
    DescribeFromText2,  // Label2 takes the design text of the hidden Text2
    Text1Describes,     // the hidden Text1 takes the entry's description, then Label2 takes Text1's text
    Right,              // the right frame Image13 takes the entry's right picture
    Middle,             // the middle frame Image14
    Left,               // the left frame Image15
    ShowRight,          // Image13 is shown
    HideRight,          // Image13 is hidden; it keeps its picture
};

struct MutationEntry {
    const char* button;
    const char* description;  // nullptr where the text comes from Text2
    const char* right;        // stock pictures; nullptr = the frame keeps its picture
    const char* middle;
    const char* left;
    std::span<const Step> steps;
};

using enum Step;
constexpr Step kShowingSteps[] = {Describe, Right, Middle, Left, ShowRight};
constexpr Step kDarkGreenSteps[] = {Middle, Left, DescribeFromText2, HideRight};
constexpr Step kOliveSteps[] = {Text1Describes, Right, Middle, Left, ShowRight};
constexpr Step kMottleSteps[] = {Describe, HideRight, Middle, Left};

// In the order of the buttons from top to bottom.
// clang-format off
constexpr MutationEntry kMutationEntries[] = {
    {"Image1",  nullptr,                             nullptr,   "Image16", "Image32", kDarkGreenSteps},
    {"Image2",  screens::kOliveDescription,          "Image17", "Image18", "Image19", kOliveSteps},
    {"Image3",  screens::kInoDescription,            "Image24", "Image26", "Image25", kShowingSteps},
    {"Image4",  screens::kPastelDescription,         "Image27", "Image28", "Image29", kShowingSteps},
    {"Image5",  screens::kBlueDescription,           "Image30", "Image31", "Image33", kShowingSteps},
    {"Image6",  screens::kVioletDescription,         "Image34", "Image35", "Image36", kShowingSteps},
    {"Image7",  screens::kEdgedDescription,          "Image37", "Image38", "Image39", kShowingSteps},
    {"Image8",  screens::kRecessivePiedDescription,  "Image44", "Image45", "Image46", kShowingSteps},
    {"Label5",  screens::kDominantPiedDescription,   "Image41", "Image42", "Image43", kShowingSteps},
    {"Image11", screens::kSlatyDescription,          "Image49", "Image50", "Image51", kShowingSteps},
    {"Image10", screens::kDarkEyedClearDescription,  "Image40", "Image47", "Image48", kShowingSteps},
    {"Label6",  screens::kMottleDescription,         nullptr,   "Image94", "Image98", kMottleSteps},
};
// clang-format on

struct Form3Controls {
    forms::Label* description = nullptr;  // Label2
    forms::Image* right = nullptr;        // Image13
    forms::Image* middle = nullptr;       // Image14
    forms::Image* left = nullptr;         // Image15
    forms::MemoBox* text1 = nullptr;
    forms::MemoBox* text2 = nullptr;
};

// An entry with its stock pictures found once, so that a click only hands over shared pictures.
struct ResolvedEntry {
    const MutationEntry* entry;
    QString description;
    const QObject* right;
    const QObject* middle;
    const QObject* left;
};

void OnMutationButtonClick(const Form3Controls& controls, const ResolvedEntry& resolved) {
    for (const Step step : resolved.entry->steps) {
        switch (step) {
            case Describe:
                controls.description->setText(resolved.description);
                break;
            case DescribeFromText2:
                controls.description->setText(controls.text2->text());
                break;
            case Text1Describes:
                controls.text1->setText(resolved.description);
                controls.description->setText(controls.text1->text());
                break;
            case Right:
                forms::ShowPictureOf(controls.right, resolved.right);
                break;
            case Middle:
                forms::ShowPictureOf(controls.middle, resolved.middle);
                break;
            case Left:
                forms::ShowPictureOf(controls.left, resolved.left);
                break;
            case ShowRight:
                controls.right->setVisible(true);
                break;
            case HideRight:
                controls.right->setVisible(false);
                break;
        }
    }
}

const QObject* FindStock(const forms::Form& form, const char* name) {
    return name ? forms::Find<forms::Image>(form, name) : nullptr;
}

}  // namespace

void AttachForm3(forms::Form& form) {
    Form3Controls controls;
    controls.description = forms::Find<forms::Label>(form, "Label2");
    controls.right = forms::Find<forms::Image>(form, "Image13");
    controls.middle = forms::Find<forms::Image>(form, "Image14");
    controls.left = forms::Find<forms::Image>(form, "Image15");
    controls.text1 = forms::Find<forms::MemoBox>(form, "Text1");
    controls.text2 = forms::Find<forms::MemoBox>(form, "Text2");
    if (!forms::AllFound(controls.description, controls.right, controls.middle, controls.left, controls.text1,
                         controls.text2))
        return;

    for (const MutationEntry& entry : kMutationEntries) {
        // A missing stock picture is recorded by Find and leaves its frame as it was.
        const ResolvedEntry resolved{&entry, QString::fromUtf8(entry.description ? entry.description : ""),
                                     FindStock(form, entry.right), FindStock(form, entry.middle),
                                     FindStock(form, entry.left)};
        forms::OnClick(form.control<QObject>(QString::fromUtf8(entry.button)),
                       [controls, resolved] { OnMutationButtonClick(controls, resolved); });
    }
}

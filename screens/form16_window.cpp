// The help window: a scroll bar pages through eighteen pictures of the program's screens, each with a
// text that explains it; a button opens the worked example.

#include <QString>
#include <memory>

#include "screens/form16_texts.h"
#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

// The help pages by scroll-bar value: the hidden control that holds the page's picture, and its text.
// Pages 9 and 10 explain the same calculator screenshot.
// clang-format off
constexpr forms::Page kHelpPages[] = {
    { 1, "Image2",  help_texts::kHelpPage1Text},
    { 2, "Image3",  help_texts::kHelpPage2Text},
    { 3, "Image4",  help_texts::kHelpPage3Text},
    { 4, "Image5",  help_texts::kHelpPage4Text},
    { 5, "Image6",  help_texts::kHelpPage5Text},
    { 6, "Image7",  help_texts::kHelpPage6Text},
    { 7, "Image8",  help_texts::kHelpPage7Text},
    { 8, "Image9",  help_texts::kHelpPage8Text},
    { 9, "Image10", help_texts::kHelpPage9Text},
    {10, "Image10", help_texts::kHelpPage10Text},
    {11, "Image11", help_texts::kHelpPage11Text},
    {12, "Image12", help_texts::kHelpPage12Text},
    {13, "Image13", help_texts::kHelpPage13Text},
    {14, "Image14", help_texts::kHelpPage14Text},
    {15, "Image15", help_texts::kHelpPage15Text},
    {16, "Image16", help_texts::kHelpPage16Text},
    {17, "Image17", help_texts::kHelpPage17Text},
    {18, "Image18", help_texts::kHelpPage18Text},
};
// clang-format on

struct HelpWindow {
    forms::Label* pageLabel = nullptr;  // Label3
    forms::PageTable pages;
};

void OnHelpPageChange(const HelpWindow& help, int value) {
    if (help.pageLabel) {
        help.pageLabel->setText(QStringLiteral("الصفحه رقم ") + QString::number(value));
        // Value 0 is no page of its own: the label names the first, and the page shown stays.
        if (value == 0) help.pageLabel->setText(QStringLiteral("الصفحه رقم 1"));
    }
    help.pages.show(value);
}

}  // namespace

void AttachForm16(forms::Form& form) {
    auto help = std::make_shared<HelpWindow>(
        HelpWindow{forms::Find<forms::Label>(form, "Label3"), forms::PageTable(form, "Image1", "Label2", kHelpPages)});
    forms::OnChange(form, "HScroll1", [help](int value) { OnHelpPageChange(*help, value); });
    // OnWorkedExampleClick: the worked example opens from here only.
    forms::Opens(form, "Command1", forms::FormId::Form24);
}

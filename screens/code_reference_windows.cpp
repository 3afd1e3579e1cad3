// The code reference windows that link on, Form19 and Form20: the table of well-known varieties opens
// the dictionary, and the notes on chick codes open that table and the dictionary. Each link only opens
// or raises its target. The other two code reference windows, the notation window (Form6) and the
// symbol chart (Form22), only show their layouts and have no behaviour.

#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

using forms::FormId;

void OnToDictionaryClick() { forms::Registry::instance().open(FormId::Form13); }
void OnExamplesTableClick() { forms::Registry::instance().open(FormId::Form19); }
void OnExamplesDictionaryClick() { forms::Registry::instance().open(FormId::Form13); }

}  // namespace

void AttachForm19(forms::Form& form) {
    // The frame drawn around the link takes no clicks, so a click on its border reaches the label.
    forms::OnClick(forms::Find<forms::Label>(form, "Label54"), &OnToDictionaryClick);
}

void AttachForm20(forms::Form& form) {
    // Both buttons bear the same caption: the upper one opens the table, the lower one the dictionary.
    forms::OnClick(forms::Find<forms::CommandButton>(form, "Command1"), &OnExamplesTableClick);
    forms::OnClick(forms::Find<forms::CommandButton>(form, "Command2"), &OnExamplesDictionaryClick);
}

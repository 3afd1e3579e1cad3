#pragma once
// The attach steps of the catalogue's windows: each connects its handlers and runs its load step.

namespace forms {
class Form;
}

// The calculator's two parent lists and its load step, which opens the main window and fills the lists.
void AttachForm1Lists(forms::Form& form);
// The genotype dictionary.
void AttachForm13(forms::Form& form);

#pragma once
// The attach steps of the main window and the reference screens: each connects its handlers and runs
// its load step. A screen that only shows pictures and texts has none.

namespace forms {
class Form;
}

// The main window: its menu and its start sound.
void AttachForm2(forms::Form& form);

// The mutation pictures window: its twelve mutation buttons.
void AttachForm3(forms::Form& form);

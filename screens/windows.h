#pragma once
// The attach steps of the main window and the reference screens: each connects its handlers and runs
// its load step. A screen that only shows pictures and texts has none.

namespace forms {
class Form;
}

// The main window: its menu and its start sound.
void AttachForm2(forms::Form& form);

// The chick strip: the arrows, the mouse moves over them and the automatic scroll.
void AttachForm12(forms::Form& form);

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
// The important combinations pager.
void AttachForm10(forms::Form& form);
// The chick strip: the arrows, the mouse moves over them and the automatic scroll.
void AttachForm12(forms::Form& form);
// The picture studio: stepping through its photographs and the slide show with music.
void AttachForm14(forms::Form& form);
// The help window: its pages and the worked example's button.
void AttachForm16(forms::Form& form);
// The scientific classification and the classification by head: the icon pointer over their titles and
// names.
void AttachForm17(forms::Form& form);
void AttachForm18(forms::Form& form);
// The code reference windows: the codes of well-known varieties and the notes on chick codes link to
// the dictionary and to each other. The notation window and the symbol chart only show their layouts.
void AttachForm19(forms::Form& form);
void AttachForm20(forms::Form& form);
// The expected accuracy window and its previews.
void AttachForm21(forms::Form& form);


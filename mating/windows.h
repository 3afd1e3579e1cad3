#pragma once
// The attach steps of the mating windows: each connects its handlers and runs its load step.

namespace forms {
class Form;
}

// The calculator's grid panel, compute picture and links.
void AttachForm1Grid(forms::Form& form);
// The animated mating chart.
void AttachForm4(forms::Form& form);
// The chick-code translator.
void AttachForm8(forms::Form& form);

#pragma once
// What the control kinds share with the accessibility factory.

class QObject;

namespace forms {

// --- Accessibility (accessibility.cpp) -----------------------------------------------------------

// Lets screen readers and test tools see the self-drawn controls as Qt's own; installed once per run.
void InstallAccessibility();
// Tells screen readers that a control's caption changed.
void NameChanged(QObject* control);

}  // namespace forms

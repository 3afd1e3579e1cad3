#pragma once
// The program's message box: OK only, no icon, title "ريشلان", modal.

#include <QString>
#include <functional>

namespace forms {

void ShowMessage(const QString& text);

// Tests answer message boxes through this seam: while set, ShowMessage calls it instead of showing
// a box, and returns at once.
using MessageSeam = std::function<void(const QString& title, const QString& text)>;
void SetMessageSeam(MessageSeam seam);

inline constexpr const char* kProgramTitle = "ريشلان";

}  // namespace forms

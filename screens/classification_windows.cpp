// Form17 and Form18, the scientific classification and the classification by head: they show only
// their layouts; over their titles and names the pointer takes the icon shape.

#include "screens/icon_pointer.h"
#include "screens/windows.h"

namespace {

// Form17: the title, "LOVEBIRDS" and the nine species names; the variety names keep the arrow.
constexpr const char* kForm17IconPointerLabels[] = {
    "Label8", "Label13", "Label1", "Label2", "Label3", "Label6", "Label4", "Label5", "Label7", "Label9", "Label10",
};

// Form18: every label.
constexpr const char* kForm18IconPointerLabels[] = {
    "Label8", "Label1", "Label3", "Label4", "Label7", "Label5", "Label6", "Label2", "Label9",
};

}  // namespace

void AttachForm17(forms::Form& form) { SetIconPointer(form, kForm17IconPointerLabels); }

void AttachForm18(forms::Form& form) { SetIconPointer(form, kForm18IconPointerLabels); }

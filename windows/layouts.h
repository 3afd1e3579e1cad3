#pragma once
// The layout table of every window, one file each (windows/FormN.cpp); AllLayouts() lists them.

#include "windows/layout.h"

namespace forms {
#define RESHLAN_WINDOW(id, layout, ...) extern const FormLayout layout;
#include "windows/window_list.h"
}  // namespace forms

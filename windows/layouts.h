#pragma once
// The layout table of every window, one file each (windows/FormN.cpp); AllLayouts() lists the built ones.

#include "windows/layout.h"

namespace forms {
extern const FormLayout kForm1Layout;
extern const FormLayout kForm2Layout;
extern const FormLayout kForm3Layout;
extern const FormLayout kForm4Layout;
extern const FormLayout kForm5Layout;
extern const FormLayout kForm6Layout;
extern const FormLayout kForm7Layout;
extern const FormLayout kForm8Layout;
extern const FormLayout kForm9Layout;
extern const FormLayout kForm10Layout;
extern const FormLayout kForm11Layout;
extern const FormLayout kForm12Layout;
extern const FormLayout kForm13Layout;
extern const FormLayout kForm14Layout;
extern const FormLayout kForm15Layout;
extern const FormLayout kForm16Layout;
extern const FormLayout kForm17Layout;
extern const FormLayout kForm18Layout;
extern const FormLayout kForm19Layout;
extern const FormLayout kForm20Layout;
extern const FormLayout kForm21Layout;
extern const FormLayout kForm22Layout;
extern const FormLayout kForm23Layout;
extern const FormLayout kForm24Layout;
}  // namespace forms

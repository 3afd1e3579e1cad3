#include "windows/layouts.h"

namespace forms {

namespace {
// One row per window whose layout is built.
constexpr LayoutEntry kLayouts[] = {
    {FormId::Form1, &kForm1Layout}, {FormId::Form2, &kForm2Layout},   {FormId::Form4, &kForm4Layout},
    {FormId::Form8, &kForm8Layout}, {FormId::Form12, &kForm12Layout}, {FormId::Form13, &kForm13Layout},
};
}  // namespace

std::span<const LayoutEntry> AllLayouts() { return kLayouts; }

const FormLayout* FindLayout(FormId id) {
    for (const LayoutEntry& entry : kLayouts)
        if (entry.id == id) return entry.layout;
    return nullptr;
}

}  // namespace forms

#include "windows/layouts.h"

namespace forms {

namespace {
// One row per window whose layout is built.
constexpr LayoutEntry kLayouts[] = {
    {FormId::Form1, &kForm1Layout},   {FormId::Form2, &kForm2Layout},   {FormId::Form4, &kForm4Layout},
    {FormId::Form6, &kForm6Layout},   {FormId::Form8, &kForm8Layout},   {FormId::Form13, &kForm13Layout},
    {FormId::Form19, &kForm19Layout}, {FormId::Form20, &kForm20Layout}, {FormId::Form22, &kForm22Layout},
};
}  // namespace

std::span<const LayoutEntry> AllLayouts() { return kLayouts; }

const FormLayout* FindLayout(FormId id) {
    for (const LayoutEntry& entry : kLayouts)
        if (entry.id == id) return entry.layout;
    return nullptr;
}

}  // namespace forms

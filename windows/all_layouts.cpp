#include "windows/layouts.h"

namespace forms {

namespace {
// One row per window whose layout is built.
constexpr LayoutEntry kLayouts[] = {
    // clang-format off
    {FormId::Form1, &kForm1Layout},
    {FormId::Form2, &kForm2Layout},
    {FormId::Form3, &kForm3Layout},
    {FormId::Form4, &kForm4Layout},
    {FormId::Form5, &kForm5Layout},
    {FormId::Form6, &kForm6Layout},
    {FormId::Form7, &kForm7Layout},
    {FormId::Form8, &kForm8Layout},
    {FormId::Form9, &kForm9Layout},
    {FormId::Form10, &kForm10Layout},
    {FormId::Form11, &kForm11Layout},
    {FormId::Form12, &kForm12Layout},
    {FormId::Form13, &kForm13Layout},
    {FormId::Form14, &kForm14Layout},
    {FormId::Form15, &kForm15Layout},
    {FormId::Form16, &kForm16Layout},
    {FormId::Form17, &kForm17Layout},
    {FormId::Form18, &kForm18Layout},
    {FormId::Form19, &kForm19Layout},
    {FormId::Form20, &kForm20Layout},
    {FormId::Form21, &kForm21Layout},
    {FormId::Form22, &kForm22Layout},
    {FormId::Form23, &kForm23Layout},
    {FormId::Form24, &kForm24Layout},
    // clang-format on
};
}  // namespace

std::span<const LayoutEntry> AllLayouts() { return kLayouts; }

const FormLayout* FindLayout(FormId id) {
    for (const LayoutEntry& entry : kLayouts)
        if (entry.id == id) return entry.layout;
    return nullptr;
}

}  // namespace forms

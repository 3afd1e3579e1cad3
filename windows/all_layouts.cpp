#include "windows/layouts.h"

namespace forms {

namespace {
constexpr LayoutEntry kLayouts[] = {
#define RESHLAN_WINDOW(id, layout, ...) {FormId::id, &layout},
#include "windows/window_list.h"
};
}  // namespace

std::span<const LayoutEntry> AllLayouts() { return kLayouts; }

const FormLayout* FindLayout(FormId id) {
    for (const LayoutEntry& entry : kLayouts)
        if (entry.id == id) return entry.layout;
    return nullptr;
}

}  // namespace forms

#include "screens/program.h"

#include "windows/layouts.h"
#include "windows/registry.h"

// Behaviour of each window, by subsystem. Each window has one attach step that connects its handlers
// and runs its load step.
void AttachForm1(forms::Form& form);
void AttachForm2(forms::Form& form);
void AttachForm8(forms::Form& form);
void AttachForm13(forms::Form& form);

namespace {

struct ProgramWindow {
    forms::FormId id;
    void (*attach)(forms::Form&);
};

// One row per window with behaviour; a window with a layout and no row here opens with no behaviour.
constexpr ProgramWindow kProgramWindows[] = {
    {forms::FormId::Form1, &AttachForm1},
    {forms::FormId::Form2, &AttachForm2},
    {forms::FormId::Form8, &AttachForm8},
    {forms::FormId::Form13, &AttachForm13},
};

}  // namespace

void DefineProgramWindows() {
    auto& registry = forms::Registry::instance();
    for (const forms::LayoutEntry& entry : forms::AllLayouts()) {
        void (*attach)(forms::Form&) = nullptr;
        for (const ProgramWindow& window : kProgramWindows)
            if (window.id == entry.id) attach = window.attach;
        forms::FormEntry formEntry{entry.layout, {}};
        if (attach) formEntry.attach = attach;
        registry.define(entry.id, formEntry);
    }
}

#include "app/program.h"

#include <QApplication>
#include <QStyleFactory>

#include "catalogue/windows.h"
#include "mating/windows.h"
#include "screens/windows.h"
#include "windows/fonts.h"
#include "windows/layouts.h"
#include "windows/registry.h"

namespace {

using AttachStep = void (*)(forms::Form&);

// What one window attaches when it is created: its steps run in order. A screen that only shows its
// layout lists no step.
struct ProgramWindow {
    forms::FormId id;
    AttachStep first = nullptr;
    AttachStep second = nullptr;
};

// One row per window of the program. A window whose layout is built must have a row here (a test
// checks it), so that no window opens without the behaviour it was meant to have.
constexpr ProgramWindow kProgramWindows[] = {
    {forms::FormId::Form1, &AttachForm1Lists, &AttachForm1Grid},
    {forms::FormId::Form2, &AttachForm2},
    {forms::FormId::Form3, &AttachForm3},
    {forms::FormId::Form4, &AttachForm4},
    {forms::FormId::Form5},
    {forms::FormId::Form6},
    {forms::FormId::Form7},
    {forms::FormId::Form8, &AttachForm8},
    {forms::FormId::Form9},
    {forms::FormId::Form10, &AttachForm10},
    {forms::FormId::Form11},
    {forms::FormId::Form12, &AttachForm12},
    {forms::FormId::Form13, &AttachForm13},
    {forms::FormId::Form14, &AttachForm14},
    {forms::FormId::Form15},
    {forms::FormId::Form16, &AttachForm16},
    {forms::FormId::Form17, &AttachForm17},
    {forms::FormId::Form18, &AttachForm18},
    {forms::FormId::Form19, &AttachForm19},
    {forms::FormId::Form20, &AttachForm20},
    {forms::FormId::Form21, &AttachForm21},
    {forms::FormId::Form22},
    {forms::FormId::Form23},
    {forms::FormId::Form24},
};

const ProgramWindow* FindProgramWindow(forms::FormId id) {
    for (const ProgramWindow& window : kProgramWindows)
        if (window.id == id) return &window;
    return nullptr;
}

}  // namespace

bool HasProgramEntry(forms::FormId id) { return FindProgramWindow(id) != nullptr; }

void DefineProgramWindows() {
    auto& registry = forms::Registry::instance();
    for (const forms::LayoutEntry& entry : forms::AllLayouts()) {
        const ProgramWindow* window = FindProgramWindow(entry.id);
        forms::FormEntry formEntry{entry.layout, {}};
        if (window && (window->first || window->second))
            formEntry.attach = [first = window->first, second = window->second](forms::Form& form) {
                if (first) first(form);
                if (second) second(form);
            };
        registry.define(entry.id, formEntry);
    }
}

void ApplyProgramStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(forms::DefaultFont());
    // The registry decides when the program ends: once none of its windows is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}

void StartProgram() {
    DefineProgramWindows();
    auto& registry = forms::Registry::instance();
    registry.create(forms::FormId::Form1);
    // The calculator's load step hides it and opens the main window; a build without the main window
    // shows the calculator instead, so that the program never starts with nothing on the screen.
    if (!registry.anyWindowVisible()) registry.open(forms::FormId::Form1);
    registry.setQuitWhenNoWindowVisible(true);
}

void StopProgram() {
    auto& registry = forms::Registry::instance();
    registry.setQuitWhenNoWindowVisible(false);
    registry.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "app/program.h"

#include <QApplication>
#include <QStyleFactory>
#include <array>

#include "catalogue/windows.h"
#include "mating/windows.h"
#include "screens/windows.h"
#include "windows/fonts.h"
#include "windows/layouts.h"
#include "windows/registry.h"

namespace {

using AttachStep = void (*)(forms::Form&);

// What one window is built from and attaches when it is created: its steps run in order.
struct ProgramWindow {
    forms::FormId id;
    const forms::FormLayout* layout;
    std::array<AttachStep, 2> steps;  // a screen that only shows its layout has none
};

// One row per window of the program, from windows/window_list.h: no window can open without the
// behaviour it was meant to have.
constexpr ProgramWindow kProgramWindows[] = {
#define RESHLAN_WINDOW(id, layout, ...) {forms::FormId::id, &forms::layout, {__VA_ARGS__}},
#include "windows/window_list.h"
};

}  // namespace

void DefineProgramWindows() {
    auto& registry = forms::Registry::instance();
    for (const ProgramWindow& window : kProgramWindows) {
        forms::FormEntry entry{window.layout, {}};
        if (window.steps[0])
            entry.attach = [steps = window.steps](forms::Form& form) {
                for (AttachStep step : steps)
                    if (step) step(form);
            };
        registry.define(window.id, entry);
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

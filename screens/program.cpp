#include "screens/program.h"

#include <QApplication>
#include <QStyleFactory>

#include "windows/fonts.h"
#include "windows/layouts.h"
#include "windows/registry.h"

// Behaviour of each window, by subsystem. Each window has one attach step that connects its handlers
// and runs its load step.
void AttachForm1(forms::Form& form);
void AttachForm2(forms::Form& form);
void AttachForm4(forms::Form& form);
void AttachForm8(forms::Form& form);
void AttachForm13(forms::Form& form);

namespace {

struct ProgramWindow {
    forms::FormId id;
    void (*attach)(forms::Form&);
};

// One row per window with behaviour; a window with a layout and no row here opens with no behaviour.
constexpr ProgramWindow kProgramWindows[] = {
    {forms::FormId::Form1, &AttachForm1}, {forms::FormId::Form2, &AttachForm2},   {forms::FormId::Form4, &AttachForm4},
    {forms::FormId::Form8, &AttachForm8}, {forms::FormId::Form13, &AttachForm13},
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

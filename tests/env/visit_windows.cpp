// The program as it starts, then a user's visit to every window through the main window's menu, then
// the exit item: what the environment test runs under missing or broken sound files, without an audio
// device, with a sound server that goes away, and under strace.
//
//   visit_windows [--play-music | --slide-show]
//
// --slide-show visits the picture studio alone: "Play slide show" twice, a few steps of the show, then
// the exit item; it ends with 3 if the studio could not be driven. It prints nothing of its own;
// whatever reaches standard error came from the program.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/program.h"
#include "driver/driver.h"
#include "screens/sound.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

forms::Form* Window(forms::FormId id) { return forms::Registry::instance().find(id); }

void ChooseExit() {
    forms::Form* main = Window(forms::FormId::Form2);
    if (QAction* end = main ? main->menuItem(QStringLiteral("end")) : nullptr) end->trigger();
}

void VisitEveryWindow(bool playMusic) {
    // The slide show's music, long enough to be playing when the sound server goes.
    if (playMusic) PlayProgramSound(QStringLiteral("1.DLL"));
    forms::Form* main = Window(forms::FormId::Form2);
    if (!main || !main->menuBar()) return;
    for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->menu() && action->objectName() != QLatin1String("end")) action->trigger();
    for (QAction* action : main->menuBar()->actions())
        if (!action->menu()) action->trigger();
}

forms::Label* StudioLabel(const char* name) {
    return driver::Control<forms::Label>(Window(forms::FormId::Form14), QLatin1String(name));
}

// The studio from its menu item and its show started: the music begins while the studio is new.
void StartSlideShow() {
    forms::Form* main = Window(forms::FormId::Form2);
    if (QAction* item = main ? main->menuItem(QStringLiteral("GHJKL")) : nullptr) item->trigger();
    driver::Click(StudioLabel("Label3"));
}

// "Play slide show" again, which starts the music afresh, then the show stepped by its timer and by
// hand both ways. False when the studio or one of its controls is missing.
bool StepSlideShow() {
    forms::Form* studio = Window(forms::FormId::Form14);
    auto* timer = driver::Control<forms::Timer>(studio, QStringLiteral("Timer1"));
    forms::Label* play = StudioLabel("Label3");
    forms::Label* next = StudioLabel("Label1");
    forms::Label* previous = StudioLabel("Label2");
    if (!timer || !play || !next || !previous) return false;
    driver::Click(play);
    for (int tick = 0; tick < 3; ++tick) timer->fireForTest();
    driver::Click(next);
    driver::Click(previous);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool playMusic = app.arguments().contains(QStringLiteral("--play-music"));
    const bool slideShow = app.arguments().contains(QStringLiteral("--slide-show"));
    ApplyProgramStyle();
    // Message boxes are answered at once: nobody is there to press OK.
    forms::SetMessageSeam([](const QString&, const QString&) {});
    StartProgram();

    bool stepped = false;
    if (slideShow) {
        QTimer::singleShot(300, &app, StartSlideShow);
        QTimer::singleShot(500, &app, [&stepped] { stepped = StepSlideShow(); });
        QTimer::singleShot(800, &app, ChooseExit);
    } else {
        QTimer::singleShot(300, &app, [playMusic] { VisitEveryWindow(playMusic); });
        // Time for the windows to paint and for the sounds to play, then the exit item.
        QTimer::singleShot(playMusic ? 3000 : 1500, &app, ChooseExit);
    }
    const int code = QApplication::exec();
    StopProgram();
    // A studio that could not be driven would pass unseen: its own exit code says so.
    return slideShow && !stepped ? 3 : code;
}

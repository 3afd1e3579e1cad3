// The program as it starts, then a user's visit to every window through the main window's menu, then
// the exit item: what the environment test runs under missing or broken sound files, without an audio
// device, with a sound server that goes away, and under strace.
//
//   visit_windows [--play-music]
//
// It prints nothing of its own; whatever reaches standard error came from the program.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/program.h"
#include "screens/sound.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool playMusic = app.arguments().contains(QStringLiteral("--play-music"));
    ApplyProgramStyle();
    // Message boxes are answered at once: nobody is there to press OK.
    forms::SetMessageSeam([](const QString&, const QString&) {});
    StartProgram();

    QTimer::singleShot(300, &app, [playMusic] {
        // The slide show's music, long enough to be playing when the sound server goes.
        if (playMusic) PlayProgramSound(QStringLiteral("1.DLL"));
        forms::Form* main = forms::Registry::instance().find(forms::FormId::Form2);
        if (!main || !main->menuBar()) return;
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->menu() && action->objectName() != QLatin1String("end")) action->trigger();
        for (QAction* action : main->menuBar()->actions())
            if (!action->menu()) action->trigger();
    });
    // Time for the windows to paint and for the sounds to play, then the exit item.
    QTimer::singleShot(playMusic ? 3000 : 1500, &app, [] {
        forms::Form* main = forms::Registry::instance().find(forms::FormId::Form2);
        if (QAction* end = main ? main->menuItem(QStringLiteral("end")) : nullptr) end->trigger();
    });
    const int code = QApplication::exec();
    StopProgram();
    return code;
}

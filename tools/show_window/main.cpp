// Developer's tool: opens windows of the program as the user would and, on request, photographs the
// screen, so that layouts can be looked at under a real X server.
//
//   show_window [--cock N] [--hen N] [--compute] [--grid] [--menu NAME] [--page N] [--studio N]
//               [--strip-ticks N] [--strip-play] [--click NAME]... [--shot FILE] [--after MS] FORM...
//
// FORM is a window number (1 for the calculator). --cock/--hen choose list positions in the
// calculator, --compute presses its compute picture, --grid shows its grid panel, --menu drops down
// the main window's menu of that name, --page turns the help window to that page, --studio steps the
// picture studio N times with its ">>", --strip-ticks scrolls the chick strip by that many timer ticks
// and --strip-play presses its slide-show picture, --click clicks the control of that name in the last
// window named, as often and in the order given.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/program.h"
#include "driver/driver.h"
#include "windows/controls.h"
#include "windows/message.h"
#include "windows/registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyProgramStyle();
    forms::SetMessageSeam([](const QString&, const QString&) {});
    DefineProgramWindows();
    auto& registry = forms::Registry::instance();

    QString shot, menu;
    int after = 1500;
    int cock = -1, hen = -1, page = -1, studioSteps = 0, stripTicks = 0;
    QStringList clicks;
    bool compute = false, grid = false, stripPlay = false;
    QList<int> windows;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--shot" && i + 1 < args.size())
            shot = args[++i];
        else if (arg == "--after" && i + 1 < args.size())
            after = args[++i].toInt();
        else if (arg == "--cock" && i + 1 < args.size())
            cock = args[++i].toInt();
        else if (arg == "--hen" && i + 1 < args.size())
            hen = args[++i].toInt();
        else if (arg == "--compute")
            compute = true;
        else if (arg == "--grid")
            grid = true;
        else if (arg == "--strip-play")
            stripPlay = true;
        else if (arg == "--strip-ticks" && i + 1 < args.size())
            stripTicks = args[++i].toInt();
        else if (arg == "--menu" && i + 1 < args.size())
            menu = args[++i];
        else if (arg == "--page" && i + 1 < args.size())
            page = args[++i].toInt();
        else if (arg == "--studio" && i + 1 < args.size())
            studioSteps = args[++i].toInt();
        else if (arg == "--click" && i + 1 < args.size())
            clicks << args[++i];
        else
            windows << arg.toInt();
    }
    for (int number : windows) {
        if (number < 1 || number > forms::kFormCount) continue;
        registry.open(static_cast<forms::FormId>(number));
    }
    if (forms::Form* calculator = registry.find(forms::FormId::Form1)) {
        if (cock >= 0) driver::ChooseParent(calculator, driver::Parent::Cock, cock);
        if (hen >= 0) driver::ChooseParent(calculator, driver::Parent::Hen, hen);
        if (compute) driver::Compute(calculator);
        if (grid) driver::ShowGrid(calculator);
        if (windows.contains(1)) registry.open(forms::FormId::Form1);
    }
    if (forms::Form* help = registry.find(forms::FormId::Form16); help && page >= 0) {
        if (auto* bar = help->control<forms::HScrollBar>(QStringLiteral("HScroll1"))) bar->setValue(page);
    }
    if (forms::Form* studio = registry.find(forms::FormId::Form14)) {
        if (auto* next = studio->control<forms::Label>(QStringLiteral("Label1")))
            for (int step = 0; step < studioSteps; ++step) Q_EMIT next->clicked();
    }
    if (!windows.isEmpty() && windows.last() >= 1 && windows.last() <= forms::kFormCount) {
        // At the control's centre, through the mouse, so that whatever lies in front takes it.
        if (forms::Form* last = registry.find(static_cast<forms::FormId>(windows.last())))
            for (const QString& name : clicks) driver::ClickWhereShown(driver::Control<QWidget>(last, name));
    }
    if (forms::Form* strip = registry.find(forms::FormId::Form12)) {
        if (auto* timer = strip->control<forms::Timer>(QStringLiteral("Timer1")))
            for (int tick = 0; tick < stripTicks; ++tick) timer->fireForTest();
        if (auto* play = strip->control<forms::Image>(QStringLiteral("Image33")); play && stripPlay)
            Q_EMIT play->clicked();
    }
    if (forms::Form* main = registry.find(forms::FormId::Form2); main && !menu.isEmpty()) {
        if (QAction* action = main->menuItem(menu)) {
            QTimer::singleShot(300, main, [main, action, shot] {
                QMenuBar* bar = main->menuBar();
                const QRect place = bar->actionGeometry(action);
                if (QMenu* dropDown = action->menu()) {
                    dropDown->popup(
                        bar->mapToGlobal(QPoint(place.right() - dropDown->sizeHint().width(), place.bottom())));
                    // A window manager may keep the drop-down from the screen's picture: photograph it alone too.
                    if (!shot.isEmpty()) dropDown->grab().save(shot + ".menu.png");
                }
            });
        }
    }
    if (!shot.isEmpty()) {
        QTimer::singleShot(after, [shot] {
            if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(shot);
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}

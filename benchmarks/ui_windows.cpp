// Window-open times and animation cost, in one run.
//
//   bench_ui_windows [--runs N] [--animation-seconds S]
//
// Opening: each built window from nothing to its first paint (build, attach, load, show, the paint of
// its inner area), against an empty window holding one label. "first" is the window's first opening
// in the run, when its pictures are decoded and its texts laid out; "again" is the median of the N
// openings after it, which find them kept. Every window is closed and destroyed between openings. Animation: CPU time
// the process spends per second of wall time while an animation runs on its real timers.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "app/program.h"
#include "driver/driver.h"
#include "paint_watch.h"
#include "screens/sound.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

void Settle() {
    forms::Registry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from nothing to the first paint of what open() returns.
double TimeToFirstPaint(const std::function<QWidget*()>& open) {
    QElapsedTimer clock;
    clock.start();
    QWidget* window = open();
    if (!window) return -1;
    PaintWatch watch;
    QWidget* painted = window;
    if (auto* form = qobject_cast<forms::Form*>(window)) painted = form->client();
    painted->installEventFilter(&watch);
    painted->update();
    while (!watch.painted && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    painted->removeEventFilter(&watch);
    return ms;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The share of one core the process uses while the event loop runs for that long.
double CpuShare(double seconds) {
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return (ProcessCpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

// Platforms without window stacking (offscreen) warn on every raise, and open() raises every window it
// opens: the table would drown in that one line. Every other message passes.
QtMessageHandler passOn = nullptr;
void DropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()")) return;
    passOn(type, context, message);
}

using driver::Open;

// The mating chart as the compute picture starts it, with two parents chosen.
bool StartChart() {
    forms::Form* calculator = Open(forms::FormId::Form1);
    if (!calculator) return false;
    for (driver::Parent parent : {driver::Parent::Cock, driver::Parent::Hen})
        driver::ChooseParent(calculator, parent, 4);
    return driver::Compute(calculator) && driver::Find(forms::FormId::Form4) != nullptr;
}

// Clicks a control of a window that is open, if the window has it.
bool Click(forms::FormId id, const char* name) {
    forms::Form* form = Open(id);
    return form && driver::Activate(form->anyControl(QString::fromUtf8(name)));
}

}  // namespace

int main(int argc, char** argv) {
    passOn = qInstallMessageHandler(DropRaiseWarning);
    QApplication app(argc, argv);
    int runs = 21;
    double animationSeconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (QByteArray(argv[i]) == "--runs") runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--animation-seconds") animationSeconds = QByteArray(argv[i + 1]).toDouble();
    }
    ApplyProgramStyle();
    DefineProgramWindows();
    forms::SetMessageSeam([](const QString&, const QString&) {});
    SetSoundSeam([](const QString&) {});

    // The yardstick: an empty window with one label.
    std::vector<double> yardstick;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<QWidget> window;
        yardstick.push_back(TimeToFirstPaint([&] {
            window = std::make_unique<QWidget>();
            window->resize(400, 300);
            auto* label = new QLabel(QStringLiteral("ريشلان"), window.get());
            label->move(10, 10);
            window->show();
            return window.get();
        }));
    }
    const double empty = Median(yardstick);
    std::printf("%-8s %10s %10s %8s\n", "window", "first ms", "again ms", "ratio");
    std::printf("%-8s %10s %10.2f %8.2f\n", "empty", "", empty, 1.0);

    double dictionary = 0;
    std::vector<std::pair<forms::FormId, double>> medians;
    // RESHLAN_BENCH_ONLY=Form14 measures one window alone, for a profiler.
    const QString only = qEnvironmentVariable("RESHLAN_BENCH_ONLY");
    for (const forms::LayoutEntry& entry : forms::AllLayouts()) {
        if (!only.isEmpty() && forms::FormName(entry.id) != only) continue;
        Settle();
        const double first = TimeToFirstPaint([&] { return Open(entry.id); });
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            Settle();
            times.push_back(TimeToFirstPaint([&] { return Open(entry.id); }));
        }
        Settle();
        const double median = Median(times);
        medians.emplace_back(entry.id, median);
        if (entry.id == forms::FormId::Form13) dictionary = median;
        std::printf("%-8s %10.2f %10.2f %8.2f\n", qPrintable(forms::FormName(entry.id)), first, median, median / empty);
    }
    if (dictionary > 0)
        for (const auto& [id, median] : medians)
            if (id == forms::FormId::Form14 || id == forms::FormId::Form16)
                std::printf("%s against the dictionary: %.2f times\n", qPrintable(forms::FormName(id)),
                            median / dictionary);

    // Animations, each on its own real timers.
    struct Animation {
        const char* name;
        std::function<bool()> start;
    };
    const Animation animations[] = {
        {"mating chart (Form4)", &StartChart},
        {"chick strip (Form12)", [] { return Click(forms::FormId::Form12, "Image2"); }},
        {"slide show (Form14)", [] { return Click(forms::FormId::Form14, "Label3"); }},
    };
    if (!only.isEmpty()) return 0;
    const double idle = CpuShare(1.0);
    std::printf("idle: %.2f %% of one core\n", idle * 100);
    for (const Animation& animation : animations) {
        Settle();
        if (!animation.start()) {
            std::printf("%s: not built\n", animation.name);
            continue;
        }
        std::printf("%s: %.2f %% of one core\n", animation.name, CpuShare(animationSeconds) * 100);
    }
    Settle();
    SetSoundSeam(nullptr);
    return 0;
}

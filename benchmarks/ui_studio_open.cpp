// Opening the picture studio against other windows, each to its first paint, and the studio's memory
// after a whole slide show.
//
//   bench_ui_studio_open [--runs N]
//
// Each run creates the window afresh (build, attach, show) and paints it once, as the screen would;
// the medians of the runs are printed with their ratios to the dictionary's. Then the studio plays its
// slide show to the end through the timer's test seam, painting every picture it shows, and the
// process's resident memory is read from /proc/self/status.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "screens/sound.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layout.h"
#include "windows/registry.h"

namespace {

using forms::FormId;

void DropClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Milliseconds from asking for the window to the end of its first paint.
double OpenToFirstPaint(FormId id) {
    QElapsedTimer clock;
    clock.start();
    forms::Form* form = forms::Registry::instance().open(id);
    if (!form) return -1;
    const QPixmap painted = form->grab();  // paints every control, decoding the pictures it shows
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    form->close();
    DropClosedWindows();
    return painted.isNull() ? -1 : ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyProgramStyle();
    DefineProgramWindows();
    SetSoundSeam([](const QString&) {});  // the music is not what is measured
    int runs = 21;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());

    struct Subject {
        FormId id;
        const char* name;
        std::vector<double> times;
    };
    std::vector<Subject> subjects = {{FormId::Form14, "studio (Form14)", {}}};
    if (forms::FindLayout(FormId::Form16)) subjects.push_back({FormId::Form16, "help pages (Form16)", {}});
    subjects.push_back({FormId::Form13, "dictionary (Form13)", {}});

    // One warm-up of each, so that fonts and styles loaded once by the first window are not counted.
    for (const Subject& subject : subjects) OpenToFirstPaint(subject.id);
    // Interleaved, so that drift of the machine falls on all alike.
    for (int run = 0; run < runs; ++run)
        for (Subject& subject : subjects) subject.times.push_back(OpenToFirstPaint(subject.id));

    const double dictionary = Median(subjects.back().times);
    std::printf("open to first paint, median of %d runs:\n", runs);
    for (const Subject& subject : subjects) {
        const double median = Median(subject.times);
        std::printf("  %-22s %8.2f ms   %5.2f x the dictionary\n", subject.name, median, median / dictionary);
    }
    if (!forms::FindLayout(FormId::Form16)) std::printf("  help pages (Form16)    not built in this program\n");

    const long before = ResidentKilobytes();
    forms::Form* studio = forms::Registry::instance().open(FormId::Form14);
    auto* timer = studio ? forms::Find<forms::Timer>(*studio, "Timer1") : nullptr;
    auto* play = studio ? forms::Find<forms::Label>(*studio, "Label3") : nullptr;
    if (!timer || !play) {
        std::printf("the studio has no slide show\n");
        return 1;
    }
    Q_EMIT play->clicked();
    QElapsedTimer clock;
    clock.start();
    for (int tick = 0; tick < 111; ++tick) {
        timer->fireForTest();
        studio->grab();
    }
    const double showMs = double(clock.nsecsElapsed()) / 1e6;
    const long after = ResidentKilobytes();
    std::printf("slide show of 111 ticks, each picture painted: %.1f ms (%.2f ms a tick)\n", showMs, showMs / 111);
    std::printf("resident memory: %ld kB before opening the studio, %ld kB after the whole show\n", before, after);
    studio->close();
    DropClosedWindows();
    std::printf("resident memory after closing the studio: %ld kB\n", ResidentKilobytes());
    return 0;
}

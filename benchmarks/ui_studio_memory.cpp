// The picture studio's memory over a whole slide show: the show played to its end through the
// timer's test seam, every picture it shows painted, and the process's resident memory read from
// /proc/self/status before, after and once the studio is closed. (Opening times of every window are
// measured by bench_ui_windows.)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "app/program.h"
#include "screens/sound.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

using forms::FormId;

void DropClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

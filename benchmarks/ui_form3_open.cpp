// Opening the mutation pictures window to its first paint, against opening the genotype dictionary the
// same way. The mutation window builds 59 controls and names 49 pictures but draws only the few shown,
// so it should open within about one and a half times the dictionary's time.
//
// Each run opens the window afresh (it was closed and destroyed before), shows it and processes events
// until its inner area has been painted. Prints the median of each and their ratio.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

constexpr int kRuns = 21;

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Milliseconds from the open call to the end of the event processing that painted the window.
double OpenToFirstPaint(forms::FormId id) {
    auto& registry = forms::Registry::instance();
    PaintWatch watch;
    QElapsedTimer clock;
    clock.start();
    forms::Form* form = registry.open(id);
    if (!form) return -1;
    form->client()->installEventFilter(&watch);
    while (!watch.painted && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    form->client()->removeEventFilter(&watch);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyProgramStyle();
    DefineProgramWindows();
    // One opening each first, so that fonts and styles are loaded before anything is timed.
    OpenToFirstPaint(forms::FormId::Form3);
    OpenToFirstPaint(forms::FormId::Form13);

    std::vector<double> mutations, dictionary;
    for (int run = 0; run < kRuns; ++run) {
        // Taken in turn, so that anything that drifts over the run touches both alike.
        mutations.push_back(OpenToFirstPaint(forms::FormId::Form3));
        dictionary.push_back(OpenToFirstPaint(forms::FormId::Form13));
    }
    const double form3 = Median(mutations), form13 = Median(dictionary);
    std::printf("open to first paint, median of %d runs\n", kRuns);
    std::printf("  Form3  (mutation pictures)  %8.2f ms\n", form3);
    std::printf("  Form13 (genotype dictionary) %8.2f ms\n", form13);
    std::printf("  ratio Form3 / Form13         %8.2f\n", form3 / form13);
    return 0;
}

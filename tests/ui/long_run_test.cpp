// The animations left running for a whole day, driven tick by tick through the timer seam in the
// order and at the rate their real timers would tick: every position stays exact and finite, nothing
// overflows, and once a moving label lies outside its window nothing visible changes any more.

#include <QtTest>
#include <cmath>

#include "screens/form12_strip.h"
#include "screens/sound.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

using namespace forms;

namespace {

constexpr qint64 kDayMs = 24ll * 60 * 60 * 1000;

// Runs every running timer of the window as real time would for that many milliseconds, in steps of
// the shortest interval.
void RunFor(Form* form, qint64 milliseconds, int stepMs) {
    const QList<Timer*> timers = form->findChildren<Timer*>();
    QHash<Timer*, qint64> due;
    for (qint64 now = stepMs; now <= milliseconds; now += stepMs) {
        for (Timer* timer : timers) {
            if (!timer->isRunning()) {
                due.remove(timer);
                continue;
            }
            qint64& next = due[timer];
            if (next == 0) next = now - stepMs + timer->interval();
            if (now >= next) {
                next += timer->interval();
                timer->fireForTest();
            }
        }
    }
}

struct Place {
    QString name;
    float left, top;
    QPoint pixels;
    bool visible;
    bool operator==(const Place&) const = default;
};

QList<Place> LabelPlaces(Form* form) {
    QList<Place> places;
    for (Label* label : form->findChildren<Label*>())
        places.append({label->objectName(), LeftTwips(label), TopTwips(label), label->pos(), label->isVisible()});
    return places;
}

}  // namespace

class LongRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        testing_support::ResetProgram();
        SetSoundSeam([](const QString&) {});
    }
    void cleanup() { SetSoundSeam(nullptr); }

    void theMatingChartRunsADay() {
        testing_support::MessageRecorder messages;
        Form* calculator = Registry::instance().create(FormId::Form1);
        QVERIFY(calculator);
        for (driver::Parent parent : {driver::Parent::Cock, driver::Parent::Hen})
            QVERIFY(driver::ChooseParent(calculator, parent, 5));
        QVERIFY(driver::Compute(calculator));
        Form* chart = Registry::instance().find(FormId::Form4);
        QVERIFY(chart);
        RunFor(chart, kDayMs, 25);
        const QSize inner = chart->client()->size() * kTwipsPerPixel;
        const QList<Place> afterADay = LabelPlaces(chart);
        for (const Place& place : afterADay) {
            QVERIFY2(std::isfinite(place.left) && std::isfinite(place.top), qPrintable(place.name));
            // Twips stay whole numbers of the 50-twip steps from where the layout put them.
            QCOMPARE(std::fmod(place.left, 5.0f), 0.0f);
            QCOMPARE(std::fmod(place.top, 5.0f), 0.0f);
            QVERIFY2(std::abs(place.left) < 4 * inner.width() && std::abs(place.top) < 4 * inner.height(),
                     qPrintable(place.name));
        }
        // An hour more changes nothing the user could see, nor any position.
        RunFor(chart, 60 * 60 * 1000, 25);
        QCOMPARE(LabelPlaces(chart), afterADay);
        QVERIFY(chart->control<Timer>("Timer2")->isRunning());  // it goes on following the result
    }

    void theChickStripScrollsADay() {
        Form* strip = Registry::instance().open(FormId::Form12);
        QVERIFY(strip);
        const std::int64_t start = *ChickStripOffset(*strip);
        Q_EMIT strip->control<Image>("Image33")->clicked();
        auto* timer = strip->control<Timer>("Timer1");
        QCOMPARE(timer->interval(), 50);
        const qint64 ticks = kDayMs / 50;
        for (qint64 i = 0; i < ticks; ++i) timer->fireForTest();
        QCOMPARE(*ChickStripOffset(*strip), start - 25 * ticks);
        auto* cards = strip->control<Container>("Picture1");
        QVERIFY(std::abs(cards->x()) < 100000);
        // Stopped and scrolled back by hand, the strip stands where it started.
        Q_EMIT strip->control<Image>("Image34")->clicked();
        QVERIFY(!timer->isRunning());
        for (qint64 i = 0; i < ticks * 25 / 300; ++i) Q_EMIT strip->control<Image>("Image31")->clicked();
        QCOMPARE(*ChickStripOffset(*strip), start);
        QCOMPARE(cards->x(), TwipsToPixels(static_cast<int>(start)));
    }

    void theSlideShowRunsADay() {
        Form* studio = Registry::instance().open(FormId::Form14);
        QVERIFY(studio);
        Q_EMIT studio->control<Label>("Label3")->clicked();
        auto* timer = studio->control<Timer>("Timer1");
        QCOMPARE(timer->interval(), 3000);
        auto* position = studio->control<HScrollBar>("HScroll1");
        auto* display = studio->control<Image>("Image25");
        for (qint64 i = 0; i < kDayMs / 3000; ++i) timer->fireForTest();
        // At its end the show stays on its last position and picture, however long it runs on.
        QCOMPARE(position->value(), position->maximum());
        const PictureRef last = display->picture();
        for (int i = 0; i < 1000; ++i) timer->fireForTest();
        QCOMPARE(position->value(), position->maximum());
        QCOMPARE(display->picture(), last);
    }
};

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"

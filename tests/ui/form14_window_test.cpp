// The picture studio, driven through its real widgets: stepping through the slide list, the slide show
// with its timer and music, closing and opening again.

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "screens/sound.h"
#include "test_support.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

using forms::Form;
using forms::FormId;
using forms::Registry;

// The store control each position shows, written out position by position (108 to 110 have none).
constexpr int kShownAt[108] = {
    14,  15,  16,  8,   17, 18, 19, 67, 66, 163, 164, 88,  166, 167, 168, 169, 4,   171,  // 0 to 17
    172, 173, 174, 175, 65, 66, 67, 68, 69, 70,  71,  72,  73,  74,  75,  76,  77,  78,   // 18 to 35
    79,  80,  81,  82,  83, 84, 85, 86, 87, 88,  133, 134, 135, 136, 137, 138, 139, 140,  // 36 to 53
    141, 88,  89,  91,  92, 7,  8,  9,  10, 11,  12,  13,  33,  34,  35,  36,  37,  38,   // 54 to 71
    39,  40,  41,  42,  43, 44, 45, 46, 47, 48,  158, 159, 160, 161, 162, 2,   3,   4,    // 72 to 89
    5,   6,   49,  50,  51, 52, 53, 54, 55, 56,  57,  58,  59,  60,  61,  62,  63,  64,   // 90 to 107
};

// The slide-show slots compare this with the paths the sound recorder collects, so the music is
// expected beside the running executable, whatever the current directory is.
QString MusicPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/1.DLL"); }

Form* OpenStudio() { return Registry::instance().open(FormId::Form14); }

using driver::Control;

// Returns the picture handle held by the control, so comparing two results asks whether both
// controls share one picture, not whether two images look alike.
forms::PictureRef PictureOf(Form* form, const QString& name) {
    return forms::PictureOf(Control<forms::Image>(form, name));
}
// Image25 is the display, the one control whose picture changes as the position moves.
forms::PictureRef Shown(Form* form) { return PictureOf(form, QStringLiteral("Image25")); }
forms::PictureRef Store(Form* form, int number) { return PictureOf(form, QStringLiteral("Image%1").arg(number)); }
// The position is nothing but the value of the hidden scroll bar, so its range also sets the
// limits of the slide list.
int Position(Form* form) { return Control<forms::HScrollBar>(form, QStringLiteral("HScroll1"))->value(); }
forms::Timer* SlideTimer(Form* form) { return Control<forms::Timer>(form, QStringLiteral("Timer1")); }

// Clicks the middle of a label where the user sees it: whatever control lies in front there takes it.
void ClickLabel(Form* form, const char* name) {
    // The label's geometry is given in its parent's coordinates, which is why the click is aimed
    // at a point of the client area and not sent to the label directly.
    auto* label = Control<forms::Label>(form, QString::fromLatin1(name));
    QWidget* target = driver::ClickAt(form->client(), label->geometry().center());
    // A control lying over the label would be returned as the target and fail here. A failed check
    // returns from this helper alone: the failure is recorded, but the calling slot carries on
    // with its next line.
    QCOMPARE(target, static_cast<QWidget*>(label));
}
void Next(Form* form) { ClickLabel(form, "Label1"); }
void Previous(Form* form) { ClickLabel(form, "Label2"); }
void Play(Form* form) { ClickLabel(form, "Label3"); }

// The number of the store control whose picture the display shows, or 0.
int ShownNumber(Form* form) {
    // Works backwards from the displayed picture to a control number by trying the store controls
    // in turn. The answer is unambiguous because the store holds 109 different pictures, as
    // opensIdleOnTheLayoutPicture checks.
    const forms::PictureRef shown = Shown(form);
    for (int number : driver::StudioStoreNumbers())
        if (Store(form, number) == shown) return number;
    // 0 equals none of the expected numbers, so a display showing something outside the store
    // fails the comparison in the caller.
    return 0;
}

}  // namespace

// The slots share no window: each opens its own studio and counts on starting at position 0 with
// the timer stopped. Positions are reached by clicking the labels or firing the timer, never by
// setting the scroll bar.
class Form14WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each slot and also before each data row, so the rows of
    // repeatedPictures can count their clicks from a newly opened window.
    void init() { testing_support::ResetProgram(); }
    // Runs after a slot even when a check ended it early, so a sound hook does not outlive the
    // test that needed it.
    void cleanup() { SetSoundSeam(nullptr); }

    void opensIdleOnTheLayoutPicture() {
        Form* form = OpenStudio();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(),
                 QStringLiteral(" ريشلان 2010..........استوديو ريشلان يحتوى على اكثر من 60 صوه حصريه للفيشر"));
        QCOMPARE(form->client()->size(), QSize(482, 524));
        QCOMPARE(form->controlNames().size(), 164);
        QVERIFY(forms::MissingControlNames().isEmpty());

        // The change event has not run: the display shows Image38's photograph, not position 0's.
        QCOMPARE(Position(form), 0);
        // Checked before the comparisons, because two empty handles would also compare equal.
        QVERIFY(Shown(form));
        QCOMPARE(Shown(form), Store(form, 38));
        // Image14 belongs to position 0 but appears only once a change brings the bar back there,
        // which nextAndPreviousRightAfterOpening goes on to show.
        QVERIFY(Shown(form) != Store(form, 14));
        // An interval of 0 together with a stopped timer is the idle state; Play is what sets 3000
        // and starts it.
        QCOMPARE(SlideTimer(form)->interval(), 0);
        QVERIFY(!SlideTimer(form)->isRunning());

        auto* bar = Control<forms::HScrollBar>(form, QStringLiteral("HScroll1"));
        // With the bar hidden, the user moves through the list by the two arrow labels or the
        // running show.
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->minimum(), 0);
        // The range has 111 values while the table has 108 entries; the last three positions have
        // no picture of their own.
        QCOMPARE(bar->maximum(), 110);

        // The store: 109 hidden photographs, each its own, all beyond the right edge.
        QSet<const forms::Picture*> photographs;
        // Collects raw pointers in a set, so two controls sharing one picture would count once and
        // leave the total below 109.
        for (int number : driver::StudioStoreNumbers()) {
            auto* image = Control<forms::Image>(form, QStringLiteral("Image%1").arg(number));
            QVERIFY(image);
            QVERIFY(!image->isVisible());
            // The left edge has to be at or past the client width; being hidden is checked
            // separately, so neither condition can stand in for the other.
            QVERIFY(image->x() >= form->client()->width());
            QVERIFY(image->picture());
            photographs.insert(image->picture().get());
        }
        // This is what lets ShownNumber name exactly one control for a displayed photograph.
        QCOMPARE(photographs.size(), 109);

        QCOMPARE(Control<forms::Label>(form, QStringLiteral("Label1"))->text(), QStringLiteral(">>"));
        QCOMPARE(Control<forms::Label>(form, QStringLiteral("Label2"))->text(), QStringLiteral("<<"));
        QCOMPARE(Control<forms::Label>(form, QStringLiteral("Label3"))->text(), QStringLiteral("Play slide show"));
        const QString credit = Control<forms::Label>(form, QStringLiteral("Label4"))->text();
        QVERIFY(credit.startsWith(QLatin1String("Studio design by ")));
        // The opening words with their trailing space are 17 characters long, so a longer text
        // means that something follows them.
        QVERIFY(credit.size() > 17);
    }

    // The decorative frame repeats a few pictures over many controls. Sharing is checked by
    // handle, so equal-looking duplicates would not pass.
    void framePiecesShareTheirPictures() {
        Form* form = OpenStudio();
        auto same = [&](const QStringList& names) {
            // The first name in the list is the reference for the whole group.
            const forms::PictureRef first = PictureOf(form, names.front());
            // Without this a group in which no control has a picture would pass, since empty
            // handles are equal.
            QVERIFY(first);
            // The name is passed along as the failure message, as otherwise a group of 29 names
            // would not tell which one differs.
            for (const QString& name : names) QVERIFY2(PictureOf(form, name) == first, qPrintable(name));
        };
        same({"Image131", "Image129", "Image128", "Image127", "Image126"});
        same({"Image32", "Image132"});
        same({"Image124", "Image123"});
        same({"Image29", "Image27"});
        same({"Image125", "Image31",  "Image30",  "Image105", "Image106", "Image107", "Image108", "Image109",
              "Image113", "Image114", "Image115", "Image28",  "Image117", "Image118", "Image122", "Image110",
              "Image93",  "Image94",  "Image95",  "Image96",  "Image97",  "Image98",  "Image102", "Image103",
              "Image104", "Image119", "Image120", "Image121", "Image99"});
        // Pictures of the same size but not the same picture.
        QVERIFY(PictureOf(form, "Image100") != PictureOf(form, "Image101"));
        // Image32 shares its picture with Image132, so this separates Image1 from both of them.
        QVERIFY(PictureOf(form, "Image1") != PictureOf(form, "Image32"));
    }

    void nextAndPreviousRightAfterOpening() {
        Form* form = OpenStudio();
        Next(form);
        QCOMPARE(Position(form), 1);
        QCOMPARE(Shown(form), Store(form, 15));
        // Going down uses the same change handling as going up: 1 to 0 loads Image14, and the
        // opening picture of Image38 does not return.
        Previous(form);
        QCOMPARE(Position(form), 0);
        QCOMPARE(Shown(form), Store(form, 14));
        // At 0 the scroll bar refuses -1: nothing changes.
        Previous(form);
        QCOMPARE(Position(form), 0);
        QCOMPARE(Shown(form), Store(form, 14));
    }

    // Walks the whole list up and down with single clicks. The climb starts by checking position
    // 1, since position 0 still shows the opening picture; the way down covers position 0 with its
    // own picture.
    void everyPositionShowsItsPicture() {
        Form* form = OpenStudio();
        QSet<int> shown;
        for (int position = 1; position <= 110; ++position) {
            Next(form);
            QCOMPARE(Position(form), position);
            // kShownAt[107] is 64, so 64 is what remains on display at 108, 109 and 110. The
            // condition also keeps the index inside the 108 entries.
            const int expected = position < 108 ? kShownAt[position] : 64;  // 108 to 110 keep the picture
            QVERIFY2(ShownNumber(form) == expected, qPrintable(QStringLiteral("position %1").arg(position)));
            shown << expected;
        }
        // At 110 the scroll bar refuses 111.
        Next(form);
        // The click is still delivered to the label, but the value stays at the maximum and the
        // display is left as it was.
        QCOMPARE(Position(form), 110);
        QCOMPARE(ShownNumber(form), 64);

        // Back down: Image64 stays until 107, then every position shows its own again.
        for (int position = 109; position >= 0; --position) {
            // The first click goes from 110 to 109, so the click count and the loop variable agree
            // from the start.
            Previous(form);
            QCOMPARE(Position(form), position);
            const int expected = position < 108 ? kShownAt[position] : 64;
            QVERIFY2(ShownNumber(form) == expected, qPrintable(QStringLiteral("position %1").arg(position)));
            shown << expected;
        }
        // The table has 108 entries. Image88 occurs three times and Images 67, 66, 4 and 8 twice,
        // which takes away 2 + 4 = 6 and leaves 102 different numbers.
        QCOMPARE(shown.size(), 102);
        // The 102 numbers shown and these seven add up to the 109 photographs of the store.
        for (int never : {20, 21, 22, 23, 24, 26, 90}) QVERIFY(!shown.contains(never));
    }

    // Most rows name a picture that comes up at several positions; the last two pin a single
    // position. Positions within a row must ascend, because the test moves forward only.
    void repeatedPictures_data() {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("picture");
        QTest::newRow("Image88") << QList<int>{11, 45, 55} << 88;
        QTest::newRow("Image67") << QList<int>{7, 24} << 67;
        QTest::newRow("Image66") << QList<int>{8, 23} << 66;
        QTest::newRow("Image4") << QList<int>{16, 89} << 4;
        QTest::newRow("Image8") << QList<int>{3, 60} << 8;
        QTest::newRow("Image17 at 4") << QList<int>{4} << 17;
        QTest::newRow("Image91 at 57") << QList<int>{57} << 91;
    }

    void repeatedPictures() {
        QFETCH(QList<int>, positions);
        QFETCH(int, picture);
        Form* form = OpenStudio();
        // One window serves the whole row. For 11, 45, 55 it takes 11 clicks, then 34, then 10; a
        // smaller number after a larger one would run no click and compare at the wrong position.
        for (int position : positions) {
            while (Position(form) < position) Next(form);
            // Compares with the store control directly, so a second appearance must share the same
            // picture as the first.
            QCOMPARE(Shown(form), Store(form, picture));
        }
    }

    void slideShowTicksEveryThreeSecondsWithMusic() {
        // Created before the click on Play, so that the request for music is caught; paths keeps
        // the requests in order.
        testing_support::SoundRecorder sounds;
        Form* form = OpenStudio();
        forms::Timer* timer = SlideTimer(form);
        Play(form);
        QCOMPARE(timer->interval(), 3000);
        QVERIFY(timer->isRunning());
        // The countdown must have been started with the full interval; the 500 ms of slack allow
        // for a slow machine between click and check.
        QVERIFY(timer->remainingTime() > 2500 && timer->remainingTime() <= 3000);
        QCOMPARE(sounds.paths, QStringList{MusicPath()});
        // The click itself moves nothing.
        QCOMPARE(Position(form), 0);
        QCOMPARE(Shown(form), Store(form, 38));

        // Firing by hand runs the tick's handling at once, which lets the test go through a whole
        // show without waiting three seconds a slide.
        timer->fireForTest();  // the tick 3 s after the click
        QCOMPARE(Position(form), 1);
        QCOMPARE(Shown(form), Store(form, 15));
        timer->fireForTest();
        QCOMPARE(Position(form), 2);
        QCOMPARE(Shown(form), Store(form, 16));

        // The arrows still work while the show runs, and the show goes on from where they leave it.
        Previous(form);
        Previous(form);
        // Two ticks had reached position 2, so two steps back end at 0, now with Image14 and no
        // longer the opening picture.
        QCOMPARE(Shown(form), Store(form, 14));
        timer->fireForTest();
        QCOMPARE(Position(form), 1);

        // A full show ends at 110, where further ticks change nothing.
        for (int tick = 0; tick < 120; ++tick) timer->fireForTest();
        // From position 1 the first 109 of the 120 ticks reach 110; the remaining 11 press against
        // the maximum.
        QCOMPARE(Position(form), 110);
        QCOMPARE(Shown(form), Store(form, 64));
        // Reaching the last position does not reset the timer's interval.
        QCOMPARE(timer->interval(), 3000);
        // The music was requested once by the click; none of the ticks asked for it again.
        QCOMPARE(sounds.paths.size(), 1);
    }

    void secondPlayLeavesOneTimerRunning() {
        testing_support::SoundRecorder sounds;
        Form* form = OpenStudio();
        Play(form);
        // Lets the countdown drop clearly below 3000. Without the pause, a timer restarted by the
        // second click could hardly be told from one that ran on.
        QTest::qWait(300);
        const int remaining = SlideTimer(form)->remainingTime();
        Play(form);
        // The countdown runs on: the show does not speed up or start its count again.
        QCOMPARE(SlideTimer(form)->interval(), 3000);
        QVERIFY(SlideTimer(form)->isRunning());
        // A restart would put the remaining time back near 3000, above the value taken before the
        // second click.
        QVERIFY(SlideTimer(form)->remainingTime() <= remaining);
        // Counts the timer objects under the form, since a second timer would make the slides
        // advance twice as often while Timer1 still looked right.
        QCOMPARE(form->findChildren<forms::Timer*>().size(), 1);
        // The music starts again from its beginning.
        QCOMPARE(sounds.paths, (QStringList{MusicPath(), MusicPath()}));
        SlideTimer(form)->fireForTest();
        QCOMPARE(Position(form), 1);
    }

    void showStartedAtTheEndChangesNothing() {
        testing_support::SoundRecorder sounds;
        Form* form = OpenStudio();
        while (Position(form) < 110) Next(form);
        Play(form);
        // Play does not look at the position: the music is requested even when no slide is left to
        // show.
        QCOMPARE(sounds.paths, QStringList{MusicPath()});
        for (int tick = 0; tick < 3; ++tick) SlideTimer(form)->fireForTest();
        QCOMPARE(Position(form), 110);
        QCOMPARE(Shown(form), Store(form, 64));
    }

    void closingDuringTheShowAndOpeningAgain() {
        testing_support::SoundRecorder sounds;
        // A guarded pointer becomes null when the form is destroyed, which a plain pointer could
        // not show.
        QPointer<Form> form = OpenStudio();
        Play(form);
        SlideTimer(form)->fireForTest();
        SlideTimer(form)->fireForTest();
        QPointer<forms::Timer> timer = SlideTimer(form);
        form->close();
        // Destruction may come only after close() has returned, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(form.isNull());
        // The timer is a child of the form, and Qt destroys children together with their parent,
        // so no tick can arrive for a closed window.
        QVERIFY(timer.isNull());  // the show ends with its window
        QVERIFY(!Registry::instance().find(FormId::Form14));
        // The music is left to play: closing asks the sound layer for nothing.
        QCOMPARE(sounds.paths, QStringList{MusicPath()});

        Form* fresh = OpenStudio();
        QVERIFY(fresh);
        // Nothing carries over from the closed window, which had reached position 2 with its timer
        // running.
        QCOMPARE(Position(fresh), 0);
        QCOMPARE(Shown(fresh), Store(fresh, 38));
        QCOMPARE(SlideTimer(fresh)->interval(), 0);
        QVERIFY(!SlideTimer(fresh)->isRunning());
    }

    void menuItemWhileOpenOnlyBringsItForward() {
        testing_support::SoundRecorder sounds;
        Form* main = Registry::instance().open(FormId::Form2);
        QVERIFY(main);
        QAction* item = main->menuItem(QStringLiteral("GHJKL"));
        QVERIFY(item);
        item->trigger();
        // Uses find and not open, so the window can be there only because the menu item opened it.
        Form* form = Registry::instance().find(FormId::Form14);
        QVERIFY(form && form->isVisible());
        // Five clicks and one tick make position 6, a state that differs from a fresh window in
        // position, picture and timer alike.
        for (int step = 0; step < 5; ++step) Next(form);
        Play(form);
        SlideTimer(form)->fireForTest();
        // Taken before the second trigger, so that the later check measures what that trigger
        // alone adds.
        const int played = int(sounds.paths.size());

        item->trigger();
        // The same pointer means that the running window was kept and not replaced.
        QCOMPARE(Registry::instance().find(FormId::Form14), form);
        QCOMPARE(Position(form), 6);
        QCOMPARE(Shown(form), Store(form, 19));
        QCOMPARE(SlideTimer(form)->interval(), 3000);
        QVERIFY(SlideTimer(form)->isRunning());
        QCOMPARE(int(sounds.paths.size()), played);
        SlideTimer(form)->fireForTest();
        // The show goes on from 6 to 7, whose picture is Image67.
        QCOMPARE(Position(form), 7);
        QCOMPARE(Shown(form), Store(form, 67));
    }
};

// Supplies main() with an application object for the widgets. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(Form14WindowTest)
#include "form14_window_test.moc"

// The main window: start-up and its start sound, the menu, the screen advice and the ways the program ends.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include "screens/sound.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

using namespace forms;

namespace {

// The name is matched with the action's object name and the caption with its text as UTF-8 bytes,
// so trailing spaces in a caption count.
struct ExpectedItem {
    const char* name;
    const char* caption;
    int level;  // 0 on the bar, 1 in the drop-down above
};

// clang-format off
// The menu as the user reads it, first to last.
const ExpectedItem kExpectedMenu[] = {
    {"a",         "ريشلان", 0},
    {"bhgf",      "عن البرنامج", 1},
    {"sh",        "شكر خاص", 1},
    {"sdaewr",    "الدعم الفنى ", 1},
    {"end",       "خــــــروج", 1},
    {"in",        "Genetics Calculator", 0},
    {"ssdd",      "تحديد تزاوج ومعرفة انواع الفروخ الناتجه", 1},
    {"sssss",     "الطــفــرات", 0},
    {"ببب",       "اشكال الطفرات", 1},
    {"zz",        "انواع الطفرات", 1},
    {"aaaa",      "جدول الرموز الجينيه", 1},
    {"saw",       "قاموس التركيبات الجينيه", 1},
    {"compare",   "مقارنة الطفرات بالالوان", 1},
    {"wqwq",      "المسميات الجديده", 1},
    {"zxzxz",     "تركيبات هامه", 1},
    {"ssssss",    "فروخ طيور الفيشر بالرموز والصور", 1},
    {"jhg",       "التصنيف ", 0},
    {"lkjjh",     "التصنيف العلمى لطيور الفيشر", 1},
    {"ww",        "التصنيف بشكل الراس", 1},
    {"GHJKL",     "استوديو ريشلان", 0},
    {"ali",       "مساعده", 0},
    {"SDGJK",     "فهم البرنامج", 1},
    {"KLJNN",     "ملاحظات لفهم رموز الفرخ", 1},
    {"ssdfghhj",  "نسبة التوقع", 1},
    {"zxdsa",     "اعدادات الشاشه ", 1},
};

// The item name serves both to look up the action and to label the test row. Items that open
// several windows or none, such as aaaa, zxdsa and end, have tests of their own.
struct Target {
    const char* item;
    FormId id;
};

// Every item that opens exactly one window.
const Target kTargets[] = {
    {"bhgf",      FormId::Form15},
    {"sh",        FormId::Form7},
    {"sdaewr",    FormId::Form23},
    {"ssdd",      FormId::Form1},
    {"ببب",       FormId::Form3},
    {"zz",        FormId::Form5},
    {"saw",       FormId::Form13},
    {"compare",   FormId::Form11},
    {"wqwq",      FormId::Form9},
    {"zxzxz",     FormId::Form10},
    {"ssssss",    FormId::Form12},
    {"lkjjh",     FormId::Form17},
    {"ww",        FormId::Form18},
    {"GHJKL",     FormId::Form14},
    {"SDGJK",     FormId::Form16},
    {"KLJNN",     FormId::Form20},
    {"ssdfghhj",  FormId::Form21},
};
// clang-format on

const char* const kScreenAdvice =
    " Welcome 4 u in Reshlan 2010 trial version . you should reset your screen resolution with 1280 by 720 pixels ,"
    " thx deer ";

// Hears what the program would play.

// The order in which windows come on the screen.
class ShowRecorder : public QObject {
public:
    QStringList shown;
    // A filter on the application object sees events for its widgets before they do, so windows
    // created later are recorded without being registered one by one.
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }

protected:
    // Child controls receive Show events too; the cast to Form keeps them out of the list. A
    // window hidden and shown again is listed twice.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* form = qobject_cast<Form*>(watched)) shown << form->objectName();
        // False lets the event go on to its receiver, so recording does not disturb the showing.
        return false;
    }
};

Form* Find(FormId id) { return Registry::instance().find(id); }
Form* MainWindow() { return Find(FormId::Form2); }
// The main window must exist, so StartUp has to come first. The name is read as UTF-8 because one
// of the item names is Arabic.
QAction* Item(const char* name) { return MainWindow()->menuItem(QString::fromUtf8(name)); }

// Hidden windows count as well, such as the calculator after start-up. The ids come out in
// ascending order, which callers rely on when they compare whole lists.
QList<FormId> ExistingWindows() {
    QList<FormId> ids;
    for (int i = 1; i <= kFormCount; ++i)
        if (Find(static_cast<FormId>(i))) ids << static_cast<FormId>(i);
    return ids;
}

// The program's start: the calculator is created, and its load step opens the main window.
void StartUp() { Registry::instance().create(FormId::Form1); }

// Runs the event loop until the program ends it; a guard ends it with guardCode instead of hanging.
int RunEventLoop(int guardMs, int guardCode) {
    // The timer is local and stops when the function returns, so a guard that was not needed
    // cannot end a later loop.
    QTimer guard;
    guard.setSingleShot(true);
    // The guard code becomes the result of exec, so it must differ from the code of a normal end.
    // With 99 as guard, a result of 0 means that the program ended by itself.
    QObject::connect(&guard, &QTimer::timeout, [guardCode] { QCoreApplication::exit(guardCode); });
    guard.start(guardMs);
    return QCoreApplication::exec();
}

}  // namespace

class Form2WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }
    // Runs after each test function, also after a failed one. A failing check leaves its test at
    // once, so resets at the end of a test body could be skipped and the quit setting would reach
    // the next test.
    void cleanup() {
        Registry::instance().setQuitWhenNoWindowVisible(false);
        SetSoundSeam(nullptr);
    }

    void startUpOpensTheMainWindowWithItsSound() {
        // The recorder must stand before StartUp, because the sound is played while the main
        // window is being opened.
        testing_support::SoundRecorder sounds;
        StartUp();
        QVERIFY(MainWindow());
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!Find(FormId::Form1)->isVisible());
        QCOMPARE(sounds.paths, QStringList{QCoreApplication::applicationDirPath() + "/2.dll"});
        QVERIFY(sounds.paths.front().endsWith(QLatin1String("/2.dll")));
        // Start-up creates the calculator too, so the names are narrowed to those of the main
        // window. The dot in the prefix keeps Form20 to Form23 out.
        for (const QString& missing : MissingControlNames())
            QVERIFY2(!missing.startsWith("Form2."), qPrintable(missing));

        // Opening it again only raises it; created afresh, it plays again.
        Registry::instance().open(FormId::Form2);
        QCOMPARE(sounds.paths.size(), 1);
        MainWindow()->close();
        // The lookup gives null directly after close, with no turn of the event loop in between.
        QVERIFY(!MainWindow());
        QVERIFY(Find(FormId::Form1));  // closed alone
        Registry::instance().open(FormId::Form2);
        QCOMPARE(sounds.paths.size(), 2);
    }

    void theWindowAndItsPictures() {
        StartUp();
        Form* form = MainWindow();
        QCOMPARE(form->windowTitle(),
                 QString::fromUtf8("برنامج لتحديد انواع فروخ تزاوج طيور الفيشر وبحث كامل فى وراثة تلك الطيور"));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form->client()->size(), QSize(511, 544));
        QCOMPARE(form->client()->y(), form->menuBar()->height());  // the inner area lies below the bar
        // Front to back as a user sees them: the photograph over the title picture over the strip.
        QWidget* client = form->client();
        // childAt returns the topmost child at a point, so these points test the stacking order as
        // well as the positions.
        QCOMPARE(client->childAt(380, 270), form->control<Image>("Image2"));
        QCOMPARE(client->childAt(100, 100), form->control<Image>("Image1"));
        QCOMPARE(client->childAt(100, 515), form->control<Image>("Image4"));
        // The inner area is 511 pixels wide. At x = 508 the point is right of both pictures named,
        // where the strip behind them shows.
        QCOMPARE(client->childAt(508, 510), form->control<Image>("Image3"));  // past Image1 and Image4
        QCOMPARE(client->childAt(30, 5), form->control<Image>("Image8"));
        QVERIFY(form->control<Shape>("Shape3"));
        QVERIFY(MissingControlNames().isEmpty());
    }

    void missingSoundFileOpensSilently() {
        const QString soundFile = QCoreApplication::applicationDirPath() + "/2.dll";
        // With a real sound file in place the test could not show what happens without one, so it
        // is skipped rather than failed.
        if (QFileInfo::exists(soundFile)) QSKIP("a start sound lies beside the test");
        // This has to be set before StartUp, since it catches just the warnings that come after
        // it.
        QTest::failOnWarning(
            QRegularExpression("audio|sound|pulse|multimedia", QRegularExpression::CaseInsensitiveOption));
        testing_support::MessageRecorder messages;
        StartUp();
        QVERIFY(MainWindow() && MainWindow()->isVisible());
        // Leaves time for warnings or messages that the sound system would deliver through the
        // event loop after the window is up.
        QTest::qWait(50);
        QVERIFY(messages.texts.isEmpty());
        // The menu works as usual.
        Item("zxdsa")->trigger();
        QCOMPARE(messages.texts.size(), 1);
    }

    void soundFailuresAreSilent() {
        // A file that is no sound, a good one replaced by the next, a missing one: no message, no warning.
        QTest::failOnWarning(
            QRegularExpression("audio|sound|pulse|multimedia", QRegularExpression::CaseInsensitiveOption));
        testing_support::MessageRecorder messages;
        // The file is created in the program's own directory because the sound is later asked for
        // by its bare file name.
        QTemporaryFile noise(QCoreApplication::applicationDirPath() + "/noise_XXXXXX.dll");
        QVERIFY(noise.open());
        // The bytes hold no RIFF header, so the content cannot be read as a wave file although the
        // file exists.
        noise.write(QByteArray(4096, 'x'));
        // Closing writes the content out. The file itself stays on disk until the QTemporaryFile
        // object goes, at the end of the test.
        noise.close();
        QTemporaryFile wave(QCoreApplication::applicationDirPath() + "/wave_XXXXXX.dll");
        QVERIFY(wave.open());
        // With 16-bit mono at 8000 Hz a second takes 16000 bytes, so this is half a second of
        // silence. That is long enough for the next call to come while it would still be playing.
        QByteArray samples(8000, '\0');
        // Copies the four bytes as they lie in memory. On a little-endian machine, the order that
        // RIFF needs, 16 becomes 10 00 00 00 in hex.
        auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the format
        // chunk and 8 for the head of the data chunk make 36, so 8036 with the samples.
        QByteArray header = "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16);
        header += QByteArray::fromHex("01000100401f0000803e000002001000");  // PCM, mono, 8000 Hz, 16 bit
        header += "data" + le32(samples.size());
        wave.write(header + samples);
        wave.close();

        // The calls follow each other without a return to the event loop, so each request meets
        // the one before it unfinished. The last path leaves the name none.dll after its directory
        // is cut off.
        for (const QString& path : {wave.fileName(), noise.fileName(), wave.fileName(), QStringLiteral("/none.dll")})
            PlayProgramSound(QFileInfo(path).fileName());
        // Gives late errors from loading or playing time to arrive before the messages are
        // checked.
        QTest::qWait(200);
        QVERIFY(messages.texts.isEmpty());
    }

    void menuCaptionsAndOrder() {
        StartUp();
        QMenuBar* bar = MainWindow()->menuBar();
        QVERIFY(bar);
        QCOMPARE(bar->layoutDirection(), Qt::RightToLeft);

        // Walk the menu as built and compare every item with the expected one, byte for byte.
        size_t row = 0;
        // Each call takes the next expected row, so the order is tested along with the content. A
        // check that fails returns from this lambda, not from the test, and the walk goes on with
        // the next item.
        auto expect = [&](QAction* action, int level) {
            // This must come before the row is read, or a surplus item would index past the end of
            // the table.
            QVERIFY2(row < std::size(kExpectedMenu), "more items than expected");
            const ExpectedItem& expected = kExpectedMenu[row++];
            QCOMPARE(level, expected.level);
            QCOMPARE(action->objectName(), QString::fromUtf8(expected.name));
            QCOMPARE(action->text().toUtf8(), QByteArray(expected.caption));
            // Looking the name up must lead back to this same action; two items sharing one name
            // could not both pass.
            QCOMPARE(MainWindow()->menuItem(QString::fromUtf8(expected.name)), action);
            QVERIFY(action->shortcut().isEmpty());
            QVERIFY(!action->isCheckable());
            QVERIFY(action->isEnabled());
            QVERIFY(action->isVisible());
        };
        for (QAction* top : bar->actions()) {
            expect(top, 0);
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions()) expect(item, 1);
        }
        // Surplus items are caught inside the lambda; this catches a menu that ends too early. The
        // table has 25 rows, so row must be 25 here.
        QCOMPARE(row, std::size(kExpectedMenu));
        QVERIFY(!Item("GHJKL")->menu());  // acts from the bar

        // Right to left: the first menu stands at the right, the last at the left.
        const QList<QAction*> tops = bar->actions();
        // Starts at 1 because each title is compared with the one before it: six titles give five
        // comparisons, and each left edge must lie further left than the last.
        for (qsizetype i = 1; i < tops.size(); ++i)
            QVERIFY(bar->actionGeometry(tops[i - 1]).left() > bar->actionGeometry(tops[i]).left());
    }

    // Qt Test pairs this with the function of the same name less the _data ending and runs that
    // once per row. The id travels as an int and is cast back there.
    void itemOpensItsWindowOnce_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("id");
        for (const Target& target : kTargets)
            QTest::newRow(target.item) << QString::fromUtf8(target.item) << static_cast<int>(target.id);
    }
    void itemOpensItsWindowOnce() {
        QFETCH(QString, item);
        QFETCH(int, id);
        const FormId target = static_cast<FormId>(id);
        testing_support::MessageRecorder messages;
        StartUp();
        QAction* action = MainWindow()->menuItem(item);
        QVERIFY(action);
        QList<FormId> expected = ExistingWindows();
        // The calculator already exists after start-up, so for ssdd the list stays Form1 and
        // Form2, while saw gives Form1, Form2 and Form13. Adding the target blindly would list the
        // calculator twice.
        if (!expected.contains(target)) expected << target;
        std::sort(expected.begin(), expected.end());

        // Checked before the item is triggered, so a window that is not defined fails with its
        // name in the message.
        QVERIFY2(Registry::instance().isDefined(target), qPrintable(FormName(target) + " is not built"));
        // The calculator is there, hidden, from the start: it comes back as it was.
        if (Form* existing = Find(target)) existing->setProperty("probe", true);
        action->trigger();
        Form* opened = Find(target);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(ExistingWindows(), expected);
        // The mark tells the same window from a new one. Comparing pointers alone could be fooled
        // by a new object at the old address, while a new form has no such property and would read
        // as false.
        opened->setProperty("probe", true);

        action->trigger();
        QCOMPARE(Find(target), opened);
        QVERIFY(opened->property("probe").toBool());  // kept, not created afresh
        QVERIFY(opened->isVisible());
        QCOMPARE(ExistingWindows(), expected);
        QVERIFY(messages.texts.isEmpty());
    }

    void symbolTableOpensThreeWindowsLastInFront() {
        StartUp();
        QStringList built;
        for (FormId id : {FormId::Form6, FormId::Form19, FormId::Form22}) {
            QVERIFY2(Registry::instance().isDefined(id), qPrintable(FormName(id) + " is not built"));
            built << FormName(id);
        }
        {
            // The recorder lives in this block alone, so it hears the first trigger but not the
            // second run below.
            ShowRecorder recorder;
            Item("aaaa")->trigger();
            QCOMPARE(recorder.shown, built);
            // Cutting four characters from a name such as Form22 leaves 22, the id of the last
            // window. The check polls because the window system may activate a window after the
            // trigger has returned.
            QTRY_COMPARE(QApplication::activeWindow(), Find(static_cast<FormId>(built.back().mid(4).toInt())));
        }
        // Again with the middle one open on its own: it is raised as it was, and the last ends in front.
        testing_support::ResetProgram();
        StartUp();
        Form* codes = Registry::instance().open(FormId::Form19);
        codes->setProperty("probe", true);
        // Brings the main window to the front again, so that Form19 is open but behind it when the
        // item is triggered.
        Registry::instance().open(FormId::Form2);
        Item("aaaa")->trigger();
        QCOMPARE(Find(FormId::Form19), codes);
        QVERIFY(codes->property("probe").toBool());
        QTRY_COMPARE(QApplication::activeWindow(), Find(FormId::Form22));
    }

    void screenSettingsShowsTheAdviceEachTime() {
        testing_support::MessageRecorder messages;
        StartUp();
        // Taken before the triggers, to show afterwards that the advice is a message and opens no
        // window of the program.
        const QList<FormId> before = ExistingWindows();
        Item("zxdsa")->trigger();
        Item("zxdsa")->trigger();
        const QString title = QString::fromUtf8("ريشلان");
        QCOMPARE(messages.titles, QStringList({title, title}));
        QCOMPARE(messages.texts.size(), 2);
        // Compared as bytes, so the spaces at the start and end of the advice count too.
        for (const QString& text : messages.texts) QCOMPARE(text.toUtf8(), QByteArray(kScreenAdvice));
        QCOMPARE(ExistingWindows(), before);
    }

    void exitEndsTheProgramAtOnce() {
        StartUp();
        Registry::instance().open(FormId::Form1);
        Registry::instance().open(FormId::Form13);
        // The trigger waits in the queue until exec is running. An exit asked for before the loop
        // starts would have no effect, and the guard would end the run with 99.
        QTimer::singleShot(0, Item("end"), &QAction::trigger);
        QCOMPARE(RunEventLoop(5000, 99), 0);
        QVERIFY(ExistingWindows().isEmpty());
        // The loop has ended, so deletions asked for with deleteLater may still be waiting. They
        // are carried out here, before the check that no form is left among the top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<Form*>(widget));
    }

    void closingTheMainWindowWithTheCalculatorHiddenEndsTheProgram() {
        StartUp();
        QVERIFY(!Find(FormId::Form1)->isVisible());
        // Cleanup turns this setting off after each test, so it is switched on here, once start-up
        // has put the main window on the screen.
        Registry::instance().setQuitWhenNoWindowVisible(true);
        QTimer::singleShot(0, MainWindow(), &QWidget::close);
        // The calculator still exists but is hidden, so 0 shows that a hidden window does not keep
        // the program running.
        QCOMPARE(RunEventLoop(5000, 99), 0);
        QVERIFY(!MainWindow());
    }

    void closingTheMainWindowWithTheCalculatorShownLeavesTheProgramRunning() {
        StartUp();
        Registry::instance().open(FormId::Form1);
        Registry::instance().setQuitWhenNoWindowVisible(true);
        QTimer::singleShot(0, MainWindow(), &QWidget::close);
        // Here the guard is expected to fire: 7 means that nothing else ended the loop within half
        // a second. The time is short because a passing run uses all of it.
        QCOMPARE(RunEventLoop(500, 7), 7);
        QVERIFY(!MainWindow());
        QVERIFY(Find(FormId::Form1) && Find(FormId::Form1)->isVisible());
    }
};

QTEST_MAIN(Form2WindowTest)
#include "form2_window_test.moc"

// The code reference windows: the notation window (Form6), the table of well-known varieties (Form19),
// the notes on chick codes (Form20) and the symbol chart (Form22), driven through their real widgets and
// the main window's menu.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/registry.h"

using forms::Form;
using forms::FormId;

namespace {

const QString kExamplesCaption = QStringLiteral("امــثــلـــــــه");
const QString kCodeDesignText = QStringLiteral("الرمز الجينى");

using driver::Control;
using driver::Find;
using driver::Open;

QList<FormId> ExistingWindows() {
    QList<FormId> ids;
    for (int i = 1; i <= forms::kFormCount; ++i)
        if (Find(static_cast<FormId>(i))) ids << static_cast<FormId>(i);
    return ids;
}

// How many windows of that name exist, counted among all top-level widgets, not through the registry.
int Instances(const char* name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && !widget->testAttribute(Qt::WA_WState_Hidden)) ++count;
    return count;
}

// Where the builder puts a window with a manual start: its inner area's top left at the layout's place.
QPoint ManualPlace(FormId id) {
    const forms::WindowDesc& window = forms::FindLayout(id)->window;
    return QPoint(forms::TwipsToPixels(window.left), forms::TwipsToPixels(window.top));
}

QString DictionaryCode(const Form* dictionary) { return Control<forms::Label>(dictionary, "Label1")->text(); }

}  // namespace

class CodeReferenceWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void windowsOpenAsLaidOut() {
        Form* notation = Open(FormId::Form6);
        Form* table = Open(FormId::Form19);
        Form* notes = Open(FormId::Form20);
        Form* chart = Open(FormId::Form22);
        QVERIFY(notation && table && notes && chart);
        QVERIFY(forms::MissingControlNames().isEmpty());
        QCOMPARE(table->windowTitle(), QStringLiteral(" ريشلان ........رموز اشهر انواع طيور الفيشر"));
        QCOMPARE(chart->windowTitle(), QStringLiteral("الرموز المستخدمه فى وراثة طيور الفيشر تمثل بهذه الحروف"));
        QCOMPARE(notes->windowTitle(),
                 QStringLiteral("ريشلان ............ ملاحظات هامه لفك رموز الفروخ تلقائيا للخبره فقط"));
        QCOMPARE(notation->geometry().topLeft(), ManualPlace(FormId::Form6));
        QCOMPARE(table->geometry().topLeft(), ManualPlace(FormId::Form19));
        // Side by side: the table starts one pixel right of the notation window's inner area.
        QCOMPARE(notation->geometry().right() + 2, table->geometry().left());
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        for (Form* centred : {notes, chart}) QVERIFY((centred->geometry().center() - centre).manhattanLength() <= 2);

        // The two example buttons read alike; only their place tells them apart.
        auto* upper = Control<forms::CommandButton>(notes, "Command1");
        auto* lower = Control<forms::CommandButton>(notes, "Command2");
        QCOMPARE(upper->text(), kExamplesCaption);
        QCOMPARE(lower->text(), kExamplesCaption);
        QVERIFY(upper->geometry().top() < lower->geometry().top());
    }

    void notationTextIsOneOnBothWindows() {
        const QString onNotes = Control<forms::Label>(Open(FormId::Form20), "Label14")->text();
        const QString onNotation = Control<forms::Label>(Open(FormId::Form6), "Label14")->text();
        QCOMPARE(onNotation, onNotes);
        QVERIFY(onNotes.startsWith(QStringLiteral("كل صفه يعبر عنها بحرفين متشابهين")));
        QVERIFY(std::abs(onNotes.size() - 516) <= 516 * 3 / 100);
    }

    void doubleFactorNoteReadsInArabic() {
        const QString note = Control<forms::Label>(Open(FormId::Form20), "Label71")->text();
        QVERIFY(!note.contains(QStringLiteral(",FHGJHGN")));
        QVERIFY(note.contains(QStringLiteral("متبوع  بعلامة + وبالتالى اهملت فى الرمز الثانى")));
        QVERIFY(note.startsWith(QStringLiteral("ملحوظه هامه جدا مثلا فى الدارك DblD+bl ")));
    }

    void linksOpenTheirTargets_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("target");
        QTest::newRow("to dictionary") << int(FormId::Form19) << "Label54" << int(FormId::Form13);
        QTest::newRow("examples table") << int(FormId::Form20) << "Command1" << int(FormId::Form19);
        QTest::newRow("examples dictionary") << int(FormId::Form20) << "Command2" << int(FormId::Form13);
    }

    // Each link opens its target in front, leaves its own window open, and opens nothing else; a second
    // click raises the open target as it is.
    void linksOpenTheirTargets() {
        QFETCH(int, from);
        QFETCH(QString, control);
        QFETCH(int, target);
        Form* source = Open(static_cast<FormId>(from));
        QWidget* link = source->findChild<QWidget*>(control);
        QVERIFY(link);
        QVERIFY(!Find(static_cast<FormId>(target)));

        QTest::mouseClick(link, Qt::LeftButton);
        QPointer<Form> opened = Find(static_cast<FormId>(target));
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QVERIFY(source->isVisible());
        QList<FormId> both{static_cast<FormId>(from), static_cast<FormId>(target)};
        std::sort(both.begin(), both.end());
        QCOMPARE(ExistingWindows(), both);
        QTRY_COMPARE(QApplication::activeWindow(), opened.data());

        opened->setProperty("probe", true);
        if (target == int(FormId::Form13))
            QVERIFY(driver::ChooseWithKeys(Control<forms::ComboBox>(opened, "Combo17"), 3));
        source->activateWindow();
        source->raise();
        QTRY_COMPARE(QApplication::activeWindow(), source);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(Find(static_cast<FormId>(target)), opened.data());
        QVERIFY(opened->property("probe").toBool());
        QTRY_COMPARE(QApplication::activeWindow(), opened.data());
        if (target == int(FormId::Form13)) {
            QCOMPARE(Control<forms::ComboBox>(opened, "Combo17")->listIndex(), 3);
            QCOMPARE(DictionaryCode(opened), QStringLiteral("blbl"));
        }

        // Once closed, the same link makes it afresh.
        opened->close();
        QTRY_VERIFY(opened.isNull());
        QTest::mouseClick(link, Qt::LeftButton);
        Form* fresh = Find(static_cast<FormId>(target));
        QVERIFY(fresh);
        QVERIFY(!fresh->property("probe").isValid());
        if (target == int(FormId::Form13)) {
            QCOMPARE(Control<forms::ComboBox>(fresh, "Combo17")->listIndex(), -1);
            QCOMPARE(DictionaryCode(fresh), kCodeDesignText);
        }
    }

    void frameAroundTheLinkPassesTheClick() {
        Form* table = Open(FormId::Form19);
        auto* frame = Control<forms::Shape>(table, "Shape1");
        QVERIFY(frame);
        // On the frame's border, as the user sees it.
        const QPoint onBorder = frame->geometry().topLeft() + QPoint(1, frame->height() / 2);
        QCOMPARE(driver::ClickAt(table->client(), onBorder), Control<forms::Label>(table, "Label54"));
        QVERIFY(Find(FormId::Form13));
    }

    void tableReopenedFromTheNotesStandsAtItsPlace() {
        Form* notes = Open(FormId::Form20);
        QPointer<Form> table = Open(FormId::Form19);
        table->move(table->pos() + QPoint(40, 30));  // the user moved it
        table->close();
        QTRY_VERIFY(table.isNull());
        auto* examples = Control<forms::CommandButton>(notes, "Command1");
        QVERIFY(examples);
        driver::Click(examples);
        Form* reopened = Find(FormId::Form19);
        QVERIFY(reopened);
        QCOMPARE(reopened->geometry().topLeft(), ManualPlace(FormId::Form19));
        QVERIFY(notes->isVisible());
    }

    void clicksElsewhereDoNothing() {
        Form* notation = Open(FormId::Form6);
        Form* chart = Open(FormId::Form22);
        Form* notes = Open(FormId::Form20);
        const QList<FormId> before = ExistingWindows();
        for (Form* form : {notation, chart})
            for (QPoint at : {QPoint(5, 5), QPoint(300, 60), QPoint(200, 300), QPoint(500, 500)})
                driver::ClickAt(form->client(), at);
        for (forms::Label* label : notes->findChildren<forms::Label*>()) QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(ExistingWindows(), before);
    }

    void symbolTableItemTwiceLeavesOneOfEachChartInFront() {
        forms::Registry::instance().create(FormId::Form1);  // start-up: opens the main window
        Form* main = Find(FormId::Form2);
        QVERIFY(main);
        QAction* item = main->menuItem(QStringLiteral("aaaa"));
        QVERIFY(item);
        item->trigger();
        QPointer<Form> notation = Find(FormId::Form6), table = Find(FormId::Form19), chart = Find(FormId::Form22);
        QVERIFY(notation && table && chart);
        QTRY_COMPARE(QApplication::activeWindow(), chart.data());
        QCOMPARE(notation->geometry().topLeft(), ManualPlace(FormId::Form6));
        QCOMPARE(table->geometry().topLeft(), ManualPlace(FormId::Form19));

        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), main);
        item->trigger();
        QCOMPARE(Find(FormId::Form6), notation.data());
        QCOMPARE(Find(FormId::Form19), table.data());
        QCOMPARE(Find(FormId::Form22), chart.data());
        for (const char* name : {"Form6", "Form19", "Form22"}) QCOMPARE(Instances(name), 1);
        QTRY_COMPARE(QApplication::activeWindow(), chart.data());
    }
};

QTEST_MAIN(CodeReferenceWindowsTest)
#include "code_reference_windows_test.moc"

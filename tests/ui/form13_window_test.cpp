// The genotype dictionary window, driven through its real widgets.

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "catalogue/catalogue.h"
#include "catalogue/dictionary.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

// The texts shown while no entry is chosen. They are compared when the window first opens and
// again after it is closed and reopened, to tell a fresh window from one that kept a choice.
const QString kListDesignText = QStringLiteral("اختـــــــــــــــــــار الطائر من القـــــــــائمة");
const QString kCodeDesignText = QStringLiteral("الرمز الجينى");
// The order matters: name k is checked against slot k of a variety, and the four texts joined in
// this order must equal the text of Label1.
const QStringList kCodeSlotNames = {"Text14", "Text15", "Text16", "Text17"};

using driver::Control;

// Gives back the window already open, if there is one, so a second call within a test does not
// start afresh.
forms::Form* OpenDictionary() { return forms::Registry::instance().open(forms::FormId::Form13); }
forms::ComboBox* List(QWidget* form) { return Control<forms::ComboBox>(form, "Combo17"); }
QString CodeShown(QWidget* form) { return Control<forms::Label>(form, "Label1")->text(); }

}  // namespace

class Form13WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row, so a choice made in
    // one row is not carried into the next.
    void init() { testing_support::ResetProgram(); }

    void opensWithTheMaleListAndDesignTexts() {
        forms::Form* form = OpenDictionary();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral(" ريشلان يهتم بفهم الوراثه وليس فقط برنامج تطبيقى"));
        forms::ComboBox* list = List(form);
        QVERIFY(list);
        // The number is written out apart from kVarietyCount, so a change in the size of the
        // catalogue has to be made here as well.
        QCOMPARE(list->count(), 104);
        for (int position = 0; position < core::kVarietyCount; ++position)
            QCOMPARE(list->itemText(position),
                     QString::fromUtf8(core::LookupVariety(position, core::ParentSide::Cock)->wording));
        QCOMPARE(list->itemText(40), QStringLiteral("دابل ايدجيد جرين(جولدن شيرى)"));
        // Index -1 means no entry is chosen; the text in the box is then the design text and not
        // one of the list's items.
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(list->currentText(), kListDesignText);
        QCOMPARE(CodeShown(form), kCodeDesignText);
        for (const QString& name : kCodeSlotNames) {
            auto* slot = Control<forms::TextBox>(form, name);
            QVERIFY2(slot, qPrintable(name));
            QVERIFY(!slot->isVisible());
            QCOMPARE(slot->text(), QString());
        }
        QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Control<QWidget>(form, "Label3")->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Control<QWidget>(form, "Label2")->layoutDirection(), Qt::RightToLeft);
        // Codes are Latin and may end in a plus sign, as in "bl+bl+". In a right-to-left paragraph
        // that last plus would be drawn at the left end.
        QCOMPARE(Control<QWidget>(form, "Label1")->layoutDirection(), Qt::LeftToRight);
        QVERIFY(forms::MissingControlNames().isEmpty());

        // The list comes first in the tab order and has the focus.
        QVERIFY(QTest::qWaitForWindowActive(form));
        // An editable combo box hands the focus to its inner line edit, so either widget counts.
        // The window has to be active first, since focusWidget() is null while no window of the
        // application is.
        QVERIFY(QApplication::focusWidget() == list || QApplication::focusWidget() == list->lineEdit());
    }

    void arrowKeysShowEveryVarietysCode() {
        forms::Form* form = OpenDictionary();
        forms::ComboBox* list = List(form);
        for (int position = 0; position < core::kVarietyCount; ++position) {
            QVERIFY(driver::ChooseWithKeys(list, position));
            QCOMPARE(list->listIndex(), position);
            QCOMPARE(list->currentText(), list->itemText(position));
            const std::optional<core::Variety> variety = core::LookupVariety(position, core::ParentSide::Cock);
            for (int slot = 0; slot < 4; ++slot)
                QCOMPARE(Control<forms::TextBox>(form, kCodeSlotNames[slot])->text(),
                         QString::fromUtf8(variety->slots[slot]));
            // Expected values here come from the catalogue itself, so the loop proves that
            // position, boxes and label agree; the literal after it pins one actual code.
            QCOMPARE(CodeShown(form), QString::fromUtf8(core::GeneticCodeOf(position)));
        }
        QVERIFY(driver::ChooseWithKeys(list, 41));
        QCOMPARE(CodeShown(form), QStringLiteral("Ed blEd bl"));
    }

    // Positions 0 and 103 are the two ends of the 104 entries. Spelling and spaces count: position
    // 23 has "Slt bl" where 49 has "Sltbl".
    void codeAfterAFourCodeVariety_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::newRow("0") << 0 << QStringLiteral("bl+bl+");
        QTest::newRow("1") << 1 << QStringLiteral("bl+bl");
        QTest::newRow("3") << 3 << QStringLiteral("blbl");
        QTest::newRow("5") << 5 << QStringLiteral("DblD+blVblV+bl");
        QTest::newRow("23") << 23 << QStringLiteral("Slt blSlt bl");
        QTest::newRow("38") << 38 << QStringLiteral("لاغىلاغىلاغىلاغى");
        QTest::newRow("41") << 41 << QStringLiteral("Ed blEd bl");
        QTest::newRow("48") << 48 << QStringLiteral("لاغىلاغىلاغىلاغى");
        QTest::newRow("49") << 49 << QStringLiteral("SltblSltblEd blEd bl");
        QTest::newRow("60") << 60 << QStringLiteral("Slt blSlta blapa blapa bl");
        QTest::newRow("98") << 98 << QStringLiteral("Pi bl+Pi bl+apa bl+apa bl+");
        QTest::newRow("103") << 103 << QStringLiteral("Slt blSlt blD blD bl");
    }

    // Each choice starts from the four codes of position 5: nothing of an earlier choice may remain.
    void codeAfterAFourCodeVariety() {
        QFETCH(int, position);
        QFETCH(QString, code);
        forms::Form* form = OpenDictionary();
        forms::ComboBox* list = List(form);
        QVERIFY(driver::ChooseWithKeys(list, 5));
        QCOMPARE(CodeShown(form), QStringLiteral("DblD+blVblV+bl"));
        QVERIFY(driver::ChooseWithMouse(list, position));
        QCOMPARE(list->listIndex(), position);
        QCOMPARE(CodeShown(form), code);
        // The hidden boxes are checked apart from the label. They join with nothing between them,
        // so for position 0 a box still holding a code of position 5 would make the result longer
        // than "bl+bl+".
        QStringList codes;
        for (const QString& name : kCodeSlotNames) codes << Control<forms::TextBox>(form, name)->text();
        QCOMPARE(codes.join(QString()), code);
    }

    void choosingTheSameEntryAgainShowsItsCodeAgain() {
        forms::Form* form = OpenDictionary();
        forms::ComboBox* list = List(form);
        QVERIFY(driver::ChooseWithMouse(list, 23));
        QCOMPARE(CodeShown(form), QStringLiteral("Slt blSlt bl"));
        // Without this overwriting, the label would already hold the right code and the last
        // comparison would pass even if the second choice did nothing. QComboBox reports no index
        // change when the same entry is picked, so the window must react to the choice itself.
        Control<forms::Label>(form, "Label1")->setText(QStringLiteral("?"));
        QVERIFY(driver::ChooseWithMouse(list, 23));
        QCOMPARE(CodeShown(form), QStringLiteral("Slt blSlt bl"));
    }

    void typingInTheListChoosesNothing() {
        forms::Form* form = OpenDictionary();
        forms::ComboBox* list = List(form);
        QVERIFY(driver::ChooseWithKeys(list, 3));
        QCOMPARE(CodeShown(form), QStringLiteral("blbl"));
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("bl"));
        // Return in an editable QComboBox adds the typed text as a new item under the default
        // insert policy; the count of 104 shows that "bl" was not added.
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(CodeShown(form), QStringLiteral("blbl"));
        QCOMPARE(list->count(), 104);
    }

    void clickWithNoEntryChosenEmptiesTheCode() {
        forms::Form* form = OpenDictionary();
        forms::ComboBox* list = List(form);
        QCOMPARE(list->listIndex(), -1);
        // Emitted directly because picking from the list would set an index. With -1 the label
        // must go from its design text to empty, not keep the old text.
        Q_EMIT list->clicked();
        QCOMPARE(CodeShown(form), QString());
        for (const QString& name : kCodeSlotNames) QCOMPARE(Control<forms::TextBox>(form, name)->text(), QString());
    }

    void openingAgainKeepsListAndCode() {
        forms::Form* form = OpenDictionary();
        QVERIFY(driver::ChooseWithKeys(List(form), 41));
        QCOMPARE(OpenDictionary(), form);
        // A list filled a second time on reopening would hold 208 entries.
        QCOMPARE(List(form)->count(), 104);
        QCOMPARE(List(form)->listIndex(), 41);
        QCOMPARE(CodeShown(form), QStringLiteral("Ed blEd bl"));
    }

    void closingAndOpeningAgainGivesAFreshWindow() {
        QPointer<forms::Form> form = OpenDictionary();
        QVERIFY(driver::ChooseWithKeys(List(form), 41));
        form->close();
        // The QPointer turns null once the window is destroyed, which happens only when the event
        // loop runs, so the check is repeated until then.
        QTRY_VERIFY(form.isNull());
        // The registry has to forget the closed window too, or the next open could not build a new
        // one with index -1 in place of 41.
        QVERIFY(!forms::Registry::instance().find(forms::FormId::Form13));

        forms::Form* fresh = OpenDictionary();
        QVERIFY(fresh);
        QCOMPARE(List(fresh)->count(), 104);
        QCOMPARE(List(fresh)->listIndex(), -1);
        QCOMPARE(List(fresh)->currentText(), kListDesignText);
        QCOMPARE(CodeShown(fresh), kCodeDesignText);
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc include has to
// follow the class, because a Q_OBJECT class defined in a source file needs its generated code
// compiled there.
QTEST_MAIN(Form13WindowTest)
#include "form13_window_test.moc"

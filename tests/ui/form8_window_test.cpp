// The chick-code translator window, driven through its real widgets.

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

// The gene boxes in the order of the parts of the name.
const QStringList kGeneFieldNames = {"Text2",  "Text9", "Text10", "Text3", "Text4", "Text6",
                                     "Text12", "Text7", "Text11", "Text8", "Text5"};

// Label3 shows this caption until a button writes to it. Comparing against it tells an untouched
// label from one that was blanked, because blanking leaves an empty string and does not bring this
// text back.
const QString kResultDesignText = QStringLiteral("هنا يظهر ناتج الترجمه");

using driver::Control;

// While the window is open, a second call hands back the same form with its contents; after a
// close it builds a new one.
forms::Form* OpenTranslator() { return forms::Registry::instance().open(forms::FormId::Form8); }

// QVERIFY returns from this helper alone, so a missing button is recorded as a failure while the
// calling test runs on.
void Click(QWidget* form, const QString& buttonName) {
    auto* button = Control<QPushButton>(form, buttonName);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString ResultText(QWidget* form) { return Control<forms::Label>(form, "Label3")->text(); }

// One code in every box, each naming a different part, so that a box read in the wrong place shows.
struct GeneEntry {
    const char* box;
    // Typed key by key exactly as written, spaces included.
    QString code;
    // Carries its own leading and trailing spaces, which the comparisons count.
    QString part;
};
// The rows must stay in the order of kGeneFieldNames, because the expected name is joined from top
// to bottom. Text11's code is a single space: there a blank counts as a code, while an empty box
// adds nothing.
const std::vector<GeneEntry> kOneOfEach = {
    {"Text2", "DD", QStringLiteral(" دابل دارك فاكتور ")},
    {"Text9", "V", QStringLiteral(" سينجل فايلوت فاكتور ")},
    {"Text10", "EdEd", QStringLiteral(" دابل ايدجيد فاكتور(سبانجل)و ")},
    {"Text3", "Pi+", QStringLiteral(" بيد مبقع ")},
    {"Text4", "ss", QStringLiteral(" ريسيسيف بيد ")},
    {"Text6", "a", QStringLiteral(" /حامل للاينو ")},
    {"Text12", "a dec", QStringLiteral(" /حامل للدارك اى كلير ")},
    {"Text7", "dildil", QStringLiteral(" ديليوت ")},
    {"Text11", " ", QStringLiteral(" سلاتى ستيل ")},
    {"Text8", "blbl", QStringLiteral(" بلو  ")},
    {"Text5", "apa apa", QStringLiteral(" باستيل ")},
};

// Joins the parts with no separator. Where the Text2 part ends in a space and the Text9 part
// begins with one, both stay, so two spaces stand between them.
QString OneOfEachName() {
    QString name;
    for (const GeneEntry& entry : kOneOfEach) name += entry.part;
    return name;
}

// Types every code, last box first: the name must not follow the order of typing.
void TypeOneOfEach(QWidget* form) {
    for (auto entry = kOneOfEach.rbegin(); entry != kOneOfEach.rend(); ++entry) {
        auto* box = Control<forms::TextBox>(form, entry->box);
        QVERIFY(box);
        QTest::keyClicks(box, entry->code);
        // Shows that the box took the code unchanged, as with the inner space of "a dec", so a
        // wrong name later points to the translation and not to the typing. It also requires the
        // box to be empty beforehand.
        QCOMPARE(box->text(), entry->code);
    }
}

// The pointer turns null when the widget is destroyed, and QTRY_VERIFY keeps processing events
// until then or until its timeout. Destruction that comes only after close() has returned is
// therefore still seen.
void WaitUntilDestroyed(QPointer<QWidget> widget) { QTRY_VERIFY(widget.isNull()); }

}  // namespace

// Command2 builds the name in Label3 from the eleven gene boxes, Command1 empties the label and
// those boxes, and Command3 to Command6 open other windows. Text1 is a free notepad beside them:
// it neither feeds the name nor gets cleared.
class Form8WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so every row of
    // linkButtonsOpenTheirWindows gets its own reset.
    void init() { testing_support::ResetProgram(); }

    void opensAsDesigned() {
        forms::Form* form = OpenTranslator();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("  ريشلان 2010 نسخه تجريبيه.........ترجمة رموز الفرخ لمعرفة اسمه العلمى"));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(ResultText(form), kResultDesignText);
        QCOMPARE(Control<QWidget>(form, "Label3")->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Control<QWidget>(form, "Command6")->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Control<QWidget>(form, "Frame9")->layoutDirection(), Qt::RightToLeft);
        // Right to left is the result label's own; the title and the explanations read as laid out.
        QCOMPARE(Control<QWidget>(form, "Label14")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Control<QWidget>(form, "Label15")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Control<forms::Label>(form, "Label15")->text().size(), 209);
        auto* chickCodes = Control<forms::MemoBox>(form, "Text1");
        QVERIFY(chickCodes);
        QCOMPARE(chickCodes->text(), QString());
        for (const QString& name : kGeneFieldNames) {
            auto* box = Control<forms::TextBox>(form, name);
            QVERIFY2(box, qPrintable(name));
            QCOMPARE(box->text(), QString());
        }
        QVERIFY(forms::MissingControlNames().isEmpty());
    }

    void chickCodesHaveTheFocusAtOpening() {
        forms::Form* form = OpenTranslator();
        // QApplication::focusWidget() is null until one of the program's windows is active, so the
        // focus can be read only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(form, "Text1"));
    }

    void tabFollowsTheDesignedOrder() {
        forms::Form* form = OpenTranslator();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The order does not follow the control names: Command1 sits between Text9 and Text10, and
        // Text12 comes between the last two buttons.
        const QStringList order = {"Picture1", "Text2",    "Text9",    "Command1", "Text10", "Text3",
                                   "Text4",    "Text5",    "Text6",    "Text7",    "Text8",  "Text11",
                                   "Command2", "Command3", "Command4", "Command5", "Text12", "Command6"};
        Control<QWidget>(form, "Picture1")->setFocus();
        // Starts at 1 because each press moves from order[i - 1] to order[i]; 18 stops take 17
        // presses.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // The loop ended on Command6, so the focus goes back to the head of the list. One step
        // backwards from there shows that Text1 comes directly before Picture1.
        Control<QWidget>(form, "Picture1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    }

    void translateNamesTheChickInRuleOrder() {
        forms::Form* form = OpenTranslator();
        TypeOneOfEach(form);
        Click(form, "Command2");
        QCOMPARE(ResultText(form), OneOfEachName());
        // Emptied before each translation: a second press does not double the name.
        Click(form, "Command2");
        QCOMPARE(ResultText(form), OneOfEachName());
        for (const GeneEntry& entry : kOneOfEach)
            QCOMPARE(Control<forms::TextBox>(form, entry.box)->text(), entry.code);
    }

    void translateWithEmptyBoxesBlanksTheLabel() {
        forms::Form* form = OpenTranslator();
        // The label still holds its design text here, so the empty result comes from this click.
        Click(form, "Command2");
        QCOMPARE(ResultText(form), QString());
        Click(form, "Command2");
        QCOMPARE(ResultText(form), QString());
    }

    void translateReplacesAnEarlierName() {
        forms::Form* form = OpenTranslator();
        auto* dark = Control<forms::TextBox>(form, "Text2");
        auto* blue = Control<forms::TextBox>(form, "Text8");
        QTest::keyClicks(dark, "D");
        QTest::keyClicks(blue, "blbl");
        Click(form, "Command2");
        QCOMPARE(ResultText(form), QStringLiteral(" سينجل دارك فاكتور ") + QStringLiteral(" بلو  "));
        dark->clear();
        // The trailing space is not trimmed before matching: "D" names a part, "D " does not.
        QTest::keyClicks(dark, "D ");  // no rule's text: adds nothing
        Click(form, "Command2");
        QCOMPARE(ResultText(form), QStringLiteral(" بلو  "));
    }

    void nextChickRightAfterOpening() {
        forms::Form* form = OpenTranslator();
        Click(form, "Command1");
        QCOMPARE(ResultText(form), QString());
        for (const QString& name : kGeneFieldNames) QCOMPARE(Control<forms::TextBox>(form, name)->text(), QString());
    }

    void nextChickClearsNameAndBoxesButKeepsChickCodes() {
        forms::Form* form = OpenTranslator();
        auto* chickCodes = Control<forms::MemoBox>(form, "Text1");
        const QString codes = QStringLiteral("Dbl+Dbl   bl+bl+   ");
        QTest::keyClicks(chickCodes, codes);
        QCOMPARE(chickCodes->text(), codes);
        TypeOneOfEach(form);
        Click(form, "Command2");
        // Makes sure there is a name to clear; otherwise the check after Command1 would prove
        // little.
        QVERIFY(!ResultText(form).isEmpty());

        Click(form, "Command1");
        QCOMPARE(ResultText(form), QString());
        for (const QString& name : kGeneFieldNames) QCOMPARE(Control<forms::TextBox>(form, name)->text(), QString());
        QCOMPARE(chickCodes->text(), codes);

        // Translating again with Text1 still filled gives an empty name, so the gene boxes are
        // really empty and Text1 is not read.
        Click(form, "Command2");
        QCOMPARE(ResultText(form), QString());
    }

    void openingAgainKeepsBoxesAndName() {
        forms::Form* form = OpenTranslator();
        TypeOneOfEach(form);
        Click(form, "Command2");
        QCOMPARE(OpenTranslator(), form);
        QCOMPARE(ResultText(form), OneOfEachName());
        for (const GeneEntry& entry : kOneOfEach)
            QCOMPARE(Control<forms::TextBox>(form, entry.box)->text(), entry.code);
    }

    void closingAndOpeningAgainGivesAFreshWindow() {
        QPointer<forms::Form> form = OpenTranslator();
        TypeOneOfEach(form);
        Click(form, "Command2");
        form->close();
        WaitUntilDestroyed(form.data());
        // The registry must have let go of the old window, or the next opening could hand it back
        // with its contents.
        QVERIFY(!forms::Registry::instance().find(forms::FormId::Form8));

        forms::Form* fresh = OpenTranslator();
        QVERIFY(fresh);
        QCOMPARE(ResultText(fresh), kResultDesignText);
        for (const QString& name : kGeneFieldNames) QCOMPARE(Control<forms::TextBox>(fresh, name)->text(), QString());
        QCOMPARE(Control<forms::MemoBox>(fresh, "Text1")->text(), QString());
    }

    void dictionaryButtonOpensTheDictionaryOnce() {
        forms::Form* form = OpenTranslator();
        auto& registry = forms::Registry::instance();
        Click(form, "Command5");
        QPointer<forms::Form> dictionary = registry.find(forms::FormId::Form13);
        QVERIFY(dictionary);
        QVERIFY(dictionary->isVisible());
        auto* list = Control<forms::ComboBox>(dictionary, "Combo17");
        // The list opens with nothing selected, index -1, so six presses end at -1 + 6 = 5.
        for (int i = 0; i < 6; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->listIndex(), 5);
        const QString shown = Control<forms::Label>(dictionary, "Label1")->text();

        Click(form, "Command5");
        QCOMPARE(registry.find(forms::FormId::Form13), dictionary.data());
        // A second opening that filled the list again would change this count or lose the
        // selection.
        QCOMPARE(list->count(), 104);
        QCOMPARE(list->listIndex(), 5);
        QCOMPARE(Control<forms::Label>(dictionary, "Label1")->text(), shown);
        QVERIFY(form->isVisible());
    }

    void linkButtonsOpenTheirWindows_data() {
        QTest::addColumn<QString>("button");
        // The form id travels as an int, a type QFETCH handles without any metatype declaration,
        // and is cast back in the test.
        QTest::addColumn<int>("target");
        QTest::newRow("common names") << "Command3" << int(forms::FormId::Form9);
        QTest::newRow("code table") << "Command4" << int(forms::FormId::Form19);
        QTest::newRow("mutation codes") << "Command6" << int(forms::FormId::Form22);
    }

    void linkButtonsOpenTheirWindows() {
        QFETCH(QString, button);
        QFETCH(int, target);
        const auto id = static_cast<forms::FormId>(target);
        auto& registry = forms::Registry::instance();
        forms::Form* form = OpenTranslator();
        Click(form, button);
        // A window that is not built yet is simply not opened.
        if (registry.isDefined(id)) {
            forms::Form* opened = registry.find(id);
            QVERIFY(opened);
            QVERIFY(opened->isVisible());
            Click(form, button);
            QCOMPARE(registry.find(id), opened);
        } else {
            QVERIFY(!registry.find(id));
        }
        QVERIFY(form->isVisible());
        // Opening another window must not touch the result label.
        QCOMPARE(ResultText(form), kResultDesignText);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
QTEST_MAIN(Form8WindowTest)
#include "form8_window_test.moc"

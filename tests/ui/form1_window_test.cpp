// The calculator window: start-up, the parent lists, the grid panel, the compute step and its links.

#include <QSignalSpy>
#include <QtTest>

#include "catalogue/catalogue.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/registry.h"

using namespace forms;

namespace {

// The cock's four codes, which head the grid's columns. The order counts, because Boxes returns
// the texts in this order and the tests compare whole lists.
const char* const kCockBoxes[4] = {"Text14", "Text15", "Text16", "Text17"};
// The hen's four codes, which head the rows. The control numbers jump from 19 to 23, so they
// cannot be counted up.
const char* const kHenBoxes[4] = {"Text18", "Text19", "Text23", "Text24"};
// The sixteen cells row by row, four to a row: Text5 to Text8 belong to the hen's first code,
// Text9 to Text12 to the second, Text13 and Text20 to Text22 to the third, Text25 to Text28 to the
// fourth. Within a row the cock's codes run from left to right, so Text12 joins the cock's fourth
// code to the hen's second.
const char* const kCells[16] = {"Text5",  "Text6",  "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12",
                                "Text13", "Text20", "Text21", "Text22", "Text25", "Text26", "Text27", "Text28"};

// Looks the window up anew on each call, so no pointer is left over after a close. The result is
// null while the calculator is closed, and the helpers below need it open.
Form* Calculator() { return Registry::instance().find(FormId::Form1); }
QString Box(const char* name) { return Calculator()->control<TextBox>(name)->text(); }
QString Result() { return Calculator()->control<MemoBox>("Text1")->text(); }

// Takes an array of exactly four names, so handing over the sixteen cells by mistake would not
// compile.
QStringList Boxes(const char* const (&names)[4]) {
    QStringList texts;
    for (const char* name : names) texts << Box(name);
    return texts;
}

using driver::By;
using driver::Parent;

// A parent chosen in the calculator's list; by the list's own signal for the many choices of one test.
[[nodiscard]] bool Choose(Parent parent, int position, By by = By::Signal) {
    // Reports success as a value instead of checking it here, so that callers can wrap it in
    // QVERIFY and stop at the failing choice. Choices by mouse or keys are made after the window
    // has been opened, since init leaves it hidden.
    return driver::ChooseParent(Calculator(), parent, position, by);
}

// Goes from a position in the list to the picture name in the catalogue, and from there to the
// stock control of that name. The cock's side is looked up for hens too, as the tests expect one
// picture for both sexes.
QString StockPath(int position) {
    const std::string_view picture = core::LookupVariety(position, core::ParentSide::Cock)->picture;
    return Calculator()->control<Image>(QString::fromUtf8(picture))->picture()->assetPath();
}

}  // namespace

// Each slot starts with a calculator that is created but hidden. Slots that need real focus, keys
// or mouse clicks open it first; the others work on the hidden window through the lists' own
// signals.
class Form1WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        testing_support::ResetProgram();
        // Creates without showing, which lets the start-up slot check that the load step leaves
        // the window hidden.
        Registry::instance().create(FormId::Form1);
        // A failure in init keeps the slot from running, so the slots can use the window without
        // checking for null.
        QVERIFY(Calculator());
    }
    // Applies to all slots: a control name that was asked for and not found fails the slot even
    // when its own checks passed.
    void cleanup() { QCOMPARE(MissingControlNames(), QStringList()); }

    void startUpFillsBothListsInCatalogueOrder() {
        auto* male = Calculator()->control<ComboBox>("Combo17");
        auto* female = Calculator()->control<ComboBox>("Combo1");
        // Positions run from 0 to 103, the same numbers that Choose and the catalogue lookup take.
        QCOMPARE(male->count(), 104);
        QCOMPARE(female->count(), 104);
        QCOMPARE(male->itemText(0), QStringLiteral("جرين فيشر عادى"));
        QCOMPARE(male->itemText(103), QStringLiteral("سلاتى مووف"));
        // At this position the two lists word the same entry differently, so neither can be filled
        // from the other's texts.
        QCOMPARE(male->itemText(23), QStringLiteral("سلاتى فيشر(ستيل بلو)"));
        QCOMPARE(female->itemText(23), QStringLiteral("سلاتى فيشر"));
        // The leading space is part of the entry and must survive the filling.
        QCOMPARE(male->itemText(2), QStringLiteral(" جرين فيشر حامل للفايلوت"));
        QCOMPARE(female->itemText(2), QStringLiteral(" جرين فيشر حامل للفايلوت"));
        // No entry is chosen: the lists keep their design texts.
        QCOMPARE(male->listIndex(), -1);
        QCOMPARE(female->listIndex(), -1);
        QCOMPARE(male->currentText(), QStringLiteral("اختـــــــــــــــــــار من القـائـمـة نوع الذكر"));
        QCOMPARE(female->currentText(), QStringLiteral("اختـــــــــــــــــــار من القـائـمـة نوع الانـثى"));
        // The load step hides the calculator; the main window is what the user sees, once it exists.
        QVERIFY(Calculator()->isHidden());
        // The main window is checked only where it is registered, so the slot also holds in a
        // build of the calculator alone.
        if (Registry::instance().isDefined(FormId::Form2)) {
            QVERIFY(Registry::instance().find(FormId::Form2));
            QVERIFY(Registry::instance().find(FormId::Form2)->isVisible());
        }
    }

    void reopeningAfterCloseStartsAfresh() {
        Registry::instance().open(FormId::Form1);
        QVERIFY(Choose(Parent::Cock, 3, By::Keys));
        // Makes sure that the choice really replaced the design picture; otherwise finding that
        // picture after reopening would prove nothing.
        QVERIFY(Calculator()->control<Image>("Image12")->picture()->assetPath() != "Form1/Image12.svg");
        Calculator()->close();
        // Carries out the deletion that close() left in the event queue; until then the registry
        // could still return the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Calculator(), nullptr);

        Registry::instance().open(FormId::Form1);
        QVERIFY(Calculator()->isVisible());
        // The new window's lists are filled once from empty, so the count is 104 again.
        QCOMPARE(Calculator()->control<ComboBox>("Combo17")->count(), 104);
        QCOMPARE(Calculator()->control<ComboBox>("Combo1")->count(), 104);
        QCOMPARE(Calculator()->control<ComboBox>("Combo17")->listIndex(), -1);
        QCOMPARE(Calculator()->control<Image>("Image12")->picture()->assetPath(), QStringLiteral("Form1/Image12.svg"));
        QCOMPARE(Calculator()->control<Image>("Image13")->picture()->assetPath(), QStringLiteral("Form1/Image13.svg"));
        QCOMPARE(Box("Text14"), QString());
    }

    void typingIntoAListChoosesNothing() {
        Registry::instance().open(FormId::Form1);
        auto* male = Calculator()->control<ComboBox>("Combo17");
        // Removes the design text first, so that the edit line holds nothing but what is typed.
        male->lineEdit()->clear();
        driver::TypeText(male->lineEdit(), QStringLiteral("بلو فيشر عادى"));
        QCOMPARE(male->currentText(), QStringLiteral("بلو فيشر عادى"));
        // In an editable combo box Return would by default add the typed text as a new entry. The
        // checks that follow expect neither a choice nor a longer list.
        QTest::keyClick(male->lineEdit(), Qt::Key_Return);
        QCOMPARE(male->listIndex(), -1);
        QCOMPARE(Box("Text14"), QString());
        QCOMPARE(male->count(), 104);
    }

    void choosingParentsWritesTheirCodesAndPictures_data() {
        // True chooses from the cock's list, false from the hen's.
        QTest::addColumn<bool>("cock");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("cock 0") << true << 0 << QStringList{"bl+", "bl+", "", ""};
        // Together with the hen's row for the same position this shows that the sexes can place
        // their codes differently: the cock's stand in boxes 3 and 4, the hen's in 1 and 2.
        QTest::newRow("cock 41") << true << 41 << QStringList{"", "", "Ed bl", "Ed bl"};
        QTest::newRow("hen 41") << false << 41 << QStringList{"Ed bl", "Ed bl", "", ""};
        // Position 53 holds the same four codes for both sexes, but the first two change places:
        // Vbl leads for the cock and V+bl for the hen.
        QTest::newRow("cock 53") << true << 53 << QStringList{"Vbl", "V+bl", "apa bl", "apa bl"};
        QTest::newRow("hen 53") << false << 53 << QStringList{"V+bl", "Vbl", "apa bl", "apa bl"};
        QTest::newRow("hen 45") << false << 45 << QStringList{"Dbl+", "Dbl+", "Ed bl+", "Ed bl+"};
        // An empty string means that the box has to be empty, not that it goes unchecked.
        QTest::newRow("hen 62") << false << 62 << QStringList{"apa bl+", "a+ bl+", "", ""};
        QTest::newRow("cock 103") << true << 103 << QStringList{"Slt bl", "Slt bl", "D bl", "D bl"};
    }

    void choosingParentsWritesTheirCodesAndPictures() {
        QFETCH(bool, cock);
        QFETCH(int, position);
        QFETCH(QStringList, codes);
        Registry::instance().open(FormId::Form1);
        QVERIFY(Choose(cock ? Parent::Cock : Parent::Hen, position));
        QCOMPARE(Boxes(cock ? kCockBoxes : kHenBoxes), codes);
        // The display shares the stock picture of the row.
        const QString display = cock ? "Image12" : "Image13";
        // Compares with the stock control named by the catalogue, so the expected picture need not
        // be written into each row.
        QCOMPARE(Calculator()->control<Image>(display)->picture()->assetPath(), StockPath(position));
        // The other side is untouched.
        QCOMPARE(Boxes(cock ? kHenBoxes : kCockBoxes), QStringList({"", "", "", ""}));
    }

    void aChoiceByMouseOrKeysRunsTheSelection() {
        Registry::instance().open(FormId::Form1);
        // Opens the real list and clicks in it, while the next choice uses keys; both have to run
        // the same selection as the signal used elsewhere.
        QVERIFY(Choose(Parent::Hen, 3, By::Mouse));
        QCOMPARE(Boxes(kHenBoxes), QStringList({"bl", "bl", "", ""}));
        QVERIFY(Choose(Parent::Cock, 4, By::Keys));
        QCOMPARE(Boxes(kCockBoxes), QStringList({"Dbl", "D+bl", "", ""}));
    }

    void stockPicturesAreSharedNotCopied() {
        // Two different positions, 25 and 47, that share the stock picture of Image113.
        QVERIFY(Choose(Parent::Cock, 25));
        QVERIFY(Choose(Parent::Hen, 47));
        auto* cock = Calculator()->control<Image>("Image12");
        auto* hen = Calculator()->control<Image>("Image13");
        // Compares pointers, because a copy would have the same asset path and go unnoticed.
        QCOMPARE(cock->picture().get(), Calculator()->control<Image>("Image113")->picture().get());
        QCOMPARE(hen->picture().get(), cock->picture().get());
    }

    void voidVarietiesKeepThePreviousPicture() {
        QVERIFY(Choose(Parent::Cock, 38));
        // A void variety fills all four boxes with the same word, so for the compute step it
        // counts as a parent with four codes.
        QCOMPARE(Boxes(kCockBoxes), QStringList({"لاغى", "لاغى", "لاغى", "لاغى"}));
        QCOMPARE(Calculator()->control<Image>("Image12")->picture()->assetPath(), QStringLiteral("Form1/Image12.svg"));
        QVERIFY(Choose(Parent::Cock, 3));
        QVERIFY(Choose(Parent::Cock, 48));
        // The picture of position 3 stays. What is kept is the last picture shown, not the design
        // picture.
        QCOMPARE(Calculator()->control<Image>("Image12")->picture()->assetPath(), StockPath(3));
    }

    // Guards against cells left over from an earlier pair: the compute step leaves cells under an
    // empty header alone, so the choice itself has to empty them.
    void aChoiceEmptiesTheCellsAndTheResult() {
        testing_support::MessageRecorder messages;
        QVERIFY(Choose(Parent::Cock, 5));
        QVERIFY(Choose(Parent::Hen, 5));
        QVERIFY(driver::Compute(Calculator()));
        // Both parents have four codes, which fills all 16 cells and brings up the note once.
        QCOMPARE(messages.texts.size(), 1);  // a full grid
        for (const char* cell : kCells) QVERIFY(!Box(cell).isEmpty());
        // A hen with two codes: every cell and the result are emptied, so only rows 1 and 2 come back.
        QVERIFY(Choose(Parent::Hen, 1));
        for (const char* cell : kCells) QCOMPARE(Box(cell), QString());
        QCOMPARE(Result(), QString());
        // Emptying reaches the cells and the result but not the other parent's codes.
        QCOMPARE(Boxes(kCockBoxes), QStringList({"Dbl", "D+bl", "Vbl", "V+bl"}));
        QVERIFY(driver::Compute(Calculator()));
        // The count stays at 1: with a hen of two codes, 8 of the 16 cells remain empty and no
        // second note appears.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(Box("Text13"), QString());
        // The cock's first code Dbl followed by the hen's first code bl+.
        QCOMPARE(Box("Text5"), QStringLiteral("Dblbl+"));
        QCOMPARE(Box("Text12"), QStringLiteral("V+blbl"));
        // D+bl as a second half would need a hen's code that the new hen does not have, so finding
        // it would mean a remainder of the earlier grid.
        QVERIFY(!Result().contains("D+blD+bl"));
    }

    void computingFillsTheGridAndTheResultBox() {
        testing_support::MessageRecorder messages;
        // Before any choice: 48 spaces and no note.
        QVERIFY(driver::Compute(Calculator()));
        // Each of the 16 cells is followed by three spaces even when it is empty: 16 x 3 = 48.
        QCOMPARE(Result(), QString(48, QLatin1Char(' ')));
        QCOMPARE(messages.texts.size(), 0);

        QVERIFY(Choose(Parent::Cock, 0));
        QVERIFY(Choose(Parent::Hen, 1));
        QVERIFY(driver::Compute(Calculator()));
        QCOMPARE(Box("Text5"), QStringLiteral("bl+bl+"));
        // Text9 lies below Text5: the same cock's code, joined to the hen's second code.
        QCOMPARE(Box("Text9"), QStringLiteral("bl+bl"));
        QCOMPARE(Box("Text6"), QStringLiteral("bl+bl+"));
        QCOMPARE(Box("Text10"), QStringLiteral("bl+bl"));
        // The result reads the grid column by column. Column 1 gives Text5 and Text9, then two
        // empty cells as 6 spaces; column 2 gives Text6 and Text10. Its two empty cells and the
        // eight of columns 3 and 4 are 10 x 3 = 30 spaces.
        QCOMPARE(Result(),
                 QStringLiteral("bl+bl+   bl+bl   ") + QString(6, ' ') + "bl+bl+   bl+bl   " + QString(30, ' '));
        QCOMPARE(messages.texts.size(), 0);

        // Pastel on both sides: rules prefix and clear cells; the grid is not full.
        QVERIFY(Choose(Parent::Cock, 58));  // apa bl, apa bl, abl, a+bl
        QVERIFY(Choose(Parent::Hen, 52));   // Dbl, D+bl, apa bl, apa bl
        QVERIFY(driver::Compute(Calculator()));
        // Both headers of this cell hold a code, apa bl on either side, and still the cell ends up
        // empty. Filled headers alone therefore do not make a full grid.
        QCOMPARE(Box("Text13"), QString());
        // The plain pair would be abl from the cock's third box and Dbl from the hen's first; the
        // rules put apaapa in front of it.
        QCOMPARE(Box("Text7"), QStringLiteral("apaapaablDbl"));
        QCOMPARE(messages.texts.size(), 0);
    }

    void theNoteShowsExactlyWhenTheGridIsFull() {
        testing_support::MessageRecorder messages;
        // Two void varieties with four filled boxes each. The note depends on the cells being
        // filled, not on the codes having a meaning.
        QVERIFY(Choose(Parent::Cock, 38));
        QVERIFY(Choose(Parent::Hen, 48));
        QVERIFY(driver::Compute(Calculator()));
        // The last cell, where the fourth codes of both parents are joined with nothing between
        // them.
        QCOMPARE(Box("Text28"), QStringLiteral("لاغىلاغى"));
        QCOMPARE(messages.titles, QStringList({"ريشلان"}));
        QCOMPARE(messages.texts,
                 QStringList({"هنا يظهر 16 سطر رمزى وهذا ليس معناه ان الزوج جاب 16 فرخ ولكن فقط البرنامج يؤكد الفروخ "
                              "الناتجه"}));
        QCOMPARE(messages.texts.first().size(), 93);
        // Text1 already holds the result when the note shows.
        QVERIFY(Result().startsWith(QStringLiteral("لاغىلاغى   ")));
    }

    // The step reads the text boxes and not the chosen varieties, so typed text takes part like a
    // code from the catalogue.
    void theComputeStepUsesWhatTheBoxesHold() {
        testing_support::MessageRecorder messages;
        Registry::instance().open(FormId::Form1);
        // No cock is chosen, so the column headers are empty until x is typed into the first one.
        QVERIFY(Choose(Parent::Hen, 0));
        auto* c1 = Calculator()->control<TextBox>("Text14");
        c1->setFocus();
        QTest::keyClicks(c1, QStringLiteral("x"));
        auto* cell = Calculator()->control<TextBox>("Text8");
        QTest::keyClicks(cell, QStringLiteral("typed"));
        QVERIFY(driver::Compute(Calculator()));
        // The typed x joined to the hen's first code, bl+.
        QCOMPARE(Box("Text5"), QStringLiteral("xbl+"));
        QCOMPARE(Box("Text8"), QStringLiteral("typed"));  // its column header is empty: kept
        // The result is put together from the cells as they stand, so text typed under an empty
        // header is taken along, with its three spaces.
        QVERIFY(Result().contains(QStringLiteral("typed   ")));
    }

    void theHensBoxesTakeNeitherFocusNorTyping() {
        Registry::instance().open(FormId::Form1);
        QVERIFY(Choose(Parent::Hen, 3));
        for (const char* name : kHenBoxes) {
            auto* box = Calculator()->control<TextBox>(name);
            // Being disabled is what keeps focus and typing out. The cock's boxes stay enabled,
            // and theComputeStepUsesWhatTheBoxesHold types into one of them.
            QVERIFY(!box->isEnabled());
            box->setFocus();
            QVERIFY(!box->hasFocus());
        }
        auto* box = Calculator()->control<TextBox>("Text18");
        // The keys are sent straight to the box, without needing focus, so this checks the refusal
        // to type apart from the refusal of focus.
        QTest::keyClicks(box, QStringLiteral("zz"));
        QCOMPARE(box->text(), QStringLiteral("bl"));
        for (const char* name : kCockBoxes) QVERIFY(Calculator()->control<TextBox>(name)->isEnabled());
    }

    // The panel takes its two pictures at the moment the link is clicked: Image65 from the cock's
    // display and Image66 from the hen's. Later choices reach it at the next click.
    void theGridPanelShowsThePicturesOfTheMoment() {
        Registry::instance().open(FormId::Form1);
        auto* panel = Calculator()->control<Container>("Picture1");
        QVERIFY(panel->isHidden());
        // Before any choice: the design pictures.
        QTest::mouseClick(Calculator()->control<Label>("Label22"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(Calculator()->control<Image>("Image65")->picture()->assetPath(), QStringLiteral("Form1/Image12.svg"));
        QCOMPARE(Calculator()->control<Image>("Image66")->picture()->assetPath(), QStringLiteral("Form1/Image13.svg"));
        // A choice while shown changes the headers at once, not the panel's pictures.
        QVERIFY(Choose(Parent::Cock, 3));
        QCOMPARE(Box("Text14"), QStringLiteral("bl"));
        QCOMPARE(Calculator()->control<Image>("Image65")->picture()->assetPath(), QStringLiteral("Form1/Image12.svg"));
        QTest::mouseClick(Calculator()->control<Label>("Label22"), Qt::LeftButton);
        // After the second click both controls share one picture; the comparison is by pointer, so
        // a copy would fail.
        QCOMPARE(Calculator()->control<Image>("Image65")->picture().get(),
                 Calculator()->control<Image>("Image12")->picture().get());
        // The panel lies over the compute picture.
        const QPoint computeCentre = Calculator()->control<Image>("Image2")->geometry().center();
        // childAt returns the frontmost child at that point, so while the panel is open a click
        // there cannot reach the compute picture.
        QCOMPARE(Calculator()->client()->childAt(computeCentre)->objectName() == "Image2", false);
        QTest::mouseClick(Calculator()->control<Label>("Label15"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        // Closing the panel hides it and leaves the codes in place.
        QCOMPARE(Box("Text14"), QStringLiteral("bl"));
        // With the panel hidden, the same point leads to the compute picture again.
        QCOMPARE(Calculator()->client()->childAt(computeCentre), Calculator()->control<Image>("Image2"));
    }

    void theTranslateLinkHandsOverTheResultBox() {
        // A build without the translator fails here, whereas theLinksOpenTheirWindows accepts
        // links whose target is not defined.
        QVERIFY2(Registry::instance().isDefined(FormId::Form8), "the translator is not built");
        testing_support::MessageRecorder messages;
        Registry::instance().open(FormId::Form1);
        QTest::mouseClick(Calculator()->control<Label>("Label14"), Qt::LeftButton);
        Form* translator = Registry::instance().find(FormId::Form8);
        QVERIFY(translator);
        QCOMPARE(translator->control<MemoBox>("Text1")->text(),
                 QStringLiteral("هنا يظهر ناتج التزاوج بالنسبة المئويه\r\n"));

        QVERIFY(Choose(Parent::Cock, 0));
        QVERIFY(Choose(Parent::Hen, 1));
        QVERIFY(driver::Compute(Calculator()));
        // A mark in a field that the hand-over must not touch, left there to be found again after
        // the second click.
        translator->control<TextBox>("Text2")->setText("D");
        QTest::mouseClick(Calculator()->control<Label>("Label14"), Qt::LeftButton);
        // The second click uses the translator that is already open, and with it the text in its
        // other box.
        QCOMPARE(Registry::instance().find(FormId::Form8), translator);
        QCOMPARE(translator->control<MemoBox>("Text1")->text(), Result());
        QCOMPARE(translator->control<TextBox>("Text2")->text(), QStringLiteral("D"));
    }

    void theLinksOpenTheirWindows() {
        Registry::instance().open(FormId::Form1);
        const std::pair<const char*, FormId> links[] = {
            {"Label23", FormId::Form13}, {"Label20", FormId::Form3}, {"Label21", FormId::Form5}};
        for (const auto& [label, target] : links) {
            QTest::mouseClick(Calculator()->control<Label>(label), Qt::LeftButton);
            // Where the target window is not registered, the click has to pass without opening
            // anything.
            if (Registry::instance().isDefined(target)) {
                QVERIFY2(Registry::instance().find(target), label);
                QVERIFY(Registry::instance().find(target)->isVisible());
            } else {
                QCOMPARE(Registry::instance().find(target), nullptr);
            }
        }
    }
};

// Provides main() with the application object; the moc include after it supplies the meta-object
// code for the class declared in this source file.
QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"

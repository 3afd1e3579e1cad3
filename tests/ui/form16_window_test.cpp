// The help window and its worked example, driven through their real widgets.

#include <QPointer>
#include <QTest>

#include "screens/form16_texts.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layout.h"

namespace {

using forms::FormId;

// The closing space belongs to the label text: the page number is appended straight after it, with
// no separator added.
const QString kPageLabel = QStringLiteral("الصفحه رقم ");
// Seen on opening only; the first change of the bar replaces it by the numbered label, and moving
// back to 0 does not restore it.
const QString kStartLabel = QStringLiteral("عدد صفحات المساعده 18 صفحه");

// Page by page: the hidden control whose picture it shows, and its text.
struct ExpectedPage {
    // A control name on the form, looked up at run time, so a picture can be compared by identity
    // with the one on display.
    const char* picture;
    // UTF-8 bytes, which the checks convert with fromUtf8 before comparing.
    const char* text;
};
// Indexed by page number minus one. Up to page 9 the control number is the page plus one (page 1
// uses Image2, page 9 Image10); page 10 uses Image10 again, and from there the two numbers agree.
const ExpectedPage kPages[18] = {
    {"Image2", help_texts::kHelpPage1Text},   {"Image3", help_texts::kHelpPage2Text},
    {"Image4", help_texts::kHelpPage3Text},   {"Image5", help_texts::kHelpPage4Text},
    {"Image6", help_texts::kHelpPage5Text},   {"Image7", help_texts::kHelpPage6Text},
    {"Image8", help_texts::kHelpPage7Text},   {"Image9", help_texts::kHelpPage8Text},
    {"Image10", help_texts::kHelpPage9Text},  {"Image10", help_texts::kHelpPage10Text},
    {"Image11", help_texts::kHelpPage11Text}, {"Image12", help_texts::kHelpPage12Text},
    {"Image13", help_texts::kHelpPage13Text}, {"Image14", help_texts::kHelpPage14Text},
    {"Image15", help_texts::kHelpPage15Text}, {"Image16", help_texts::kHelpPage16Text},
    {"Image17", help_texts::kHelpPage17Text}, {"Image18", help_texts::kHelpPage18Text},
};

// The introduction the window opens with: Label2's design text.
const char* Introduction() {
    // Reads the design text from the layout table instead of repeating it here, so the window is
    // checked against its own design. The name is wrapped in a QByteArray to compare characters
    // and not addresses.
    for (const forms::ControlDesc& row : forms::FindLayout(FormId::Form16)->controls)
        if (QByteArray(row.name) == "Label2") return row.text;
    // Reached when no row is called Label2; the empty text then fails the opening-words check in
    // longTextsKeepTheirOpeningWordsAndLengths.
    return "";
}

forms::Form* OpenHelp() { return forms::Registry::instance().open(FormId::Form16); }
forms::HScrollBar* Bar(forms::Form* form) { return form->control<forms::HScrollBar>("HScroll1"); }
QString PageLabel(forms::Form* form) { return form->control<forms::Label>("Label3")->text(); }
QString PageText(forms::Form* form) { return form->control<forms::Label>("Label2")->text(); }
// A plain pointer for identity checks; it owns nothing and stays valid only while some control
// still holds the picture.
const forms::Picture* Shown(forms::Form* form) { return form->control<forms::Image>("Image1")->picture().get(); }
const forms::Picture* PictureOf(forms::Form* form, const char* name) {
    return form->control<forms::Image>(QString::fromUtf8(name))->picture().get();
}

// What the window shows is that page: its picture, shared with its hidden control, and its text.
void VerifyPageShown(forms::Form* form, int page) {
    // Pages count from 1 to 18. Bar value 0 has no entry, so callers pass the page whose contents
    // are expected to remain on display.
    const ExpectedPage& expected = kPages[page - 1];
    // Rules out a match between two missing pictures in the next comparison. As in any Qt Test
    // helper, a failure here leaves this function but not the calling slot.
    QVERIFY(PictureOf(form, expected.picture));
    QCOMPARE(Shown(form), PictureOf(form, expected.picture));
    QCOMPARE(PageText(form), QString::fromUtf8(expected.text));
}

// Sends the key to the scroll bar itself, so the page changes through the bar's own key handling
// and not through setValue.
void Press(forms::Form* form, Qt::Key key) {
    forms::HScrollBar* bar = Bar(form);
    bar->setFocus();
    QTest::keyClick(bar, key);
}

}  // namespace

// The same page change is driven in several ways: by keys, by setting the value, by step actions
// and by dragging. The rule they share is that values 1 to 18 load a page, while value 0 changes
// the label alone.
class Form16WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void opensWithTheCoverAndTheIntroduction() {
        forms::Form* form = OpenHelp();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral(" ريشلان 2010 نسخه تجربيه .......نافذة المساعده لفهم البرنامج"));
        QCOMPARE(PageLabel(form), kStartLabel);
        QCOMPARE(PageText(form), QString::fromUtf8(Introduction()));
        QVERIFY(Shown(form));
        // The cover has an asset of its own, which makes it recognisable again when the window is
        // reopened.
        QCOMPARE(Shown(form)->assetPath(), QStringLiteral("Form16/Image1.jpg"));
        forms::HScrollBar* bar = Bar(form);
        QCOMPARE(bar->minimum(), 0);
        // Nineteen values for eighteen pages: 0 is the opening state and not a page.
        QCOMPARE(bar->maximum(), 18);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->singleStep(), 1);
        // With a page step equal to the single step, a click on the track cannot skip a page.
        QCOMPARE(bar->pageStep(), 1);
        // The cover is shown by no page.
        for (const ExpectedPage& page : kPages) QVERIFY(Shown(form) != PictureOf(form, page.picture));
        QVERIFY(forms::MissingControlNames().isEmpty());
    }

    void keysPageForwardAndBackThroughEveryPage() {
        forms::Form* form = OpenHelp();
        // The bar starts at 0, so after each press its value equals the loop variable.
        for (int page = 1; page <= 18; ++page) {
            Press(form, Qt::Key_Right);
            QCOMPARE(Bar(form)->value(), page);
            QCOMPARE(PageLabel(form), kPageLabel + QString::number(page));
            VerifyPageShown(form, page);
        }
        // The last page's number is written in two ASCII digits after the label's own space.
        QCOMPARE(PageLabel(form).toUtf8(), QByteArray("الصفحه رقم 18"));
        // Checks the asset by name as well, since the comparison with Image18 would also pass if
        // both controls held the same wrong picture.
        QCOMPARE(Shown(form)->assetPath(), QStringLiteral("Form16/Image18.png"));
        Press(form, Qt::Key_Right);  // already at the end: nothing changes
        QCOMPARE(Bar(form)->value(), 18);
        VerifyPageShown(form, 18);

        // The first press moves from 18 to 17. The loop stops at 1 because value 0 follows another
        // rule and is checked on its own.
        for (int page = 17; page >= 1; --page) {
            Press(form, Qt::Key_Left);
            QCOMPARE(PageLabel(form), kPageLabel + QString::number(page));
            VerifyPageShown(form, page);
        }
        // Value 0 names the first page and keeps the page that was shown; the cover never comes back.
        Press(form, Qt::Key_Left);
        QCOMPARE(Bar(form)->value(), 0);
        QCOMPARE(PageLabel(form), QStringLiteral("الصفحه رقم 1"));
        // Here label and contents agree, since page 1 was the last one loaded. The drag from page
        // 12 to 0 shows the two coming apart.
        VerifyPageShown(form, 1);
        // Down and Up step as Right and Left do.
        Press(form, Qt::Key_Down);
        QCOMPARE(Bar(form)->value(), 1);
        Press(form, Qt::Key_Up);
        QCOMPARE(Bar(form)->value(), 0);
    }

    void pagesNineAndTenShareOnePictureWithTheirOwnTexts() {
        forms::Form* form = OpenHelp();
        Bar(form)->setValue(9);
        // The pointer stays usable after the page changes, because the hidden control Image10
        // keeps holding the picture.
        const forms::Picture* nine = Shown(form);
        const QString nineText = PageText(form);
        Bar(form)->setValue(10);
        QCOMPARE(Shown(form), nine);
        QCOMPARE(Shown(form), PictureOf(form, "Image10"));
        // With the picture unchanged, the text is what tells the reader that the page has turned.
        QVERIFY(PageText(form) != nineText);
        QCOMPARE(PageText(form), QString::fromUtf8(help_texts::kHelpPage10Text));
    }

    void aTrackClickIsOneStepEitherWay() {
        forms::Form* form = OpenHelp();
        forms::HScrollBar* bar = Bar(form);
        // This action is what a click on the track beside the thumb triggers, so no pixel position
        // has to be worked out.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar->value(), 1);
        VerifyPageShown(form, 1);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // From 1, a page step and a single step add one each, which gives 3.
        QCOMPARE(bar->value(), 3);
        VerifyPageShown(form, 3);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(PageLabel(form), kPageLabel + "2");
        VerifyPageShown(form, 2);
    }

    void aDragChangesThePageOnlyWhenItIsLetGo() {
        forms::Form* form = OpenHelp();
        forms::HScrollBar* bar = Bar(form);
        // Starts well away from both ends, so that a value or page taken over too early would be
        // noticed.
        bar->setValue(12);
        VerifyPageShown(form, 12);
        // The thumb dragged to the left end: nothing changes while the mouse button is down.
        bar->setSliderDown(true);
        // Moves the thumb while it counts as held down; the bar must not adopt the position as its
        // value yet.
        bar->setSliderPosition(0);
        QCOMPARE(PageLabel(form), kPageLabel + "12");
        // Letting go is what turns the thumb's position into the value and runs the change.
        bar->setSliderDown(false);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(PageLabel(form), QStringLiteral("الصفحه رقم 1"));
        // Value 0 rewrites the label to page 1 but loads neither picture nor text, so the contents
        // of page 12 stay.
        VerifyPageShown(form, 12);
        // And dragged to the right end, to the studio page.
        bar->setSliderDown(true);
        bar->setSliderPosition(18);
        // The thumb already stands at 18 while the contents are still those of page 12.
        VerifyPageShown(form, 12);
        bar->setSliderDown(false);
        QCOMPARE(PageLabel(form), kPageLabel + "18");
        VerifyPageShown(form, 18);
    }

    void theExampleButtonOpensOneWorkedExample() {
        forms::Form* form = OpenHelp();
        auto* button = form->control<forms::CommandButton>("Command1");
        QCOMPARE(button->text(), QStringLiteral("مثال اخر لتحديد فروخ تزاوج ما"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Guarded, because the slot asks at the end whether the example outlived the help window.
        QPointer<forms::Form> example = forms::Registry::instance().find(FormId::Form24);
        QVERIFY(example);
        QVERIFY(example->isVisible());
        QCOMPARE(example->windowTitle(),
                 QStringLiteral(" ريشلان...... مثـــال لتحديد انواع فروخ ناتجه من تزاوج ما فى طيور الفيشر"));
        QCOMPARE(example->control<forms::Image>("Image19")->picture()->assetPath(),
                 QStringLiteral("Form24/Image19.png"));
        QCOMPARE(example->control<forms::Image>("Image1")->picture()->assetPath(), QStringLiteral("Form24/Image1.png"));
        QVERIFY(example->control<forms::Label>("Label3")->text().contains(QStringLiteral("اعطانى 8 فروخ")));

        QTest::mouseClick(button, Qt::LeftButton);
        // A second click finds the open example again and creates no other one.
        QCOMPARE(forms::Registry::instance().find(FormId::Form24), example.data());
        // The two images are Image19 and Image1; a higher number would mean that the controls had
        // been built twice.
        QCOMPARE(example->findChildren<forms::Image*>().size(), 2);

        // The example is a window of its own: closing the help leaves it open.
        form->close();
        // close() leaves the deletion waiting in the event queue, and a test slot does not return
        // to the event loop by itself, so the queued deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::Registry::instance().find(FormId::Form16));
        // Had the example been a child of the help window, it would have been destroyed with it
        // and this pointer would be null.
        QVERIFY(example);
        QVERIFY(example->isVisible());
    }

    void reopeningAfterCloseStartsAfresh() {
        forms::Form* form = OpenHelp();
        // Moves off the opening state first; otherwise a window that kept its state would look the
        // same as a new one.
        Bar(form)->setValue(7);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old pointer refers to a destroyed window and has to be replaced before it is used
        // again.
        form = OpenHelp();
        QCOMPARE(Bar(form)->value(), 0);
        // The start label and the introduction are both back, which paging to 0 alone could not
        // bring about.
        QCOMPARE(PageLabel(form), kStartLabel);
        QCOMPARE(PageText(form), QString::fromUtf8(Introduction()));
        QCOMPARE(Shown(form)->assetPath(), QStringLiteral("Form16/Image1.jpg"));
    }

    // Guards the long texts against being cut, mixed up or damaged in encoding, without repeating
    // them in full. Pages 1, 2, 4, 5 and 17 have no row here.
    void longTextsKeepTheirOpeningWordsAndLengths() {
        struct LongText {
            const char* text;
            const char* opening;
            // Counted in Unicode code points, not in bytes: an Arabic letter takes two bytes in
            // UTF-8 but counts as one.
            int length;
        };
        // Some openings begin with a space. It belongs to the text, and the comparison does not
        // trim it.
        const LongText texts[] = {
            {Introduction(), "اخوانى الاعزاء هواة تربية طيور الحب", 1126},
            {help_texts::kHelpPage3Text, "هذا الاختيار هام جدا كثير من", 654},
            {help_texts::kHelpPage6Text, " اخوانى نظرا لاهمية التسميه العلمية صممت", 231},
            {help_texts::kHelpPage7Text, " اخوانى مستخدمى ريشلان وضعت ذلك الاختيار", 205},
            {help_texts::kHelpPage8Text, "تم استغلال ذلك الاختيار فى توضيح", 705},
            {help_texts::kHelpPage9Text, "وناتى هنا الى اهم اجزاء البرنامج", 863},
            {help_texts::kHelpPage10Text, " المثال الاول >> انا عندى زوج", 496},
            {help_texts::kHelpPage11Text, " بعد الضغط على مفتاح الترجمه فى", 1003},
            {help_texts::kHelpPage12Text, " هذا مثال اخر كلنا يحب الاوليف", 597},
            {help_texts::kHelpPage13Text, "كما وضحنا من قبل بمجرد الضغط", 504},
            {help_texts::kHelpPage14Text, "هذا مثال اخر للتوضيح تامل الرمز", 800},
            {help_texts::kHelpPage15Text, "هنا المثال الاخير لعملية الترجمه هنا", 623},
            {help_texts::kHelpPage16Text, "بعد شرح اهم الاجزاء فى ريشلان", 252},
            {help_texts::kHelpPage18Text, "اخوانى نظرا لما فى البرنامج من", 458},
        };
        for (const LongText& entry : texts) {
            const QString text = QString::fromUtf8(entry.text);
            QVERIFY2(text.startsWith(QString::fromUtf8(entry.opening)), entry.opening);
            // Conversion to UCS-4 gives one element for each code point, the unit in which the
            // expected lengths are written.
            const qsizetype length = text.toUcs4().size();
            // Allows 3 percent either way, kept in whole numbers by multiplying instead of
            // dividing. For 1126 the limit is 3378, so a difference of 33 passes and 34 fails; for
            // 205 the limit is 615, so 6 passes and 7 fails.
            QVERIFY2(qAbs(length - entry.length) * 100 <= 3 * entry.length, entry.opening);
        }
    }
};

// Creates the application object and runs the slots; the moc include that follows is needed
// because the class lives in a source file.
QTEST_MAIN(Form16WindowTest)
#include "form16_window_test.moc"

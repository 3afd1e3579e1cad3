// The important combinations pager, driven through its scroll bar as a user would.

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

using namespace forms;

namespace {

const QString kHeading = QStringLiteral("تركيبات هامه");

struct PageSeen {
    const char* picture;
    const char* title;
};
// By the scroll bar's value, 1 to 4.
const PageSeen kPages[] = {
    {"Image1", "انتاج الاوليف من الموف واللاتينى فيشر"},
    {"Image4", "طريقة انتاج الفايلوت من الكوبلت فايلوت"},
    {"Image2", "انتاج الفايلوت بطريقه اقل ثمنا"},
    {"Image3", "الباستل بلو والالبينو واللاتيينو فيشر"},
};

Form* OpenPager() {
    Form* form = Registry::instance().open(FormId::Form10);
    if (form && !QTest::qWaitForWindowExposed(form)) qWarning("the pager is not shown");
    return form;
}
HScrollBar* Bar(Form* form) { return form->control<HScrollBar>("HScroll1"); }
Image* PageDisplay(Form* form) { return form->control<Image>("Image10"); }
QString Title(Form* form) { return form->control<Label>("Label1")->text(); }
PictureRef PictureOfControl(Form* form, const char* name) { return form->control<Image>(name)->picture(); }

bool ShowsPage(Form* form, int value) {
    const PageSeen& page = kPages[value - 1];
    return PageDisplay(form)->picture() == PictureOfControl(form, page.picture) &&
           Title(form) == QString::fromUtf8(page.title);
}

QRect PartOf(HScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.direction = bar->layoutDirection();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void ClickArrow(HScrollBar* bar, QStyle::SubControl arrow) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, arrow).center());
}
void Right(HScrollBar* bar) { ClickArrow(bar, QStyle::SC_ScrollBarAddLine); }
void Left(HScrollBar* bar) { ClickArrow(bar, QStyle::SC_ScrollBarSubLine); }

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class Form10WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void opensOnTheTitleCardWithTheWaitingPicturesOutOfSight() {
        Form* form = OpenPager();
        QVERIFY(form);
        QCOMPARE(
            form->windowTitle(),
            QStringLiteral(" ريشلان لدراسة وراثة طيور الفيشر بشكل صحيح لذلك استخدمت الاشكال الرمزيه لطيور الفيشر"));
        QCOMPARE(Bar(form)->value(), 0);
        QCOMPARE(Bar(form)->minimum(), 0);
        QCOMPARE(Bar(form)->maximum(), 4);
        QCOMPARE(Bar(form)->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Title(form), kHeading);
        QVERIFY(PageDisplay(form)->picture());
        QCOMPARE(PageDisplay(form)->picture()->assetPath(), QStringLiteral("Form10/Image10.png"));
        // The four page pictures, the two metafiles and the spare caption stand beyond the right edge.
        for (const char* name : {"Image4", "Image3", "Image9", "Image8", "Label2", "Image2", "Image1"}) {
            QWidget* control = form->control<QWidget>(name);
            QVERIFY2(control, name);
            QVERIFY2(control->x() >= form->width(), name);
        }
        for (const PageSeen& page : kPages) QVERIFY(PictureOfControl(form, page.picture));
        QVERIFY(MissingControlNames().isEmpty());
    }

    void theArrowsPageForwardAndBackAndValueZeroKeepsTheLastPage() {
        testing_support::MessageRecorder messages;
        Form* form = OpenPager();
        HScrollBar* bar = Bar(form);
        // The left arrow at 0 changes nothing.
        Left(bar);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(Title(form), kHeading);
        QCOMPARE(PageDisplay(form)->picture()->assetPath(), QStringLiteral("Form10/Image10.png"));

        for (int value = 1; value <= 4; ++value) {
            Right(bar);
            QCOMPARE(bar->value(), value);
            QVERIFY2(ShowsPage(form, value), qPrintable(QString::number(value)));
        }
        // The right arrow at 4 changes nothing.
        Right(bar);
        QCOMPARE(bar->value(), 4);
        QVERIFY(ShowsPage(form, 4));

        for (int value = 3; value >= 1; --value) {
            Left(bar);
            QCOMPARE(bar->value(), value);
            QVERIFY(ShowsPage(form, value));
        }
        // Back at 0 the first page stays; the title card does not come back.
        Left(bar);
        QCOMPARE(bar->value(), 0);
        QVERIFY(ShowsPage(form, 1));
        QVERIFY(messages.texts.isEmpty());
    }

    void trackClicksPageOneStepAtATime() {
        Form* form = OpenPager();
        HScrollBar* bar = Bar(form);
        // A click in the track right of the thumb goes one page on, left of it one page back.
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(bar->value(), 1);
        QVERIFY(ShowsPage(form, 1));
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(bar->value(), 3);
        QVERIFY(ShowsPage(form, 3));
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubPage).center());
        QCOMPARE(bar->value(), 2);
        QVERIFY(ShowsPage(form, 2));
    }

    void aDragShowsOnlyThePageWhereTheThumbIsLetGo() {
        Form* form = OpenPager();
        HScrollBar* bar = Bar(form);
        Right(bar);
        QVERIFY(ShowsPage(form, 1));
        QSignalSpy changes(bar, &HScrollBar::changed);

        const QPoint from = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
        const QPoint to(PartOf(bar, QStyle::SC_ScrollBarAddLine).left() - 2, from.y());
        SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 8; ++step) {
            SendMouse(bar, QEvent::MouseMove, from + (to - from) * step / 8, Qt::LeftButton);
            // No page between: the display and the title stay on page 1 while the thumb moves.
            QVERIFY2(ShowsPage(form, 1), qPrintable(QString::number(step)));
        }
        QVERIFY(bar->sliderPosition() == 4);
        QCOMPARE(changes.count(), 0);
        SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCOMPARE(bar->value(), 4);
        QCOMPARE(changes.count(), 1);
        QVERIFY(ShowsPage(form, 4));
    }

    void aDragToZeroKeepsThePageItLeft() {
        Form* form = OpenPager();
        HScrollBar* bar = Bar(form);
        Right(bar);
        Right(bar);
        Right(bar);
        QVERIFY(ShowsPage(form, 3));
        const QPoint from = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
        const QPoint to(PartOf(bar, QStyle::SC_ScrollBarSubLine).right() + 2, from.y());
        SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCOMPARE(bar->value(), 0);
        QVERIFY(ShowsPage(form, 3));
    }

    void openingAgainKeepsThePageAndClosingStartsAfresh() {
        QPointer<Form> form = OpenPager();
        Right(Bar(form));
        Right(Bar(form));
        QCOMPARE(OpenPager(), form.data());
        QVERIFY(ShowsPage(form, 2));
        form->close();
        QTRY_VERIFY(form.isNull());
        Form* fresh = OpenPager();
        QCOMPARE(Bar(fresh)->value(), 0);
        QCOMPARE(Title(fresh), kHeading);
        QCOMPARE(PageDisplay(fresh)->picture()->assetPath(), QStringLiteral("Form10/Image10.png"));
    }
};

QTEST_MAIN(Form10WindowTest)
#include "form10_window_test.moc"

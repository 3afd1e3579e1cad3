// The chick strip window, driven through its real widgets: the arrows, the mouse moves over them, the
// automatic scroll and its stop, and the strip's offset over very many steps.

#include <QPointer>
#include <QTest>
#include <cstdint>

#include "screens/form12_strip.h"
#include "test_support.h"
#include "windows/chick_cards.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

using forms::FormId;
using forms::Registry;

constexpr std::int64_t kStart = 1560;  // twips
constexpr int kGapLeftPixel = 105;     // the left panel's right edge
constexpr int kGapRightPixel = 848;    // the right panel's left edge
constexpr int kStripPixels = 3704;
constexpr int kMillion = 1'000'000;

struct Strip {
    forms::Form* form = nullptr;
    QWidget* strip = nullptr;       // Picture1
    forms::Image* right = nullptr;  // Image31
    forms::Image* left = nullptr;   // Image32
    forms::Image* play = nullptr;   // Image33
    forms::Image* stop = nullptr;   // Image34
    forms::Timer* timer = nullptr;  // Timer1

    std::int64_t offset() const { return ChickStripOffset(*form).value_or(-1); }
    // A point of the window's inner area, from twips.
    static QPoint At(int left, int top) { return {left / forms::kTwipsPerPixel, top / forms::kTwipsPerPixel}; }
    void clickAt(int left, int top) const { driver::ClickAt(form->client(), At(left, top)); }
    QWidget* card(int k) const { return form->control<QWidget>(QStringLiteral("Image%1").arg(k)); }
    // A card's left and right edges in pixels of the inner area.
    int cardLeft(int k) const { return strip->x() + card(k)->x(); }
    int cardRight(int k) const { return cardLeft(k) + card(k)->width(); }
};

Strip OpenStrip() {
    Strip s;
    s.form = Registry::instance().open(FormId::Form12);
    if (!s.form) return s;
    s.strip = s.form->control<QWidget>("Picture1");
    s.right = s.form->control<forms::Image>("Image31");
    s.left = s.form->control<forms::Image>("Image32");
    s.play = s.form->control<forms::Image>("Image33");
    s.stop = s.form->control<forms::Image>("Image34");
    s.timer = s.form->control<forms::Timer>("Timer1");
    return s;
}

// The play picture alone, and a point that both pictures cover, where the stop picture lies in front.
constexpr int kPlayLeft = 7320, kPlayTop = 4560;
constexpr int kStopLeft = 7380, kStopTop = 4860;

void Fire(forms::Timer* timer, int ticks) {
    for (int i = 0; i < ticks; ++i) timer->fireForTest();
}
void Emit(forms::Image* image, int times, bool click) {
    for (int i = 0; i < times; ++i) {
        if (click)
            Q_EMIT image->clicked();
        else
            Q_EMIT image->mouseMoved();
    }
}

int NearestPixel(std::int64_t twips) {
    return static_cast<int>((twips >= 0 ? (2 * twips + 15) / 30 : -((-(2 * twips + 15) + 29) / 30)));
}

void VerifyAtStart(const Strip& s) {
    QCOMPARE(s.offset(), kStart);
    QCOMPARE(s.strip->pos(), QPoint(104, 72));
    QCOMPARE(s.timer->interval(), 0);
    QVERIFY(!s.timer->isRunning());
    QVERIFY(!s.stop->isVisible());
}

}  // namespace

class Form12WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void opensAtItsStartWithEveryCard() {
        const Strip s = OpenStrip();
        QVERIFY(s.form && s.strip && s.right && s.left && s.play && s.stop && s.timer);
        QVERIFY(QTest::qWaitForWindowExposed(s.form));
        QCOMPARE(s.form->windowTitle(),
                 QStringLiteral(" ريشلان 2010........................فروخ طيور الفيشر بالصور والرموز"));
        QCOMPARE(s.form->client()->size(), QSize(961, 601));
        VerifyAtStart(s);
        QCOMPARE(s.strip->size(), QSize(kStripPixels, 201));

        for (int k = 1; k <= forms::kChickCardCount; ++k) {
            const forms::ChickCard& card = forms::kChickCards[k - 1];
            auto* image = s.form->control<forms::Image>(QStringLiteral("Image%1").arg(k));
            auto* name = s.form->control<forms::Label>(QStringLiteral("Label%1").arg(2 * k - 1));
            auto* code = s.form->control<forms::Label>(QStringLiteral("Label%1").arg(2 * k));
            QVERIFY(image && name && code);
            QCOMPARE(image->parentWidget(), s.strip);
            QCOMPARE(image->geometry(), QRect(card.left / 15, 16, 113, 97));
            QVERIFY(image->stretch());
            QCOMPARE(name->geometry(), QRect(card.left / 15, 112, 113, 25));
            QCOMPARE(code->geometry(), QRect(card.left / 15, 136, 113, 41));
            QCOMPARE(name->text(), QString::fromUtf8(card.name));
            QCOMPARE(code->text(), QString::fromUtf8(card.code));
        }
        // The texts stand as the cards show them, odd spaces and all; card 23 stands further on.
        QCOMPARE(s.form->control<forms::Label>("Label6")->text(), QStringLiteral("  Ed bl Ed+ bl Dbl  Dbl"));
        QCOMPARE(s.form->control<forms::Label>("Label34")->text(), QStringLiteral("apa bl+ apa bl + "));
        QCOMPARE(s.form->control<forms::Label>("Label1")->text(), QStringLiteral("سبانجل جرين "));
        QCOMPARE(s.card(23)->x() - s.card(22)->x(), 128);

        // Cards 1 to 6 lie wholly in the gap, card 7 partly.
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(s.cardLeft(k) >= kGapLeftPixel);
            QVERIFY(s.cardRight(k) <= kGapRightPixel);
        }
        QVERIFY(s.cardLeft(7) < kGapRightPixel && s.cardRight(7) > kGapRightPixel);
        // The side panels lie in front of the strip.
        QCOMPARE(s.form->client()->childAt(Strip::At(600, 2000))->objectName(), QStringLiteral("Image35"));
        QCOMPARE(s.form->client()->childAt(Strip::At(13500, 1100))->objectName(), QStringLiteral("Picture2"));

        const QString note = s.form->control<forms::Label>("Label62")->text();
        QVERIFY(note.startsWith(QStringLiteral("كل طفره كما نلاحظ فى الرموز مكونه")));
        QVERIFY2(note.size() >= 284 && note.size() <= 302, qPrintable(QString::number(note.size())));
        QCOMPARE(s.form->control<forms::Label>("Label69")->text().size(), 196);
        QCOMPARE(s.form->control<forms::Label>("Label71")->text().size(), 176);
        // The code labels of the row at top 6240 lie in front of the sentences they overlap.
        QCOMPARE(s.form->client()->childAt(Strip::At(11600, 6300))->objectName(), QStringLiteral("Label64"));
        QCOMPARE(s.form->client()->childAt(Strip::At(7750, 6300))->objectName(), QStringLiteral("Label66"));
        QCOMPARE(forms::MissingControlNames(), QStringList());
    }

    void arrowsMoveTheStripOnClicksAndMouseMoves() {
        const Strip s = OpenStrip();
        QVERIFY(QTest::qWaitForWindowExposed(s.form));
        QTest::mouseClick(s.right, Qt::LeftButton, {}, QPoint(40, 20));
        QCOMPARE(s.offset(), kStart + 300);
        QCOMPARE(s.strip->x(), 124);
        QTest::mouseClick(s.left, Qt::LeftButton, {}, QPoint(40, 20));
        QTest::mouseClick(s.left, Qt::LeftButton, {}, QPoint(40, 20));
        QCOMPARE(s.offset(), kStart - 300);
        QCOMPARE(s.strip->x(), 84);

        // Every move of the pointer over an arrow is a short step; the strip stands at the nearest pixel.
        std::int64_t expected = s.offset();
        const QPoint path[] = {{10, 10}, {20, 12}, {30, 14}, {31, 14}, {50, 30}};
        for (const QPoint& point : path) {
            QTest::mouseMove(s.right, point);
            expected += 10;
            QCOMPARE(s.offset(), expected);
            QCOMPARE(s.strip->x(), NearestPixel(expected));
        }
        for (const QPoint& point : path) {
            QTest::mouseMove(s.left, point);
            expected -= 10;
            QCOMPARE(s.offset(), expected);
            QCOMPARE(s.strip->x(), NearestPixel(expected));
        }
        // Moves elsewhere do nothing.
        QTest::mouseMove(s.play, QPoint(20, 20));
        QTest::mouseMove(s.play, QPoint(30, 25));
        QCOMPARE(s.offset(), expected);
    }

    void clicksCarryTheCardsPastTheRightPanelAndBack() {
        const Strip s = OpenStrip();
        for (int i = 0; i < 36; ++i) QTest::mouseClick(s.right, Qt::LeftButton, {}, QPoint(40, 20));
        // The first card stands 120 twips into the gap.
        QCOMPARE(s.offset() + forms::kChickCards[0].left, 12600);
        QCOMPARE(s.cardLeft(1), kGapRightPixel - 8);
        QTest::mouseClick(s.right, Qt::LeftButton, {}, QPoint(40, 20));
        QVERIFY(s.cardLeft(1) >= kGapRightPixel);
        for (int i = 0; i < 37; ++i) QTest::mouseClick(s.left, Qt::LeftButton, {}, QPoint(40, 20));
        VerifyAtStart(s);
    }

    void playScrollsLeftUntilStop() {
        const Strip s = OpenStrip();
        QVERIFY(QTest::qWaitForWindowExposed(s.form));
        // While hidden, the stop picture takes no click: the point falls to what lies behind it.
        QCOMPARE(s.form->client()->childAt(Strip::At(kStopLeft, kStopTop)), s.play);
        s.clickAt(kPlayLeft, kPlayTop);
        QVERIFY(s.stop->isVisible());
        QCOMPARE(s.timer->interval(), 50);
        QVERIFY(s.timer->isRunning());
        QCOMPARE(s.form->client()->childAt(Strip::At(kStopLeft, kStopTop)), s.stop);

        s.timer->fireForTest();
        QCOMPARE(s.offset(), kStart - 25);
        QCOMPARE(s.strip->x(), 102);  // 1535 twips: 102 and a third pixels
        Fire(s.timer, 2169);
        // After 2170 ticks the last card has passed wholly behind the left panel, and the strip goes on.
        QCOMPARE(s.offset(), kStart - 25 * 2170);
        QVERIFY(s.cardRight(30) <= kGapLeftPixel);
        QCOMPARE(s.strip->x(), NearestPixel(kStart - 25 * 2170));

        // An arrow click during the scroll moves the strip, and the scroll goes on from there.
        QTest::mouseClick(s.right, Qt::LeftButton, {}, QPoint(40, 20));
        QCOMPARE(s.offset(), kStart - 25 * 2170 + 300);
        s.timer->fireForTest();
        QCOMPARE(s.offset(), kStart - 25 * 2171 + 300);

        // The stop picture lies over the play picture: a click there stops, and the strip halts.
        const std::int64_t halted = s.offset();
        s.clickAt(kStopLeft, kStopTop);
        QVERIFY(!s.stop->isVisible());
        QCOMPARE(s.timer->interval(), 0);
        QVERIFY(!s.timer->isRunning());
        QCOMPARE(s.offset(), halted);
        // The same point now falls on the play picture: the scroll resumes from where it stood.
        s.clickAt(kStopLeft, kStopTop);
        QVERIFY(s.stop->isVisible());
        QVERIFY(s.timer->isRunning());
        s.timer->fireForTest();
        QCOMPARE(s.offset(), halted - 25);
    }

    void aSecondPlayClickLeavesOneTimerRunning() {
        const Strip s = OpenStrip();
        QVERIFY(QTest::qWaitForWindowExposed(s.form));
        s.clickAt(kPlayLeft, kPlayTop);
        // Halfway through a countdown, well clear of a tick.
        for (int wait = 0; wait < 400 && !(s.timer->remainingTime() >= 10 && s.timer->remainingTime() <= 40); ++wait)
            QTest::qWait(2);
        const int before = s.timer->remainingTime();
        s.clickAt(kPlayLeft, kPlayTop);
        const int after = s.timer->remainingTime();
        QCOMPARE(s.timer->interval(), 50);
        QVERIFY(s.timer->isRunning());
        // The countdown ran on rather than starting again.
        QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
        QCOMPARE(s.form->findChildren<forms::Timer*>().size(), 1);
        const std::int64_t offset = s.offset();
        s.timer->fireForTest();
        QCOMPARE(s.offset(), offset - 25);
        // The real timer ticks on its own.
        QTRY_VERIFY_WITH_TIMEOUT(s.offset() < offset - 25, 2000);
    }

    void closingDuringTheScrollEndsItAndReopeningStartsAfresh() {
        Strip s = OpenStrip();
        QVERIFY(QTest::qWaitForWindowExposed(s.form));
        s.clickAt(kPlayLeft, kPlayTop);
        Fire(s.timer, 40);
        QTest::mouseClick(s.left, Qt::LeftButton, {}, QPoint(40, 20));
        QVERIFY(s.offset() != kStart);
        QPointer<forms::Form> closed = s.form;
        QPointer<forms::Timer> timer = s.timer;
        s.form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QVERIFY(timer.isNull());
        QVERIFY(!Registry::instance().find(FormId::Form12));
        QTest::qWait(120);  // a tick of the old timer would come in this time

        s = OpenStrip();
        QVERIFY(s.form && s.form != closed);
        VerifyAtStart(s);
    }

    // Hours of scrolling or a million clicks: the offset stays exact, the widget waits just outside the
    // gap, and it comes back into place as the offset returns.
    void aMillionStepsEachWayKeepTheOffsetExact() {
        const Strip s = OpenStrip();
        const int parkedLeft = kGapLeftPixel - kStripPixels;

        Fire(s.timer, kMillion);  // some 14 hours of scrolling
        QCOMPARE(s.offset(), kStart - std::int64_t{25} * kMillion);
        QCOMPARE(s.strip->x(), parkedLeft);
        Emit(s.left, kMillion, false);
        QCOMPARE(s.offset(), kStart - std::int64_t{35} * kMillion);
        QCOMPARE(s.strip->x(), parkedLeft);
        // Back: a million moves and clicks to the right.
        Emit(s.right, kMillion, false);
        Emit(s.right, 83'333, true);
        QCOMPARE(s.offset(), kStart - 25 * kMillion + 83'333 * 300);
        Emit(s.right, 10, false);
        QCOMPARE(s.offset(), kStart);
        QCOMPARE(s.strip->pos(), QPoint(104, 72));

        Emit(s.right, kMillion, true);
        QCOMPARE(s.offset(), kStart + std::int64_t{300} * kMillion);
        QCOMPARE(s.strip->x(), kGapRightPixel);
        Emit(s.left, kMillion - 10, true);
        QCOMPARE(s.offset(), kStart + 3000);
        QCOMPARE(s.strip->x(), 304);
        Emit(s.left, 10, true);
        VerifyAtStart(s);

        // The strip is placed again on the first step that brings any of it back into the gap.
        Fire(s.timer, kMillion);
        const std::int64_t outside = (kGapLeftPixel - kStripPixels) * std::int64_t{15} - 5;  // 5 twips short
        const std::int64_t clicks = (outside - s.offset()) / 300;
        const std::int64_t moves = (outside - s.offset() - clicks * 300) / 10;
        Emit(s.right, static_cast<int>(clicks), true);
        Emit(s.right, static_cast<int>(moves), false);
        QCOMPARE(s.offset(), outside);
        QCOMPARE(s.strip->x(), parkedLeft);
        Emit(s.right, 1, true);
        QCOMPARE(s.offset(), outside + 300);
        QCOMPARE(s.strip->x(), NearestPixel(outside + 300));
        QVERIFY(s.strip->x() + kStripPixels > kGapLeftPixel);
    }
};

QTEST_MAIN(Form12WindowTest)
#include "form12_window_test.moc"

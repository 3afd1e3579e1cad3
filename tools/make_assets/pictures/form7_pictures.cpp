// The pictures of the thanks: the page of thanks and the window's grey gradient.

#include <QLinearGradient>
#include <QRadialGradient>

#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

void DarkGreyGradient(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QLinearGradient ground = Linear(r.topLeft(), r.bottomRight(), {{0, Hex("#5a5a5a")}, {1, Hex("#161616")}});
    p.fillRect(r, ground);
}

void ThanksPanel(QPainter& p, const QRectF& box, const QString& title, const QString& text) {
    const QLinearGradient fill =
        Linear(box.topLeft(), box.bottomLeft(), {{0, QColor(40, 40, 48, 235)}, {1, QColor(18, 18, 24, 235)}});
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    DrawOrnamentFrame(p, box.adjusted(3, 3, -3, -3), Hex("#c99a2e"), 1);
    DrawTextLine(p, title, ArabicFont(19, true), QRectF(box.left() + 12, box.top() + 8, box.width() - 24, 26),
                 Qt::AlignCenter, {.fill = GoldBrush(box.adjusted(0, 8, 0, -box.height() + 34))});
    DrawParagraph(p, text, ArabicFont(16.5), box.adjusted(16, 40, -16, -8), 23, {.fill = Hex("#eeeeee")},
                  Qt::AlignHCenter);
}

void ThanksPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QRadialGradient ground =
        Radial(QPointF(r.width() * 0.5, r.height() * 0.2), r.width() * 0.8, {{0, Hex("#2f2f36")}, {1, Hex("#0c0c10")}});
    p.fillRect(r, ground);
    const QRectF heading(20, 8, r.width() - 40, 54);
    DrawTextLine(p, QStringLiteral("شكر خاص جدا"), ArabicFont(44, true), heading, Qt::AlignCenter,
                 GoldLettering(heading.adjusted(0, 10, 0, -8), QColor(60, 30, 0, 200), 1, 200, 2));
    DrawStar(p, QPointF(70, 36), 7, Hex("#f2c54b"));
    DrawStar(p, QPointF(r.width() - 70, 36), 7, Hex("#f2c54b"));

    ThanksPanel(p, QRectF(14, 68, r.width() - 28, 122), QStringLiteral("الى مربى طيور الفيشر"),
                QStringLiteral("نشكر كل مربى شاركنا خبرته وملاحظاته عن الوان فروخه ونسبها فهى التى جعلت هذا "
                               "البرنامج اقرب الى ما يحدث فعلا فى الاعشاش"));
    ThanksPanel(p, QRectF(14, 198, r.width() - 28, 122), QStringLiteral("الى كل من جرب البرنامج"),
                QStringLiteral("ونشكر كل من جرب النسخه التجريبيه وارسل لنا رايه او نبهنا الى خطا فى رمز او اسم "
                               "وكل ملاحظه تصل الى فريق ريشلان تجد مكانها فى النسخ القادمه"));
    DrawTextLine(p, QStringLiteral("فريق ريشلان"), ArabicFont(15, true), QRectF(14, 324, r.width() - 28, 20),
                 Qt::AlignCenter, {.fill = Hex("#c8c8c8")});
}

}  // namespace

const WindowPictures kForm7Pictures(forms::FormId::Form7, [](PainterRegistry& registry) {
    registry.add("Form7/window.svg", DarkGreyGradient);
    registry.add("Form7/Image1.png", ThanksPage);
});

}  // namespace assets

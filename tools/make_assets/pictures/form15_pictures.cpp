// The pictures of the about screen: its page, its photograph, and the gradients and bars around them.

#include <QLinearGradient>

#include "birds/genes.h"
#include "birds/portraits.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

void DarkBlueGradient(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#000a3a")}, {1, Hex("#00031a")}});
}

void BlueBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#00103f")}, {0.5, Hex("#1c4aa8")}, {1, Hex("#00103f")}});
}

void BlueBar(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#2a62d0")}, {1, Hex("#0a2a78")}});
}
// A wild green Fischer's lovebird with its orange head, on a perch.
void AboutPhotograph(QPainter& p, const PictureJob& job) {
    DrawPerchedPhotograph(p, Whole(job), PlumageForCodes({"bl+", "bl+", "", ""}), 21, false);
}

void AboutPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QLinearGradient ground =
        Linear(r.topLeft(), r.bottomRight(), {{0, Hex("#0b3a8c")}, {0.6, Hex("#082c6e")}, {1, Hex("#041a4a")}});
    p.fillRect(r, ground);
    // The photograph and its frame lie over the top left corner: the heading keeps to the right of it.
    const QRectF heading(110, 10, r.width() - 130, 56);
    DrawTextLine(p, QStringLiteral("اهلا ومرحبا بكم فى ريشلان"), ArabicFont(44, true), heading, Qt::AlignCenter,
                 GoldLettering(heading.adjusted(0, 10, 0, -8), QColor(40, 20, 0, 180), 1, 170, 2));
    p.setPen(QPen(Hex("#c99a2e"), 1.2));
    p.drawLine(QPointF(130, 74), QPointF(r.width() - 30, 74));

    const QFont body = ArabicFont(20.5);
    const TextStyle white{.fill = Hex("#f2f4ff")};
    double y = 88;
    const QStringList paragraphs = {
        QStringLiteral("ريشلان برنامج عربى تعليمى لمربى طيور الفيشر يشرح كيف تورث الوان هذا الطائر الجميل من الاباء "
                       "الى الفروخ ويساعد المربى على ان يعرف قبل التزاوج ما يمكن ان تعطيه اى جوزه من الالوان"),
        QStringLiteral(
            "تختار الانثى والذكر من القائمتين فيكتب البرنامج رموزهما الجينيه ويحسب رموز الفروخ المتوقعه ثم "
            "تترجم رمز كل فرخ الى اسم لونه وتجد فى القوائم شاشات تشرح الطفرات وانواع الوراثه والاسماء الدارجه "
            "والحديثه مع صور الالوان"),
        QStringLiteral("والبرنامج لا يغنى عن خبرة المربى فالنسب التى يعطيها نسب متوقعه قد لا يطابقها العش الواحد "
                       "ولكن الفروخ تقترب منها كلما زاد عددها"),
    };
    for (const QString& paragraph : paragraphs)
        y = DrawParagraph(p, paragraph, body, QRectF(40, y, r.width() - 80, 0), 33, white) + 16;

    // The foot: the team, and the way to the support screen, whose name the window writes below it.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(30, 432), QPointF(r.width() - 30, 432));
    DrawTextLine(p, QStringLiteral("للتواصل والاستفسار راجع"), ArabicFont(17, true), QRectF(420, 436, 272, 26),
                 Qt::AlignRight | Qt::AlignBaseline, {.fill = Hex("#ffe08a")});
    DrawTextLine(p, QStringLiteral("فريق ريشلان 2010"), ArabicFont(17), QRectF(30, 446, 300, 30),
                 Qt::AlignLeft | Qt::AlignBaseline, {.fill = Hex("#c8d4f0")});
}

}  // namespace

const WindowPictures kForm15Pictures(forms::FormId::Form15, [](PainterRegistry& registry) {
    registry.add("Form15/Image5.jpg", AboutPhotograph);
    registry.add("Form15/Image4.png", AboutPage);
    registry.add("Form15/Image3.svg", BlueBar);
    registry.add("Form15/Image2.svg", BlueBand);
    registry.add("Form15/Image1.svg", DarkBlueGradient);
});

}  // namespace assets

// The picture of the support screen: a framed photograph, the credits and the ribbon.

#include <QRadialGradient>
#include <array>
#include <string_view>
#include <tuple>

#include "birds/genes.h"
#include "birds/portraits.h"
#include "birds/scenes.h"
#include "birds/varieties.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// Paints the support page from top to bottom in one pass: the mounted group photograph, the
// heading, the credits between two small photographs, a paragraph and the ribbon. Widths follow
// the page, while vertical positions are fixed and end at 502, so moving one block means moving
// those below it. Birds are built from literal gene codes, and their seeds are constants.
void SupportPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#3a3a3a")}, {1, Hex("#1c1c1c")}});

    // The framed photograph: a pair and their friends on one branch.
    const QRectF frame(20, 14, r.width() - 40, 206);
    p.fillRect(frame, Hex("#d8c9a3"));
    const QRectF photo = frame.adjusted(8, 8, -8, -8);
    p.save();
    // Keeps leaves, branch and birds off the mount. The restore has to come before the two
    // outlines, because both lie outside this clip and would vanish.
    p.setClipRect(photo);
    const QRadialGradient leaves =
        Radial(photo.center() + QPointF(-60, -30), photo.width() * 0.7, {{0, Hex("#a9c98a")}, {1, Hex("#31522a")}});
    p.fillRect(photo, leaves);
    // The third value turns a bird, and it alternates so that the first and second birds face each
    // other, as do the third and fourth.
    DrawBirdsOnBranch(p, photo,
                      {{PlumageForCodes({"bl+", "bl+", "", ""}), 0.16, true, -2},
                       {PlumageForCodes({"bl", "bl", "", ""}), 0.38, false, 2},
                       {PlumageForCodes({"Dbl", "D+bl", "", ""}), 0.62, true, 0},
                       {PlumageForCodes({"abl+", "abl+", "", ""}), 0.84, false, -2}},
                      150, 0.8, -2, 0x5A23);
    p.restore();
    p.setPen(QPen(Hex("#8a7548"), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel shifts put the 1 px lines on whole pixel rows. The outer line moves inwards
    // to stay on the mount, the inner one outwards so that it does not cover the photograph's
    // edge.
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawRect(photo.adjusted(-0.5, -0.5, 0.5, 0.5));

    const QRectF heading(20, 226, r.width() - 40, 44);
    DrawTextLine(p, QStringLiteral("الدعم الفنى"), ArabicFont(36, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 8, 0, -6)), .shadow = QColor(0, 0, 0, 200)});

    // Two small photographs at the sides of the credits.
    const QRectF left(20, 282, 100, 112), right(r.width() - 120, 282, 100, 112);
    // The braced list needs both tuples to have the same type, and bare braces for the codes could
    // not be deduced, hence the spelled-out array. The list itself lives until the loop ends.
    for (const auto& [box, codes, seed] :
         {std::tuple{left, std::array<std::string_view, 4>{"Pi bl+", "Pi bl+", "", ""}, std::uint64_t(31)},
          std::tuple{right, std::array<std::string_view, 4>{"apa bl", "apa bl", "", ""}, std::uint64_t(32)}}) {
        // The white fill remains as a 4 px border around a photograph of 92 by 104.
        p.fillRect(box, Qt::white);
        const Plumage plumage = PlumageForCodes(codes);
        DrawPerchedPhotograph(p, box.adjusted(4, 4, -4, -4), plumage, seed, IsLightBird(plumage));
    }

    // The small photographs end 120 px from either side, so 132 leaves a 12 px gap. The four lines
    // run from 282 to 390, within the photographs' 282 to 394.
    const QRectF credits(132, 282, r.width() - 264, 112);
    const QFont label = ArabicFont(17, true), name = ArabicFont(19, true);
    DrawTextLine(p, QStringLiteral("البرمجه والتصميم"), label, QRectF(credits.left(), 282, credits.width(), 24),
                 Qt::AlignCenter, {.fill = Hex("#ffcc66")});
    DrawTextLine(p, QStringLiteral("فريق ريشلان"), name, QRectF(credits.left(), 306, credits.width(), 26),
                 Qt::AlignCenter, {.fill = Qt::white});
    DrawTextLine(p, QStringLiteral("الدعم المعلوماتى"), label, QRectF(credits.left(), 338, credits.width(), 24),
                 Qt::AlignCenter, {.fill = Hex("#ffcc66")});
    DrawTextLine(p, QStringLiteral("مربو طيور الفيشر المتعاونون مع الفريق"), name,
                 QRectF(credits.left(), 362, credits.width(), 28), Qt::AlignCenter, {.fill = Qt::white});

    DrawParagraph(p,
                  QStringLiteral("اى سؤال عن البرنامج او عن رموز فروخك تجد اجابته غالبا فى شاشات المساعده "
                                 "التى تفتحها من قائمة مساعده فى الشاشه الرئيسيه"),
                  ArabicFont(16), QRectF(30, 402, r.width() - 60, 0), 23, {.fill = Hex("#dedede")}, Qt::AlignHCenter);

    DrawLetteredRibbon(p, QRectF(40, 452, r.width() - 80, 50), QStringLiteral("ريشلان 2010 لوراثة طيور الفيشر"), 26,
                       60);
}

}  // namespace

const WindowPictures kForm23Pictures(forms::FormId::Form23,
                                     [](PainterRegistry& registry) { registry.add("Form23/Image1.png", SupportPage); });

}  // namespace assets

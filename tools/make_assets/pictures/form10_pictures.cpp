// The important combinations: the title card, the four mating diagrams and the two small metafiles kept
// beside them.

#include <QLinearGradient>
#include <QRadialGradient>

#include "birds/mating_diagram.h"
#include "birds/scenes.h"
#include "birds/varieties.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// Paints a title card and two small signs, and registers them together with the diagrams that
// MatingPainters supplies in the colours set here. The painters work largely in fractions of the
// picture's size, so they scale with the job. Registration happens in a callback held by a global
// object, not in a function that others call by name. That object is defined last, after the style
// its callback uses.
const DiagramStyle kPagerStyle{.ground = Hex("#082626"),
                               .card = Hex("#103a3a"),
                               .frame = Hex("#3f8f7a"),
                               .words = Hex("#e8f6d8"),
                               .codes = Hex("#ffe27a"),
                               .arrows = Hex("#80ff80")};

// Arabic lettering on a dark ground, with the birds the pages lead to perched under it.
void TitleCard(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QRadialGradient ground = Radial(QPointF(r.width() * 0.5, r.height() * 0.3), r.width() * 0.75,
                                          {{0, Hex("#12403c")}, {1, Hex("#030d0c")}});
    p.fillRect(r, ground);
    DrawOrnamentFrame(p, r.adjusted(10, 10, -10, -10), Hex("#c9a94a"), 1.5);

    // The heights are fractions that follow one another without overlap: title 0.06 to 0.30,
    // subtitle 0.31 to 0.40, birds 0.46 to 0.88, hint 0.89 to 0.96. At a height of 400 that is 24
    // to 120, 124 to 160, 184 to 352 and 356 to 384. Enlarging one part means moving its
    // neighbours.
    DrawTextLine(p, QStringLiteral("تركيبـات هامـه"), ArabicFont(r.height() * 0.2, true),
                 QRectF(30, r.height() * 0.06, r.width() - 60, r.height() * 0.24), Qt::AlignCenter,
                 GoldLettering(r, Hex("#3a2a08"), 0.8, 150, 2));
    DrawTextLine(p, QStringLiteral("اربع طرق لانتاج الوان يطلبها المربون"), ArabicFont(r.height() * 0.07, true),
                 QRectF(40, r.height() * 0.31, r.width() - 80, r.height() * 0.09), Qt::AlignCenter,
                 {.fill = Hex("#d8f0d0")});
    const double starY = r.height() * 0.43;
    DrawStar(p, QPointF(r.width() * 0.5, starY), 6, Hex("#c9a94a"));
    p.setPen(QPen(Hex("#c9a94a"), 1));
    // The two lines leave a gap for the star: at a width of 600 they stop at 282 and start again
    // at 318, with the star at 300.
    p.drawLine(QPointF(r.width() * 0.2, starY), QPointF(r.width() * 0.47, starY));
    p.drawLine(QPointF(r.width() * 0.53, starY), QPointF(r.width() * 0.8, starY));

    // The colours the four pages lead to: olive, violet, pastel blue, albino and lutino.
    QList<PerchedBird> birds;
    // Catalogue rows in the order of the colours named above; GenesOfRow turns each into genes and
    // PlumageFor those into a plumage.
    const int rows[] = {13, 5, 51, 15, 14};
    // The formulas spread five birds evenly about the middle: 0.12, 0.31, 0.50, 0.69 and 0.88,
    // with last values from -3 to 3 in steps of 1.5. The flag is set for the last two. Another
    // count of birds needs a new step as well as a new loop limit.
    for (int i = 0; i < 5; ++i) birds.append({PlumageFor(GenesOfRow(rows[i])), 0.12 + 0.19 * i, i >= 3, (i - 2) * 1.5});
    const QRectF branch(20, r.height() * 0.46, r.width() - 40, r.height() * 0.42);
    DrawBirdsOnBranch(p, branch, birds, r.height() * 0.36, 0.82, -2, 1031);

    DrawTextLine(p, QStringLiteral("حرك الشريط لترى كل تزاوج"), ArabicFont(r.height() * 0.055, false),
                 QRectF(40, r.height() * 0.89, r.width() - 80, r.height() * 0.07), Qt::AlignCenter,
                 {.fill = Hex("#9fc8b8")});
}

// The two signs of a pair, one above the other, joined by the cross.
void PairSigns(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The signs are sized by the width but placed by the height, so the picture must be clearly
    // taller than wide. At 40 by 80, s is 28: the male sign takes y 3.2 to 31.2, the female 48.8
    // to 76.8, and the cross about 35 to 45 between them.
    const double s = r.width() * 0.7;
    DrawMaleSign(p, QRectF(r.center().x() - s / 2, r.height() * 0.04, s, s), Hex("#2a6fd6"), Hex("#2a6fd6"), s * 0.09);
    // Keeps the green pen and the antialiasing of the cross from reaching DrawFemaleSign.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Hex("#80ff80"), s * 0.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    const double x = s * 0.18;
    p.drawLine(c + QPointF(-x, -x), c + QPointF(x, x));
    p.drawLine(c + QPointF(x, -x), c + QPointF(-x, x));
    p.restore();
    DrawFemaleSign(p, QRectF(r.center().x() - s / 2, r.height() * 0.96 - s, s, s), Hex("#d8407a"), Hex("#d8407a"),
                   s * 0.09);
}

// An egg with an arrow into it: what a pairing leads to.
void EggArrow(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Hex("#80ff80"), r.height() * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double y = r.height() * 0.5;
    // The shaft and both strokes of the head end at the same point, and the round caps merge there
    // into one tip. At 100 by 50 the tip is at (50, 25), the strokes start at x = 38, and the egg
    // begins at 58, clear of the arrow.
    p.drawLine(QPointF(r.width() * 0.1, y), QPointF(r.width() * 0.5, y));
    p.drawLine(QPointF(r.width() * 0.38, y - r.height() * 0.14), QPointF(r.width() * 0.5, y));
    p.drawLine(QPointF(r.width() * 0.38, y + r.height() * 0.14), QPointF(r.width() * 0.5, y));
    const QLinearGradient shell =
        Linear(QPointF(r.width() * 0.6, r.height() * 0.2), QPointF(r.width() * 0.9, r.height() * 0.85),
               {{0, Hex("#ffffff")}, {1, Hex("#d9d4c6")}});
    // The thick green pen must be replaced before the ellipse, which is outlined with the current
    // pen.
    p.setPen(QPen(Hex("#8a8578"), r.height() * 0.02));
    p.setBrush(shell);
    p.drawEllipse(QRectF(r.width() * 0.58, r.height() * 0.14, r.width() * 0.34, r.height() * 0.72));
}

}  // namespace

// A global object, so its constructor runs during static initialization. kPagerStyle is also set
// at run time, through Hex, and has to stay above this definition: within one source file, globals
// are initialized in the order they are defined.
const WindowPictures kForm10Pictures(forms::FormId::Form10, [](PainterRegistry& registry) {
    registry.add("Form10/Image10.png", TitleCard);
    for (const auto& [path, painter] : MatingPainters("Form10", kPagerStyle)) registry.add(path, painter);
    registry.add("Form10/Image9.svg", PairSigns);
    registry.add("Form10/Image8.svg", EggArrow);
});

}  // namespace assets

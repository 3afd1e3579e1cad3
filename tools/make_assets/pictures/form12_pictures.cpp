// The pictures of the chick strip: thirty photographs of young Fischer's lovebirds, each of its card's
// variety, the arrows, the slide-show and stop pictures, the title, the side panels and the dark bands.

#include <QLinearGradient>
#include <QRadialGradient>
#include <string>

#include "birds/genes.h"
#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"
#include "windows/chick_cards.h"
#include "windows/layouts.h"

namespace assets {

namespace {

// The genes of card k (1 to 30), read from the code the card shows. The codes are written for the
// reader, so a "+" that stands apart from its "bl" is joined to it first. Card 2's name is a spangle
// (single-factor edged) olive; its code writes the edged symbol twice without its "+", so its chick is
// drawn as the name says.
Genes CardGenes(int k) {
    if (k == 2) return DeriveGenes({"Dbl+", "Dbl+", "Ed bl+", "Ed+ bl+"});
    std::string code = forms::kChickCards[k - 1].code;
    for (std::size_t at = code.find("bl +"); at != std::string::npos; at = code.find("bl +")) code.erase(at + 2, 1);
    return DeriveGenes({code, "", "", ""});
}

// A chick's setting: on a branch in the aviary, or on the litter of its nest box.
enum class Setting { Branch, Nest };

// The inside of a wooden box: planks behind, a soft light from the entrance above.
void DrawInsideNestBox(QPainter& p, const QRectF& r, Rng& rng) {
    FillDown(p, r, {{0, Hex("#8a6a48")}, {1, Hex("#4a3522")}});
    p.setPen(QPen(QColor(40, 26, 14, 120), std::max(1.0, r.width() / 120)));
    const int planks = 3 + rng.below(2);
    for (int i = 1; i < planks; ++i) {
        const double x = r.left() + r.width() * i / planks + rng.range(-4, 4);
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int i = 0; i < 40; ++i) {
        const double x = r.left() + r.width() * rng.uniform(), y = r.top() + r.height() * rng.uniform();
        p.setPen(QPen(QColor(60, 40, 20, 50), rng.range(0.4, 1.0)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-1.5, 1.5), y + r.height() * rng.range(0.05, 0.2)));
    }
    const QRadialGradient light = Radial(QPointF(r.left() + r.width() * rng.range(0.3, 0.7), r.top()), r.height() * 0.9,
                                         {{0, QColor(255, 236, 200, 110)}, {1, QColor(255, 236, 200, 0)}});
    p.fillRect(r, light);
}

// Wood shavings and a few stalks under and around the chick's feet.
void DrawNestLitter(QPainter& p, const QRectF& r, double floorY, Rng& rng) {
    const QLinearGradient floor =
        Linear(QPointF(0, floorY), QPointF(0, r.bottom()), {{0, Hex("#c9a86e")}, {1, Hex("#8c6c3c")}});
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    QPainterPath ground;
    ground.moveTo(r.left(), floorY + rng.range(-2, 2));
    for (int i = 1; i <= 8; ++i) ground.lineTo(r.left() + r.width() * i / 8, floorY + rng.range(-3, 3));
    ground.lineTo(r.bottomRight());
    ground.lineTo(r.bottomLeft());
    ground.closeSubpath();
    p.drawPath(ground);
    const double unit = r.height() / 85;
    for (int i = 0; i < 70; ++i) {
        const QPointF at(r.left() + r.width() * rng.uniform(), floorY + (r.bottom() - floorY) * rng.range(-0.15, 1));
        const double length = unit * rng.range(4, 11), angle = rng.range(-0.5, 0.5);
        const QColor straw = rng.uniform() < 0.5 ? Hex("#e4cc8c") : Hex("#b08a4e");
        p.setPen(QPen(WithAlpha(straw, 220), unit * rng.range(0.5, 1.2), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(length * std::cos(angle), length * std::sin(angle)));
    }
}

void ChickPhotograph(QPainter& p, const PictureJob& job, int k) {
    const Genes genes = CardGenes(k);
    const Plumage plumage = PlumageFor(genes);
    Rng rng(0xC41Cull + std::uint64_t(k) * 104729ull);
    // The card stretches the photograph to its own proportions: the scene is drawn in the card's
    // proportions and widened to the picture's, so that the chick looks right where it is seen.
    const QRectF r = WidenTo(p, job.size, ShownSize(job, forms::FormId::Form12));
    const Setting setting = k % 3 == 0 ? Setting::Nest : Setting::Branch;
    if (setting == Setting::Nest)
        DrawInsideNestBox(p, r, rng);
    else
        DrawSoftBackground(p, r, rng.next(), IsLightBird(plumage));

    BirdPose pose;
    pose.chick = true;
    pose.mirror = k % 2 == 0;
    pose.tilt = rng.range(-6, 4);
    pose.headTilt = rng.range(-6, 6);
    pose.perchTilt = rng.range(-5, 5);
    pose.scale = rng.range(0.96, 1.02);
    pose.seed = rng.next();
    pose.perch = setting == Setting::Branch;
    // The bird fills the height; the view is widened to the picture's proportions.
    const double height = setting == Setting::Nest ? 92 : 98;
    const QRectF view = BirdView(r, 49, setting == Setting::Nest ? 2 : 0, height);
    DrawLovebird(p, plumage, r, pose, view);
    if (setting == Setting::Nest) {
        // The litter rises around the feet: they are where bird unit y = 79 falls in the picture.
        const double fit = std::min(r.width() / view.width(), r.height() / view.height());
        const double floorY = r.center().y() + (80.5 - view.center().y()) * fit;
        DrawNestLitter(p, r, floorY, rng);
    }
    DrawVignette(p, r, 70);
}

// Brushed metal: grey bands across the panel and a soft sheen from the top.
void MetalPanel(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillAcross(p, r,
               {{0, Hex("#6c7075")},
                {0.18, Hex("#c9ccd0")},
                {0.32, Hex("#8d9196")},
                {0.55, Hex("#e4e6e8")},
                {0.78, Hex("#9a9ea3")},
                {1, Hex("#5d6166")}});
    const QLinearGradient sheen =
        Linear(r.topLeft(), r.bottomRight(),
               {{0, QColor(255, 255, 255, 70)}, {0.45, QColor(255, 255, 255, 0)}, {1, QColor(0, 0, 0, 60)}});
    p.fillRect(r, sheen);
    Rng rng(35);
    for (int i = 0; i < 60; ++i) {
        const double y = r.height() * rng.uniform();
        p.setPen(QPen(rng.uniform() < 0.5 ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30), 0.8));
        p.drawLine(QPointF(0, y), QPointF(r.width(), y + rng.range(-1, 1)));
    }
}

void GreyBar(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#e6e7e9")}, {0.5, Hex("#8e9195")}, {1, Hex("#3a3c3f")}});
    FillAcross(p, r, {{0, QColor(0, 0, 0, 70)}, {0.4, QColor(255, 255, 255, 50)}, {1, QColor(0, 0, 0, 70)}});
}

void DarkBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#2b2d31")}, {0.5, Hex("#141518")}, {1, Hex("#050506")}});
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    p.drawLine(QPointF(0, 1.5), QPointF(r.width(), 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawLine(QPointF(0, r.height() - 1.5), QPointF(r.width(), r.height() - 1.5));
}

void Title(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // Transparent round the letters: the dark band behind shows through.
    const QString title = QStringLiteral("فـروخ طيـور الفيشـر بالصـور والرمـوز");
    const QRectF box = r.adjusted(30, 2, -30, -4);
    const QLinearGradient fill =
        Linear(QPointF(0, box.top()), QPointF(0, box.bottom()),
               {{0, Hex("#fff6c8")}, {0.45, Hex("#f3c447")}, {0.55, Hex("#d8961c")}, {1, Hex("#8a5a10")}});
    DrawTextLine(p, title, ArabicFont(r.height() * 0.66, true), box, Qt::AlignCenter,
                 {.fill = QBrush(fill),
                  .outline = Hex("#3a2406"),
                  .outlineWidth = 0.9,
                  .shadow = QColor(0, 0, 0, 200),
                  .shadowOffset = QPointF(2, 2)});
    DrawStar(p, QPointF(14, r.center().y()), 8, Hex("#f3c447"));
    DrawStar(p, QPointF(r.width() - 14, r.center().y()), 8, Hex("#f3c447"));
}

// A glossy arrow filling rect, pointing right or left.
void Arrow(QPainter& p, const PictureJob& job, const QColor& base, bool pointsRight) {
    const QRectF r = Whole(job).adjusted(3, 3, -3, -3);
    const double shaft = r.height() * 0.24, head = r.width() * 0.42;
    QPainterPath arrow;
    arrow.moveTo(r.left(), r.center().y() - shaft);
    arrow.lineTo(r.right() - head, r.center().y() - shaft);
    arrow.lineTo(r.right() - head, r.top());
    arrow.lineTo(r.right(), r.center().y());
    arrow.lineTo(r.right() - head, r.bottom());
    arrow.lineTo(r.right() - head, r.center().y() + shaft);
    arrow.lineTo(r.left(), r.center().y() + shaft);
    arrow.closeSubpath();
    if (!pointsRight) arrow = QTransform(-1, 0, 0, 1, job.size.width(), 0).map(arrow);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(arrow.translated(2, 2));
    const QLinearGradient face =
        Linear(QPointF(0, r.top()), QPointF(0, r.bottom()),
               {{0, Shade(base, 1.6)}, {0.45, Shade(base, 1.1)}, {0.55, base}, {1, Shade(base, 0.55)}});
    p.setPen(QPen(Shade(base, 0.4), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(face);
    p.drawPath(arrow);
    // Gloss on the upper half.
    const QLinearGradient shine = Linear(QPointF(0, r.top()), QPointF(0, r.center().y()),
                                         {{0, QColor(255, 255, 255, 120)}, {1, QColor(255, 255, 255, 10)}});
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    QPainterPath upperHalf;
    upperHalf.addRect(QRectF(0, 0, job.size.width(), r.center().y()));
    p.drawPath(arrow.intersected(upperHalf));
}

void PlayButton(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    DrawButtonFace(p, r.adjusted(2, 2, -2, -2), Hex("#9a9da2"), r.height() * 0.22);
    // A play triangle before the words.
    const double h = r.height() * 0.34;
    const QPointF at(r.left() + r.height() * 0.42, r.center().y());
    QPainterPath play;
    play.moveTo(at + QPointF(-h * 0.45, -h / 2));
    play.lineTo(at + QPointF(h * 0.55, 0));
    play.lineTo(at + QPointF(-h * 0.45, h / 2));
    play.closeSubpath();
    p.setPen(QPen(Hex("#1e2a3a"), 1));
    p.setBrush(Hex("#2c3e58"));
    p.drawPath(play);
    DrawTextLine(p, QStringLiteral("SLIDE SHOW"), LatinFont(r.height() * 0.34, true),
                 r.adjusted(r.height() * 0.75, 0, -r.height() * 0.2, 0), Qt::AlignCenter,
                 {.fill = QBrush(Hex("#1f2833")), .shadow = QColor(255, 255, 255, 120), .shadowOffset = QPointF(1, 1)},
                 Qt::LeftToRight);
}

// A round disc in the middle of the picture; the corners stay clear.
void StopDisc(QPainter& p, const PictureJob& job) {
    const double d = std::min(job.size.width(), job.size.height()) - 2.0;
    const QRectF r(Whole(job).center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRadialGradient disc =
        Radial(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), std::max(r.width(), r.height()) * 0.6,
               {{0, Hex("#ff8a7a")}, {0.35, Hex("#e52b1e")}, {1, Hex("#7c0d08")}});
    p.setPen(QPen(Hex("#4a0604"), 1));
    p.setBrush(disc);
    p.drawEllipse(r);
    const QRadialGradient shine = Radial(r.center() - QPointF(0, r.height() * 0.22), r.width() * 0.32,
                                         {{0, QColor(255, 255, 255, 150)}, {1, QColor(255, 255, 255, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.06, r.width() * 0.6, r.height() * 0.42));
}

}  // namespace

const WindowPictures kForm12Pictures(forms::FormId::Form12, [](PainterRegistry& registry) {
    for (int k = 1; k <= forms::kChickCardCount; ++k)
        registry.add(QStringLiteral("Form12/Image%1.jpg").arg(k),
                     [k](QPainter& p, const PictureJob& job) { ChickPhotograph(p, job, k); });
    registry.add("Form12/Image35.svg", MetalPanel);
    registry.add("Form12/Image42.svg", GreyBar);
    registry.add("Form12/Image39.svg", DarkBand);
    registry.add("Form12/Image40.svg", Title);
    registry.add("Form12/Image31.svg", [](QPainter& p, const PictureJob& job) { Arrow(p, job, Hex("#2f6fd6"), true); });
    registry.add("Form12/Image32.svg",
                 [](QPainter& p, const PictureJob& job) { Arrow(p, job, Hex("#7e3bb8"), false); });
    registry.add("Form12/Image33.svg", PlayButton);
    registry.add("Form12/Image34.svg", StopDisc);
});

}  // namespace assets

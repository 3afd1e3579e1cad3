// The pictures of the picture studio: its wooden frame (bands, columns, button faces, ornaments and the
// title), and the store of photographs, each a scene of Fischer's lovebirds of its own.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>
#include <algorithm>

#include "birds/aviary.h"
#include "birds/scenes.h"
#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"
#include "windows/layouts.h"

namespace assets {

namespace {

QSizeF StudioControl(const char* name) { return ControlSize(forms::FormId::Form14, QLatin1String(name)); }

// --- The frame ------------------------------------------------------------------------------------

const QColor kDarkWood = Hex("#4a2a16");
const QColor kLightWood = Hex("#c99a62");
const QColor kGold = Hex("#d9b25a");

// Wood with its grain along the long side of rect (or across it when vertical).
void Wood(QPainter& p, const QRectF& r, const QColor& base, bool vertical, std::uint64_t seed) {
    Rng rng(seed);
    const QLinearGradient across = Linear(r.topLeft(), vertical ? r.topRight() : r.bottomLeft(),
                                          {{0, Shade(base, 1.2)}, {0.45, base}, {1, Shade(base, 0.7)}});
    p.fillRect(r, across);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(r);
    const double length = vertical ? r.height() : r.width();
    const double depth = vertical ? r.width() : r.height();
    const int lines = int(depth * 0.9) + 4;
    for (int i = 0; i < lines; ++i) {
        const double at = rng.uniform() * depth;
        const double wave = rng.range(0.5, 2.5), phase = rng.range(0, 6.28), period = rng.range(40, 140);
        QPainterPath grain;
        for (double s = -2; s <= length + 2; s += 3) {
            const double offset = at + wave * std::sin(s / period * 6.28 + phase);
            const QPointF point =
                vertical ? QPointF(r.left() + offset, r.top() + s) : QPointF(r.left() + s, r.top() + offset);
            if (s < -1)
                grain.moveTo(point);
            else
                grain.lineTo(point);
        }
        const bool darkLine = rng.uniform() < 0.7;
        p.setPen(
            QPen(darkLine ? WithAlpha(Shade(base, 0.55), 70) : WithAlpha(Shade(base, 1.4), 45), rng.range(0.4, 1.1)));
        p.drawPath(grain);
    }
    p.restore();
}

// Light along the top and left edges, shadow along the bottom and right; sides names which to draw.
enum Side { kTop = 1, kLeft = 2, kBottom = 4, kRight = 8, kAllSides = 15 };
void Bevel(QPainter& p, const QRectF& r, double width, int sides = kAllSides) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 230, 190, 90), width));
    if (sides & kTop) p.drawLine(r.topLeft() + QPointF(0, width / 2), r.topRight() + QPointF(0, width / 2));
    if (sides & kLeft) p.drawLine(r.topLeft() + QPointF(width / 2, 0), r.bottomLeft() + QPointF(width / 2, 0));
    p.setPen(QPen(QColor(0, 0, 0, 110), width));
    if (sides & kBottom) p.drawLine(r.bottomLeft() - QPointF(0, width / 2), r.bottomRight() - QPointF(0, width / 2));
    if (sides & kRight) p.drawLine(r.topRight() - QPointF(width / 2, 0), r.bottomRight() - QPointF(width / 2, 0));
    p.restore();
}

void GoldBead(QPainter& p, QPointF from, QPointF to, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Shade(kGold, 0.6), width * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(kGold, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 245, 200, 160), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from - QPointF(0, width * 0.2), to - QPointF(0, width * 0.2));
    p.restore();
}

// The bottom band's mouldings over its wood: edges, a gold bead near the top and a carved groove, in
// proportion to the height of r. The band's ends are the window's edges and carry none.
void BandMouldings(QPainter& p, const QRectF& r) {
    const double unit = r.height() / 39;
    Bevel(p, r, unit, kTop | kBottom);
    GoldBead(p, QPointF(2, r.top() + 2.5 * unit), QPointF(r.right() - 2, r.top() + 2.5 * unit), unit);
    const double groove = r.top() + r.height() * 0.55;
    p.setPen(QPen(QColor(0, 0, 0, 90), unit));
    p.drawLine(QPointF(6, groove), QPointF(r.width() - 6, groove));
    p.setPen(QPen(QColor(255, 220, 170, 50), unit / 2));
    p.drawLine(QPointF(6, groove + unit), QPointF(r.width() - 6, groove + unit));
}

void TopBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The top left corner shows the bottom band's picture squeezed into its small block: an upper rail
    // of that block's height, shaded and moulded as the bottom band, runs along this band so that the
    // corner shows no seam; a lower rail carries the bead above the display.
    const double band = StudioControl("Image1").height(), corner = StudioControl("Image132").height();
    const double split = band > 0 ? r.height() * corner / band : 0;
    const QRectF upper(0, 0, r.width(), split), lower(0, split, r.width(), r.height() - split);
    Wood(p, lower, kDarkWood, false, 0x70B1);
    if (split > 0) {
        Wood(p, upper, kDarkWood, false, 0x70B2);
        BandMouldings(p, upper);
    }
    Bevel(p, r, 2, kBottom);
    GoldBead(p, QPointF(2, r.height() - 5), QPointF(r.width() - 2, r.height() - 5), 2);
}

void BottomBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Wood(p, r, kDarkWood, false, 0xB0B2);
    BandMouldings(p, r);
}

void SideBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Wood(p, r, kDarkWood, true, 0x51DE);
    Bevel(p, r, 2);
    GoldBead(p, QPointF(5, 2), QPointF(5, r.height() - 2), 1.6);
    GoldBead(p, QPointF(r.width() - 5, 2), QPointF(r.width() - 5, r.height() - 2), 1.6);
}

// A moulding: a rounded profile of light and dark bands with a gold bead along its middle, so that it
// reads as a strip when stretched long and as a ring of a column when stretched short.
void SmallPiece(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // Mid-brown, so that the credit line in light orange reads over it.
    const QColor wood = Hex("#7a4c2a");
    FillDown(p, r,
             {{0, Shade(wood, 0.55)},
              {0.15, Shade(wood, 1.1)},
              {0.45, Shade(wood, 0.8)},
              {0.72, Shade(wood, 0.75)},
              {1, Shade(wood, 0.45)}});
    Rng rng(0x5A11);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 30; ++i) {
        const double y = rng.uniform() * r.height();
        p.setPen(QPen(WithAlpha(Shade(wood, 0.5), 50), rng.range(0.4, 0.9)));
        p.drawLine(QPointF(0, y), QPointF(r.width(), y + rng.range(-1, 1)));
    }
    // The bead runs along the lower edge, clear of the credit line's letters.
    GoldBead(p, QPointF(1, r.height() * 0.86), QPointF(r.width() - 1, r.height() * 0.86), r.height() * 0.1);
}

// The lower part of a column: a fluted light wood shaft.
void LongPiece(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Wood(p, r, kLightWood, true, 0x10C6);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int flutes = 4;
    for (int k = 0; k < flutes; ++k) {
        const double x = r.width() * (k + 0.5) / flutes;
        const QLinearGradient flute =
            Linear(QPointF(x - 4, 0), QPointF(x + 4, 0),
                   {{0, QColor(0, 0, 0, 70)}, {0.5, QColor(0, 0, 0, 10)}, {1, QColor(255, 240, 210, 70)}});
        p.fillRect(QRectF(x - 4, 6, 8, r.height() - 12), flute);
    }
    Bevel(p, r, 2);
}

void ButtonPanel(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Wood(p, r, Shade(kDarkWood, 1.25), false, 0x9A7E);
    // A raised inner panel.
    const QRectF inner = r.adjusted(r.width() * 0.03, r.height() * 0.08, -r.width() * 0.03, -r.height() * 0.08);
    Bevel(p, r, 3);
    Bevel(p, inner, 3);
    p.setPen(QPen(WithAlpha(kGold, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner.adjusted(5, 5, -5, -5));
}

void ButtonFace(QPainter& p, const PictureJob& job, std::uint64_t seed) {
    const QRectF r = Whole(job);
    Wood(p, r, Shade(kLightWood, 0.82), false, seed);
    p.setRenderHint(QPainter::Antialiasing, true);
    FillDown(p, r, {{0, QColor(255, 255, 255, 60)}, {0.5, QColor(255, 255, 255, 0)}, {1, QColor(0, 0, 0, 70)}});
    Bevel(p, r, 3);
}

void Rosette(QPainter& p, QPointF centre, double radius, int petals) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int k = 0; k < petals; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(360.0 * k / petals);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(radius * 0.35, -radius * 0.3, radius * 0.8, -radius * 0.25, radius, 0);
        petal.cubicTo(radius * 0.8, radius * 0.25, radius * 0.35, radius * 0.3, 0, 0);
        const QLinearGradient g = Linear(QPointF(0, -radius * 0.3), QPointF(0, radius * 0.3),
                                         {{0, Shade(kGold, 1.25)}, {1, Shade(kGold, 0.6)}});
        p.setPen(QPen(Shade(kGold, 0.45), std::max(0.5, radius * 0.04)));
        p.setBrush(g);
        p.drawPath(petal);
        p.restore();
    }
    const QRadialGradient boss = Radial(centre - QPointF(radius * 0.08, radius * 0.08), radius * 0.3,
                                        {{0, QColor(255, 240, 190)}, {1, Shade(kGold, 0.55)}});
    p.setPen(Qt::NoPen);
    p.setBrush(boss);
    p.drawEllipse(centre, radius * 0.25, radius * 0.25);
    p.restore();
}

// A metafile: the rosette alone, so that the wood it is laid on shows round it.
void CornerOrnament(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Rosette(p, r.center(), r.width() * 0.46, 8);
}

// Dark wood carved with a scroll that turns toward the window's middle, and a small rosette.
void WoodOrnament(QPainter& p, const PictureJob& job, std::uint64_t seed, bool mirrored) {
    const QRectF r = Whole(job);
    Wood(p, r, Shade(kDarkWood, 0.9), true, seed);
    Bevel(p, r, 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (mirrored) {
        p.translate(r.width(), 0);
        p.scale(-1, 1);
    }
    QPainterPath scroll;
    const QPointF c(r.width() * 0.5, r.height() * 0.5);
    for (int i = 0; i <= 80; ++i) {
        const double a = i / 80.0 * 3.6 * M_PI;
        const double rad = r.width() * 0.42 * (1 - i / 95.0);
        const QPointF point = c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
        if (i == 0)
            scroll.moveTo(point);
        else
            scroll.lineTo(point);
    }
    p.setPen(QPen(QColor(0, 0, 0, 120), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(scroll.translated(1.5, 1.5));
    p.setPen(QPen(kGold, r.width() * 0.045, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(scroll);
    p.restore();
    Rosette(p, QPointF(r.width() * 0.5, r.height() * 0.5), r.width() * 0.14, 6);
}

void StudioTitle(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    Wood(p, r, kDarkWood, false, 0x7171);
    DrawTextLine(p, QStringLiteral("استوديو ريشلان"), ArabicFont(r.height() * 0.72, true), r.adjusted(4, 1, -4, -2),
                 Qt::AlignCenter, GoldLettering(r.adjusted(0, 6, 0, -6), QColor(40, 20, 0, 200), 0.6, 170, 1));
}

// --- The photographs ------------------------------------------------------------------------------

// Every variety the catalogue draws, in catalogue order (the void rows have no bird).
const QList<int>& BirdRows() {
    static const QList<int> rows = [] {
        QList<int> list;
        for (int row = 0; row < core::kVarietyCount; ++row)
            if (!GenesOfRow(row).isVoid) list.append(row);
        return list;
    }();
    return rows;
}

Plumage BirdOf(int pick) {
    const QList<int>& rows = BirdRows();
    return PlumageFor(GenesOfRow(rows[((pick % rows.size()) + rows.size()) % rows.size()]));
}

// Where a point of a perched bird's own square lands in target, for a bird drawn untilted.
QPointF BirdPoint(const QRectF& target, const QRectF& view, QPointF point, bool mirror) {
    const double fit = std::min(target.width() / view.width(), target.height() / view.height());
    if (mirror) point.setX(2 * 48 - point.x());
    return target.center() + (point - view.center()) * fit;
}

void Background(QPainter& p, const QRectF& r, Rng& rng, const Plumage& lead) {
    switch (rng.below(4)) {
        case 0:
            DrawLeafBackground(p, r, rng.next());
            break;
        case 1:
            DrawWoodWallBackground(p, r, rng.next());
            break;
        default:
            DrawSoftBackground(p, r, rng.next(), IsLightBird(lead));
            break;
    }
}

// A bird standing off any perch, turned either way; the scene sets its lean and seed.
BirdPose Unperched(Rng& rng) {
    BirdPose pose;
    pose.perch = false;
    pose.feet = false;
    pose.mirror = rng.uniform() < 0.5;
    return pose;
}

// The birds of one photograph: the lead, its mate, and the pick the others are counted from.
struct Cast {
    Plumage bird, mate;
    int lead;
};

void PortraitScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    Background(p, r, rng, cast.bird);
    BirdPose pose;
    pose.mirror = rng.uniform() < 0.5;
    pose.tilt = rng.range(-6, 6);
    pose.headTilt = rng.range(-6, 6);
    pose.perchTilt = rng.range(-6, 6);
    pose.seed = rng.next();
    const double aspect = r.width() / r.height();
    const double zoom = rng.range(0.9, 1.25);
    const QRectF view(50 - 52 * aspect * zoom + rng.range(-12, 12), -2 + (1 - zoom) * 30, 104 * aspect * zoom,
                      104 * zoom);
    DrawLovebird(p, cast.bird, r, pose, view);
}

// Two birds side by side on a branch; preening, close together behind the wire, the mate leaning in.
void TwoOnBranch(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast, bool preening) {
    const double h = r.height();
    Background(p, r, rng, cast.bird);
    if (preening) DrawWireMesh(p, r, h * rng.range(0.06, 0.1), 45);
    const double gap = preening ? 0.09 : rng.range(0.12, 0.2);
    const double centre = rng.range(0.42, 0.58);
    QList<PerchedBird> birds = {{cast.bird, centre - gap, true, rng.range(-4, 4)},
                                {cast.mate, centre + gap, false, rng.range(-4, 4)}};
    if (preening) birds[1].tilt = -14;
    DrawBirdsOnBranch(p, r, birds, h * rng.range(0.55, 0.68), rng.range(0.74, 0.82), rng.range(-6, 6), rng.next());
}

void GroupScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    Background(p, r, rng, cast.bird);
    const int count = 3 + rng.below(3);
    QList<PerchedBird> birds;
    for (int k = 0; k < count; ++k)
        birds.append({BirdOf(cast.lead + k * 17), (k + 0.5 + rng.range(-0.1, 0.1)) / count, rng.uniform() < 0.5,
                      rng.range(-5, 5)});
    DrawBirdsOnBranch(p, r, birds, std::min(h * 0.5, w / count * 1.15), rng.range(0.66, 0.8), rng.range(-8, 8),
                      rng.next());
}

void HeadStudyScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    Background(p, r, rng, cast.bird);
    BirdPose pose = Unperched(rng);
    pose.headTilt = rng.range(-8, 8);
    pose.seed = rng.next();
    const double viewH = rng.range(46, 60);
    const QRectF view = BirdView(r, pose.mirror ? 60 : 34, rng.range(2, 8), viewH);
    DrawLovebird(p, cast.bird, r, pose, view);
}

// One bird looks out of the nest box, its mate stands turned toward it.
void NestBoxScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    if (rng.uniform() < 0.5)
        DrawWoodWallBackground(p, r, rng.next());
    else
        DrawLeafBackground(p, r, rng.next());
    const bool boxLeft = rng.uniform() < 0.5;
    const double bw = w * 0.42, bh = h * 0.82;
    const QRectF box(boxLeft ? w * 0.06 : w - bw - w * 0.06, h * 0.1, bw, bh);
    const NestBoxHole hole = DrawNestBox(p, box, rng.next());
    DrawHeadInHole(p, cast.bird, hole, !boxLeft, rng.next());
    BirdPose pose;
    pose.mirror = boxLeft;  // turned toward the box
    pose.seed = rng.next();
    pose.tilt = rng.range(-4, 4);
    DrawLovebird(p, cast.mate, PerchedTarget(QPointF(boxLeft ? w * 0.72 : w * 0.3, h * 0.86), h * 0.6, pose.mirror),
                 pose);
}

// The hen on the far rim of the nest cup, over eggs or nestlings, the lower body hidden by the near rim.
void HenOnNest(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast, bool eggs) {
    const double w = r.width(), h = r.height();
    DrawSoftBackground(p, r, rng.next(), false);
    const QRectF cup(w * 0.2, h * 0.5, w * 0.6, h * 0.28);
    DrawNestCupBack(p, cup, rng.next());
    const QRectF inside =
        cup.adjusted(cup.width() * 0.15, cup.height() * 0.15, -cup.width() * 0.15, -cup.height() * 0.15);
    BirdPose pose = Unperched(rng);
    pose.seed = rng.next();
    pose.tilt = rng.range(-4, 4);
    DrawLovebird(
        p, cast.bird,
        PerchedTarget(QPointF(w * (pose.mirror ? 0.32 : 0.68), cup.top() + cup.height() * 0.5), h * 0.58, pose.mirror),
        pose);
    if (eggs) {
        DrawEggs(p, inside, 3 + rng.below(4), rng.next());
    } else {
        const int count = 2 + rng.below(3);
        const double age = rng.range(0.2, 0.9);
        for (int k = 0; k < count; ++k)
            DrawNestling(p,
                         QPointF(inside.left() + inside.width() * (k + 0.5) / count,
                                 inside.center().y() + rng.range(-0.1, 0.1) * inside.height()),
                         cup.width() * 0.3, BirdOf(cast.lead + k * 3), age, rng.uniform() < 0.5, rng.next());
    }
    DrawNestCupFront(p, cup, rng.next());
}

// One bird or two in flight across the sky.
void FlightScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    DrawSkyBackground(p, r, rng.next());
    const int count = 1 + rng.below(2);
    for (int k = 0; k < count; ++k) {
        FlightPose pose;
        pose.wingUp = rng.uniform() < 0.5;
        pose.mirror = rng.uniform() < 0.5;
        pose.tilt = rng.range(-12, 18);
        const double s = h * (count == 1 ? rng.range(0.7, 0.85) : rng.range(0.45, 0.6));
        const QPointF at(w * (count == 1 ? rng.range(0.4, 0.6) : (k == 0 ? 0.32 : 0.7)),
                         h * (count == 1 ? 0.5 : (k == 0 ? 0.38 : 0.62)));
        DrawLovebirdInFlight(p, k == 0 ? cast.bird : cast.mate, QRectF(at.x() - s / 2, at.y() - s / 2, s, s), pose);
    }
}

void SeedDishScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    Background(p, r, rng, cast.bird);
    const QRectF dish(w * rng.range(0.25, 0.4), h * 0.68, w * 0.34, h * 0.26);
    DrawSeedDish(p, dish, rng.next());
    BirdPose pose;
    pose.perch = false;
    pose.mirror = rng.uniform() < 0.5;
    pose.tilt = pose.mirror ? 14 : -14;  // leaning down to the seed
    pose.headTilt = -10;
    pose.seed = rng.next();
    const QPointF feet(pose.mirror ? dish.left() + dish.width() * 0.1 : dish.right() - dish.width() * 0.1,
                       dish.top() + dish.height() * 0.2);
    DrawLovebird(p, cast.bird, PerchedTarget(feet, h * 0.55, pose.mirror), pose);
}

// A bird standing in the water bowl, splashing.
void BathingScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    Background(p, r, rng, cast.bird);
    const QRectF bowl(w * 0.15, h * 0.6, w * 0.7, h * 0.34);
    DrawWaterBowlBack(p, bowl, rng.next());
    BirdPose pose = Unperched(rng);
    pose.tilt = rng.range(-10, 10);
    pose.seed = rng.next();
    DrawLovebird(
        p, cast.bird,
        PerchedTarget(QPointF(w * rng.range(0.4, 0.6), bowl.top() + bowl.height() * 0.3), h * 0.6, pose.mirror), pose);
    DrawWaterBowlFront(p, bowl, rng.next(), true);
}

// A bird on its perch beside a hanging millet spray, facing it.
void MilletScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    const double w = r.width(), h = r.height();
    Background(p, r, rng, cast.bird);
    const bool sprayLeft = rng.uniform() < 0.5;
    const double sx = sprayLeft ? w * 0.26 : w * 0.74;
    DrawMilletSpray(p, QPointF(sx, -h * 0.02), QPointF(sx + rng.range(-0.03, 0.03) * w, h * 0.62), h * 0.2, rng.next());
    BirdPose pose;
    pose.mirror = !sprayLeft;
    pose.headTilt = -8;
    pose.seed = rng.next();
    pose.perchTilt = rng.range(-5, 5);
    DrawLovebird(p, cast.bird, PerchedTarget(QPointF(sprayLeft ? w * 0.56 : w * 0.44, h * 0.84), h * 0.74, pose.mirror),
                 pose);
}

// A strip of leaf or bark carried in the beak, as the pair builds its nest.
void NestingStripScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) {
    Background(p, r, rng, cast.bird);
    BirdPose pose;
    pose.mirror = rng.uniform() < 0.5;
    pose.seed = rng.next();
    const QRectF view = BirdView(r, 50, -4, 110);
    DrawLovebird(p, cast.bird, r, pose, view);
    const QPointF beak = BirdPoint(r, view, QPointF(19, 33), pose.mirror);
    const double unit = std::min(r.width() / view.width(), r.height() / view.height());
    const double side = pose.mirror ? 1 : -1;
    QPainterPath strip;
    strip.moveTo(beak + QPointF(-side * 8 * unit, -2 * unit));
    strip.cubicTo(beak + QPointF(side * 6 * unit, 4 * unit), beak + QPointF(side * 14 * unit, 12 * unit),
                  beak + QPointF(side * 24 * unit, 30 * unit));
    p.setPen(QPen(rng.uniform() < 0.5 ? Hex("#c9b27a") : Hex("#8fa35a"), 2.2 * unit, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strip);
}

void PairScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) { TwoOnBranch(p, r, rng, cast, false); }
void PreeningScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) { TwoOnBranch(p, r, rng, cast, true); }
void EggsScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) { HenOnNest(p, r, rng, cast, true); }
void ChicksScene(QPainter& p, const QRectF& r, Rng& rng, const Cast& cast) { HenOnNest(p, r, rng, cast, false); }
void ChickInHandScene(QPainter& p, const QRectF& r, Rng&, const Cast&) { DrawChickInHand(p, r); }

using Scene = void (*)(QPainter&, const QRectF&, Rng&, const Cast&);

// The scenes in turn along the store.
constexpr Scene kSceneCycle[] = {PortraitScene, PairScene,     GroupScene,       HeadStudyScene, NestBoxScene,
                                 EggsScene,     ChicksScene,   FlightScene,      SeedDishScene,  BathingScene,
                                 MilletScene,   PreeningScene, NestingStripScene};

void Photograph(QPainter& p, QSize size, int index, int number) {
    // The scene is drawn in the display's proportions and widened to the photograph's, so that the birds
    // look right where they are seen.
    const QRectF r = WidenTo(p, size, StudioControl("Image25"));
    Rng rng(0x57D10ull + std::uint64_t(number) * 104729ull);
    const int lead = index * 37 + 5, partner = index * 37 + 52;
    const Cast cast{BirdOf(lead), BirdOf(partner), lead};
    Scene scene = kSceneCycle[index % std::size(kSceneCycle)];
    if (number == 38) scene = PairScene;  // the studio opens on a pair
    if (number == 46) scene = ChickInHandScene;
    p.setRenderHint(QPainter::Antialiasing, true);
    scene(p, r, rng, cast);
    DrawVignette(p, r, 70, 0.55);
}

// The store's photographs: every JPEG that the studio's layout names, by number.
QList<int> StoreNumbers() {
    static const QRegularExpression photograph(QStringLiteral("^Form14/Image(\\d+)\\.jpg$"));
    QList<int> numbers;
    for (const forms::ControlDesc& row : forms::kForm14Layout.controls) {
        const QRegularExpressionMatch match = photograph.match(QString::fromUtf8(row.picture ? row.picture : ""));
        if (match.hasMatch()) numbers.append(match.captured(1).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

const WindowPictures kForm14Pictures(forms::FormId::Form14, [](PainterRegistry& registry) {
    registry.add("Form14/Image1.png", TopBand);
    registry.add("Form14/Image32.png", BottomBand);
    registry.add("Form14/Image29.png", SideBand);
    registry.add("Form14/Image105.png", SmallPiece);
    registry.add("Form14/Image124.png", LongPiece);
    registry.add("Form14/Image116.png", ButtonPanel);
    registry.add("Form14/Image112.png", [](QPainter& p, const PictureJob& job) { ButtonFace(p, job, 0xFA1); });
    registry.add("Form14/Image101.png", [](QPainter& p, const PictureJob& job) { ButtonFace(p, job, 0xFA2); });
    registry.add("Form14/Image100.png", [](QPainter& p, const PictureJob& job) { ButtonFace(p, job, 0xFA3); });
    registry.add("Form14/Image131.svg", CornerOrnament);
    registry.add("Form14/Image111.png", [](QPainter& p, const PictureJob& job) { WoodOrnament(p, job, 0x0111, true); });
    registry.add("Form14/Image130.png",
                 [](QPainter& p, const PictureJob& job) { WoodOrnament(p, job, 0x0130, false); });
    registry.add("Form14/Image142.png", StudioTitle);
    const QList<int> store = StoreNumbers();
    for (int index = 0; index < store.size(); ++index) {
        const int number = store[index];
        registry.add(QStringLiteral("Form14/Image%1.jpg").arg(number),
                     [index, number](QPainter& p, const PictureJob& job) { Photograph(p, job.size, index, number); });
    }
});

}  // namespace assets

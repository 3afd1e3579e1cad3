#include "birds/aviary.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "kit/paint_util.h"

namespace assets {

namespace {

void Twig(QPainter& painter, QPointF from, QPointF to, double width, const QColor& color, Rng& rng) {
    QPainterPath path;
    path.moveTo(from);
    const QPointF mid = (from + to) / 2 + QPointF(rng.range(-1, 1), rng.range(-1, 1)) * width * 2;
    path.quadTo(mid, to);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
}

const QColor kTwigColours[] = {Hex("#8a6a42"), Hex("#a7885a"), Hex("#6b4f30"), Hex("#c2a878"), Hex("#5a4128")};

// Twigs laid round an ellipse between the angles from and to (degrees, 0 = right, 90 = down).
void TwigBand(QPainter& painter, const QRectF& rect, std::uint64_t seed, double from, double to, int count) {
    Rng rng(seed);
    const QPointF c = rect.center();
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    for (int i = 0; i < count; ++i) {
        const double a = qDegreesToRadians(rng.range(from, to));
        const double r = rng.range(0.78, 1.0);
        const QPointF at = c + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
        const double along = a + M_PI / 2 + rng.range(-0.35, 0.35);
        const double length = rect.width() * rng.range(0.12, 0.3);
        const QPointF d(std::cos(along) * length / 2, std::sin(along) * length / 2 * (ry / rx));
        Twig(painter, at - d, at + d, rect.width() * rng.range(0.008, 0.02), kTwigColours[rng.below(5)], rng);
    }
}

}  // namespace

NestBoxHole DrawNestBox(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor wood = Mix(Hex("#b58a58"), Hex("#8c6238"), rng.uniform());
    // The roof overhangs the front a little.
    const QRectF front = rect.adjusted(rect.width() * 0.04, rect.height() * 0.1, -rect.width() * 0.04, 0);
    const QLinearGradient face =
        Linear(front.topLeft(), front.topRight(), {{0, Shade(wood, 1.1)}, {1, Shade(wood, 0.8)}});
    painter.setPen(QPen(Shade(wood, 0.55), std::max(1.0, rect.width() * 0.006)));
    painter.setBrush(face);
    painter.drawRect(front);
    // Grain and the joints of the boards.
    for (int i = 0; i < int(front.width() / 3); ++i) {
        const double x = front.left() + rng.uniform() * front.width();
        painter.setPen(QPen(WithAlpha(Shade(wood, rng.range(0.6, 1.2)), 70), rng.range(0.5, 1.5)));
        painter.drawLine(QPointF(x, front.top()), QPointF(x + rng.range(-4, 4), front.bottom()));
    }
    painter.setPen(QPen(WithAlpha(Shade(wood, 0.45), 160), std::max(1.0, rect.width() * 0.01)));
    for (double t : {0.33, 0.66})
        painter.drawLine(QPointF(front.left() + front.width() * t, front.top()),
                         QPointF(front.left() + front.width() * t, front.bottom()));
    QRectF roof(rect.left(), rect.top(), rect.width(), rect.height() * 0.12);
    const QLinearGradient roofFill =
        Linear(roof.topLeft(), roof.bottomLeft(), {{0, Shade(wood, 0.95)}, {1, Shade(wood, 0.6)}});
    painter.setPen(QPen(Shade(wood, 0.45), 1));
    painter.setBrush(roofFill);
    painter.drawRect(roof);

    NestBoxHole hole;
    hole.radius = front.width() * 0.17;
    hole.centre =
        QPointF(front.center().x() + front.width() * rng.range(-0.08, 0.08), front.top() + front.height() * 0.34);
    const QRadialGradient dark = Radial(hole.centre, hole.radius, {{0, QColor(12, 8, 5)}, {1, QColor(40, 26, 14)}});
    painter.setPen(QPen(Shade(wood, 0.5), hole.radius * 0.12));
    painter.setBrush(dark);
    painter.drawEllipse(hole.centre, hole.radius, hole.radius);
    // The perch peg under the hole.
    const QPointF peg = hole.centre + QPointF(0, hole.radius * 1.9);
    painter.setPen(QPen(Hex("#5a4128"), hole.radius * 0.28, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(peg, peg + QPointF(-hole.radius * 1.2, hole.radius * 0.2));
    // Light from the upper left.
    const QLinearGradient light =
        Linear(rect.topLeft(), rect.bottomRight(), {{0, QColor(255, 245, 220, 40)}, {1, QColor(0, 0, 0, 60)}});
    painter.fillRect(front, light);
    painter.restore();
    return hole;
}

void DrawHeadInHole(QPainter& painter, const Plumage& plumage, const NestBoxHole& hole, bool facingRight,
                    std::uint64_t seed) {
    painter.save();
    QPainterPath clip;
    clip.addEllipse(hole.centre, hole.radius * 0.94, hole.radius * 0.94);
    painter.setClipPath(clip, Qt::IntersectClip);
    BirdPose pose;
    pose.perch = false;
    pose.feet = false;
    pose.mirror = facingRight;
    pose.seed = seed;
    pose.headTilt = facingRight ? -6 : 6;
    // The head fills the hole from a little above its middle.
    const double size = hole.radius * 2.6;
    const QRectF target(hole.centre.x() - size / 2, hole.centre.y() - size * 0.42, size, size);
    DrawLovebird(painter, plumage, target, pose, QRectF(facingRight ? 46 : 10, 8, 44, 44));
    painter.restore();
}

void DrawNestCupBack(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRadialGradient hollow =
        Radial(rect.center(), rect.width() / 2, {{0, Hex("#3a2816")}, {0.8, Hex("#5d4327")}, {1, Hex("#7a5a36")}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(hollow);
    painter.drawEllipse(rect);
    TwigBand(painter, rect, seed, 180, 360, 70);
    painter.restore();
}

void DrawNestCupFront(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The outer wall below the rim, then twigs along the near rim.
    QPainterPath wall;
    wall.moveTo(rect.left(), rect.center().y());
    wall.arcTo(rect, 180, 180);
    wall.cubicTo(rect.right() - rect.width() * 0.05, rect.bottom() + rect.height() * 0.5,
                 rect.left() + rect.width() * 0.05, rect.bottom() + rect.height() * 0.5, rect.left(),
                 rect.center().y());
    const QLinearGradient fill = Linear(rect.center(), QPointF(rect.center().x(), rect.bottom() + rect.height() * 0.4),
                                        {{0, Hex("#8b6a40")}, {1, Hex("#4a341e")}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(wall);
    TwigBand(painter, rect, seed ^ 0xF00D, 0, 180, 90);
    const QRectF lower(rect.left(), rect.center().y(), rect.width(), rect.height() * 0.9);
    TwigBand(painter, lower, seed ^ 0xBEEF, 10, 170, 60);
    painter.restore();
}

void DrawEggs(QPainter& painter, const QRectF& cup, int count, std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double size = cup.width() * 0.17;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count + rng.range(-0.3, 0.3);
        const double r = count == 1 ? 0 : rng.range(0.18, 0.3);
        const QPointF at = cup.center() + QPointF(std::cos(a) * cup.width() * r, std::sin(a) * cup.height() * r);
        painter.save();
        painter.translate(at);
        painter.rotate(rng.range(-50, 50));
        const QRadialGradient shell =
            Radial(QPointF(-size * 0.2, -size * 0.25), size,
                   {{0, QColor(255, 255, 252)}, {0.7, QColor(236, 234, 226)}, {1, QColor(190, 186, 176)}});
        painter.setPen(QPen(QColor(150, 140, 125, 120), size * 0.03));
        painter.setBrush(shell);
        painter.drawEllipse(QPointF(0, 0), size * 0.5, size * 0.66);
        painter.restore();
    }
    painter.restore();
}

void DrawNestling(QPainter& painter, QPointF centre, double size, const Plumage& plumage, double age, bool facingRight,
                  std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(centre);
    if (facingRight) painter.scale(-1, 1);
    painter.scale(size / 100, size / 100);
    // Grey down over pink skin; the first feathers of its colour on the wing, back and face.
    const QColor down = Mix(QColor(196, 194, 198), plumage.body, 0.12);
    QPainterPath body;
    body.addEllipse(QPointF(8, 14), 40, 32);
    QPainterPath head;
    head.addEllipse(QPointF(-26, -16), 24, 22);
    const QPainterPath chick = body.united(head);
    const QRadialGradient fill = Radial(QPointF(-10, -10), 70, {{0, Shade(down, 1.15)}, {1, Shade(down, 0.8)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(chick);
    painter.save();
    painter.setClipPath(chick);
    const QColor feather = Desaturate(plumage.body, 0.25);
    painter.setBrush(WithAlpha(feather, int(90 + 140 * age)));
    painter.drawEllipse(QPointF(20, 6), 26 * (0.5 + age * 0.5), 18 * (0.5 + age * 0.5));
    const QRadialGradient face = Radial(
        QPointF(-38, -14), 20, {{0, WithAlpha(plumage.mask, int(40 + 150 * age))}, {1, WithAlpha(plumage.mask, 0)}});
    painter.setBrush(face);
    painter.drawEllipse(QPointF(-38, -14), 20, 20);
    for (int i = 0; i < 220; ++i) {
        const QPointF at(rng.range(-50, 50), rng.range(-40, 48));
        if (!chick.contains(at)) continue;
        painter.setPen(QPen(WithAlpha(rng.uniform() < 0.6 ? QColor(235, 233, 236) : Shade(down, 0.7), 110), 1.2,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPointF(rng.range(-3, 3), rng.range(-4, 1)));
    }
    // Pin feathers on the wing: grey sheaths opening into coloured tips.
    for (int k = 0; k < 5; ++k) {
        const QPointF base(4 + k * 6, 4 + k * 2.5);
        const QPointF tip = base + QPointF(16, 7);
        painter.setPen(QPen(QColor(150, 158, 170), 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(base, tip);
        painter.setPen(QPen(plumage.flight, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tip - (tip - base) * (0.2 + 0.4 * age), tip);
    }
    painter.restore();
    // A large pale beak with the dark smudge at its base, and an eye that is just open.
    QPainterPath beak;
    beak.moveTo(-40, -24);
    beak.cubicTo(-56, -26, -62, -10, -56, 0);
    beak.cubicTo(-52, -4, -46, -8, -40, -8);
    beak.closeSubpath();
    painter.setPen(QPen(QColor(190, 150, 130), 0.8));
    painter.setBrush(Mix(QColor(245, 214, 196), plumage.beak, 0.25 * age));
    painter.drawPath(beak);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 50, 50, 150));
    painter.drawEllipse(QPointF(-41, -18), 3.5, 4.5);
    painter.setBrush(QColor(25, 18, 16));
    painter.drawEllipse(QPointF(-28, -22), 4.5, 3.2 + 1.5 * age);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawEllipse(QPointF(-29.5, -23), 1.1, 1.0);
    painter.restore();
}

void DrawSeedDish(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor clay = Mix(Hex("#c06a3a"), Hex("#d9d2c4"), rng.uniform() < 0.5 ? 0 : 1);
    // Bowl body, then the seed heap inside the rim, then the rim's near edge.
    QPainterPath bowl;
    const QRectF rim(rect.left(), rect.top(), rect.width(), rect.height() * 0.45);
    bowl.moveTo(rim.left(), rim.center().y());
    bowl.cubicTo(rim.left() + rect.width() * 0.06, rect.bottom(), rim.right() - rect.width() * 0.06, rect.bottom(),
                 rim.right(), rim.center().y());
    bowl.closeSubpath();
    const QLinearGradient side =
        Linear(rect.topLeft(), rect.topRight(), {{0, Shade(clay, 1.1)}, {1, Shade(clay, 0.7)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(side);
    painter.drawPath(bowl);
    painter.setBrush(Shade(clay, 0.6));
    painter.drawEllipse(rim);
    const QRectF heap = rim.adjusted(rim.width() * 0.06, rim.height() * 0.12, -rim.width() * 0.06, -rim.height() * 0.1);
    painter.save();
    QPainterPath inside;
    inside.addEllipse(heap);
    painter.setClipPath(inside, Qt::IntersectClip);
    painter.fillRect(heap, Hex("#b89a5e"));
    const QColor seeds[] = {Hex("#e8d9a0"), Hex("#c9a55a"), Hex("#3b3026"), Hex("#f1ead2"), Hex("#a3782f")};
    const double s = rect.width() * 0.018;
    for (int i = 0; i < int(heap.width() * heap.height() / (s * s * 1.2)); ++i) {
        const QPointF at(heap.left() + rng.uniform() * heap.width(), heap.top() + rng.uniform() * heap.height());
        painter.save();
        painter.translate(at);
        painter.rotate(rng.range(0, 180));
        painter.setBrush(seeds[rng.below(5)]);
        painter.setPen(QPen(QColor(60, 40, 20, 90), s * 0.12));
        painter.drawEllipse(QPointF(0, 0), s, s * 0.6);
        painter.restore();
    }
    painter.restore();
    painter.setPen(QPen(Shade(clay, 1.2), rect.height() * 0.04));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(rim, 190 * 16, 160 * 16);
    painter.restore();
}

void DrawWaterBowlBack(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF rim(rect.left(), rect.top(), rect.width(), rect.height() * 0.42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hex("#d8dde0"));
    painter.drawEllipse(rim);
    const QRectF water =
        rim.adjusted(rim.width() * 0.05, rim.height() * 0.12, -rim.width() * 0.05, -rim.height() * 0.1);
    const QLinearGradient surface =
        Linear(water.topLeft(), water.bottomLeft(), {{0, QColor(150, 190, 210)}, {1, QColor(90, 140, 170)}});
    painter.setBrush(surface);
    painter.drawEllipse(water);
    painter.setPen(QPen(QColor(255, 255, 255, 120), water.height() * 0.03));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double k = rng.range(0.3, 0.8);
        painter.drawEllipse(water.center(), water.width() / 2 * k, water.height() / 2 * k);
    }
    painter.restore();
}

void DrawWaterBowlFront(QPainter& painter, const QRectF& rect, std::uint64_t seed, bool splashing) {
    Rng rng(seed ^ 0x5A5A);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF rim(rect.left(), rect.top(), rect.width(), rect.height() * 0.42);
    const QRectF water =
        rim.adjusted(rim.width() * 0.05, rim.height() * 0.12, -rim.width() * 0.05, -rim.height() * 0.1);
    // The near half of the water over whatever stands in it, a little clear.
    QPainterPath nearWater;
    nearWater.moveTo(water.left(), water.center().y());
    nearWater.arcTo(water, 180, 180);
    nearWater.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 160, 190, 170));
    painter.drawPath(nearWater);
    // The bowl's outside below the rim.
    QPainterPath side;
    side.moveTo(rim.left(), rim.center().y());
    side.arcTo(rim, 180, 180);
    side.cubicTo(rim.right() - rect.width() * 0.08, rect.bottom(), rim.left() + rect.width() * 0.08, rect.bottom(),
                 rim.left(), rim.center().y());
    const QLinearGradient glaze =
        Linear(rect.topLeft(), rect.topRight(), {{0, Hex("#f2f4f5")}, {0.6, Hex("#c4ccd2")}, {1, Hex("#8d979f")}});
    painter.setBrush(glaze);
    painter.drawPath(side);
    painter.setPen(QPen(QColor(255, 255, 255, 150), water.height() * 0.04));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(water.adjusted(water.width() * 0.1, water.height() * 0.2, -water.width() * 0.1, 0), 200 * 16,
                    140 * 16);
    if (splashing) {
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            const double a = rng.range(M_PI * 1.05, M_PI * 1.95);
            const double r = rng.range(0.2, 0.75);
            const QPointF at =
                water.center() + QPointF(std::cos(a) * water.width() * r, std::sin(a) * water.height() * r * 3);
            const double size = rect.width() * rng.range(0.004, 0.014);
            const QRadialGradient drop = Radial(at - QPointF(size * 0.3, size * 0.3), size,
                                                {{0, QColor(255, 255, 255, 230)}, {1, QColor(150, 200, 230, 120)}});
            painter.setBrush(drop);
            painter.drawEllipse(at, size, size * 1.2);
        }
    }
    painter.restore();
}

void DrawMilletSpray(QPainter& painter, QPointF top, QPointF tip, double width, std::uint64_t seed) {
    Rng rng(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Hex("#b59a58"), width * 0.12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(top, tip);
    const QPointF axis = tip - top;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF d = axis / length, n(-d.y(), d.x());
    // Side branches of small round seeds from a third of the way down.
    for (int i = 0; i < int(length / (width * 0.012)); ++i) {
        const double t = rng.range(0.25, 1.0);
        const double spread = width * 0.5 * std::sin(M_PI * (t - 0.2) / 0.8 * 0.9 + 0.1);
        const QPointF at = top + axis * t + n * rng.range(-spread, spread);
        const double r = width * rng.range(0.04, 0.06);
        const QRadialGradient g = Radial(at - QPointF(r * 0.3, r * 0.3), r, {{0, Hex("#f4e4a6")}, {1, Hex("#b08d3e")}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(g);
        painter.drawEllipse(at, r, r);
    }
    painter.restore();
}

}  // namespace assets

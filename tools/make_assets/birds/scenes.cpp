/*
 * Paints two scenes in layers from back to front, so the order of the calls decides what hides
 * what. The chick in a hand is drawn in fixed coordinates on a 436 by 336 canvas, and its helpers
 * rely on the painter having been scaled to the caller's rectangle first. The birds on a branch
 * are placed in the caller's own coordinates, and their list is drawn twice: tails before the
 * branch, the rest after it. Random detail starts from a fixed seed in the first scene and from
 * the caller's seed in the second.
 */
#include "birds/scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "kit/backgrounds.h"
#include "kit/paint_util.h"

namespace assets {

namespace {

// Shared by the fingers and the palm, so that they read as one hand.
const QColor kSkin = Hex("#e9b596");
const QColor kSkinShadow = Hex("#b97a5c");
const QColor kSkinLight = Hex("#f8d7c0");

// A finger as a tapered capsule from base to tip with a nail at the tip.
void DrawFinger(QPainter& painter, QPointF base, QPointF tip, double width, double bend) {
    const QPointF axis = tip - base;
    const double length = std::hypot(axis.x(), axis.y());
    // d runs along the finger and n across it, so the offsets below turn with the finger. One
    // pointing straight up has d = (0, -1) and n = (1, 0), and a negative bend bows it to the
    // left. base and tip must differ, because the axis is divided by its length.
    const QPointF d = axis / length, n(-d.y(), d.x());
    const QPointF mid = base + axis * 0.5 + n * bend;
    QPainterPath finger;
    finger.moveTo(base + n * width / 2);
    finger.quadTo(mid + n * width * 0.48, tip + n * width * 0.4 - d * width * 0.3);
    // The rounded end passes tip by about 0.19 of width (0.75 * 0.35 - 0.25 * 0.3), so a finger
    // reaches a little further than the point given.
    finger.cubicTo(tip + n * width * 0.4 + d * width * 0.35, tip - n * width * 0.4 + d * width * 0.35,
                   tip - n * width * 0.4 - d * width * 0.3);
    finger.quadTo(mid - n * width * 0.48, base - n * width / 2);
    finger.closeSubpath();
    // The gradient runs across the finger, dark at both edges and lightest just past the middle,
    // which makes the flat shape look round.
    const QLinearGradient skin = Linear(base + n * width / 2, base - n * width / 2,
                                        {{0, kSkinShadow}, {0.35, kSkin}, {0.6, kSkinLight}, {1, kSkinShadow}});
    painter.setPen(QPen(Shade(kSkinShadow, 0.8), 1.2));
    painter.setBrush(skin);
    painter.drawPath(finger);
    // Knuckle creases and the nail.
    painter.setPen(QPen(WithAlpha(Shade(kSkinShadow, 0.75), 120), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.42, 0.47, 0.72}) {
        // Creases shift with the bend, fully at mid-finger and not at all at the ends: t = 0.72
        // takes 0.56 of it.
        const QPointF c = base + axis * t + n * bend * (1 - std::abs(2 * t - 1));
        painter.drawLine(c + n * width * 0.22, c - n * width * 0.18);
    }
    const QPointF nailCentre = tip - d * width * 0.35;
    QPainterPath nail;
    nail.addEllipse(QPointF(0, 0), width * 0.42, width * 0.3);
    // The nail is built at the origin with its long side on x, then turned to d and moved into
    // place. Only the path is mapped; its gradient is already in the painter's coordinates. The
    // nail ends 0.07 of width past tip, inside the rounded fingertip.
    QTransform place;
    place.translate(nailCentre.x(), nailCentre.y());
    place.rotate(qRadiansToDegrees(std::atan2(d.y(), d.x())));
    const QLinearGradient nailFill =
        Linear(nailCentre - n * width * 0.3, nailCentre + n * width * 0.3, {{0, Hex("#f7dcd2")}, {1, Hex("#e7b3a6")}});
    painter.setPen(QPen(WithAlpha(kSkinShadow, 160), 0.8));
    painter.setBrush(nailFill);
    painter.drawPath(place.map(nail));
}

// Sets only the pen, so the caller must clear the brush first or each curved wisp would be filled.
// count is the number of tries, not of wisps drawn.
void DrawDown(QPainter& painter, const QPainterPath& area, QPointF centre, double rx, double ry, Rng& rng,
              const QColor& light, const QColor& dark, int count) {
    // Wisps of down along the outline and over the body, pointing outward.
    for (int i = 0; i < count; ++i) {
        const double angle = rng.range(0, 2 * M_PI);
        // The square root spreads the roots evenly over the ellipse instead of crowding them at
        // the centre: a draw of 0.25 gives reach 0.5, and half the radius encloses a quarter of
        // the area.
        const double reach = std::sqrt(rng.uniform());
        const QPointF at = centre + QPointF(std::cos(angle) * rx * reach, std::sin(angle) * ry * reach);
        // Only the root has to lie inside area; tips may cross the outline, which gives the soft,
        // ragged edge.
        if (!area.contains(at)) continue;
        // Wisps grow towards the rim: a factor of 0.4 at the centre gives about 0.8 to 2.4, and
        // 1.4 at the rim about 2.8 to 8.4.
        const double length = rng.range(2, 6) * (0.4 + reach);
        const QPointF tip =
            at + QPointF(std::cos(angle + rng.range(-0.5, 0.5)), std::sin(angle + rng.range(-0.5, 0.5))) * length;
        painter.setPen(QPen(WithAlpha(rng.uniform() < 0.7 ? light : dark, int(rng.range(50, 140))), rng.range(0.8, 2.2),
                            Qt::SolidLine, Qt::RoundCap));
        QPainterPath wisp;
        wisp.moveTo(at);
        wisp.quadTo(at + (tip - at) * 0.5 + QPointF(rng.range(-2, 2), rng.range(-2, 2)), tip);
        painter.drawPath(wisp);
    }
}

// The palm under the chick, with its crease and the chick's soft shadow on it.
void DrawPalm(QPainter& painter) {
    QPainterPath palm;
    palm.moveTo(70, 336);
    palm.cubicTo(60, 290, 110, 250, 190, 250);
    palm.cubicTo(280, 250, 360, 265, 400, 300);
    // Ends on y = 336, the bottom of the canvas, so the hand runs out of the picture.
    palm.lineTo(420, 336);
    palm.closeSubpath();
    const QRadialGradient palmFill = Radial(QPointF(230, 300), 200, {{0, kSkinLight}, {0.6, kSkin}, {1, kSkinShadow}});
    painter.setPen(QPen(Shade(kSkinShadow, 0.85), 1.2));
    painter.setBrush(palmFill);
    painter.drawPath(palm);
    painter.setPen(QPen(WithAlpha(kSkinShadow, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath line1;
    line1.moveTo(120, 310);
    line1.quadTo(200, 285, 300, 300);
    painter.drawPath(line1);

    // Centred level with the bottom of the chick's body (205 + 74 = 279), so that the chick seems
    // to rest on the palm once it is painted over this.
    const QRadialGradient shadow =
        Radial(QPointF(250, 278), 110, {{0, QColor(90, 50, 30, 120)}, {1, QColor(90, 50, 30, 0)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(250, 278), 120, 40);
}

// The chick: a round downy body and a big head, pink skin showing through, the first coloured feathers.
void DrawChickBody(QPainter& painter, Rng& rng) {
    const QPointF bodyCentre(240, 205), headCentre(178, 132);
    QPainterPath body;
    body.addEllipse(bodyCentre, 90, 74);
    QPainterPath head;
    head.addEllipse(headCentre, 56, 52);
    // Joining the two ellipses lets one gradient run over head and body with no seam at the neck.
    const QPainterPath chick = body.united(head);
    const QRadialGradient down =
        Radial(QPointF(205, 150), 150, {{0, Hex("#fff9ea")}, {0.55, Hex("#f3e6cf")}, {1, Hex("#cdb69a")}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(down);
    painter.drawPath(chick);
    // Pink skin showing through on the belly and the crop.
    const QRadialGradient skin =
        Radial(QPointF(215, 225), 55, {{0, QColor(240, 170, 160, 120)}, {1, QColor(240, 170, 160, 0)}});
    painter.setBrush(skin);
    // The whole outline is filled, but the gradient is fully transparent from radius 55 outwards,
    // so only the belly patch is tinted. It goes on before the down, which then partly covers it.
    painter.drawPath(chick);
    painter.setBrush(Qt::NoBrush);
    // The radii are 2 larger than the body's, so roots reach right up to the outline; those
    // falling outside the chick are dropped.
    DrawDown(painter, chick, bodyCentre, 92, 76, rng, Hex("#fffdf6"), Hex("#c9b79c"), 1600);
    DrawDown(painter, chick, headCentre, 58, 54, rng, Hex("#fffdf6"), Hex("#d2c2a8"), 600);
    // The first coloured feathers breaking through on forehead and cheek.
    const QRadialGradient blush =
        Radial(QPointF(150, 122), 34, {{0, QColor(245, 160, 90, 120)}, {1, QColor(245, 160, 90, 0)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(blush);
    // Painted after the down, unlike the belly's pink, so the colour tints the wisps themselves.
    painter.drawPath(chick);
}

// A small downy flap with rows of pin feathers, pale sheaths opening into green tips.
void DrawChickWing(QPainter& painter) {
    QPainterPath wing;
    wing.moveTo(255, 158);
    wing.cubicTo(298, 150, 330, 188, 334, 246);
    wing.cubicTo(306, 250, 268, 222, 255, 158);
    const QLinearGradient wingFill =
        Linear(QPointF(255, 158), QPointF(334, 246), {{0, Hex("#f1e7cf")}, {1, Hex("#dcd0b4")}});
    painter.setPen(QPen(Hex("#c7b792"), 1));
    painter.setBrush(wingFill);
    painter.drawPath(wing);
    // along is the unit vector from the shoulder to the wing's tip at (334, 246), and across is at
    // right angles to it. Moving the wing means working out both again.
    const QPointF shoulder(255, 158), along(0.668, 0.744), across(-0.744, 0.668);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6 - row; ++k) {
            // Rows of 6, 5 and 4 slots stay centred on the wing's axis, because each row shifts by
            // half a slot: row 0 runs from -2.5 to 2.5, row 1 from -2 to 2.
            const QPointF base = shoulder + along * (40 + row * 20) + across * ((k - 2.5 + row * 0.5) * 7.5);
            const QPointF tip = base + along * (24 - row * 3);
            if (!wing.contains(base) || !wing.contains(tip)) continue;
            painter.setPen(QPen(Hex("#b7bec4"), 4.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(base, tip);
            painter.setPen(QPen(Hex("#a4d06e"), 2.8, Qt::SolidLine, Qt::RoundCap));
            // The green is narrower than the sheath and runs from 7 before the tip to 3 past it,
            // so a pale rim remains around its lower part.
            painter.drawLine(tip - along * 7, tip + along * 3);
        }
}

// Large and pale, as a chick's beak is.
void DrawChickBeak(QPainter& painter) {
    QPainterPath upper;
    upper.moveTo(140, 108);
    upper.cubicTo(115, 102, 97, 122, 100, 148);
    upper.cubicTo(102, 160, 108, 166, 114, 168);
    upper.cubicTo(113, 155, 120, 146, 134, 144);
    upper.lineTo(146, 146);
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(140, 142);
    lower.cubicTo(124, 142, 114, 150, 116, 160);
    lower.cubicTo(122, 170, 138, 168, 148, 158);
    lower.closeSubpath();
    const QLinearGradient beak =
        Linear(QPointF(100, 105), QPointF(140, 165), {{0, Hex("#fbd9b6")}, {1, Hex("#e8a57e")}});
    painter.setPen(QPen(Hex("#c98a66"), 1.2));
    painter.setBrush(Hex("#eeb58f"));
    // The lower half goes first so that the hooked upper half overlaps it.
    painter.drawPath(lower);
    painter.setBrush(beak);
    painter.drawPath(upper);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // highlight runs from 110 to 160 degrees, on the upper left.
    painter.drawArc(QRectF(104, 108, 40, 50), 110 * 16, 50 * 16);
}

// A sleepy eye, half open.
void DrawChickEye(QPainter& painter) {
    const QPointF eye(170, 118);
    painter.setPen(QPen(Hex("#d9b9a0"), 2));
    painter.setBrush(Hex("#efcfbf"));
    painter.drawEllipse(eye, 13, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hex("#2a1c18"));
    painter.drawEllipse(eye + QPointF(0, 1.5), 7.5, 6);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(eye + QPointF(-2, 0.5), 1.6, 1.4);
    painter.setPen(QPen(Hex("#b9927c"), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The upper lid, from 20 to 160 degrees over the top of the eye, drawn last so that it lies
    // over the rest.
    painter.drawArc(QRectF(eye.x() - 12, eye.y() - 9, 24, 18), 20 * 16, 140 * 16);
}

}  // namespace

void DrawChickInHand(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(rect.topLeft());
    // Width and height scale separately, so a rect with proportions other than 436 to 336
    // stretches the scene.
    painter.scale(rect.width() / 436.0, rect.height() / 336.0);
    Rng rng(0xC41C);

    // A warm room, out of focus.
    const QLinearGradient room =
        Linear(QPointF(0, 0), QPointF(436, 336), {{0, Hex("#d7c2a4")}, {0.55, Hex("#a98465")}, {1, Hex("#5f4433")}});
    painter.fillRect(QRectF(0, 0, 436, 336), room);
    DrawBokeh(painter, QRectF(0, 0, 436, 200), rng,
              {.count = 9,
               .minRadius = 20,
               .maxRadius = 60,
               .tint = Always(QColor(255, 245, 220)),
               .falloff = {{0, 45}, {1, 0}}});

    // Fingers behind the chick, from the palm up to the upper left.
    DrawFinger(painter, QPointF(104, 300), QPointF(72, 176), 42, -7);
    DrawFinger(painter, QPointF(138, 292), QPointF(110, 148), 46, -8);
    DrawFinger(painter, QPointF(176, 286), QPointF(154, 134), 47, -7);
    DrawFinger(painter, QPointF(216, 288), QPointF(200, 142), 44, -5);

    // Must follow the fingers: it covers their lower ends, whose bases lie inside its outline.
    DrawPalm(painter);
    DrawChickBody(painter, rng);
    DrawChickWing(painter);
    DrawChickBeak(painter);
    DrawChickEye(painter);
    // The thumb curls up over the chick's side, in front of it.
    DrawFinger(painter, QPointF(385, 320), QPointF(330, 215), 52, -14);
    // Soft light from the window at the upper left.
    const QRadialGradient light =
        Radial(QPointF(60, 30), 380, {{0, QColor(255, 250, 235, 40)}, {1, QColor(0, 0, 0, 50)}});
    // Laid over the finished scene so that hand, chick and room share one light: a warm tint at
    // the upper left passing into a darkening that is full beyond radius 380, as in the lower
    // right corner.
    painter.fillRect(QRectF(0, 0, 436, 336), light);
    painter.restore();
}

void DrawBirdsOnBranch(QPainter& painter, const QRectF& rect, const QList<PerchedBird>& birds, double size,
                       double branchY, double branchTilt, std::uint64_t seed) {
    // The branch in pixels: a line across rect through the feet.
    const double y0 = rect.top() + rect.height() * branchY;
    // y grows downwards, so a positive tilt lowers the right end. At 5 degrees in a rect 400 wide,
    // the right edge is about 17.5 below the centre.
    const double slope = std::tan(qDegreesToRadians(branchTilt));
    auto feetY = [&](double x) { return y0 + (x - rect.center().x()) * slope; };
    const double unit = size / 100.0;
    // Tails hang behind the branch, bodies and toes stand in front of it.
    auto birdRect = [&](const PerchedBird& bird) {
        const double x = rect.left() + rect.width() * bird.x;
        return PerchedTarget(QPointF(x, feetY(x)), size, bird.facingRight);
    };
    painter.save();
    // Both ends lie one bird size outside rect, so the branch has no visible end within it. The
    // line sits 2.5 bird units below the feet.
    const QPointF from(rect.left() - size, feetY(rect.left() - size) + 2.5 * unit);
    const QPointF to(rect.right() + size, feetY(rect.right() + size) + 2.5 * unit);
    auto draw = [&](BirdPose::Layer layer) {
        int index = 0;
        for (const PerchedBird& bird : birds) {
            BirdPose pose;
            pose.mirror = bird.facingRight;
            pose.tilt = bird.tilt;
            pose.perch = false;
            pose.layer = layer;
            // The index restarts on each pass, so a bird gets the same seed for its tail as for
            // its body and the two parts match.
            pose.seed = seed + std::uint64_t(index++) * 131;
            DrawLovebird(painter, bird.plumage, birdRect(bird), pose);
        }
    };
    // All tails come before any body, so no bird's tail can cover its neighbour's body.
    draw(BirdPose::Layer::TailOnly);
    painter.save();
    painter.scale(unit, unit);  // bird units, so that the bark matches the birds
    // The ends are divided by unit because the painter is now scaled by it; the two cancel out and
    // the branch stays under the feet.
    DrawPerch(painter, from / unit, to / unit, 7, seed);
    painter.restore();
    draw(BirdPose::Layer::AllButTail);
    painter.restore();
}

}  // namespace assets

#include "birds/lovebird.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

#include "kit/paint_util.h"

namespace assets {

namespace {

// Where the feet grip the perch: the point the bird leans and turns about.
const QPointF kFeet(48, 79);
const QPointF kNeck(40, 33);
constexpr double kChickTail = 0.8;  // of an adult's tail length

QPointF Cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Boolean operations flatten curves at a fixed tolerance, so they run on an enlarged copy.
QPainterPath Union(const QPainterPath& a, const QPainterPath& b) {
    constexpr double kZoom = 16;
    const QTransform up = QTransform::fromScale(kZoom, kZoom), down = QTransform::fromScale(1 / kZoom, 1 / kZoom);
    return down.map(up.map(a).united(up.map(b)).simplified());
}

QPainterPath HeadPath() {
    QPainterPath path;
    path.addEllipse(QPointF(36, 26), 13.6, 12.8);
    return path;
}

QPainterPath BodyPath() {
    QPainterPath path;
    path.moveTo(26.5, 33);
    path.cubicTo(20.5, 43, 23, 61, 35, 71.5);  // breast down to the belly
    path.cubicTo(41, 76.5, 49, 78.5, 56, 77);  // belly to the vent
    path.cubicTo(66, 72, 64, 50, 55.5, 38);    // up the back, the rump bulging above the tail
    path.cubicTo(52, 32, 46, 29, 40, 29.5);    // nape into the head
    path.closeSubpath();
    return path;
}

// The folded wing: a frame (u along the wing from shoulder to tip, v across it from the back edge to
// the lower edge) on which the feather rows are laid.
struct WingFrame {
    QPointF t0{46, 33.5}, t1{57, 37}, t2{60, 58}, t3{66.5, 89};
    QPointF b0{46, 33.5}, b1{35.5, 43}, b2{47, 70}, b3{66.5, 89};
    QPointF at(double u, double v) const { return Cubic(t0, t1, t2, t3, u) * (1 - v) + Cubic(b0, b1, b2, b3, u) * v; }
    QPainterPath outline() const {
        QPainterPath path;
        path.moveTo(t0);
        path.cubicTo(t1, t2, t3);
        path.cubicTo(b2, b1, b0);
        path.closeSubpath();
        return path;
    }
};

// One feather on the wing frame: full width at its base u0, rounded tip at u1.
QPainterPath Feather(const WingFrame& frame, double u0, double u1, double v, double halfWidth) {
    constexpr int kSteps = 18;
    QPainterPath path;
    for (int i = 0; i <= kSteps; ++i) {
        const double s = double(i) / kSteps;
        const double p = halfWidth * std::sqrt(std::max(0.0, 1 - s * s));
        const QPointF point = frame.at(u0 + (u1 - u0) * s, v - p);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double s = double(i) / kSteps;
        const double p = halfWidth * std::sqrt(std::max(0.0, 1 - s * s));
        path.lineTo(frame.at(u0 + (u1 - u0) * s, v + p));
    }
    path.closeSubpath();
    return path;
}

struct Patches {
    QList<QPainterPath> body;
    QList<QPainterPath> wing;
    bool covers(const QList<QPainterPath>& list, QPointF point) const {
        return std::any_of(list.begin(), list.end(), [&](const QPainterPath& p) { return p.contains(point); });
    }
};

Patches MakePatches(const Plumage& plumage, Rng& rng) {
    Patches patches;
    switch (plumage.pattern) {
        case Plumage::Pattern::Plain:
            break;
        case Plumage::Pattern::DominantPied: {
            // A few irregular clear patches on breast, belly and back, one or two on the wing.
            const int count = 3 + rng.below(2);
            for (int i = 0; i < count; ++i)
                patches.body.append(Blob(QPointF(rng.range(30, 52), rng.range(45, 72)), rng.range(4.5, 8), 0.45, rng));
            patches.body.append(Blob(QPointF(rng.range(44, 50), rng.range(31, 36)), rng.range(3, 4.5), 0.4, rng));
            patches.wing.append(Blob(QPointF(rng.range(52, 58), rng.range(46, 58)), rng.range(5, 7), 0.45, rng));
            if (rng.uniform() < 0.6)
                patches.wing.append(Blob(QPointF(rng.range(58, 63), rng.range(70, 82)), rng.range(4, 6), 0.4, rng));
            break;
        }
        case Plumage::Pattern::RecessivePied: {
            // Large clear areas: most of the underside and much of the wing.
            patches.body.append(Blob(QPointF(34, 56), 13, 0.25, rng, 11));
            patches.body.append(Blob(QPointF(44, 68), 10, 0.3, rng, 11));
            patches.body.append(Blob(QPointF(rng.range(47, 53), rng.range(32, 38)), 5, 0.35, rng));
            patches.wing.append(Blob(QPointF(rng.range(50, 55), rng.range(44, 52)), rng.range(7, 9), 0.35, rng));
            patches.wing.append(Blob(QPointF(rng.range(59, 64), rng.range(68, 80)), rng.range(7, 9), 0.35, rng));
            break;
        }
        case Plumage::Pattern::Motley: {
            for (int i = 0; i < 34; ++i)
                patches.body.append(
                    Blob(QPointF(rng.range(25, 60), rng.range(36, 76)), rng.range(1.1, 2.6), 0.5, rng, 7));
            for (int i = 0; i < 16; ++i)
                patches.wing.append(
                    Blob(QPointF(rng.range(46, 65), rng.range(38, 84)), rng.range(1.2, 2.8), 0.5, rng, 7));
            break;
        }
    }
    return patches;
}

void FillRadial(QPainter& painter, const QPainterPath& area, QPointF centre, double radius, const QColor& color,
                double solid, int alpha = 255, const QTransform& where = QTransform()) {
    const QRadialGradient gradient = Radial(centre, radius,
                                            {{0, WithAlpha(color, alpha)},
                                             {std::clamp(solid, 0.0, 0.99), WithAlpha(color, alpha)},
                                             {1, WithAlpha(color, 0)}});
    QBrush brush(gradient);
    brush.setTransform(where);
    painter.fillPath(area, brush);
}

// lengthFactor shortens the feathers toward their bases (a young bird's tail).
// Three overlapping tail feathers fanning slightly, the outer ones shorter.
void DrawTail(QPainter& painter, const Plumage& plumage, double lengthFactor = 1.0) {
    const struct {
        QPointF base, tip;
        double width;
    } feathers[] = {
        {{55, 69}, {73.5, 94}, 4.2},
        {{53, 71}, {66.5, 97.5}, 4.6},
        {{54, 70}, {70.5, 97}, 5.0},
    };
    for (const auto& feather : feathers) {
        auto f = feather;
        if (lengthFactor != 1.0) f.tip = f.base + (f.tip - f.base) * lengthFactor;
        const QPointF axis = f.tip - f.base;
        const double length = std::hypot(axis.x(), axis.y());
        const QPointF n(-axis.y() / length, axis.x() / length);
        QPainterPath path;
        path.moveTo(f.base + n * f.width);
        path.cubicTo(f.base + axis * 0.6 + n * f.width * 1.05, f.tip + n * f.width * 0.7 - axis * 0.05,
                     f.tip + n * f.width * 0.2);
        path.quadTo(f.tip + axis * 0.03, f.tip - n * f.width * 0.2);
        path.cubicTo(f.tip - n * f.width * 0.7 - axis * 0.05, f.base + axis * 0.6 - n * f.width * 1.05,
                     f.base - n * f.width);
        path.closeSubpath();
        const QLinearGradient gradient = Linear(
            f.base, f.tip, {{0, plumage.tail}, {0.62, Mix(plumage.tail, plumage.tailTip, 0.35)}, {1, plumage.tailTip}});
        painter.setPen(QPen(WithAlpha(Shade(plumage.tailTip, 0.7), 150), 0.35));
        painter.setBrush(gradient);
        painter.drawPath(path);
        // The shaft.
        painter.setPen(QPen(WithAlpha(Shade(plumage.tail, 0.6), 110), 0.3));
        painter.drawLine(f.base + axis * 0.1, f.tip - axis * 0.04);
    }
}

void DrawBodyTexture(QPainter& painter, const QPainterPath& body, const Plumage& plumage) {
    if (plumage.bodyScallops <= 0) return;
    painter.save();
    painter.setClipPath(body, Qt::IntersectClip);
    const QColor edge =
        WithAlpha(plumage.edged > 0 ? plumage.wingEdge : Shade(plumage.body, 0.72), int(255 * plumage.bodyScallops));
    painter.setPen(QPen(edge, plumage.edged == 1 ? 0.55 : 0.35, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Rows of small arcs like the tips of overlapping contour feathers.
    const double step = 3.1;
    int row = 0;
    for (double y = 36; y < 80; y += step * 0.8, ++row) {
        for (double x = 18 + (row % 2) * step / 2; x < 66; x += step) {
            QRectF arc(x - step / 2, y - step / 2, step, step);
            painter.drawArc(arc, 200 * 16, 140 * 16);
        }
    }
    painter.restore();
}

void DrawWing(QPainter& painter, const Plumage& plumage, const Patches& patches, Rng& rng) {
    const WingFrame frame;
    const QPainterPath outline = frame.outline();
    const QLinearGradient base =
        Linear(frame.at(0.5, 0), frame.at(0.5, 1), {{0, Shade(plumage.wing, 0.8)}, {1, plumage.wing}});
    painter.setPen(Qt::NoPen);
    painter.fillPath(outline, base);

    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    auto draw = [&](double u0, double u1, double v, double halfWidth, const QColor& color) {
        const QPainterPath feather = Feather(frame, u0, u1, v, halfWidth);
        QColor fill = color;
        const QPointF middle = frame.at(u0 + (u1 - u0) * 0.75, v);
        if (patches.covers(patches.wing, middle)) fill = plumage.clear;
        QLinearGradient gradient(frame.at(u0, v), frame.at(u1, v));
        if (plumage.edged == 1) {
            // Spangle: a light centre inside a broad dark edge.
            gradient.setColorAt(0, Shade(fill, 0.9));
            gradient.setColorAt(1, Shade(fill, 1.08));
        } else {
            gradient.setColorAt(0, Shade(fill, 0.82));
            gradient.setColorAt(0.7, fill);
            gradient.setColorAt(1, Shade(fill, 1.06));
        }
        const QColor edge = fill == plumage.clear ? Shade(plumage.clear, 0.82) : plumage.wingEdge;
        painter.setPen(QPen(edge, plumage.edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(gradient);
        painter.drawPath(feather);
    };
    // From the tip to the shoulder, so that each row of coverts lies over the row before.
    for (int k = 0; k < 5; ++k) draw(0.40, 1.03 - 0.055 * k, 0.30 + 0.1 * k, 0.24, plumage.flight);
    const QColor secondary = Mix(plumage.flight, plumage.wing, 0.45);
    for (int k = 0; k < 6; ++k) draw(0.28, 0.80 - 0.035 * k, 0.10 + 0.165 * k, 0.17, secondary);
    for (int k = 0; k < 7; ++k) draw(0.16, 0.52 - 0.012 * k, 0.04 + 0.15 * k, 0.125, plumage.wing);
    const QColor median = Mix(plumage.wing, plumage.body, 0.2);
    for (int k = 0; k < 8; ++k) draw(0.07, 0.35 - 0.01 * k, 0.03 + 0.135 * k, 0.1, median);
    const QColor lesser = Mix(plumage.wing, plumage.body, 0.45);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k)
            draw(0.0, 0.25 - 0.065 * row + 0.01 * rng.range(-1, 1), 0.02 + 0.12 * k + (row % 2) * 0.05, 0.075, lesser);
    // Motley flecks fall across feathers.
    if (plumage.pattern == Plumage::Pattern::Motley) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(WithAlpha(plumage.clear, 235));
        for (const QPainterPath& fleck : patches.wing) painter.drawPath(fleck);
    }
    // Light from the upper front: the lower edge of the folded wing catches it.
    const QLinearGradient light =
        Linear(frame.at(0.4, 0), frame.at(0.4, 1),
               {{0, QColor(0, 0, 0, 50)}, {0.55, QColor(0, 0, 0, 0)}, {1, QColor(255, 255, 255, 35)}});
    painter.fillPath(outline, light);
    painter.restore();
    painter.setPen(QPen(WithAlpha(Shade(plumage.wing, 0.55), 120), 0.35));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// Bands across the back of the neck, following the curve of the head (black-collared lovebird).
void DrawCollar(QPainter& painter, const Plumage& plumage, const QTransform& head) {
    painter.save();
    painter.setTransform(head, true);
    painter.setBrush(Qt::NoBrush);
    auto band = [&](const QColor& color, double radius, double width) {
        if (!color.isValid()) return;
        QPainterPath arc;
        // Across the back of the neck only, from behind the head down round the nape.
        const QRectF circle(36 - radius, 26 - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(circle, 0);
        arc.arcTo(circle, 0, -68);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc);
    };
    band(plumage.collarBelow, 15.2, 3.0);
    band(plumage.collar, 12.8, 2.2);
    painter.restore();
}

QPainterPath UpperBeakPath() {
    QPainterPath upper;
    upper.moveTo(29.5, 15.6);
    upper.cubicTo(22, 13.2, 15.4, 18.8, 15.7, 27.4);
    upper.cubicTo(15.9, 31, 17, 33.6, 19.1, 35.2);
    upper.cubicTo(18.8, 32.6, 20.1, 30.6, 23.2, 30.0);
    upper.lineTo(29.8, 30.8);
    upper.closeSubpath();
    return upper;
}

// A fledgling's colours: the same bird, duller and softer, with a paler, smaller face.
Plumage ChickLook(const Plumage& adult) {
    Plumage p = adult;
    for (QColor* c : {&p.body, &p.breast, &p.wing, &p.wingEdge, &p.flight, &p.rump, &p.tail, &p.tailTip, &p.crown})
        *c = Shade(Desaturate(*c, 0.28), 0.95);
    p.mask = Desaturate(Mix(adult.mask, p.body, 0.18), 0.18);
    p.maskFade = Desaturate(Mix(adult.maskFade, p.body, 0.35), 0.2);
    p.clear = Desaturate(adult.clear, 0.15);
    p.eyeRing = Mix(adult.eyeRing, Hex("#d8d4cc"), 0.35);
    p.bodyScallops = adult.bodyScallops * 0.6;
    return p;
}

// The small dark mark young birds carry at the base of the upper mandible, along the top where the beak
// meets the forehead; the rest of the beak keeps its colour. Drawn under the eye ring.
void DrawChickBeakMark(QPainter& painter) {
    const QPointF centre(28.4, 16.8);
    const QRadialGradient mark =
        Radial(centre, 4.0, {{0, QColor(28, 20, 18, 235)}, {0.5, QColor(28, 20, 18, 190)}, {1, QColor(28, 20, 18, 0)}});
    // Longer along the culmen than down the base.
    QBrush brush(mark);
    brush.setTransform(
        QTransform().translate(centre.x(), centre.y()).scale(1.35, 0.8).translate(-centre.x(), -centre.y()));
    painter.setPen(Qt::NoPen);
    painter.fillPath(UpperBeakPath(), brush);
}

void DrawHeadDetails(QPainter& painter, const Plumage& plumage, bool beakMark = false) {
    // Beak: the lower mandible first, the big hooked upper mandible over it.
    QPainterPath lower;
    lower.moveTo(28.5, 29.2);
    lower.cubicTo(23.5, 29.2, 20.2, 31, 20.6, 33.6);
    lower.cubicTo(22.2, 36.8, 26.5, 37.2, 30.2, 34.2);
    lower.closeSubpath();
    const QLinearGradient lowerFill =
        Linear(QPointF(24, 29), QPointF(24, 37), {{0, Shade(plumage.beak, 0.8)}, {1, Shade(plumage.beak, 0.62)}});
    painter.setPen(QPen(WithAlpha(Shade(plumage.beak, 0.45), 160), 0.3));
    painter.setBrush(lowerFill);
    painter.drawPath(lower);

    const QPainterPath upper = UpperBeakPath();
    const QLinearGradient upperFill =
        Linear(QPointF(18, 15), QPointF(27, 31),
               {{0, Shade(plumage.beak, 1.18)}, {0.45, plumage.beak}, {1, Shade(plumage.beak, 0.72)}});
    painter.setBrush(upperFill);
    painter.drawPath(upper);
    // Shine along the culmen and the nostril.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(18.5, 16.2, 14, 16), 100 * 16, 55 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Shade(plumage.beak, 0.4), 170));
    painter.drawEllipse(QPointF(26.6, 17.6), 0.7, 0.55);
    if (beakMark) DrawChickBeakMark(painter);

    // The wide bare eye ring, then the eye.
    const QPointF eye(31.2, 21.6);
    const double ringSize = plumage.eyeRingSize;
    const QRadialGradient ring =
        Radial(eye + QPointF(-0.8, -0.8), 5 * ringSize,
               {{0, plumage.eyeRing}, {0.75, plumage.eyeRing}, {1, Shade(plumage.eyeRing, 0.86)}});
    painter.setPen(QPen(WithAlpha(Shade(plumage.eyeRing, 0.6), 140), 0.3));
    painter.setBrush(ring);
    painter.drawEllipse(eye, 4.5 * ringSize, 4.3 * ringSize);
    const QRadialGradient iris =
        Radial(eye + QPointF(-0.5, -0.5), 2.5, {{0, Shade(plumage.eye, 1.35)}, {1, Shade(plumage.eye, 0.75)}});
    painter.setPen(QPen(QColor(20, 10, 5, 200), 0.25));
    painter.setBrush(iris);
    painter.drawEllipse(eye, 2.35, 2.35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 5, 3, 230));
    painter.drawEllipse(eye, 1.15, 1.15);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(eye + QPointF(-0.8, -0.9), 0.62, 0.62);
}

void DrawFeet(QPainter& painter, const Plumage& plumage) {
    const QColor toe = plumage.feet;
    for (double x : {43.5, 53.0}) {
        for (double spread : {-1.6, 1.4}) {
            QPainterPath path;
            path.moveTo(x + spread * 0.3, 76.6);
            path.cubicTo(x + spread, 78.2, x + spread * 1.2 - 0.6, 81.5, x + spread * 1.1 - 1.8, 83.2);
            QPen pen(toe, 2.1, Qt::SolidLine, Qt::RoundCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            painter.setPen(QPen(WithAlpha(Shade(toe, 1.25), 120), 0.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(path.translated(-0.4, -0.3));
            // Claw.
            painter.setPen(QPen(QColor(45, 40, 40), 0.8, Qt::SolidLine, Qt::RoundCap));
            const QPointF end(x + spread * 1.1 - 1.8, 83.2);
            painter.drawLine(end, end + QPointF(0.6, 1.1));
        }
    }
}

// Maps view of the bird's square onto target, kept in proportion and centred.
void MapView(QPainter& painter, const QRectF& target, const QRectF& view) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double fit = std::min(target.width() / view.width(), target.height() / view.height());
    painter.translate(target.center());
    painter.scale(fit, fit);
    painter.translate(-view.center());
}

// The body's ground colour over the silhouette: the back darkened by backShade at back, the body's
// colour at bodyAt of the way, the lighter breast at breast.
void FillSilhouette(QPainter& painter, const QPainterPath& silhouette, const Plumage& plumage, QPointF back,
                    QPointF breast, double backShade, double bodyAt) {
    painter.setPen(Qt::NoPen);
    painter.fillPath(
        silhouette,
        Linear(back, breast, {{0, Shade(plumage.body, backShade)}, {bodyAt, plumage.body}, {1, plumage.breast}}));
}

void OutlineSilhouette(QPainter& painter, const QPainterPath& silhouette, const Plumage& plumage) {
    painter.setPen(QPen(WithAlpha(Shade(plumage.body, 0.55), 110), 0.35));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(silhouette);
}

// The perched bird turns and leans about its feet; its head turns about the neck.
QTransform BirdTransform(const BirdPose& pose) {
    QTransform bird;
    bird.translate(kFeet.x() + pose.dx, kFeet.y() + pose.dy);
    bird.rotate(pose.mirror ? -pose.tilt : pose.tilt);
    bird.scale(pose.mirror ? -pose.scale : pose.scale, pose.scale);
    bird.translate(-kFeet.x(), -kFeet.y());
    return bird;
}

QTransform HeadTransform(const BirdPose& pose) {
    QTransform head;
    head.translate(kNeck.x(), kNeck.y());
    head.rotate(pose.headTilt);
    if (pose.chick) head.scale(1.1, 1.1);
    head.translate(-kNeck.x(), -kNeck.y());
    return head;
}

// The perch under the feet, tilted about them, reaching well past the view on both sides.
void DrawPosePerch(QPainter& painter, const BirdPose& pose, const QRectF& view, const QTransform& scene) {
    QTransform perch;
    perch.translate(kFeet.x() + pose.dx, kFeet.y() + pose.dy);
    perch.rotate(pose.perchTilt);
    perch.translate(-kFeet.x() - pose.dx, -kFeet.y() - pose.dy);
    painter.setTransform(perch * scene);
    const double reach = std::max(view.width(), 100.0) * 2;
    DrawPerch(painter, QPointF(kFeet.x() - reach, 81.5 + pose.dy), QPointF(kFeet.x() + reach, 81.5 + pose.dy), 6.5,
              pose.seed);
}

// Over the body's ground colour, within the silhouette: the clear patches, the feather texture, the rump,
// the mask with its glow and the crown, the head types' forehead and collar, and the light on the head.
void DrawBodyColours(QPainter& painter, const QPainterPath& silhouette, const QPainterPath& body,
                     const Plumage& plumage, const Patches& patches, const QTransform& head) {
    painter.save();
    painter.setClipPath(silhouette, Qt::IntersectClip);
    if (plumage.pattern != Plumage::Pattern::Plain) {
        // Clear patches with a soft border, where coloured and clear feathers overlap.
        for (const QPainterPath& patch : patches.body) {
            painter.setPen(QPen(WithAlpha(plumage.clear, 110), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(plumage.pattern == Plumage::Pattern::Motley ? WithAlpha(plumage.clear, 235)
                                                                         : plumage.clear);
            painter.drawPath(patch);
        }
    }
    DrawBodyTexture(painter, body, plumage);
    // Rump, at the lower back where wing and tail meet.
    FillRadial(painter, silhouette, QPointF(63.5, 69), 9, plumage.rump, 0.62);
    // Mask: golden glow on breast and nape under the orange-red face, olive crown.
    FillRadial(painter, silhouette, QPointF(28, 40.5), 15, plumage.maskFade, 0.2, 230);
    FillRadial(painter, silhouette, QPointF(47, 27), 10.5, plumage.maskFade, 0.3, 215, head);
    FillRadial(painter, silhouette, QPointF(39, 15.5), 9.5, plumage.crown, 0.35, 215, head);
    FillRadial(painter, silhouette, QPointF(25.5, 25), 15.5 * plumage.maskReach, plumage.mask, plumage.maskSolid, 255,
               head);
    if (plumage.forehead.isValid())
        FillRadial(painter, silhouette, QPointF(32, 13.5), 7.5, plumage.forehead, 0.55, 255, head);
    if (plumage.collar.isValid() || plumage.collarBelow.isValid()) DrawCollar(painter, plumage, head);
    // Light on the forehead and the crown.
    FillRadial(painter, silhouette, QPointF(31, 16), 9, QColor(255, 255, 255), 0.0, 55, head);
    FillRadial(painter, silhouette, QPointF(32, 46), 16, QColor(255, 255, 255), 0.0, 40);
    painter.restore();
}

}  // namespace

void DrawPerch(QPainter& painter, QPointF from, QPointF to, double thickness, std::uint64_t seed) {
    Rng rng(seed ^ 0x5EEDull);
    const QPointF axis = to - from;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF n(-axis.y() / length, axis.x() / length);
    // A gently bowed branch.
    QPainterPath path;
    const QPointF bow = n * (thickness * 0.15);
    path.moveTo(from - n * thickness / 2);
    path.cubicTo(from + axis / 3 - n * thickness / 2 + bow, to - axis / 3 - n * thickness / 2 - bow,
                 to - n * thickness / 2);
    path.lineTo(to + n * thickness / 2);
    path.cubicTo(to - axis / 3 + n * thickness / 2 - bow, from + axis / 3 + n * thickness / 2 + bow,
                 from + n * thickness / 2);
    path.closeSubpath();
    const QPointF middle = (from + to) / 2;
    const QLinearGradient bark = Linear(middle - n * thickness / 2, middle + n * thickness / 2,
                                        {{0, Hex("#a78459")}, {0.35, Hex("#8a6a44")}, {1, Hex("#4a3420")}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(bark);
    painter.drawPath(path);
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    for (int i = 0; i < int(length / 2.2); ++i) {
        const double t = rng.uniform();
        const double across = rng.range(-0.42, 0.42) * thickness;
        const QPointF start = from + axis * t + n * across;
        const double run = rng.range(3, 9);
        QColor line = rng.uniform() < 0.7 ? QColor(60, 40, 22, 110) : QColor(200, 170, 125, 90);
        painter.setPen(QPen(line, rng.range(0.2, 0.45), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, start + axis / length * run + n * rng.range(-0.3, 0.3));
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF knot = from + axis * rng.range(0.1, 0.9) + n * rng.range(-0.15, 0.15) * thickness;
        const QRadialGradient g =
            Radial(knot, thickness * 0.3,
                   {{0, QColor(50, 32, 18, 160)}, {0.5, QColor(80, 56, 32, 90)}, {1, QColor(80, 56, 32, 0)}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(g);
        painter.drawEllipse(knot, thickness * 0.45, thickness * 0.25);
    }
    painter.restore();
}

QRectF PerchedTarget(QPointF feet, double size, bool mirror) {
    // Feet stand at (48, 79) in bird units; for a bird facing right they mirror to (52, 79).
    const double unit = size / 100;
    const double fx = mirror ? 52 : 48;
    return QRectF(feet.x() - fx * unit, feet.y() - 79 * unit, size, size);
}

QRectF BirdView(const QRectF& target, double centreX, double top, double height) {
    const double aspect = target.width() / target.height();
    return QRectF(centreX - height * aspect / 2, top, height * aspect, height);
}

void DrawLovebird(QPainter& painter, const Plumage& given, const QRectF& target, const BirdPose& pose,
                  const QRectF& view) {
    const Plumage chickLook = pose.chick ? ChickLook(given) : Plumage{};
    const Plumage& plumage = pose.chick ? chickLook : given;
    painter.save();
    MapView(painter, target, view);
    const QTransform scene = painter.transform();
    const QTransform bird = BirdTransform(pose), head = HeadTransform(pose);

    Rng rng(pose.seed);
    const Patches patches = MakePatches(plumage, rng);

    painter.setTransform(bird * scene);
    if (pose.layer != BirdPose::Layer::AllButTail) DrawTail(painter, plumage, pose.chick ? kChickTail : 1.0);
    if (pose.layer == BirdPose::Layer::TailOnly) {
        painter.restore();
        return;
    }
    if (pose.perch) DrawPosePerch(painter, pose, view, scene);

    painter.setTransform(bird * scene);
    const QPainterPath body = BodyPath();
    const QPainterPath silhouette = Union(body, head.map(HeadPath()));
    // Body: darker back, lighter breast, a soft light from the upper front.
    FillSilhouette(painter, silhouette, plumage, QPointF(60, 42), QPointF(27, 58), 0.8, 0.45);
    DrawBodyColours(painter, silhouette, body, plumage, patches, head);
    OutlineSilhouette(painter, silhouette, plumage);

    DrawWing(painter, plumage, patches, rng);

    painter.setTransform(head * bird * scene);
    DrawHeadDetails(painter, plumage, pose.chick && plumage.melanin);
    painter.setTransform(bird * scene);
    if (pose.feet) DrawFeet(painter, plumage);
    painter.restore();
}

namespace {

// One feather of a spread wing: a blade from its base along d with a rounded tip, its outer vane (toward
// n) narrower than its inner one. outerEdge, if given, receives the outer vane's edge.
QPainterPath WingFeather(QPointF base, QPointF d, double length, double width, QPainterPath* outerEdge = nullptr) {
    const QPointF n(-d.y(), d.x());
    const double outer = width * 0.4, inner = width * 0.6;
    QPainterPath path;
    path.moveTo(base + n * outer * 0.7);
    path.cubicTo(base + d * length * 0.35 + n * outer, base + d * length * 0.75 + n * outer,
                 base + d * length * 0.92 + n * outer * 0.55);
    if (outerEdge) *outerEdge = path;
    path.quadTo(base + d * length * 1.02, base + d * length * 0.96 - n * inner * 0.4);
    path.cubicTo(base + d * length * 0.84 - n * inner, base + d * length * 0.35 - n * inner, base - n * inner * 0.7);
    path.closeSubpath();
    return path;
}

QPointF Direction(double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {std::cos(a), std::sin(a)};
}

// One spread wing from the shoulder, seen from the side: the primaries along the hand turning from back
// to out toward the tip, the secondaries along the arm pointing back, each inner feather over the one
// outside it so that the rounded tips stand in steps; then the rows of coverts over their bases, the
// smallest along the leading edge. up raises it above the body line, else it beats below.
void DrawSpreadWing(QPainter& painter, const Plumage& plumage, QPointF shoulder, bool up, double reach, double shade) {
    const double sign = up ? -1 : 1;
    // Wing units: x back toward the tail, y out along the wing (up or down on the picture).
    const auto at = [&](QPointF point) { return shoulder + QPointF(point.x(), sign * point.y()) * reach; };
    const QPointF wrist(3, 16), handTip(8, 24);
    const QColor flight = Shade(plumage.flight, shade), wing = Shade(plumage.wing, shade);
    const QColor body = Shade(plumage.body, shade), edge = Shade(plumage.wingEdge, shade);
    const QColor secondary = Mix(flight, wing, 0.35);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // shaft: a flight feather, with its shaft and a light outer vane; else a covert, softer.
    const auto feather = [&](QPointF base, double degrees, double length, double width, const QColor& color,
                             bool shaft) {
        const QPointF unit = Direction(degrees);
        const QPointF d(unit.x(), sign * unit.y()), n(-d.y(), d.x());
        const QPointF from = at(base);
        length *= reach;
        width *= reach;
        QPainterPath outerEdge;
        const QPainterPath path = WingFeather(from, d, length, width, &outerEdge);
        const QLinearGradient fill =
            Linear(from, from + d * length, {{0, Shade(color, 1.1)}, {0.6, color}, {1, Shade(color, 0.8)}});
        painter.setPen(QPen(shaft ? edge : WithAlpha(edge, 80), plumage.edgeWidth * reach, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(fill);
        painter.drawPath(path);
        // Light catches the outer vane, which parts each feather from the one under it.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(WithAlpha(Shade(color, 1.55), shaft ? 150 : 45), (shaft ? 0.6 : 0.4) * reach, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawPath(outerEdge);
        if (!shaft) return;
        painter.setPen(QPen(WithAlpha(Shade(color, 0.62), 150), 0.3 * reach, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from + d * length * 0.05 + n * width * 0.1, from + d * length * 0.88 + n * width * 0.05);
    };
    const auto along = [](QPointF from, QPointF to, double t) { return from + (to - from) * t; };

    // Flight feathers: seven primaries from the tip inward, then six secondaries from the wrist inward;
    // neighbours differ a little in tone, as real feathers do.
    constexpr int kPrimaries = 7, kSecondaries = 6;
    for (int k = kPrimaries - 1; k >= 0; --k) {
        const double t = double(k) / (kPrimaries - 1);
        const double length = k == kPrimaries - 1 ? 24 : 20 + 6 * t;
        const QColor color = Shade(Mix(flight, secondary, 0.3 * (1 - t)), k % 2 ? 1.06 : 0.96);
        feather(along(wrist, handTip, t), 30 + 56 * t, length, 8, color, true);
    }
    for (int k = kSecondaries - 1; k >= 0; --k) {
        const double u = double(k) / (kSecondaries - 1);
        feather(along({0.3, 1.6}, wrist, u), 6 + 20 * u, 19 - u, 8, Shade(secondary, k % 2 ? 1.05 : 0.97), true);
    }
    // Coverts in rows, each row from the outside in: the primaries' over the hand, the greater over the
    // arm, then the median and the small coverts of the leading edge.
    for (int k = kPrimaries - 2; k >= 0; --k) {
        const double t = double(k) / (kPrimaries - 2);
        feather(along(wrist, handTip, 0.9 * t) - QPointF(0.8, 0), 34 + 44 * t, 9 - 1.5 * t, 6.4, Mix(wing, flight, 0.3),
                false);
    }
    for (int k = kSecondaries - 1; k >= 0; --k) {
        const double u = double(k) / (kSecondaries - 1);
        feather(along({-0.4, 0.6}, wrist - QPointF(0.6, 0), u), 8 + 22 * u, 9.5, 7, wing, false);
    }
    for (int k = 5; k >= 0; --k) {
        const double u = k / 5.0;
        feather(along({-1.2, 0}, wrist - QPointF(1.6, -0.5), u), 12 + 24 * u, 5.8, 5.4, Mix(wing, body, 0.1), false);
    }
    for (int k = 7; k >= 0; --k) {
        const double u = k / 7.0;
        feather(along({-2.2, -0.8}, handTip - QPointF(2.6, 0.5), u), 20 + 34 * u, 3.8, 4.2, Mix(wing, body, 0.25),
                false);
    }
    painter.restore();
}

}  // namespace

void DrawLovebirdInFlight(QPainter& painter, const Plumage& plumage, const QRectF& target, const FlightPose& pose,
                          const QRectF& view) {
    painter.save();
    MapView(painter, target, view);
    const QPointF centre(50 + pose.dx, 52 + pose.dy);
    painter.translate(centre);
    painter.rotate(pose.mirror ? pose.tilt : -pose.tilt);
    painter.scale(pose.mirror ? -pose.scale : pose.scale, pose.scale);
    painter.translate(-QPointF(50, 52));

    const QPointF shoulder(47, 47);
    // The far wing first, darker and a little shorter, then the tail.
    DrawSpreadWing(painter, plumage, shoulder + QPointF(3, -1), pose.wingUp, 0.9, 0.72);
    for (int k = -2; k <= 2; ++k) {
        const QPointF base(68, 54), tip(92, 57 + 4.2 * k);
        const QPointF axis = tip - base, n(-axis.y() / 24, axis.x() / 24);
        QPainterPath feather;
        feather.moveTo(base + n * 3);
        feather.quadTo(base + axis * 0.6 + n * 3.6, tip + n * 1.2);
        feather.quadTo(tip + axis * 0.04, tip - n * 1.2);
        feather.quadTo(base + axis * 0.6 - n * 3.6, base - n * 3);
        feather.closeSubpath();
        const QLinearGradient fill = Linear(base, tip, {{0, plumage.tail}, {1, plumage.tailTip}});
        painter.setPen(QPen(WithAlpha(Shade(plumage.tailTip, 0.7), 150), 0.35));
        painter.setBrush(fill);
        painter.drawPath(feather);
    }

    // Body: a level teardrop from the neck to the base of the tail.
    QPainterPath body;
    body.moveTo(30, 46);
    body.cubicTo(34, 38, 52, 39, 64, 46);
    body.cubicTo(70, 49, 72, 54, 68, 57);
    body.cubicTo(58, 63, 40, 62, 32, 56);
    body.closeSubpath();
    QPainterPath head;
    head.addEllipse(QPointF(28, 45), 11, 10.5);
    const QPainterPath silhouette = Union(body, head);
    FillSilhouette(painter, silhouette, plumage, QPointF(50, 40), QPointF(50, 62), 0.82, 0.55);
    painter.save();
    painter.setClipPath(silhouette, Qt::IntersectClip);
    FillRadial(painter, silhouette, QPointF(66, 52), 8, plumage.rump, 0.5);
    FillRadial(painter, silhouette, QPointF(38, 52), 11, plumage.maskFade, 0.2, 220);
    FillRadial(painter, silhouette, QPointF(32, 37), 8, plumage.crown, 0.3, 200);
    FillRadial(painter, silhouette, QPointF(22, 46), 12, plumage.mask, 0.5, 255);
    FillRadial(painter, silhouette, QPointF(26, 38), 7, QColor(255, 255, 255), 0.0, 50);
    painter.restore();
    OutlineSilhouette(painter, silhouette, plumage);
    // Tucked feet under the belly.
    painter.setPen(QPen(plumage.feet, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(50, 60), QPointF(55, 61.5));
    painter.drawLine(QPointF(53, 60), QPointF(58, 61));

    // The head's beak and eye, as on the perched bird, brought to the flying head.
    painter.save();
    painter.translate(QPointF(28, 45));
    painter.scale(0.82, 0.82);
    painter.translate(-QPointF(36, 26));
    DrawHeadDetails(painter, plumage);
    painter.restore();

    // The near wing over the body.
    DrawSpreadWing(painter, plumage, shoulder, pose.wingUp, 1.0, 1.0);
    painter.restore();
}

}  // namespace assets

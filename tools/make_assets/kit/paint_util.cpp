/*
 * Colours come back as new values worked out in floating point, gradients are built from stop
 * lists, and closed outlines become cubic curves. Blob draws its random numbers from the caller's
 * Rng in a fixed order, one for the phase and then one for each lobe, so the same generator state
 * and arguments give the same outline. It hands its points to SmoothClosed, which does the
 * rounding.
 */
#include "kit/paint_util.h"

#include <QtMath>
#include <algorithm>

namespace assets {

std::uint64_t StableHash(const QString& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char byte : text.toUtf8()) {
        // The cast matters where char is signed: a byte above 127 would otherwise be sign-extended
        // and flip the upper 56 bits too.
        hash ^= std::uint8_t(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(const QColor& color, int alpha) {
    QColor c = color;
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor Shade(const QColor& color, double factor) {
    float h, s, v, a;
    color.getHsvF(&h, &s, &v, &a);
    if (factor > 1) {
        // Lighter: raise the value, and past white wash out the saturation.
        const double nv = v * factor;
        // With v = 0.8 and a factor of 1.5 the value would be 1.2, so saturation drops by 0.2 and
        // the value stops at 1.
        if (nv > 1) s = float(std::max(0.0, s - (nv - 1)));
        v = float(std::min(1.0, nv));
    } else {
        v = float(v * factor);
    }
    // Greys report a hue of -1; 0 stands in for it and does not show while the saturation is 0.
    return QColor::fromHsvF(h < 0 ? 0 : h, s, v, a);
}

QColor Desaturate(const QColor& color, double amount) {
    float h, s, v, a;
    color.getHsvF(&h, &s, &v, &a);
    return QColor::fromHsvF(h < 0 ? 0 : h, float(s * (1 - std::clamp(amount, 0.0, 1.0))), v, a);
}

QColor Hex(const char* rgb) { return QColor(QString::fromLatin1(rgb)); }

namespace {

template <typename Gradient>
Gradient WithStops(Gradient gradient, const QGradientStops& stops) {
    for (const QGradientStop& stop : stops) gradient.setColorAt(stop.first, stop.second);
    return gradient;
}

}  // namespace

QLinearGradient Linear(QPointF from, QPointF to, const QGradientStops& stops) {
    return WithStops(QLinearGradient(from, to), stops);
}

QRadialGradient Radial(QPointF centre, double radius, const QGradientStops& stops) {
    return WithStops(QRadialGradient(centre, radius), stops);
}

void FillDown(QPainter& painter, const QRectF& rect, const QGradientStops& stops) {
    painter.fillRect(rect, Linear(rect.topLeft(), rect.bottomLeft(), stops));
}

void FillAcross(QPainter& painter, const QRectF& rect, const QGradientStops& stops) {
    painter.fillRect(rect, Linear(rect.topLeft(), rect.topRight(), stops));
}

QPainterPath SmoothClosed(const QList<QPointF>& points) {
    QPainterPath path;
    const qsizetype n = points.size();
    // Callers get an empty path for fewer than three points.
    if (n < 3) return path;
    path.moveTo(points[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
        // The segment before and the segment after a point use the same tangent there, so the
        // joins show no corner. The indices wrap round, which makes the last segment end at
        // points[0].
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Blob(QPointF centre, double radius, double irregularity, Rng& rng, int lobes) {
    QList<QPointF> points;
    const double phase = rng.range(0, 2 * M_PI);
    for (int i = 0; i < lobes; ++i) {
        const double angle = phase + 2 * M_PI * i / lobes;
        // A radius of 50 and an irregularity of 0.2 put the points 40 to 60 from the centre.
        const double r = radius * (1 + irregularity * rng.range(-1, 1));
        points.append(centre + QPointF(std::cos(angle) * r, std::sin(angle) * r));
    }
    return SmoothClosed(points);
}

}  // namespace assets

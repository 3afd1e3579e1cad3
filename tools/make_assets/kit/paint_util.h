#pragma once
// Small drawing helpers shared by every painter: a fixed-seed random source, colour arithmetic and
// gradients.

#include <QColor>
#include <QGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace assets {

// splitmix64: the same numbers on every machine and compiler, unlike the standard distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) / double(1ull << 53); }  // [0, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

std::uint64_t StableHash(const QString& text);  // FNV-1a over UTF-8

QColor Mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor WithAlpha(const QColor& color, int alpha);
QColor Shade(const QColor& color, double factor);       // < 1 darker, > 1 lighter (in HSV value)
QColor Desaturate(const QColor& color, double amount);  // 0..1
QColor Hex(const char* rgb);                            // "#RRGGBB"

// Gradients from their stops, lowest first: Linear(a, b, {{0, Hex("#0a1a5c")}, {1, Hex("#000022")}}).
QLinearGradient Linear(QPointF from, QPointF to, const QGradientStops& stops);
QRadialGradient Radial(QPointF centre, double radius, const QGradientStops& stops);
// rect filled with a gradient running down it from its top, or across it from its left.
void FillDown(QPainter& painter, const QRectF& rect, const QGradientStops& stops);
void FillAcross(QPainter& painter, const QRectF& rect, const QGradientStops& stops);

// A closed, smooth, irregular blob around centre (for pied patches, clouds, foliage).
QPainterPath Blob(QPointF centre, double radius, double irregularity, Rng& rng, int lobes = 9);
// A closed smooth curve through points (Catmull-Rom turned into cubic Béziers).
QPainterPath SmoothClosed(const QList<QPointF>& points);

}  // namespace assets

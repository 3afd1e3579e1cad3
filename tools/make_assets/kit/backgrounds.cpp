#include "kit/backgrounds.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace assets {

void DrawBokeh(QPainter& painter, const QRectF& rect, Rng& rng, const Bokeh& lights) {
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < lights.count; ++i) {
        const QPointF at(rect.left() + rect.width() * rng.uniform(),
                         rect.top() + rect.height() * rng.range(lights.top, lights.bottom));
        const double radius = lights.unit * rng.range(lights.minRadius, lights.maxRadius);
        const QColor tint = lights.tint(rng);
        QGradientStops stops;
        for (const auto& [position, alpha] : lights.falloff) stops.append({position, WithAlpha(tint, alpha)});
        painter.setBrush(Radial(at, radius, stops));
        if (lights.irregularity > 0)
            painter.drawPath(Blob(at, radius, lights.irregularity, rng));
        else
            painter.drawEllipse(at, radius * lights.stretchX, radius * lights.stretchY);
    }
    painter.restore();
}

std::function<QColor(Rng&)> Always(const QColor& colour) {
    return [colour](Rng&) { return colour; };
}

std::function<QColor(Rng&)> EitherOf(const QColor& first, const QColor& second, double chanceOfFirst) {
    return [=](Rng& rng) { return rng.uniform() < chanceOfFirst ? first : second; };
}

std::function<QColor(Rng&)> OneOf(const QList<QColor>& colours) {
    return [colours](Rng& rng) { return colours[rng.below(int(colours.size()))]; };
}

void DrawSoftBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed, bool lightBird) {
    Rng rng(seed);
    // Warm light tones behind coloured birds, deeper cool tones behind clear yellow and white ones.
    static const char* light[][2] = {{"#f3ead8", "#c9b99a"}, {"#ece6dc", "#b8ad9c"}, {"#efe3d2", "#c2a98a"},
                                     {"#e8e6df", "#aaa79c"}, {"#f2e6dc", "#c3a898"}, {"#e9e4d4", "#b5ad8c"}};
    static const char* deep[][2] = {{"#6f8a9a", "#2f4654"}, {"#6e7f8f", "#303c4c"}, {"#6a8a86", "#2b4745"},
                                    {"#7d7f96", "#383b52"}, {"#6b8570", "#2c4232"}, {"#807a8e", "#3a3448"}};
    const auto& palette = lightBird ? deep[rng.below(6)] : light[rng.below(6)];
    const QPointF centre(rect.left() + rect.width() * rng.range(0.35, 0.6),
                         rect.top() + rect.height() * rng.range(0.3, 0.45));
    painter.fillRect(rect, Radial(centre, std::hypot(rect.width(), rect.height()) * 0.75,
                                  {{0, Hex(palette[0])}, {1, Hex(palette[1])}}));
    // A few out-of-focus leaves and lights, as behind a bird photographed in an aviary.
    DrawBokeh(painter, rect, rng,
              {.count = 5,
               .unit = std::min(rect.width(), rect.height()),
               .minRadius = 0.08,
               .maxRadius = 0.2,
               .top = 0,
               .bottom = 0.7,
               .tint = EitherOf(QColor(255, 255, 255), Hex(lightBird ? "#9fc0a0" : "#8fae6a"), 0.5),
               .falloff = {{0, 40}, {0.7, 22}, {1, 0}}});
}

namespace {

// The aviary's lights: a glow that holds two thirds of its alpha out to two thirds of its radius.
Bokeh AviaryLights(const QRectF& rect, int count, const QList<QColor>& tints, int alpha, double minRadius,
                   double maxRadius) {
    return {.count = count,
            .unit = std::min(rect.width(), rect.height()),
            .minRadius = minRadius,
            .maxRadius = maxRadius,
            .tint = OneOf(tints),
            .falloff = {{0, alpha}, {0.65, alpha * 2 / 3}, {1, 0}}};
}

// A light that fades evenly from alpha at its middle.
QList<QPair<double, int>> Fading(int alpha) { return {{0, alpha}, {1, 0}}; }

}  // namespace

void DrawLeafBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    static const char* palettes[][2] = {{"#6f8f4a", "#24381c"},
                                        {"#89a35c", "#34502a"},
                                        {"#5d7f5a", "#1f3424"},
                                        {"#a0a862", "#4a5a2c"},
                                        {"#7a9a78", "#2c4a40"}};
    const auto& palette = palettes[rng.below(5)];
    painter.fillRect(
        rect, Radial(QPointF(rect.left() + rect.width() * rng.range(0.3, 0.7), rect.top() + rect.height() * 0.3),
                     std::hypot(rect.width(), rect.height()) * 0.7, {{0, Hex(palette[0])}, {1, Hex(palette[1])}}));
    DrawBokeh(painter, rect, rng,
              AviaryLights(rect, 26, {Hex("#c8e090"), Hex("#4f7a36"), Hex("#f4f0c0"), Hex("#2e4a22")}, 55, 0.05, 0.22));
    DrawBokeh(painter, rect, rng, AviaryLights(rect, 10, {QColor(255, 255, 230)}, 60, 0.02, 0.05));
}

void DrawSkyBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    const bool evening = rng.uniform() < 0.3;
    FillDown(painter, rect,
             {{0, evening ? Hex("#6f8fc0") : Hex("#5f9ad8")}, {1, evening ? Hex("#f0c89a") : Hex("#cfe4f4")}});
    // Long soft clouds.
    DrawBokeh(painter, rect, rng,
              {.count = 7,
               .unit = rect.width(),
               .minRadius = 0.08,
               .maxRadius = 0.18,
               .top = 0.1,
               .bottom = 0.8,
               .tint = Always(QColor(255, 255, 255)),
               .falloff = Fading(120),
               .stretchX = 1.8,
               .stretchY = 0.7});
    // Tree tops out of focus, their middles about the bottom edge.
    DrawBokeh(painter, rect.translated(0, rect.height()), rng,
              {.count = 12,
               .unit = rect.height(),
               .minRadius = 0.12,
               .maxRadius = 0.25,
               .top = -0.05,
               .bottom = 0.1,
               .tint = Always(QColor(50, 80, 40)),
               .falloff = Fading(200)});
}

void DrawWoodWallBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    const QColor base = Mix(Hex("#c9a77a"), Hex("#8e6b48"), rng.uniform());
    painter.fillRect(rect, base);
    const double board = rect.width() / (4 + rng.below(3));
    painter.save();
    for (double x = rect.left(); x < rect.right(); x += board) {
        painter.fillRect(QRectF(x, rect.top(), board, rect.height()),
                         Linear(QPointF(x, 0), QPointF(x + board, 0),
                                {{0, Shade(base, rng.range(0.85, 1.0))}, {1, Shade(base, rng.range(0.75, 0.95))}}));
        painter.setPen(QPen(Shade(base, 0.5), std::max(1.0, board * 0.02)));
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    // Soft light, as the wall lies out of focus behind the bird.
    painter.fillRect(
        rect, Radial(rect.center(), rect.width() * 0.7, {{0, QColor(255, 240, 210, 70)}, {1, QColor(0, 0, 0, 90)}}));
    painter.restore();
}

void DrawWireMesh(QPainter& painter, const QRectF& rect, double cell, int alpha) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(200, 200, 195, alpha), std::max(1.0, cell * 0.06)));
    for (double x = rect.left(); x < rect.right() + cell; x += cell)
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    for (double y = rect.top(); y < rect.bottom() + cell; y += cell)
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    painter.restore();
}

void DrawSunlitLeavesBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    FillDown(painter, rect, {{0, Hex("#55703a")}, {0.6, Hex("#2f4a25")}, {1, Hex("#1b2c17")}});
    // Out-of-focus leaves of several greens, lighter where the sun comes through.
    DrawBokeh(painter, rect, rng,
              {.count = 26,
               .unit = rect.width(),
               .minRadius = 0.04,
               .maxRadius = 0.12,
               .top = 0,
               .bottom = 0.85,
               .tint = [](Rng& rng) { return Mix(Hex("#3d6b2c"), Hex("#a8c46a"), rng.uniform()); },
               .falloff = Fading(150),
               .irregularity = 0.35});
    DrawBokeh(painter, rect, rng,
              {.count = 6,
               .unit = rect.width(),
               .minRadius = 0.02,
               .maxRadius = 0.05,
               .top = 0,
               .bottom = 0.5,
               .tint = Always(QColor(255, 250, 210)),
               .falloff = Fading(120)});
}

void DrawCloudySkyBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    FillDown(painter, rect, {{0, Hex("#7fa9d6")}, {0.7, Hex("#c8dcef")}, {1, Hex("#e6ecef")}});
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each cloud a heap of five puffs.
    for (int i = 0; i < 5; ++i) {
        const QPointF at(rect.left() + rect.width() * rng.uniform(),
                         rect.top() + rect.height() * rng.range(0.05, 0.45));
        for (int puff = 0; puff < 5; ++puff) {
            const QPointF c = at + QPointF(rng.range(-40, 40), rng.range(-10, 10));
            const double radius = rng.range(16, 32);
            painter.setBrush(Radial(c, radius, {{0, QColor(255, 255, 255, 110)}, {1, QColor(255, 255, 255, 0)}}));
            painter.drawEllipse(c, radius * 1.6, radius);
        }
    }
    painter.restore();
}

void DrawPlankWallBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    // Planks of an aviary wall, warm and softly lit from the left.
    const double plank = rect.width() / 6;
    painter.save();
    for (int i = 0; i < 7; ++i) {
        const QColor wood = Mix(Hex("#9a6b43"), Hex("#c79a6a"), rng.uniform());
        painter.fillRect(QRectF(rect.left() + i * plank, rect.top(), plank, rect.height()), wood);
        painter.setPen(QPen(QColor(60, 35, 20, 110), 1.5));
        painter.drawLine(QPointF(rect.left() + i * plank, rect.top()), QPointF(rect.left() + i * plank, rect.bottom()));
        painter.setPen(QPen(QColor(80, 50, 25, 40), 1));
        for (int grain = 0; grain < 5; ++grain) {
            const double x = rect.left() + i * plank + plank * rng.range(0.1, 0.9);
            painter.drawLine(QPointF(x, rect.top()), QPointF(x + rng.range(-6, 6), rect.bottom()));
        }
    }
    painter.fillRect(rect, Radial(QPointF(rect.left() + rect.width() * 0.3, rect.top() + rect.height() * 0.3),
                                  rect.width(), {{0, QColor(255, 240, 210, 60)}, {1, QColor(0, 0, 0, 120)}}));
    painter.restore();
}

void DrawDuskBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    Rng rng(seed);
    FillDown(painter, rect, {{0, Hex("#2d3b66")}, {0.55, Hex("#b07a5a")}, {1, Hex("#e9b77a")}});
    DrawBokeh(painter, rect, rng,
              {.count = 8,
               .unit = rect.width(),
               .minRadius = 0.03,
               .maxRadius = 0.07,
               .top = 0.2,
               .bottom = 0.8,
               .tint = Always(QColor(255, 220, 170)),
               .falloff = Fading(70)});
}

void DrawNightBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    FillDown(painter, rect, {{0, Hex("#06133a")}, {0.45, Hex("#134572")}, {1, Hex("#050f2e")}});
    Rng rng(seed);
    DrawBokeh(painter, rect, rng,
              {.count = 14,
               .unit = rect.width(),
               .minRadius = 0.03,
               .maxRadius = 0.09,
               .top = 0.1,
               .bottom = 0.55,
               .tint = EitherOf(QColor(140, 200, 255), QColor(150, 220, 140), 0.5),
               .falloff = Fading(45)});
}

void DrawDaylightBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed) {
    FillDown(painter, rect, {{0, Hex("#1d4f7a")}, {0.30, Hex("#5f9cc4")}, {0.62, Hex("#a9c98e")}, {1, Hex("#2f5a2a")}});
    // Out-of-focus leaves behind the birds.
    Rng rng(seed);
    DrawBokeh(painter, rect, rng,
              {.count = 22,
               .unit = rect.width(),
               .minRadius = 0.04,
               .maxRadius = 0.12,
               .top = 0.30,
               .bottom = 1.0,
               .tint = EitherOf(QColor(70, 130, 50), QColor(200, 225, 150), 0.6),
               .falloff = Fading(70)});
}

void DrawVignette(QPainter& painter, const QRectF& rect, int alpha, double clearTo) {
    painter.fillRect(rect, Radial(rect.center(), std::hypot(rect.width(), rect.height()) * 0.6,
                                  {{clearTo, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 0, alpha)}}));
}

}  // namespace assets

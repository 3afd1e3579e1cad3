#pragma once
// What lies behind the birds: grounds out of focus as behind a photographed bird, the lights that blur
// in them, the aviary's wire, and the lens's darkened corners.

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QRectF>
#include <cstdint>
#include <functional>

#include "kit/paint_util.h"

namespace assets {

// Out-of-focus lights: count soft discs fading from their middles, their centres anywhere across rect
// and between the fractions top and bottom of its height, their radii between minRadius and maxRadius
// units. Each takes its colour from tint, then its alpha from falloff (middle 0 to rim 1).
struct Bokeh {
    int count = 0;
    double unit = 1;  // the length the radii are measured in, e.g. rect's width
    double minRadius = 0, maxRadius = 0;
    double top = 0, bottom = 1;
    std::function<QColor(Rng&)> tint;
    QList<QPair<double, int>> falloff;
    double stretchX = 1, stretchY = 1;  // a disc drawn wider or flatter than its glow
    double irregularity = 0;            // above 0, a blob of that irregularity in place of the disc
};
void DrawBokeh(QPainter& painter, const QRectF& rect, Rng& rng, const Bokeh& lights);

// Tints for Bokeh: one colour; one of two, the first with the chance given; one of several alike.
std::function<QColor(Rng&)> Always(const QColor& colour);
std::function<QColor(Rng&)> EitherOf(const QColor& first, const QColor& second, double chanceOfFirst);
std::function<QColor(Rng&)> OneOf(const QList<QColor>& colours);

// A soft studio background; light when the bird is dark and the other way round.
void DrawSoftBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed, bool lightBird);

// The aviary behind the studio's scenes: leaves, sky over tree tops, a wall of boards.
void DrawLeafBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawSkyBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawWoodWallBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
// The aviary's wire mesh laid softly over a background.
void DrawWireMesh(QPainter& painter, const QRectF& rect, double cell, int alpha);

// Out of doors, behind the mutation photographs: sunlit leaves, heaped clouds, a wall of planks lit from
// the left, and the glow of dusk.
void DrawSunlitLeavesBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawCloudySkyBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawPlankWallBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawDuskBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);

// Behind the birds of the title pictures: a night of blue and green lights, and daylight over leaves.
void DrawNightBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawDaylightBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed);

// Corners darkened to alpha, as a lens does; clear out to clearTo of the way from the middle.
void DrawVignette(QPainter& painter, const QRectF& rect, int alpha, double clearTo = 0.6);

}  // namespace assets

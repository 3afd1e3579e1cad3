#pragma once
// Photographs of one bird: whole on its perch, or head and shoulders, before a soft background.

#include <QPainter>
#include <QRectF>
#include <cstdint>

#include "birds/lovebird.h"

namespace assets {

// A whole bird on its perch filling the height of rect, turned now one way, now the other.
void DrawPerchedPhotograph(QPainter& painter, const QRectF& rect, const Plumage& plumage, std::uint64_t seed,
                           bool lightBird);

// A whole bird on its perch filling the height of rect, posed a little differently per seed, under a
// vignette.
void DrawPerchedPortrait(QPainter& painter, const QRectF& rect, const Plumage& plumage, std::uint64_t seed);

// Head and shoulders with no background: the head at (headX, headY) of rect as fractions, viewHeight
// bird units of the bird in the height of rect.
void DrawHeadPortrait(QPainter& painter, const QRectF& rect, const Plumage& plumage, std::uint64_t seed,
                      double viewHeight, double headX = 0.5, double headY = 0.45);

}  // namespace assets

#pragma once
// Painted "photographs": a chick held in a hand; a group of birds on one branch.

#include <QList>
#include <QPainter>
#include <QRectF>

#include "birds/lovebird.h"

namespace assets {

// A pale, half-feathered lovebird chick sitting in a cupped hand, filling rect.
void DrawChickInHand(QPainter& painter, const QRectF& rect);

// Birds side by side on one branch. Each bird: its plumage, where its feet stand (x from 0 to 1 along
// rect), whether it faces right, and a lean.
struct PerchedBird {
    Plumage plumage;
    double x;
    bool facingRight;
    double tilt;
};
// size: a bird's height in pixels; branchY: where the feet grip, as a fraction of rect's height.
void DrawBirdsOnBranch(QPainter& painter, const QRectF& rect, const QList<PerchedBird>& birds, double size,
                       double branchY, double branchTilt, std::uint64_t seed);

}  // namespace assets

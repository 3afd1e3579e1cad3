#pragma once
// The aviary's furniture for the studio's scenes: nests and nest boxes, nestlings and eggs, dishes of
// seed and water, millet sprays. Its backgrounds are in kit/backgrounds.h.

#include <QList>
#include <QPainter>
#include <QRectF>
#include <cstdint>

#include "birds/lovebird.h"

namespace assets {

// A wooden nest box seen from the front, filling rect; the entrance hole's centre and radius come back
// so that a bird can look out of it.
struct NestBoxHole {
    QPointF centre;
    double radius = 0;
};
NestBoxHole DrawNestBox(QPainter& painter, const QRectF& rect, std::uint64_t seed);

// A lovebird looking out of a hole: its head, clipped to the hole.
void DrawHeadInHole(QPainter& painter, const Plumage& plumage, const NestBoxHole& hole, bool facingRight,
                    std::uint64_t seed);

// A cup of twigs and bark strips seen a little from above, filling rect. back draws the rim behind
// what lies in the cup, front the rim before it.
void DrawNestCupBack(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawNestCupFront(QPainter& painter, const QRectF& rect, std::uint64_t seed);
// White eggs lying in the cup.
void DrawEggs(QPainter& painter, const QRectF& cup, int count, std::uint64_t seed);
// A nestling of about two to four weeks in the series of plumage: grey down, the first coloured
// feathers coming through as age goes from 0 to 1; a pale beak with the chick's dark smudge.
void DrawNestling(QPainter& painter, QPointF centre, double size, const Plumage& plumage, double age, bool facingRight,
                  std::uint64_t seed);

// A round dish of mixed seed, seen a little from above.
void DrawSeedDish(QPainter& painter, const QRectF& rect, std::uint64_t seed);
// A shallow bowl of water. The back holds the water's surface, the front the rim and the ripples over
// whatever stands in it, with splashes where a bird bathes.
void DrawWaterBowlBack(QPainter& painter, const QRectF& rect, std::uint64_t seed);
void DrawWaterBowlFront(QPainter& painter, const QRectF& rect, std::uint64_t seed, bool splashing);
// A hanging millet spray from its stem's top to its tip.
void DrawMilletSpray(QPainter& painter, QPointF top, QPointF tip, double width, std::uint64_t seed);

}  // namespace assets

#pragma once
// One parametric painter for a Fischer's lovebird perched in side view. Every bird in the pictures is
// drawn by it; a variety changes only the colours and patterns in Plumage.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>

namespace assets {

struct Plumage {
    QColor body;      // breast, belly and back
    QColor breast;    // the lighter front of the body
    QColor wing;      // wing coverts
    QColor wingEdge;  // the fine edge of each wing feather
    QColor flight;    // primaries and secondaries
    QColor rump;
    QColor tail;
    QColor tailTip;
    QColor mask;      // forehead, cheeks and throat
    QColor maskFade;  // the glow where the mask runs into nape and breast
    QColor crown;
    QColor beak;
    QColor eye;
    QColor eyeRing;
    QColor feet;
    QColor clear;         // colour of pied and motley patches
    bool melanin = true;  // dark pigment in feathers and beak; ino and dark-eyed clear birds have none

    enum class Pattern { Plain, DominantPied, RecessivePied, Motley };
    Pattern pattern = Pattern::Plain;
    int edged = 0;               // 0 none, 1 dark-edged feathers (single factor), 2 nearly clear (double factor)
    double edgeWidth = 0.35;     // feather edge line width in bird units
    double bodyScallops = 0.08;  // opacity of the feather texture on the body

    // The head of other species and of the breeders' head types. The defaults draw the Fischer's head.
    double maskReach = 1;    // size of the mask about the face: larger runs over crown and nape
    double maskSolid = 0.5;  // share of the mask drawn at full colour before it fades
    QColor forehead;         // a patch over the beak's base; invalid = none
    QColor collar;           // a narrow band across the nape; invalid = none
    QColor collarBelow;      // a band just below the collar; invalid = none
    double eyeRingSize = 1;  // the bare eye ring: wide and white in the Fischer's group, narrow elsewhere
};

struct BirdPose {
    double tilt = 0;  // degrees, about the feet; positive leans the head back
    double scale = 1;
    double dx = 0, dy = 0;   // offset in bird units
    bool mirror = false;     // false: facing left (beak to the left)
    bool perch = true;       // draw a branch under the bird
    bool feet = true;        // draw the toes gripping the branch (also on a branch drawn by the caller)
    double perchTilt = 0;    // degrees
    double headTilt = 0;     // degrees, about the neck
    std::uint64_t seed = 1;  // pied patches and perch bark
    // A young bird out of the nest: duller colours, a bigger head, a shorter tail and, where the bird has
    // dark pigment, a small dark mark at the base of the upper mandible.
    bool chick = false;
    // A caller that draws its own branch draws the tail first, then the branch, then the rest.
    enum class Layer { Whole, TailOnly, AllButTail };
    Layer layer = Layer::Whole;
};

// Bird units: the bird stands in a 100 x 100 square, perch top at y = 79. view selects the part of
// that square mapped onto target (kept in proportion, centred), e.g. a close-up of the head.
inline const QRectF kWholeBird(0, 0, 100, 100);
inline const QRectF kHeadView(8, 4, 52, 44);

void DrawLovebird(QPainter& painter, const Plumage& plumage, const QRectF& target, const BirdPose& pose,
                  const QRectF& view = kWholeBird);

// The target that stands a perched bird of height size (in pixels) with its feet at feet, facing right
// when mirror.
QRectF PerchedTarget(QPointF feet, double size, bool mirror);

// The view that fills target's height with height bird units from top, centred on centreX and as wide
// as target's proportions ask.
QRectF BirdView(const QRectF& target, double centreX, double top, double height);

// A lovebird in flight, side view, in the same 100 x 100 bird units: the body level across the middle,
// the wings raised (wingUp) or beating down, the tail spread behind. Feet are tucked under the body.
struct FlightPose {
    bool wingUp = true;
    bool mirror = false;  // false: flying to the left
    double tilt = 0;      // degrees; positive climbs
    double scale = 1;
    double dx = 0, dy = 0;
};
void DrawLovebirdInFlight(QPainter& painter, const Plumage& plumage, const QRectF& target, const FlightPose& pose,
                          const QRectF& view = kWholeBird);

// A branch in bird units between two points, with bark and a soft underside.
void DrawPerch(QPainter& painter, QPointF from, QPointF to, double thickness, std::uint64_t seed);

}  // namespace assets

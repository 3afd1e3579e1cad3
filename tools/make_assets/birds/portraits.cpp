/*
 * Frames one bird in a rectangle by handing DrawLovebird a pose and a view, the window of bird
 * units shown in that rectangle. The perched pictures paint a soft background first, while the
 * head picture leaves whatever is already there showing around the bird.
 */
#include "birds/portraits.h"

#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/paint_util.h"

namespace assets {

namespace {

BirdPose VariedPose(Rng& rng) {
    BirdPose pose;
    pose.tilt = rng.range(-5, 5);
    pose.headTilt = rng.range(-4, 4);
    pose.perchTilt = rng.range(-4, 4);
    pose.dx = rng.range(-2, 2);
    pose.seed = rng.next();
    return pose;
}

}  // namespace

void DrawPerchedPhotograph(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed, bool lightBird) {
    p.save();
    p.setClipRect(r);
    DrawSoftBackground(p, r, seed, lightBird);
    BirdPose pose;
    pose.seed = seed;
    // The seed's parity turns the bird: 7 is mirrored, 8 is not.
    pose.mirror = seed % 2 == 1;
    DrawLovebird(p, plumage, r, pose, BirdView(r, 50, 4, 94));
    p.restore();
}

void DrawPerchedPortrait(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed) {
    Rng rng(seed);
    DrawSoftBackground(p, r, rng.next(), IsLightBird(plumage));
    BirdPose pose = VariedPose(rng);
    pose.mirror = rng.uniform() < 0.3;
    DrawLovebird(p, plumage, r, pose, BirdView(r, 50, -2, 104));
    DrawVignette(p, r, 60);
}

void DrawHeadPortrait(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed, double viewHeight,
                      double headX, double headY) {
    Rng rng(seed);
    BirdPose pose = VariedPose(rng);
    pose.tilt = rng.range(-3, 3);
    pose.perch = false;
    pose.feet = false;
    const double aspect = r.width() / r.height();
    // Taking the aspect from r keeps the bird unstretched. With viewHeight 60 and r 200 by 100,
    // the view is 120 wide and, for headX 0.5, starts at x = 34 - 60 = -26.
    const double viewWidth = viewHeight * aspect;
    // The head's centre is near (34, 27) in bird units.
    const QRectF view(34 - viewWidth * headX, 27 - viewHeight * headY, viewWidth, viewHeight);
    DrawLovebird(p, plumage, r, pose, view);
}

}  // namespace assets

// The pictures of the mutation pictures window: the photographs of each mutation, the button faces
// with their English words, the title lettering and the window's own small picture.

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <array>
#include <string_view>

#include "birds/scenes.h"
#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

using Codes = std::array<std::string_view, 4>;

// The varieties the photographs show, by their gamete codes as the catalogue writes them.
constexpr Codes kGreen = {"bl+", "bl+", "", ""};
// The first two codes form one gene pair, one gamete each. Here D stands on one gamete and D+ on
// the other; kOlive below has D on both, and that is the whole difference between the two
// varieties.
constexpr Codes kDarkGreen = {"Dbl+", "D+bl+", "", ""};
constexpr Codes kOlive = {"Dbl+", "Dbl+", "", ""};
constexpr Codes kLutino = {"abl+", "abl+", "", ""};
// The same as kLutino but for bl in place of bl+. The green and blue forms of pastel, edged,
// recessive pied, dominant pied, clear and mottle differ in this one way too, so a new mutation
// needs both spellings to be shown in both colours.
constexpr Codes kAlbino = {"abl", "abl", "", ""};
constexpr Codes kPastelGreen = {"apa bl+", "apa bl+", "", ""};
constexpr Codes kPastelBlue = {"apa bl", "apa bl", "", ""};
// Two mutations together take all four places: D against D+ in the first pair, apa on both gametes
// of the second. The base colour bl is repeated in both pairs and has to agree between them.
constexpr Codes kPastelCobalt = {"Dbl", "D+bl", "apa bl", "apa bl"};
constexpr Codes kPastelOlive = {"Dbl+", "Dbl+", "apa bl+", "apa bl+"};
constexpr Codes kBlue = {"bl", "bl", "", ""};
constexpr Codes kCobalt = {"Dbl", "D+bl", "", ""};
constexpr Codes kMauve = {"Dbl", "Dbl", "", ""};
// V on one gamete and V+ on the other is the single factor; kVioletDouble has V on both.
constexpr Codes kVioletSingle = {"Vbl", "V+bl", "", ""};
constexpr Codes kVioletDouble = {"Vbl", "Vbl", "", ""};
// A single D and a single V, each in its own pair, on the blue base. Image36 sets this bird
// between the single and double violet without D.
constexpr Codes kCobaltViolet = {"Dbl", "D+bl", "Vbl", "V+bl"};
// One Ed against Ed+ is the single factor. With Ed on both gametes the same bases become
// kGoldenCherry and kSilver.
constexpr Codes kEdgedGreen = {"Ed bl+", "Ed+ bl+", "", ""};
constexpr Codes kEdgedBlue = {"Ed bl", "Ed+ bl", "", ""};
constexpr Codes kGoldenCherry = {"Ed bl+", "Ed bl+", "", ""};
constexpr Codes kSilver = {"Ed bl", "Ed bl", "", ""};
constexpr Codes kRecessivePiedGreen = {"s bl+", "s bl+", "", ""};
constexpr Codes kRecessivePiedBlue = {"s bl", "s bl", "", ""};
constexpr Codes kRecessivePiedDarkGreen = {"Dbl+", "D+bl+", "s bl+", "s bl+"};
constexpr Codes kRecessivePiedCobalt = {"Dbl", "D+bl", "s bl", "s bl"};
constexpr Codes kDominantPiedGreen = {"Pi bl+", "Pi bl+", "", ""};
constexpr Codes kDominantPiedBlue = {"Pi bl", "Pi bl", "", ""};
// The pied pair comes first here and the D pair second, the reverse of kRecessivePiedCobalt.
// kDominantPiedOlive, kSlatyCobalt and kSlatyViolet also put their own mutation first.
constexpr Codes kDominantPiedCobalt = {"Pi bl", "Pi bl", "Dbl", "D+bl"};
constexpr Codes kDominantPiedOlive = {"Pi bl+", "Pi bl+", "Dbl+", "Dbl+"};
constexpr Codes kSlaty = {"Slt bl", "Slt bl", "", ""};
constexpr Codes kSlatyCobalt = {"Slt bl", "Slt bl", "Dbl", "D+bl"};
constexpr Codes kSlatyViolet = {"Slt bl", "Slt bl", "Vbl", "V+bl"};
// The two symbols before the base belong to a single gamete code, separated by spaces. They must
// stay in one string, since a separate array element would count as another gamete.
constexpr Codes kClearYellow = {"a dec bl+", "a dec bl+", "", ""};
constexpr Codes kClearWhite = {"a dec bl", "a dec bl", "", ""};
constexpr Codes kMottleBlue = {"mlt bl", "mlt bl", "", ""};
constexpr Codes kMottleGreen = {"mlt bl+", "mlt bl+", "", ""};

// --- grounds -------------------------------------------------------------------------------------

enum class Ground { Studio, Foliage, Sky, Wall, Dusk };

// Paints the whole background of a photograph, so it has to run before any bird is drawn. The
// switch lists every Ground and has no default, which lets a compiler warn when a new enumerator
// is left out; a value without a case would paint nothing.
void DrawGround(QPainter& p, const QRectF& r, Ground ground, std::uint64_t seed, bool lightBirds) {
    switch (ground) {
        case Ground::Studio:
            // Studio is the one ground that uses lightBirds; the others ignore it. It also takes a
            // number drawn from a generator started with the seed, where the others take the seed
            // itself.
            return DrawSoftBackground(p, r, Rng(seed).next(), lightBirds);
        case Ground::Foliage:
            return DrawSunlitLeavesBackground(p, r, seed);
        case Ground::Sky:
            return DrawCloudySkyBackground(p, r, seed);
        case Ground::Wall:
            return DrawPlankWallBackground(p, r, seed);
        case Ground::Dusk:
            return DrawDuskBackground(p, r, seed);
    }
}

// --- scenes --------------------------------------------------------------------------------------

// One bird on its own perch; a close-up shows head and breast only.
struct Portrait {
    // The codes are views of string literals, which live as long as the program, so a Portrait can
    // be copied into a painter without its text going stale. Views of a temporary string would
    // dangle.
    Codes codes;
    // The photographs fill this struct with designated initialisers, which C++ accepts only in the
    // order of declaration. Moving a field breaks the entries that name it, and adding a
    // constructor would stop the struct being an aggregate.
    Ground ground;
    // Feeds both the ground and, after a small calculation, the bird's pose. Each photograph
    // passes a different value, patterned on its image number: Image14 has 0x314.
    std::uint64_t seed;
    bool mirror = false;
    bool closeUp = false;
    double tilt = 0;
    double headTilt = 0;
    // Goes to the pose alone. The view is worked out without it, so it moves the bird against the
    // frame rather than moving both together.
    double dx = 0;
    // Divides the height of the view, so it must be greater than zero. With 1.1 a full-length view
    // shrinks from 106 to about 96.4 units, and the bird fills more of the picture.
    double zoom = 1;  // > 1 comes closer
};

// Turns a description into a painter. The returned function runs after this one has ended, so it
// keeps its own copy of the scene; capturing the parameter by reference would leave it dangling.
Painter PortraitPhoto(Portrait scene) {
    return [scene](QPainter& p, const PictureJob& job) {
        const QRectF r = Whole(job);
        // Worked out before the ground, because the choice of studio ground depends on whether the
        // bird is light.
        const Plumage plumage = PlumageForCodes(scene.codes);
        DrawGround(p, r, scene.ground, scene.seed, IsLightBird(plumage));
        BirdPose pose;
        pose.mirror = scene.mirror;
        pose.tilt = scene.tilt;
        pose.headTilt = scene.headTilt;
        pose.dx = scene.dx;
        // Gives the bird a number of its own instead of the one the ground gets. For seed 0x314,
        // which is 788, the pose receives 788 * 31 + 7 = 24435. Changing the formula can alter
        // every portrait at once.
        pose.seed = scene.seed * 31 + 7;
        QRectF view;
        if (scene.closeUp) {
            pose.perch = false;
            pose.feet = false;
            // The view is centred off the middle, at 44, to frame the head. A mirrored bird has
            // its head on the other side, so the centre is reflected to 100 - 44 = 56. At zoom 1
            // the view is 58 units high; the 0.9 of Image35 widens it to about 64.4.
            view = BirdView(r, scene.mirror ? 100 - 44 : 44, 4, 58 / scene.zoom);
        } else {
            const double h = 106 / scene.zoom;
            // Top and height add up to 96 whatever the zoom, so the lower edge stays put under the
            // perch and zooming cuts from above. At zoom 1 the top is 96 - 106 = -10, which leaves
            // air over the head. The centre 50 is its own reflection, so mirroring needs no
            // special case here.
            view = BirdView(r, 50, 96 - h, h);
        }
        DrawLovebird(p, plumage, r, pose, view);
        // Comes last so that the shading lies over the bird as well as the ground; drawn earlier,
        // it would leave the bird looking pasted on.
        DrawVignette(p, r, 70);
    };
}

// The groups write these by position, as in {kOlive, 0.82, false, -2}, so the order of the fields
// is part of what those entries mean.
struct SceneBird {
    Codes codes;
    // Pairs stand at 0.25 and 0.75. Groups of three use 0.18, 0.5 and 0.82, or 0.2, 0.5 and 0.8,
    // which keeps them even about the middle.
    double x;  // along the picture, 0 to 1
    // In the groups below, the leftmost bird faces right and the rightmost faces left, so the
    // outer birds look into the picture.
    bool facingRight;
    double tilt;
};

// Birds side by side on one branch; size is a bird's height as a share of the picture's.
struct Group {
    // The list comes first because the entries below name .birds first, and designated
    // initialisers must follow the order of declaration.
    QList<SceneBird> birds;
    Ground ground;
    std::uint64_t seed;
    // Depends on how many birds share the branch: the pairs below use 0.7 or 0.72, the groups of
    // three 0.56, so that neighbours have room.
    double size = 0.6;
    double branchY = 0.8;
    double branchTilt = 0;
};

// Works like PortraitPhoto, with its own copy of the scene inside the painter, but leaves perch
// and placing of the birds to DrawBirdsOnBranch.
Painter GroupPhoto(Group scene) {
    return [scene](QPainter& p, const PictureJob& job) {
        const QRectF r = Whole(job);
        QList<PerchedBird> birds;
        // Stays true only while every bird so far is light, so one darker bird makes the whole
        // group count as not light. A group without birds would count as light.
        bool light = true;
        // This pass has to finish before anything is painted, since the ground needs the answer
        // for the whole group.
        for (const SceneBird& bird : scene.birds) {
            birds.append({PlumageForCodes(bird.codes), bird.x, bird.facingRight, bird.tilt});
            // Reads back the plumage just appended rather than working it out from the codes a
            // second time.
            light = light && IsLightBird(birds.last().plumage);
        }
        DrawGround(p, r, scene.ground, scene.seed, light);
        // Turns the share into a height in picture units: size 0.72 in a picture 200 high gives
        // birds of 144. The branch takes the same seed as the ground, so one number settles both.
        DrawBirdsOnBranch(p, r, birds, r.height() * scene.size, scene.branchY, scene.branchTilt, scene.seed);
        DrawVignette(p, r, 70);
    };
}

// --- button faces, title, window picture ---------------------------------------------------------

const QColor kWindowBlue = Hex("#000040");

// Shared by the worded and the blank buttons. It sets pen, brush and antialiasing without
// restoring them, so whatever is drawn next must set its own pen and brush.
void ButtonFace(QPainter& p, const QRectF& r) {
    // The whole rectangle is filled first because the rounded face does not reach the corners;
    // they keep the window's blue.
    p.fillRect(r, kWindowBlue);
    // The border pen is 2.4 wide and reaches 1.2 to either side of the face's edge. An inset of
    // 1.5 therefore keeps the entire border inside the picture, with 0.3 to spare.
    const QRectF face = r.adjusted(1.5, 1.5, -1.5, -1.5);
    const double radius = r.height() * 0.16;
    // The two middle stops lie close together, at 0.48 and 0.52, which gives a sharp step across
    // the middle, like a reflection on glass, instead of a smooth fade.
    const QLinearGradient fill =
        Linear(face.topLeft(), face.bottomLeft(),
               {{0, Hex("#2346a8")}, {0.48, Hex("#0f2a80")}, {0.52, Hex("#0a2070")}, {1, Hex("#04124a")}});
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Hex("#b9d4ff"), 2.4));
    p.setBrush(fill);
    p.drawRoundedRect(face, radius, radius);
    // A faint gloss over the upper half.
    const QLinearGradient gloss = Linear(face.topLeft(), QPointF(face.left(), face.center().y()),
                                         {{0, QColor(255, 255, 255, 60)}, {1, QColor(255, 255, 255, 0)}});
    // Without this the gloss would be outlined with the pale border pen still in force.
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss ends at the middle of the face, exactly where its gradient becomes fully
    // transparent, so no lower edge shows. On a face 40 high it covers 3 to 20. The inset of 3
    // keeps it off the border.
    p.drawRoundedRect(face.adjusted(3, 3, -3, -face.height() / 2), radius * 0.7, radius * 0.7);
}

// White English words, each line underlined, centred on the face.
Painter WordsButton(QStringList lines) {
    // The words are copied into the painter, which outlives the parameter.
    return [lines](QPainter& p, const PictureJob& job) {
        const QRectF r = Whole(job);
        ButtonFace(p, r);
        const double lineHeight = (r.height() - 10) / lines.size();
        // The letters take 62% of the line height, up to 30. In a button 60 high, one line would
        // ask for 31 and gets 30, while two lines get 15.5 each.
        const QFont font = LatinFont(std::min(lineHeight * 0.62, 30.0), true);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The box is 4 shorter than its line, which leaves a gap for the underline. With lines
            // of 25 the boxes run from 4 to 25 and from 29 to 50.
            const QRectF box(12, 4 + i * lineHeight, r.width() - 24, lineHeight - 4);
            // The returned outline is kept because the underline is placed by the letters as
            // drawn, not by the box.
            const QPainterPath path =
                DrawTextLine(p, lines[i], font, box, Qt::AlignCenter, {.fill = QColor(255, 255, 255)}, Qt::LeftToRight);
            const QRectF ink = path.boundingRect();
            // The underline sits 2.5 below the lowest ink, which includes tails such as that of
            // "g", but no more than 1 below the box. For a box ending at 25 it is at y = 26 at
            // most and, being 2 thick, covers 25 to 27, clear of the next box at 29.
            const double y = std::min(ink.bottom() + 2.5, box.bottom() + 1);
            p.setPen(QPen(QColor(255, 255, 255), 2));
            p.drawLine(QPointF(ink.left(), y), QPointF(ink.right(), y));
        }
    };
}

// Already has the form of a painter, so it is registered by name, whereas WordsButton must be
// called to make one.
void BlankButton(QPainter& p, const PictureJob& job) { ButtonFace(p, Whole(job)); }

// Builds one outline of the letters and derives the yellow rim from it, so that rim and silver
// face match exactly. Everything is measured from the picture's height or rectangle and so follows
// its size.
void TitleLettering(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QRectF words = r.adjusted(8, 2, -8, -2);
    const QPainterPath letters = FitLine(
        ShapeLine(QStringLiteral("تعرف على الطفرات"), ArabicFont(r.height() * 0.72, true)), words, Qt::AlignCenter);
    // The yellow outline is stored as a filled shape rather than a stroke, so that the window draws the
    // title as two fills and strokes nothing when it opens.
    QPainterPathStroker stroker;
    // The stroke is centred on the edge of the letters, so of its 3.2 about 1.6 shows outside as
    // the rim; the inner half is hidden under the silver.
    stroker.setWidth(3.2);
    // Round joins stop sharp corners in the lettering from growing long spikes.
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // createStroke returns only a band along the edges. Uniting it with the letters fills their
    // bodies, and simplifying removes the overlaps between strokes, so the result is one clean
    // shape to fill.
    const QPainterPath outline = stroker.createStroke(letters).united(letters).simplified();
    // The gradient runs over the box rather than the ink, with its quick change from light to dark
    // grey near the middle, for a metallic look.
    const QLinearGradient silver =
        Linear(words.topLeft(), words.bottomLeft(),
               {{0, Hex("#ffffff")}, {0.45, Hex("#c9ccd3")}, {0.55, Hex("#8e939c")}, {1, Hex("#e4e6ea")}});
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Hex("#ffe600"));
    // The outline must go first. It also covers the bodies of the letters, so painted second it
    // would hide the silver.
    p.drawPath(outline);
    p.setBrush(silver);
    p.drawPath(letters);
}

// The photographs, each beside the button of its mutation.
QList<QPair<const char*, Painter>> Photographs() {
    // Pairs a picture's path with the painter that makes it. Nothing is painted while the list is
    // built; the factories just return functions holding their scene.
    return {
        // The first photograph: an ordinary green Fischer's lovebird.
        {"Form3/Image14.jpg",
         PortraitPhoto({.codes = kGreen, .ground = Ground::Foliage, .seed = 0x314, .tilt = -2, .headTilt = -3})},
        // Dark green: a pair, and one beside an ordinary green to show the step darker.
        {"Form3/Image16.jpg", GroupPhoto({.birds = {{kDarkGreen, 0.25, true, -2}, {kDarkGreen, 0.75, false, 3}},
                                          .ground = Ground::Sky,
                                          .seed = 0x316,
                                          .size = 0.72,
                                          .branchY = 0.8,
                                          .branchTilt = -3})},
        {"Form3/Image32.jpg", GroupPhoto({.birds = {{kGreen, 0.25, true, 0}, {kDarkGreen, 0.75, false, -2}},
                                          .ground = Ground::Wall,
                                          .seed = 0x332,
                                          .size = 0.7,
                                          .branchY = 0.82,
                                          .branchTilt = 2})},
        // Olive: one bird, a close view, and the three steps green, dark green, olive.
        {"Form3/Image17.jpg",
         PortraitPhoto({.codes = kOlive, .ground = Ground::Sky, .seed = 0x317, .mirror = true, .tilt = 3})},
        {"Form3/Image18.jpg",
         PortraitPhoto({.codes = kOlive, .ground = Ground::Studio, .seed = 0x318, .closeUp = true, .headTilt = 4})},
        {"Form3/Image19.jpg",
         GroupPhoto({.birds = {{kGreen, 0.18, true, 0}, {kDarkGreen, 0.5, true, 2}, {kOlive, 0.82, false, -2}},
                     .ground = Ground::Dusk,
                     .seed = 0x319,
                     .size = 0.56,
                     .branchY = 0.78})},
        // Ino: lutino, albino and the two together.
        {"Form3/Image24.jpg",
         PortraitPhoto(
             {.codes = kLutino, .ground = Ground::Foliage, .seed = 0x324, .mirror = true, .tilt = -3, .headTilt = 3})},
        {"Form3/Image26.jpg",
         PortraitPhoto({.codes = kAlbino, .ground = Ground::Studio, .seed = 0x326, .tilt = 2, .dx = 3})},
        {"Form3/Image25.jpg", GroupPhoto({.birds = {{kLutino, 0.25, true, -3}, {kAlbino, 0.75, false, 2}},
                                          .ground = Ground::Dusk,
                                          .seed = 0x325,
                                          .size = 0.7,
                                          .branchY = 0.8,
                                          .branchTilt = 4})},
        // Pastel: green and blue, then pastel cobalt and pastel olive together.
        {"Form3/Image27.jpg",
         PortraitPhoto({.codes = kPastelGreen, .ground = Ground::Wall, .seed = 0x327, .tilt = -4})},
        {"Form3/Image28.jpg", PortraitPhoto({.codes = kPastelBlue,
                                             .ground = Ground::Foliage,
                                             .seed = 0x328,
                                             .mirror = true,
                                             .closeUp = true,
                                             .headTilt = -3})},
        {"Form3/Image29.jpg", GroupPhoto({.birds = {{kPastelCobalt, 0.25, true, 1}, {kPastelOlive, 0.75, false, -1}},
                                          .ground = Ground::Studio,
                                          .seed = 0x329,
                                          .size = 0.72,
                                          .branchY = 0.82,
                                          .branchTilt = -2})},
        // Blue: blue, cobalt and mauve side by side; a cobalt; a blue pair.
        {"Form3/Image30.jpg",
         GroupPhoto({.birds = {{kBlue, 0.18, true, 0}, {kCobalt, 0.5, true, -2}, {kMauve, 0.82, false, 2}},
                     .ground = Ground::Wall,
                     .seed = 0x330,
                     .size = 0.56,
                     .branchY = 0.76})},
        {"Form3/Image31.jpg",
         PortraitPhoto({.codes = kCobalt, .ground = Ground::Foliage, .seed = 0x331, .tilt = 3, .headTilt = -2})},
        {"Form3/Image33.jpg", GroupPhoto({.birds = {{kBlue, 0.25, true, -2}, {kBlue, 0.75, false, 0}},
                                          .ground = Ground::Dusk,
                                          .seed = 0x333,
                                          .size = 0.7,
                                          .branchY = 0.84,
                                          .branchTilt = 3})},
        // Violet: single factor, double factor, and the visual violet on cobalt.
        {"Form3/Image34.jpg",
         PortraitPhoto({.codes = kVioletSingle, .ground = Ground::Studio, .seed = 0x334, .mirror = true, .tilt = -2})},
        {"Form3/Image35.jpg", PortraitPhoto({.codes = kVioletDouble,
                                             .ground = Ground::Wall,
                                             .seed = 0x335,
                                             .closeUp = true,
                                             .headTilt = 2,
                                             .zoom = 0.9})},
        {"Form3/Image36.jpg",
         GroupPhoto(
             {.birds = {{kVioletSingle, 0.2, true, 0}, {kCobaltViolet, 0.5, false, 2}, {kVioletDouble, 0.8, false, -2}},
              .ground = Ground::Foliage,
              .seed = 0x336,
              .size = 0.56,
              .branchY = 0.78,
              .branchTilt = -2})},
        // Edged: single factor green, golden cherry beside silver, single factor blue.
        {"Form3/Image37.jpg",
         PortraitPhoto(
             {.codes = kEdgedGreen, .ground = Ground::Sky, .seed = 0x337, .tilt = 2, .headTilt = 3, .zoom = 1.1})},
        {"Form3/Image38.jpg", GroupPhoto({.birds = {{kGoldenCherry, 0.25, true, 0}, {kSilver, 0.75, false, -3}},
                                          .ground = Ground::Studio,
                                          .seed = 0x338,
                                          .size = 0.7,
                                          .branchY = 0.8})},
        {"Form3/Image39.jpg",
         PortraitPhoto({.codes = kEdgedBlue, .ground = Ground::Dusk, .seed = 0x339, .mirror = true, .closeUp = true})},
        // Recessive pied: green, blue, and a small group.
        {"Form3/Image44.jpg",
         PortraitPhoto({.codes = kRecessivePiedGreen, .ground = Ground::Studio, .seed = 0x344, .tilt = -3})},
        {"Form3/Image45.jpg", PortraitPhoto({.codes = kRecessivePiedBlue,
                                             .ground = Ground::Wall,
                                             .seed = 0x345,
                                             .mirror = true,
                                             .tilt = 2,
                                             .dx = -2})},
        {"Form3/Image46.jpg", GroupPhoto({.birds = {{kRecessivePiedDarkGreen, 0.2, true, 2},
                                                    {kRecessivePiedGreen, 0.5, true, 0},
                                                    {kRecessivePiedCobalt, 0.8, false, -2}},
                                          .ground = Ground::Sky,
                                          .seed = 0x346,
                                          .size = 0.56,
                                          .branchY = 0.8,
                                          .branchTilt = 3})},
        // Dominant pied: green, blue, and an olive with a cobalt.
        {"Form3/Image41.jpg",
         PortraitPhoto(
             {.codes = kDominantPiedGreen, .ground = Ground::Dusk, .seed = 0x341, .mirror = true, .tilt = 3})},
        {"Form3/Image42.jpg",
         PortraitPhoto(
             {.codes = kDominantPiedBlue, .ground = Ground::Foliage, .seed = 0x342, .tilt = -2, .headTilt = 4})},
        {"Form3/Image43.jpg",
         GroupPhoto({.birds = {{kDominantPiedOlive, 0.25, true, -2}, {kDominantPiedCobalt, 0.75, false, 1}},
                     .ground = Ground::Wall,
                     .seed = 0x343,
                     .size = 0.72,
                     .branchY = 0.82,
                     .branchTilt = -3})},
        // Slaty: steel-grey birds.
        {"Form3/Image49.jpg", PortraitPhoto({.codes = kSlaty, .ground = Ground::Studio, .seed = 0x349, .tilt = 2})},
        {"Form3/Image50.jpg", GroupPhoto({.birds = {{kSlaty, 0.25, true, 0}, {kSlaty, 0.75, false, 3}},
                                          .ground = Ground::Dusk,
                                          .seed = 0x350,
                                          .size = 0.7,
                                          .branchY = 0.8,
                                          .branchTilt = 2})},
        {"Form3/Image51.jpg", GroupPhoto({.birds = {{kSlatyCobalt, 0.25, true, 2}, {kSlatyViolet, 0.75, false, -1}},
                                          .ground = Ground::Foliage,
                                          .seed = 0x351,
                                          .size = 0.7,
                                          .branchY = 0.84})},
        // Dark-eyed clear: yellow, white, and the two together.
        {"Form3/Image40.jpg",
         PortraitPhoto({.codes = kClearYellow, .ground = Ground::Foliage, .seed = 0x340, .tilt = -2, .headTilt = -2})},
        {"Form3/Image47.jpg", PortraitPhoto({.codes = kClearWhite,
                                             .ground = Ground::Wall,
                                             .seed = 0x347,
                                             .mirror = true,
                                             .closeUp = true,
                                             .headTilt = 3})},
        {"Form3/Image48.jpg", GroupPhoto({.birds = {{kClearWhite, 0.25, true, 0}, {kClearYellow, 0.75, false, 2}},
                                          .ground = Ground::Sky,
                                          .seed = 0x348,
                                          .size = 0.7,
                                          .branchY = 0.8,
                                          .branchTilt = -4})},
        // Mottle: adults with their patches.
        {"Form3/Image94.jpg",
         PortraitPhoto({.codes = kMottleBlue, .ground = Ground::Studio, .seed = 0x394, .mirror = true, .tilt = -2})},
        {"Form3/Image98.jpg", GroupPhoto({.birds = {{kMottleGreen, 0.25, true, 2}, {kMottleGreen, 0.75, false, -2}},
                                          .ground = Ground::Sky,
                                          .seed = 0x398,
                                          .size = 0.7,
                                          .branchY = 0.82,
                                          .branchTilt = 3})},
    };
}

}  // namespace

// Ties the painters to this window by its form id. Since kWindowBlue is defined earlier in the
// same file, it is set before this object is constructed, and that order should be kept.
const WindowPictures kForm3Pictures(forms::FormId::Form3, [](PainterRegistry& registry) {
    // The buttons, top to bottom.
    registry.add("Form3/Image1.png", WordsButton({QStringLiteral("D green")}));
    registry.add("Form3/Image2.png", WordsButton({QStringLiteral("DD green")}));
    registry.add("Form3/Image3.png", WordsButton({QStringLiteral("lutino & albino")}));
    registry.add("Form3/Image4.png", WordsButton({QStringLiteral("pastel")}));
    // WordsButton does not wrap text, so a label too long for one line is split by hand into two
    // strings, and both lines are then set smaller.
    registry.add("Form3/Image5.png", WordsButton({QStringLiteral("blue - D blue -"), QStringLiteral("DD blue")}));
    registry.add("Form3/Image6.png", WordsButton({QStringLiteral("SF & DF violet")}));
    registry.add("Form3/Image7.png", WordsButton({QStringLiteral("SF & DF edged")}));
    registry.add("Form3/Image8.png", WordsButton({QStringLiteral("recessive pied")}));
    registry.add("Form3/Image9.png", BlankButton);
    registry.add("Form3/Image11.png", WordsButton({QStringLiteral("slaty")}));
    // Follows Image11 because the calls go by the buttons' place in the window, not by image
    // number.
    registry.add("Form3/Image10.png", WordsButton({QStringLiteral("dark eye clear")}));
    registry.add("Form3/Image52.png", BlankButton);
    // The title, and the window's own picture.
    registry.add("Form3/Image12.svg", TitleLettering);
    // The window's own picture is simply an unlettered button face.
    registry.add("Form3/window.png", BlankButton);
    // The list returned by Photographs lives until the loop ends, so binding to its elements by
    // reference is sound. A new photograph needs an entry there and no change here.
    for (const auto& [path, painter] : Photographs()) registry.add(path, painter);
});

}  // namespace assets

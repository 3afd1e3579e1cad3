// The pictures of the genotype dictionary: its title banner and its lovebird.

#include <QRadialGradient>

#include "birds/varieties.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

void TitleBanner(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The whole picture is filled first, because the lettering, rule and stars cover only parts of
    // it.
    p.fillRect(r, Qt::black);
    // Stretched letters (tatweel) give the line the look of a written title.
    const QString title = QStringLiteral("قامـوس التركيبـات الجينيـه لطيـور الفيشـر");
    // The 26-unit inset at each side keeps the words clear of the stars, which are centred 10
    // units in from the edges.
    const QRectF words = r.adjusted(26, 2, -26, -3);
    DrawTextLine(p, title, ArabicFont(r.height() * 0.62, true), words, Qt::AlignCenter,
                 {.fill = QColor(255, 255, 255), .outline = QColor(90, 90, 90), .outlineWidth = 0.5});
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(4, r.height() - 4), QPointF(r.width() - 4, r.height() - 4));
    DrawStar(p, QPointF(10, r.center().y()), 6, Qt::white);
    DrawStar(p, QPointF(r.width() - 10, r.center().y()), 6, Qt::white);
}

void Lovebird(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The radius is 0.8 of the height and the centre sits at 0.35, so straight down the bottom
    // edge is 0.65 / 0.8, about four fifths, of the way to the dark colour.
    const QRadialGradient ground = Radial(QPointF(r.width() * 0.45, r.height() * 0.35), r.height() * 0.8,
                                          {{0, Hex("#3f5a4a")}, {1, Hex("#0a120e")}});
    p.fillRect(r, ground);
    BirdPose pose;
    pose.tilt = -2;
    // A constant seed, where the chick and studio pictures draw theirs from an Rng.
    pose.seed = 13;
    // Two bl+ alleles give the green ground colour, and the two empty entries add no mutation.
    DrawLovebird(p, PlumageFor(DeriveGenes({"bl+", "bl+", "", ""})), r, pose, BirdView(r, 48, 0, 104));
}

}  // namespace

const WindowPictures kForm13Pictures(forms::FormId::Form13, [](PainterRegistry& registry) {
    // The numbers do not follow the order of the painters above: Image2 is the banner and Image1
    // the bird.
    registry.add("Form13/Image2.png", TitleBanner);
    registry.add("Form13/Image1.png", Lovebird);
});

}  // namespace assets

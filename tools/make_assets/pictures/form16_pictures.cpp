// The help window's cover: Fischer's lovebirds of several varieties on two branches in daylight, under
// the program's title lettering. The help pages' own pictures are screenshots (make_screenshots).

#include "birds/scenes.h"
#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"

namespace assets {

namespace {

void HelpCover(QPainter& p, const PictureJob& job) {
    p.save();
    DrawDaylightBackground(p, ScaleFromDesign(p, job, QSizeF(520, 604)), 0x1616);

    // The title on a dark band at the top.
    const QRectF band(0, 0, 520, 150);
    FillDown(p, band, {{0, QColor(6, 19, 58, 235)}, {1, QColor(6, 19, 58, 0)}});
    const QRectF name(20, 8, 480, 84);
    DrawTextLine(p, QStringLiteral("ريشلان 2010"), ArabicFont(80, true), name, Qt::AlignCenter,
                 NameLettering(name.adjusted(0, 14, 0, -6)));
    DrawTextLine(p, QStringLiteral("برنامج وراثة وتزاوج طيور الفيشر"), ArabicFont(30, true), QRectF(20, 92, 480, 40),
                 Qt::AlignCenter, {.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 180)});
    DrawStar(p, QPointF(40, 112), 6, Hex("#f2c54b"));
    DrawStar(p, QPointF(480, 112), 6, Hex("#f2c54b"));

    // Green, olive, lutino and violet on the upper branch; mauve, pastel green, albino and edged below.
    const QList<PerchedBird> upper = {
        {PlumageForCodes({"bl+", "bl+", "", ""}), 0.13, true, -2},
        {PlumageForCodes({"Dbl+", "Dbl+", "", ""}), 0.37, false, 2},
        {PlumageForCodes({"abl+", "abl+", "", ""}), 0.62, true, -1},
        {PlumageForCodes({"Dbl", "D+bl", "Vbl", "Vbl"}), 0.87, false, 3},
    };
    DrawBirdsOnBranch(p, QRectF(0, 150, 520, 190), upper, 150, 0.80, 3, 0x1601);
    const QList<PerchedBird> lower = {
        {PlumageForCodes({"Dbl", "Dbl", "", ""}), 0.14, true, 2},
        {PlumageForCodes({"apa bl+", "apa bl+", "", ""}), 0.38, true, -2},
        {PlumageForCodes({"abl", "abl", "", ""}), 0.63, false, 1},
        {PlumageForCodes({"Ed bl+", "Ed+ bl+", "", ""}), 0.87, false, -3},
    };
    DrawBirdsOnBranch(p, QRectF(0, 345, 520, 190), lower, 150, 0.80, -3, 0x1602);

    // The ribbon at the foot names what the window is.
    DrawLetteredRibbon(p, QRectF(60, 540, 400, 54), QStringLiteral("المساعده لفهم البرنامج"), 30, 56);
    p.restore();
}

}  // namespace

const WindowPictures kForm16Pictures(forms::FormId::Form16, [](PainterRegistry& registry) {
    registry.add(QStringLiteral("Form16/Image1.jpg"), HelpCover);
    // The help pages: screenshots of the windows they explain.
    for (int image = 2; image <= 18; ++image) registry.addScreenshot(QStringLiteral("Form16/Image%1.png").arg(image));
});

}  // namespace assets

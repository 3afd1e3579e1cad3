// The pictures of the main window: the title picture, the framed photograph, the strips and the
// block along its edges, the window's own small picture, and the program's icon.

#include <QLinearGradient>
#include <QRadialGradient>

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

void TitlePicture(QPainter& p, const PictureJob& job) {
    p.save();
    const QRectF base = ScaleFromDesign(p, job, QSizeF(509, 501));
    DrawNightBackground(p, base, 0x717E);

    // Title in English.
    const QRectF english(10, 6, 489, 52);
    DrawTextLine(p, QStringLiteral("RESHLAN 2010"), LatinFont(46, true, true), english, Qt::AlignCenter,
                 GoldLettering(english.adjusted(0, 6, 0, -4), QColor(40, 20, 0, 200), 1, 160, 2), Qt::LeftToRight);
    DrawTextLine(p, QStringLiteral("Fischer's Lovebird Genetics Calculator"), LatinFont(18, false, true),
                 QRectF(10, 58, 489, 24), Qt::AlignCenter,
                 {.fill = QColor(235, 240, 255), .shadow = QColor(0, 0, 0, 150)}, Qt::LeftToRight);

    // Five colour mutations on one branch, two pairs turned to each other.
    const QList<PerchedBird> birds = {
        {PlumageForCodes({"bl+", "bl+", "", ""}), 0.10, true, -2},
        {PlumageForCodes({"bl", "bl", "", ""}), 0.29, false, 3},
        {PlumageForCodes({"abl+", "abl+", "", ""}), 0.50, true, 0},
        {PlumageForCodes({"Dbl", "D+bl", "Vbl", "Vbl"}), 0.70, false, -3},
        {PlumageForCodes({"Pi bl+", "Pi bl+", "", ""}), 0.90, false, 2},
    };
    DrawBirdsOnBranch(p, QRectF(0, 80, 509, 170), birds, 150, 0.78, -2.5, 0x7171);

    // The name in large Arabic letters, beside the framed photograph that the window lays over the
    // lower right of this picture.
    const QRectF name(12, 246, 356, 92);
    DrawTextLine(p, QStringLiteral("ريشلان"), ArabicFont(92, true), name, Qt::AlignCenter,
                 NameLettering(name.adjusted(0, 16, 0, -6)));
    DrawTextLine(p, QStringLiteral("برنامج وراثة وتزاوج طيور الفيشر"), ArabicFont(27, true), QRectF(12, 336, 356, 38),
                 Qt::AlignCenter, {.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 170)});

    // Edition line between two rules.
    p.setPen(QPen(Hex("#c99a2e"), 1.2));
    p.drawLine(QPointF(24, 384), QPointF(485, 384));
    p.drawLine(QPointF(24, 412), QPointF(485, 412));
    DrawTextLine(p, QStringLiteral("نسخه تجريبيه باللغه العربيه - اصدار 2010"), ArabicFont(21),
                 QRectF(24, 385, 461, 27), Qt::AlignCenter, {.fill = Hex("#bfe0ff")});
    DrawStar(p, QPointF(24, 398), 5, Hex("#f2c54b"));
    DrawStar(p, QPointF(485, 398), 5, Hex("#f2c54b"));

    // The banner at the bottom.
    DrawLetteredRibbon(p, QRectF(28, 424, 453, 54), QStringLiteral("حاسبة الوراثه ومعرفة الوان الفروخ"), 30, 60);
    p.restore();
}

// The white mount fills the picture; the photograph sits inside it.
void FramedPhotograph(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QLinearGradient mount =
        Linear(r.topLeft(), r.bottomRight(), {{0, QColor(255, 255, 255)}, {1, QColor(222, 224, 228)}});
    p.fillRect(r, mount);
    const double border = r.height() * 0.07;
    const QRectF photo = r.adjusted(border, border, -border, -border);
    p.save();
    p.setClipRect(photo);
    const QRadialGradient ground = Radial(photo.center() + QPointF(-photo.width() * 0.2, -photo.height() * 0.2),
                                          photo.width(), {{0, Hex("#9fbf7a")}, {1, Hex("#2e4d24")}});
    p.fillRect(photo, ground);
    BirdPose pose;
    pose.perch = false;
    pose.feet = false;
    pose.mirror = true;
    pose.headTilt = -4;
    pose.seed = 42;
    // A close view of head and breast.
    DrawLovebird(p, PlumageForCodes({"bl+", "bl+", "", ""}), photo, pose, BirdView(photo, 54, 6, 56));
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void BottomStrip(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#1a1a3c")}, {1, Hex("#05051a")}});
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
    // A small flag at the left end: red, white and black with a golden eagle.
    const QRectF flag(8, r.height() * 0.2, r.height() * 0.9, r.height() * 0.6);
    const double band = flag.height() / 3;
    p.fillRect(QRectF(flag.left(), flag.top(), flag.width(), band), Hex("#ce1126"));
    p.fillRect(QRectF(flag.left(), flag.top() + band, flag.width(), band), Qt::white);
    p.fillRect(QRectF(flag.left(), flag.top() + 2 * band, flag.width(), band), Qt::black);
    p.setPen(Qt::NoPen);
    p.setBrush(Hex("#c09300"));
    p.drawEllipse(flag.center(), band * 0.32, band * 0.42);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(flag);
    DrawTextLine(p, QStringLiteral("ريشلان 2010 - برنامج عربى لوراثة طيور الفيشر - جميع الحقوق محفوظه"), ArabicFont(17),
                 QRectF(flag.right() + 10, 0, r.width() - flag.right() - 18, r.height()),
                 Qt::AlignRight | Qt::AlignVCenter, {.fill = QColor(255, 255, 255)});
}

void BlueStrip(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#10207a")}, {0.5, Hex("#00104e")}, {1, Hex("#000838")}});
}

void BlueBlock(QPainter& p, const PictureJob& job) { p.fillRect(Whole(job), Hex("#000046")); }

void WindowPicture(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    p.fillRect(r, Hex("#000040"));
    BirdPose pose;
    pose.seed = 3;
    DrawLovebird(p, PlumageForCodes({"bl+", "bl+", "", ""}), r, pose, QRectF(4, 0, 100 * r.width() / r.height(), 100));
}

// The head of a wild green lovebird, on no background.
void ProgramIcon(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    BirdPose pose;
    pose.perch = false;
    pose.feet = false;
    pose.seed = 5;
    DrawLovebird(p, PlumageForCodes({"bl+", "bl+", "", ""}), r, pose, QRectF(13, 10, 38, 38));
}

}  // namespace

const WindowPictures kForm2Pictures(forms::FormId::Form2, [](PainterRegistry& registry) {
    registry.add("Form2/Image1.png", TitlePicture);
    registry.add("Form2/Image2.png", FramedPhotograph);
    registry.add("Form2/Image4.png", BottomStrip);
    registry.add("Form2/Image3.png", BlueStrip);
    registry.add("Form2/Image8.png", BlueBlock);
    registry.add("Form2/window.png", WindowPicture);
    registry.add(kIconPath, ProgramIcon);
});

}  // namespace assets

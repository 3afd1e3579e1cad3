// The pictures of the calculator window: banner, parent design pictures, the grid panel's signs and
// bar, the link button faces, the compute button, the chick in a hand, and the picture store.

#include <QLinearGradient>
#include <QRadialGradient>

#include "birds/scenes.h"
#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"
#include "windows/layout.h"

namespace assets {

namespace {

// Paints the calculator window's pictures and ties each painter to a picture path, or to a rule
// for the many stock pictures that share one way of drawing. Painters work back to front on the
// job's own area: ground first, then frames and signs, then lettering, because later strokes cover
// earlier ones. Helpers with an extra parameter, such as the side or the icon, are bound to one
// variant at registration. The stock pictures take their birds from the catalogue rows that name a
// control, and the spare ones from a generator seeded by the control's name, so repeated runs
// choose the same birds.
const QColor kWindowBlue = Hex("#000040");
const QColor kLinkRed = Hex("#7a0606");

// Ground, glow and bottom line follow the job's size, but the photograph, title, rule and
// description stand at fixed pixels reaching x = 640 (title: 236 + 404). A change of the picture's
// size therefore moves only the former, and the fixed boxes must be moved by hand.
void Banner(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillAcross(p, r, {{0, Hex("#000038")}, {0.55, Hex("#0b2466")}, {1, Hex("#000040")}});
    const QRadialGradient glow = Radial(QPointF(r.width() * 0.7, r.height() * 0.35), r.width() * 0.35,
                                        {{0, QColor(90, 140, 255, 70)}, {1, QColor(90, 140, 255, 0)}});
    p.fillRect(r, glow);
    // Fine diagonal lines, like a printed banner's screen.
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    // Each line climbs one height to the right, so the first must start one height left of the
    // edge: at height 100 it runs from (-100, 100) to (0, 0). Starting at x = 0 would leave the
    // top left triangle bare.
    for (double x = -r.height(); x < r.width(); x += 6) p.drawLine(QPointF(x, r.height()), QPointF(x + r.height(), 0));

    // The photograph of a wild green lovebird at the left.
    const QRectF photo(14, 12, 196, 139);
    DrawSoftBackground(p, photo, 0xBA77E5, false);
    BirdPose pose;
    pose.tilt = -3;
    pose.seed = 77;
    DrawLovebird(p, PlumageFor(DeriveGenes({"bl+", "bl+", "", ""})), photo, pose, BirdView(photo, 44, 2, 90));
    p.setPen(QPen(Hex("#f2c54b"), 2.5));
    // A brush still set from earlier drawing would make drawRect fill the photograph instead of
    // only framing it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.drawRect(photo.adjusted(-2, -2, 2, 2));

    // Name and year, right to left: the Arabic name at the right, the year after it.
    const QRectF title(236, 4, 404, 92);
    DrawTextLine(p, QStringLiteral("ريشلان 2010"), ArabicFont(74, true), title, Qt::AlignRight | Qt::AlignVCenter,
                 GoldLettering(title.adjusted(0, 18, 0, -10), QColor(40, 20, 0, 200), 1.2, 150, 3));
    // A gold rule with stars between name and description.
    const double ruleY = 104;
    p.setPen(QPen(Hex("#d9a933"), 1.5));
    p.drawLine(QPointF(250, ruleY), QPointF(626, ruleY));
    for (double x : {250.0, 438.0, 626.0}) DrawStar(p, QPointF(x, ruleY), 5, Hex("#f2c54b"));
    DrawTextLine(p, QStringLiteral("برنامج لتحديد انواع فروخ تزاوج طيور الفيشر ودراسة وراثة الوانها"), ArabicFont(23),
                 QRectF(236, 112, 398, 40), Qt::AlignRight | Qt::AlignVCenter,
                 {.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 160)});
    // A 2 px pen centred one pixel above the bottom edge covers the last two pixel rows; centred
    // on the edge itself, half of it would fall outside the picture.
    p.setPen(QPen(Hex("#d9a933"), 2));
    p.drawLine(QPointF(0, r.height() - 1), QPointF(r.width(), r.height() - 1));
}

// The parent displays' pictures before a choice: a framed card naming the side.
void DesignCard(QPainter& p, const PictureJob& job, bool hen) {
    const QRectF r = Whole(job);
    const QRadialGradient ground = Radial(
        r.center(), r.width() * 0.7, {{0, Hex(hen ? "#96141a" : "#173a94")}, {1, Hex(hen ? "#3a0306" : "#040f3a")}});
    p.fillRect(r, ground);
    const QColor gold = Hex("#e9bd4c");
    DrawOrnamentFrame(p, r.adjusted(10, 10, -10, -10), gold, 2);
    // Subtracting half of the 96 px keeps the sign centred at any card width. Heights are fixed
    // instead: the sign ends at 126, the large words take 136 to 198 and the hint 204 to 240, so a
    // lower card would lose the hint first.
    const QRectF sign(r.center().x() - 48, 30, 96, 96);
    if (hen)
        DrawFemaleSign(p, sign, WithAlpha(gold, 150), WithAlpha(gold, 150), 9);
    else
        DrawMaleSign(p, sign, WithAlpha(gold, 150), WithAlpha(gold, 150), 9);
    const QRectF words(24, 136, r.width() - 48, 62);
    DrawTextLine(p, hen ? QStringLiteral("صورة الانثى") : QStringLiteral("صورة الذكر"), ArabicFont(50, true), words,
                 Qt::AlignHCenter | Qt::AlignVCenter,
                 {.fill = GoldBrush(words), .shadow = QColor(0, 0, 0, 140), .shadowOffset = QPointF(2, 2)});
    DrawTextLine(p, hen ? QStringLiteral("اختار الانثى من القائمه") : QStringLiteral("اختار الذكر من القائمه"),
                 ArabicFont(24), QRectF(24, 204, r.width() - 48, 36), Qt::AlignHCenter | Qt::AlignVCenter,
                 {.fill = Hex(hen ? "#ffff80" : "#ffff00")});
}

// Builds the cross as one path from two rounded bars turned 45 degrees each way, then draws it
// twice: a dark offset outline as shadow, and the yellow shape over it.
void YellowCross(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const QRadialGradient ground = Radial(r.center(), r.width() * 0.75, {{0, Hex("#0c2a8a")}, {1, Hex("#000a40")}});
    p.fillRect(r, ground);
    // The shorter side sets the size, so the cross fits a wide or a tall picture alike: 200 by 100
    // gives an arm of 36 and a thickness of about 15, each bar being 72 long.
    const double arm = std::min(r.width(), r.height()) * 0.36, thick = arm * 0.42;
    QPainterPath cross;
    for (double angle : {45.0, -45.0}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-arm, -thick / 2, arm * 2, thick), thick / 2.5, thick / 2.5);
        QTransform t;
        // The bar is built around the origin and a QTransform applies the last added step first,
        // so each point is rotated about the bar's middle and then moved to the centre. With the
        // two calls exchanged the bars would swing around the picture's corner.
        t.translate(r.center().x(), r.center().y());
        t.rotate(angle);
        // Uniting the bars removes the edges inside the crossing; as two separate paths, the
        // outline pen would draw lines across the middle.
        cross = cross.united(t.map(bar));
    }
    p.setPen(QPen(QColor(0, 0, 0, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cross.translated(1.5, 1.5));
    const QLinearGradient yellow =
        Linear(r.topLeft(), r.bottomRight(), {{0, Hex("#fff9a8")}, {0.5, Hex("#ffe21a")}, {1, Hex("#d79c00")}});
    p.setPen(QPen(Hex("#7a5200"), 1.2));
    p.setBrush(yellow);
    p.drawPath(cross);
}

// A sign and a word on one button face, mirrored by side: the hen's sign stands at the left, the
// cock's at the right. The word's box keeps 34 px free on the sign's side. The sign ends 8 + 0.7 ×
// height from that edge, 29 px at height 30, so above a height of about 37 it would enter the
// word's box.
void Plaque(QPainter& p, const QRectF& rect, const QColor& face, const QColor& text, const QString& word, bool hen) {
    DrawButtonFace(p, rect, face, 8);
    const QRectF sign(hen ? rect.left() + 8 : rect.right() - 8 - rect.height() * 0.7, rect.top() + rect.height() * 0.15,
                      rect.height() * 0.7, rect.height() * 0.7);
    if (hen)
        DrawFemaleSign(p, sign, text, text, 2.6);
    else
        DrawMaleSign(p, sign, text, text, 2.6);
    DrawTextLine(p, word, ArabicFont(27, true), rect.adjusted(hen ? 34 : 8, 2, hen ? -8 : -34, -2), Qt::AlignCenter,
                 {.fill = text, .shadow = QColor(0, 0, 0, 70)});
}

void SideWords(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    p.fillRect(r, kWindowBlue);
    const QColor gold = Hex("#c99a2e");
    p.setPen(QPen(gold, 1.2));
    // The plaques end 151 px from either side, so starting and stopping the line at 160 leaves 9
    // px of ground next to each.
    p.drawLine(QPointF(160, r.center().y()), QPointF(r.width() - 160, r.center().y()));
    DrawStar(p, r.center(), 7, Hex("#f2c54b"));
    Plaque(p, QRectF(1, 2, 150, r.height() - 4), Hex("#8a0000"), Hex("#ffff80"), QStringLiteral("الانثى"), true);
    Plaque(p, QRectF(r.width() - 151, 2, 150, r.height() - 4), Hex("#f2e21a"), Hex("#000080"), QStringLiteral("الذكر"),
           false);
}

void PlusNote(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#0a0a5c")}, {1, Hex("#000040")}});
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
    const QStringList lines = {
        QStringLiteral("ملحوظه: علامة + بعد الرمز ليست جمعا، والرمز المتبوع بها دون رمز مجرد يقابله يعنى غياب الطفره"),
        QStringLiteral("مثال ذلك طائر بلو نقى لا يحمل الباستيل، وكذلك اذا جاء الرمزان كلاهما متبوعين بعلامة +"),
        QStringLiteral(
            "رمز مجرد مع رمز متبوع بعلامة + يعنى عاملا مفردا (سينجل)، ورمزان مجردان يعنيان عاملا مزدوجا (دابل)"),
        QStringLiteral("والرمز المجرد الذى ياتى وحده فى رمز الفرخ يحسب ايضا عاملا مفردا"),
    };
    // One pixel is kept free at the top, below the gold line, and one at the bottom; the rest is
    // shared equally. A height of 82 gives four boxes of 20 px, from y = 1 to 81. Adding a note
    // makes each box lower while the font size stays the same.
    const double lineHeight = (r.height() - 2) / lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF box(6, 1 + i * lineHeight, r.width() - 12, lineHeight);
        DrawTextLine(p, lines[i], ArabicFont(13.5), box, Qt::AlignRight | Qt::AlignBaseline,
                     {.fill = i == 0 ? Hex("#ffff80") : QColor(240, 240, 255)});
    }
}

void PanelWords(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    p.fillRect(r, Qt::black);
    // The halves follow the same sides as the plaques, cock at the right and hen at the left, and
    // must change together with them.
    const QRectF left(0, 0, r.width() / 2, r.height()), right(r.width() / 2, 0, r.width() / 2, r.height());
    DrawTextLine(p, QStringLiteral("الذكر"), ArabicFont(30, true), right, Qt::AlignCenter, {.fill = Hex("#ffff00")});
    DrawTextLine(p, QStringLiteral("الانثى"), ArabicFont(30, true), left, Qt::AlignCenter, {.fill = Hex("#ff2a1a")});
}

void ComputeButton(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    DrawButtonFace(p, r.adjusted(1, 1, -1, -1), Hex("#b4b4b4"), r.height() * 0.18);
    const QRectF words = r.adjusted(r.height() * 0.5, 4, -r.height() * 0.5, -4);
    DrawTextLine(p, QStringLiteral("اضغط هنا لترى نتيجة التزاوج"), ArabicFont(r.height() * 0.5, true), words,
                 Qt::AlignCenter,
                 {.fill = QColor(0, 0, 0), .shadow = QColor(255, 255, 255, 120), .shadowOffset = QPointF(1, 1)});
}

using IconPainter = void (*)(QPainter&, const QRectF&);

// The icon stands at the left end, clear of the caption that the label centres over the face;
// iconShare is the icon's size as a share of the face's height.
Painter LinkFace(IconPainter icon, double iconShare = 0.8) {
    // Captured by value, because the returned painter is called after LinkFace has ended and its
    // parameters are gone.
    return [icon, iconShare](QPainter& p, const PictureJob& job) {
        const QRectF r = Whole(job);
        // The face is inset by one pixel, so this fill is what shows around it.
        p.fillRect(r, kWindowBlue);
        DrawButtonFace(p, r.adjusted(1, 1, -1, -1), kLinkRed, r.height() * 0.22);
        const double side = r.height() * iconShare;
        // Centred vertically whatever the share: on a face 40 px high, 0.8 gives a 32 px icon at y
        // = 4 and 0.55 a 22 px icon at y = 9. The left edge stays at 6, so a smaller share frees
        // room only on the caption's side.
        icon(p, QRectF(6, (r.height() - side) / 2, side, side));
    };
}

// Draws the sign alone and fills no ground of its own. The stroke is a tenth of the picture's
// width, so it grows with the sign.
void SignOnBlack(QPainter& p, const PictureJob& job, bool male) {
    const QRectF r = Whole(job);
    const double width = r.width() * 0.1;
    if (male)
        DrawMaleSign(p, r.adjusted(2, 2, -2, -2), Hex("#00b000"), Hex("#ffff00"), width);
    else
        DrawFemaleSign(p, r.adjusted(2, 2, -2, -2), Hex("#b00000"), Hex("#b00000"), width);
}

void RedBar(QPainter& p, const PictureJob& job) {
    DrawButtonFace(p, Whole(job).adjusted(1, 1, -1, -1), Hex("#c80c0c"), job.size.height() * 0.3);
}

// The rows shown by the stock pictures in container, one per picture, in layout order.
QList<int> RowsInContainer(const QString& container) {
    QList<int> rows;
    const forms::FormLayout* layout = forms::FindLayout(forms::FormId::Form1);
    // Without a layout the list stays empty, which sends SparePicture to its pair of birds.
    if (!layout) return rows;
    for (const forms::ControlDesc& control : layout->controls) {
        // The null test must come first: a null name becomes a null QString, which compares equal
        // to an empty one, so controls without a container would match an empty container name.
        if (!control.container || QString::fromUtf8(control.container) != container) continue;
        const QList<int> shown = RowsShowing(QString::fromUtf8(control.name));
        // A picture shown by several rows adds just its first one, the same row its portrait is
        // painted from, so it counts once when SparePicture picks.
        if (!shown.isEmpty()) rows.append(shown.first());
    }
    return rows;
}

// Every row that has a stock picture.
QList<int> PictureRows() {
    QList<int> rows;
    for (int row = 0; row < core::kVarietyCount; ++row)
        if (!StockPictureOf(row).isEmpty()) rows.append(row);
    return rows;
}

// The store's pictures that no variety names: a bird of the same frame's varieties, or in the frame of
// crosses a pair facing each other.
void SparePicture(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // Seeding from the control's name makes the choice repeatable. The draws below follow a fixed
    // order (hen, cock, background, scene), and inserting or moving one changes the pictures that
    // follow from it.
    Rng rng(StableHash(job.control));
    QList<int> rows = job.containers.isEmpty() ? QList<int>() : RowsInContainer(job.containers.first());
    if (!rows.isEmpty()) {
        // Reached when the job's first container shows at least one row; a job with no container,
        // or with one that shows no rows, goes on to the pair.
        DrawVarietyPortrait(p, job.size, rows[rng.below(int(rows.size()))]);
        return;
    }
    const QList<int> all = PictureRows();
    // Indexing needs a non-empty list, so at least one row must have a stock picture. The two
    // draws are independent, so hen and cock can come from the same row.
    const int hen = all[rng.below(int(all.size()))], cock = all[rng.below(int(all.size()))];
    DrawSoftBackground(p, r, rng.next(), false);
    DrawBirdsOnBranch(p, r,
                      {{PlumageFor(GenesOfRow(hen)), 0.25, true, 0}, {PlumageFor(GenesOfRow(cock)), 0.75, false, 0}},
                      r.height() * 0.86, 0.8, 0, rng.next());
}

// The picture store: the frame Picture2 and the frames inside it.
bool InStore(const PictureJob& job) { return job.containers.contains(QLatin1String("Picture2")); }

}  // namespace

const WindowPictures kForm1Pictures(forms::FormId::Form1, [](PainterRegistry& registry) {
    registry.add("Form1/Image1.png", Banner);
    // The lambdas fix the third argument, since a registered painter takes only the painter and
    // the job. Here true means the hen.
    registry.add("Form1/Image13.svg", [](QPainter& p, const PictureJob& job) { DesignCard(p, job, true); });
    registry.add("Form1/Image12.svg", [](QPainter& p, const PictureJob& job) { DesignCard(p, job, false); });
    registry.add("Form1/Image149.png", YellowCross);
    registry.add("Form1/Image148.png", SideWords);
    registry.add("Form1/Image150.png", PlusNote);
    registry.add("Form1/Image151.png", PanelWords);
    registry.add("Form1/Image142.svg", RedBar);
    // The flag has the opposite sense to DesignCard's: true means the male sign here.
    registry.add("Form1/Image64.svg", [](QPainter& p, const PictureJob& job) { SignOnBlack(p, job, true); });
    registry.add("Form1/Image63.svg", [](QPainter& p, const PictureJob& job) { SignOnBlack(p, job, false); });
    registry.add("Form1/Image130.png", [](QPainter& p, const PictureJob& job) { DrawChickInHand(p, Whole(job)); });
    registry.add("Form1/Image2.svg", ComputeButton);
    registry.add("Form1/Image129.png", LinkFace(DrawDocumentIcon));
    registry.add("Form1/Image102.png", LinkFace(DrawPageIcon));
    registry.add("Form1/Image104.png", LinkFace(DrawNotepadIcon));
    registry.add("Form1/Image99.png", LinkFace(DrawSexSignsIcon));
    // "اشكال الطفرات" nearly fills its face: a smaller strand keeps clear of it.
    registry.add("Form1/Image103.png", LinkFace(DrawStrandIcon, 0.55));
    // Stock pictures: the portrait of the first row that names the control.
    registry.addRule(
        [](const PictureJob& job) { return !RowsShowing(job.control).isEmpty(); },
        [](QPainter& p, const PictureJob& job) { DrawVarietyPortrait(p, job.size, RowsShowing(job.control).first()); });
    // This test does not exclude controls that show a row, so such a control inside the store
    // satisfies both rules; the portrait rule is registered ahead of this one.
    registry.addRule(InStore, SparePicture);
});

}  // namespace assets

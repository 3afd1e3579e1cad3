// The picture of the common and new names: the catalogue's varieties by the name breeders use and the
// name the program writes.

#include "birds/varieties.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// A catalogue wording that gives a common name and the new name in brackets, or the other way round.
struct NameRow {
    int row;
    bool bracketIsCommon;
};
constexpr NameRow kNameRows[] = {
    {4, false}, {6, false}, {12, false}, {13, false}, {14, false}, {15, false}, {23, true}, {24, true},
    {25, true}, {30, true}, {31, true},  {40, true},  {41, true},  {50, true},  {51, true}, {58, true},
};

struct NamePair {
    QString common, modern;
};

NamePair NamesOf(const NameRow& entry) {
    const QString wording = WordingOf(entry.row);
    const qsizetype open = wording.indexOf(QLatin1Char('(')), close = wording.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return {};
    const QString outside = (wording.left(open) + wording.mid(close + 1)).simplified();
    QString inside = wording.mid(open + 1, close - open - 1).simplified();
    // "in Egypt ..." tells where the name is used; the name is what follows.
    const QString inEgypt = QStringLiteral("فى مصر");
    if (inside.startsWith(inEgypt)) inside = inside.mid(inEgypt.size()).simplified();
    return entry.bracketIsCommon ? NamePair{inside, outside} : NamePair{outside, inside};
}

void DrawArrowLeft(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to + QPointF(4, 0));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + QPointF(7, -4));
    head.lineTo(to + QPointF(7, 4));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
}

void NamesPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#262626")}, {1, Hex("#111111")}});

    const QRectF heading(10, 6, r.width() - 20, 44);
    DrawTextLine(p, QStringLiteral("الاسماء الجديده لطيور الفيشر"), ArabicFont(34, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 8, 0, -6)), .shadow = QColor(0, 0, 0, 200)});
    const double below = DrawParagraph(
        p,
        QStringLiteral("كثير من الوان الفيشر يعرفها المربون باسماء دارجه تختلف من سوق الى اخر وهنا بعضها "
                       "باسمائه الحديثه كما يكتبها البرنامج فى قوائمه"),
        ArabicFont(15.5), QRectF(24, 54, r.width() - 48, 0), 22, {.fill = Hex("#dddddd")}, Qt::AlignHCenter);

    const double tableTop = below + 8;
    const double split = r.width() * 0.5;
    const QColor grey = Hex("#bdbdbd"), orange = Hex("#ff9a1f");
    DrawTextLine(p, QStringLiteral("الاسم الدارج"), ArabicFont(18, true), QRectF(split + 22, tableTop, split - 34, 26),
                 Qt::AlignCenter, {.fill = grey});
    DrawTextLine(p, QStringLiteral("الاسم الحديث"), ArabicFont(18, true), QRectF(12, tableTop, split - 34, 26),
                 Qt::AlignCenter, {.fill = orange});
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.drawLine(QPointF(12, tableTop + 28.5), QPointF(r.width() - 12, tableTop + 28.5));

    const int count = int(std::size(kNameRows));
    const double rowsTop = tableTop + 32, step = (r.height() - 8 - rowsTop) / count;
    const QFont font = ArabicFont(15.5, true);
    for (int i = 0; i < count; ++i) {
        const NamePair names = NamesOf(kNameRows[i]);
        const QRectF row(12, rowsTop + step * i, r.width() - 24, step);
        if (i % 2 == 0) p.fillRect(row, QColor(255, 255, 255, 14));
        DrawTextLine(p, names.common, font, QRectF(split + 22, row.top(), split - 40, row.height()),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = grey});
        DrawArrowLeft(p, QPointF(split + 16, row.center().y()), QPointF(split - 16, row.center().y()), Hex("#e0e0e0"));
        DrawTextLine(p, names.modern, font, QRectF(16, row.top(), split - 40, row.height()),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = orange});
    }
}

}  // namespace

const WindowPictures kForm9Pictures(forms::FormId::Form9,
                                    [](PainterRegistry& registry) { registry.add("Form9/Image1.png", NamesPage); });

}  // namespace assets

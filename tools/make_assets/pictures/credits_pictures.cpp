// The pictures of the reference screens that only show pictures and texts: the kinds of inheritance
// (its title and four ratio tables), the thanks, the common and new names, the about and the support
// pages, with their gradients and bars.

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "birds/scenes.h"
#include "birds/varieties.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// Paints still pictures through painters that take a QPainter and a PictureJob and get their area
// from job.size, placed at the origin. A ground usually goes down first, then lettering, frames
// and birds, so later calls cover earlier ones. The ratio tables count allele pairings, format
// them into lines and split those lines again at "=" to align them. The names page cuts catalogue
// wordings apart at their brackets. Paragraphs are wrapped before drawing, and the y they return
// can place what follows. The painters are local to the file and are handed out by the Register
// functions at the end.
QRectF Whole(const PictureJob& job) { return QRectF(QPointF(0, 0), job.size); }

// Words broken into lines no wider than width, at spaces; measured with the lettering's own font.
QStringList WrapWords(const QString& text, const QFont& font, double width) {
    // The metrics and the later drawing must use the same font, or the measured breaks no longer
    // match the drawn widths.
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    // SkipEmptyParts drops doubled, leading and trailing spaces, so a line never starts or ends
    // with one. Text of nothing but spaces gives an empty list.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString wider = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a single word wider than width through on a line of its
        // own. It sticks out of the box, but without the test an empty line would be stored before
        // it.
        if (!line.isEmpty() && metrics.horizontalAdvance(wider) > width) {
            lines.append(line);
            line = word;
        } else {
            line = wider;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

// A paragraph of Arabic, right-aligned (or centred) lines from the top of box; returns the y below it.
double DrawParagraph(QPainter& p, const QString& text, const QFont& font, const QRectF& box, double lineHeight,
                     const TextStyle& style, Qt::Alignment horizontal = Qt::AlignRight) {
    // Of the box, the top, left and width are used; the height is ignored and nothing is clipped.
    // Callers that want the text to find its own height pass 0. From top 54 with a line height of
    // 22, two lines return 98, and empty text returns 54.
    double y = box.top();
    for (const QString& line : WrapWords(text, font, box.width())) {
        DrawTextLine(p, line, font, QRectF(box.left(), y, box.width(), lineHeight), horizontal | Qt::AlignBaseline,
                     style);
        y += lineHeight;
    }
    return y;
}

// --- the kinds of inheritance ------------------------------------------------------------------------

// One gene pair: how many of a parent's two alleles carry the mutation (0, 1 or 2). A chick takes one
// allele from each parent at random, so each parent gives the mutation with chance count / 2.
std::array<int, 3> ChickQuarters(int cock, int hen) {
    // The four entries add up to 4, one for each pairing of a cock's allele with a hen's.
    std::array<int, 3> quarters{};  // chicks with 0, 1 and 2 mutant alleles, in quarters
    // a and b number the two alleles of each parent, the mutant ones counted first: with cock = 1,
    // a = 0 is mutant and a = 1 is not. For 1 and 1 the sums are 2, 1, 1 and 0, which gives {1, 2,
    // 1}; for 2 and 1 they are 2, 1, 2 and 1, which gives {0, 2, 2}.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) ++quarters[(a < cock ? 1 : 0) + (b < hen ? 1 : 0)];
    return quarters;
}

// "df × sf = 50% df , 50% sf": names[n] names a bird with n mutant alleles; the most mutated first.
QString RatioLine(int cock, int hen, const std::array<const char*, 3>& names) {
    // The counts also index names below, so both must lie in 0 to 2.
    const std::array<int, 3> quarters = ChickQuarters(cock, hen);
    QStringList parts;
    // Classes that cannot occur are left out instead of shown as 0%. For 2 and 0, quarters is {0,
    // 4, 0}, and the line ends in "100% sf" alone.
    for (int alleles = 2; alleles >= 0; --alleles)
        if (quarters[alleles] > 0)
            parts.append(QStringLiteral("%1% %2").arg(quarters[alleles] * 25).arg(QLatin1String(names[alleles])));
    // DrawRatioLines cuts the line at its first "=", so the sign has to stay in this pattern and
    // must not appear in a name.
    return QStringLiteral("%1 × %2 = %3")
        .arg(QLatin1String(names[cock]), QLatin1String(names[hen]), parts.join(QStringLiteral(" , ")));
}

// The position in both tables is the number of mutant alleles: 0 is the normal bird, 1 has one
// copy, 2 has both. Reordering a table would mislabel both parents and chicks.
const std::array<const char*, 3> kFactorNames = {"xx", "sf", "df"};
const std::array<const char*, 3> kVisualNames = {"xx", "Xx", "XX"};

// Changes the pen and brush of p without restoring them; what is drawn next has to set its own.
void GreenGround(QPainter& p, const QRectF& r) {
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#1d7a2c"));
    ground.setColorAt(1, Hex("#0b4a17"));
    p.fillRect(r, ground);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel inset puts the centre of the 1 pixel pen in the middle of the outermost
    // pixels. On the bare edge, half of the line would fall outside the picture.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Ratio lines top to bottom, left-aligned in Latin; the cross before "=" in yellow, the chicks in white.
void DrawRatioLines(QPainter& p, const QRectF& area, const QStringList& lines, double pixelSize) {
    // The rows share the height evenly, whatever their number, while the letter size comes
    // separately from the caller and has to suit the resulting step.
    const double step = area.height() / lines.size();
    const QFont font = LatinFont(pixelSize, true);
    // A first pass finds the widest cross, since the position of "=" must be known before the
    // first row is drawn.
    double column = 0;  // every "=" in one column
    for (const QString& line : lines)
        column = std::max(column, ShapeLine(line.section('=', 0, 0).trimmed(), font, Qt::LeftToRight).advance);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF row(area.left(), area.top() + step * i, area.width(), step);
        // section with 0, 0 takes what stands before the first "="; section from 1 below takes all
        // the rest. The "= " is put back in front of the chicks so that it is drawn white with
        // them.
        const QString cross = lines[i].section('=', 0, 0).trimmed();
        const QString chicks = QStringLiteral("= ") + lines[i].section('=', 1).trimmed();
        // Right alignment in a box exactly as wide as the widest cross makes the crosses end at
        // one x. The chicks then start 0.3 of the letter size further on, in every row.
        DrawTextLine(p, cross, font, QRectF(row.left(), row.top(), column, row.height()),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = Hex("#ffff66")}, Qt::LeftToRight);
        DrawTextLine(p, chicks, font,
                     QRectF(row.left() + column + pixelSize * 0.3, row.top(), row.width() - column - pixelSize * 0.3,
                            row.height()),
                     Qt::AlignLeft | Qt::AlignBaseline, {.fill = Qt::white}, Qt::LeftToRight);
    }
}

// Every pairing of double-factor, single-factor and normal birds that gives a different set of chicks.
QStringList FactorLines() {
    // Exchanging cock and hen changes nothing in ChickQuarters: 2 with 1 and 1 with 2 both give
    // {0, 2, 2}. One order of each pair is therefore enough. Two normal birds, with all their
    // chicks xx, have no row.
    return {RatioLine(2, 0, kFactorNames), RatioLine(2, 1, kFactorNames), RatioLine(2, 2, kFactorNames),
            RatioLine(1, 0, kFactorNames), RatioLine(1, 1, kFactorNames)};
}

void FactorTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    GreenGround(p, r);
    // At a height of 128 the five rows get (128 - 4) / 5 = 24.8 each and the letters are 128 / 6.4
    // = 20 high, which leaves some air between the rows.
    DrawRatioLines(p, r.adjusted(5, 2, -4, -2), FactorLines(), r.height() / 6.4);
}

void RecessiveTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    GreenGround(p, r);
    // The height is split into sixths: five for the ratio lines and the last for the key. At a
    // height of 120, line is 20, the ratio rows end at y = 100 and the key fills the rest.
    const double line = r.height() / 6;
    DrawRatioLines(p, QRectF(5, 2, r.width() - 9, line * 5 - 2),
                   {RatioLine(2, 0, kVisualNames), RatioLine(2, 1, kVisualNames), RatioLine(2, 2, kVisualNames),
                    RatioLine(1, 0, kVisualNames), RatioLine(1, 1, kVisualNames)},
                   line * 0.82);
    // The key: XX shows the mutation, Xx carries it hidden (split), xx is normal.
    p.fillRect(QRectF(1, line * 5, r.width() - 2, line - 1), QColor(0, 0, 0, 60));
    // The Arabic size is set larger than the Latin one, 1.05 against 0.8 of the row, though the
    // two stand side by side in one cell.
    const QFont latin = LatinFont(line * 0.8, true), arabic = ArabicFont(line * 1.05, true);
    const std::array<std::pair<const char*, const char*>, 3> key = {{{"XX", "طافر"}, {"Xx", "حامل"}, {"xx", "عادى"}}};
    const double cell = r.width() / 3;
    for (int i = 0; i < 3; ++i) {
        // Read from the right: the first pair stands at the right edge.
        const QRectF box(r.width() - cell * (i + 1), line * 5, cell, line);
        // The right half of the cell holds the word, the left half its symbol, and both are pushed
        // to the right so that the symbol ends next to its word. With a width of 300 the first
        // cell runs from 200 to 300, the word from 250 to 296 and the symbol from 204 to 248. The
        // word is stored as UTF-8 bytes and needs fromUtf8; as Latin-1 each byte would become a
        // character.
        DrawTextLine(p, QString::fromUtf8(key[i].second), arabic, box.adjusted(cell * 0.5, 0, -4, 0),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = Qt::white});
        DrawTextLine(p, QString::fromLatin1(key[i].first), latin, box.adjusted(4, 0, -cell * 0.5 - 2, 0),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = Hex("#ffff66")}, Qt::LeftToRight);
    }
}

// A parent that shows the trait gives every chick the hidden factor; one that hides it gives half.
void CoDominantTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    GreenGround(p, r);
    // The two rows read "XX × xx = 100% Xx" and "Xx × xx = 50% Xx , 50% xx". With only two of them
    // the letters can take 0.36 of the height, 18 in a picture 50 high, where each row has 24.
    DrawRatioLines(p, r.adjusted(4, 1, -3, -1), {RatioLine(2, 0, kVisualNames), RatioLine(1, 0, kVisualNames)},
                   r.height() * 0.36);
}

void InheritanceTitle(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#8a0a0a"));
    ground.setColorAt(0.5, Hex("#5c0000"));
    ground.setColorAt(1, Hex("#3a0000"));
    p.fillRect(r, ground);
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
    // The side margin of 30 leaves room for the stars placed 16 in from either edge; a longer
    // title needs smaller letters before it needs a wider box.
    DrawTextLine(p, QStringLiteral("انواع الطفرات"), ArabicFont(r.height() * 0.62, true), r.adjusted(30, 4, -30, -4),
                 Qt::AlignCenter, {.fill = Qt::white, .shadow = QColor(0, 0, 0, 160), .shadowOffset = QPointF(2, 2)});
    DrawStar(p, QPointF(16, r.center().y()), 7, Hex("#f2c54b"));
    DrawStar(p, QPointF(r.width() - 16, r.center().y()), 7, Hex("#f2c54b"));
}

// --- thanks ------------------------------------------------------------------------------------------

void DarkGreyGradient(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The gradient runs from corner to corner, so the shade changes across the width as well as
    // down the height.
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0, Hex("#5a5a5a"));
    ground.setColorAt(1, Hex("#161616"));
    p.fillRect(r, ground);
}

// Draws from back to front: the translucent fill, the frame 3 inside it, the title in a strip 26
// high, then the text. The ground shows faintly through the fill because its alpha is 235.
void ThanksPanel(QPainter& p, const QRectF& box, const QString& title, const QString& text) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(40, 40, 48, 235));
    fill.setColorAt(1, QColor(18, 18, 24, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    DrawOrnamentFrame(p, box.adjusted(3, 3, -3, -3), Hex("#c99a2e"), 1);
    DrawTextLine(p, title, ArabicFont(19, true), QRectF(box.left() + 12, box.top() + 8, box.width() - 24, 26),
                 Qt::AlignCenter, {.fill = GoldBrush(box.adjusted(0, 8, 0, -box.height() + 34))});
    // In a panel 122 high the text has 122 - 40 - 8 = 74, which holds three lines of 23.
    // DrawParagraph does not stop at the box, so a fourth line would run into the frame.
    DrawParagraph(p, text, ArabicFont(16.5), box.adjusted(16, 40, -16, -8), 23, {.fill = Hex("#eeeeee")},
                  Qt::AlignHCenter);
}

void ThanksPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QRadialGradient ground(QPointF(r.width() * 0.5, r.height() * 0.2), r.width() * 0.8);
    ground.setColorAt(0, Hex("#2f2f36"));
    ground.setColorAt(1, Hex("#0c0c10"));
    p.fillRect(r, ground);
    const QRectF heading(20, 8, r.width() - 40, 54);
    // The gold covers y 18 to 54 of a heading that spans 8 to 62, which fits its change of colour
    // more closely to the letters than the full box would.
    DrawTextLine(p, QStringLiteral("شكر خاص جدا"), ArabicFont(44, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 10, 0, -8)),
                  .outline = QColor(60, 30, 0, 200),
                  .outlineWidth = 1,
                  .shadow = QColor(0, 0, 0, 200),
                  .shadowOffset = QPointF(2, 2)});
    DrawStar(p, QPointF(70, 36), 7, Hex("#f2c54b"));
    DrawStar(p, QPointF(r.width() - 70, 36), 7, Hex("#f2c54b"));

    // The vertical places are fixed: panels at 68 to 190 and 198 to 320, the signature at 324 to
    // 344. Only the widths follow the picture, so a taller panel means moving all that stands
    // below it.
    ThanksPanel(p, QRectF(14, 68, r.width() - 28, 122), QStringLiteral("الى مربى طيور الفيشر"),
                QStringLiteral("نشكر كل مربى شاركنا خبرته وملاحظاته عن الوان فروخه ونسبها فهى التى جعلت هذا "
                               "البرنامج اقرب الى ما يحدث فعلا فى الاعشاش"));
    ThanksPanel(p, QRectF(14, 198, r.width() - 28, 122), QStringLiteral("الى كل من جرب البرنامج"),
                QStringLiteral("ونشكر كل من جرب النسخه التجريبيه وارسل لنا رايه او نبهنا الى خطا فى رمز او اسم "
                               "وكل ملاحظه تصل الى فريق ريشلان تجد مكانها فى النسخ القادمه"));
    DrawTextLine(p, QStringLiteral("فريق ريشلان"), ArabicFont(15, true), QRectF(14, 324, r.width() - 28, 20),
                 Qt::AlignCenter, {.fill = Hex("#c8c8c8")});
}

// --- common and new names ------------------------------------------------------------------------------

// A catalogue wording that gives a common name and the new name in brackets, or the other way round.
struct NameRow {
    // The number handed to WordingOf to fetch the wording.
    int row;
    // True when the text in brackets is the common name and the text around them the modern one;
    // false for the reverse. NamesOf cannot tell this from the wording, so a wrong flag swaps the
    // two columns for that row.
    bool bracketIsCommon;
};
// The order here is the order on the page, and NamesPage takes its row count from the array, so an
// added entry makes all rows a little lower.
constexpr NameRow kNameRows[] = {
    {4, false}, {6, false}, {12, false}, {13, false}, {14, false}, {15, false}, {23, true}, {24, true},
    {25, true}, {30, true}, {31, true},  {40, true},  {41, true},  {50, true},  {51, true}, {58, true},
};

struct NamePair {
    QString common, modern;
};

// Returns the names in a fixed order, common then modern, whichever of them the wording puts in
// brackets.
NamePair NamesOf(const NameRow& entry) {
    const QString wording = WordingOf(entry.row);
    // Taking the first "(" and the last ")" keeps inner brackets as part of the bracketed text.
    const qsizetype open = wording.indexOf(QLatin1Char('(')), close = wording.lastIndexOf(QLatin1Char(')'));
    // Covers a wording without "(", without ")" (close is -1) or with them reversed. Both names
    // are then empty; NamesPage does not test for this and still gives the row its stripe and
    // arrow.
    if (open < 0 || close < open) return {};
    // Text on both sides of the brackets is joined, and simplified closes the gap: "A (B) C" gives
    // "A C" outside and "B" inside.
    const QString outside = (wording.left(open) + wording.mid(close + 1)).simplified();
    QString inside = wording.mid(open + 1, close - open - 1).simplified();
    // "in Egypt ..." tells where the name is used; the name is what follows.
    const QString inEgypt = QStringLiteral("فى مصر");
    if (inside.startsWith(inEgypt)) inside = inside.mid(inEgypt.size()).simplified();
    return entry.bracketIsCommon ? NamePair{inside, outside} : NamePair{outside, inside};
}

// The head is always drawn pointing left and is not turned to the line, so from must lie to the
// right of to, at the same height.
void DrawArrowLeft(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 4 short of the tip, inside the head, which is 7 long. Drawn to the tip
    // itself, the round end of the 1.6 wide pen would blunt the point.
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
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#262626"));
    ground.setColorAt(1, Hex("#111111"));
    p.fillRect(r, ground);

    const QRectF heading(10, 6, r.width() - 20, 44);
    DrawTextLine(p, QStringLiteral("الاسماء الجديده لطيور الفيشر"), ArabicFont(34, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 8, 0, -6)), .shadow = QColor(0, 0, 0, 200)});
    // The box height of 0 is harmless, as the number of lines sets the height. The table hangs
    // from the returned y, so a longer text pushes it down instead of running into it.
    const double below = DrawParagraph(
        p,
        QStringLiteral("كثير من الوان الفيشر يعرفها المربون باسماء دارجه تختلف من سوق الى اخر وهنا بعضها "
                       "باسمائه الحديثه كما يكتبها البرنامج فى قوائمه"),
        ArabicFont(15.5), QRectF(24, 54, r.width() - 48, 0), 22, {.fill = Hex("#dddddd")}, Qt::AlignHCenter);

    const double tableTop = below + 8;
    // The page reads from right to left: common names in the right half, modern ones in the left,
    // with the arrow across the middle. At a width of 600, split is 300, the headings span 322 to
    // 588 and 12 to 278, and the arrows run from 316 to 284.
    const double split = r.width() * 0.5;
    const QColor grey = Hex("#bdbdbd"), orange = Hex("#ff9a1f");
    DrawTextLine(p, QStringLiteral("الاسم الدارج"), ArabicFont(18, true), QRectF(split + 22, tableTop, split - 34, 26),
                 Qt::AlignCenter, {.fill = grey});
    DrawTextLine(p, QStringLiteral("الاسم الحديث"), ArabicFont(18, true), QRectF(12, tableTop, split - 34, 26),
                 Qt::AlignCenter, {.fill = orange});
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.drawLine(QPointF(12, tableTop + 28.5), QPointF(r.width() - 12, tableTop + 28.5));

    const int count = int(std::size(kNameRows));
    // The rows share what is left above a bottom margin of 8. With a height of 500 and a paragraph
    // of two lines, tableTop is 106, rowsTop 138 and step (500 - 8 - 138) / 16 = 22.125. The font
    // size does not follow step, so many more rows would crowd the letters.
    const double rowsTop = tableTop + 32, step = (r.height() - 8 - rowsTop) / count;
    const QFont font = ArabicFont(15.5, true);
    for (int i = 0; i < count; ++i) {
        const NamePair names = NamesOf(kNameRows[i]);
        const QRectF row(12, rowsTop + step * i, r.width() - 24, step);
        // Every other row, from the first on, gets a faint stripe. It goes down before the names
        // and the arrow so as not to dull them.
        if (i % 2 == 0) p.fillRect(row, QColor(255, 255, 255, 14));
        DrawTextLine(p, names.common, font, QRectF(split + 22, row.top(), split - 40, row.height()),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = grey});
        DrawArrowLeft(p, QPointF(split + 16, row.center().y()), QPointF(split - 16, row.center().y()), Hex("#e0e0e0"));
        DrawTextLine(p, names.modern, font, QRectF(16, row.top(), split - 40, row.height()),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = orange});
    }
}

// --- about ---------------------------------------------------------------------------------------------

void DarkBlueGradient(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#000a3a"));
    ground.setColorAt(1, Hex("#00031a"));
    p.fillRect(r, ground);
}

void BlueBand(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    // The first and last stops are the same colour, so the band is brightest in the middle and
    // fades alike to both edges.
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0, Hex("#00103f"));
    band.setColorAt(0.5, Hex("#1c4aa8"));
    band.setColorAt(1, Hex("#00103f"));
    p.fillRect(r, band);
}

void BlueBar(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient bar(r.topLeft(), r.bottomLeft());
    bar.setColorAt(0, Hex("#2a62d0"));
    bar.setColorAt(1, Hex("#0a2a78"));
    p.fillRect(r, bar);
}

// The seed drives the background and the pose together, so the same seed and plumage ask for the
// same picture. r must have a height above zero, as it is divided by.
void PerchedPhotograph(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed, bool light) {
    // The clip keeps background and bird inside r, and restore lifts it again; without that, what
    // SupportPage draws afterwards would be cut off at the first small photograph.
    p.save();
    p.setClipRect(r);
    DrawSoftBackground(p, r, seed, light);
    BirdPose pose;
    pose.seed = seed;
    // Odd seeds mirror the bird: 21 and 31 do, 32 does not. Changing a seed can therefore also
    // turn the bird round.
    pose.mirror = seed % 2 == 1;
    const double aspect = r.width() / r.height();
    // The last rectangle has the proportions of r, which keeps the bird from being stretched, and
    // stays centred on x = 50 with a height of 94. For r of 92 by 104, aspect is about 0.885, so
    // it starts near 8.4 and is about 83.2 wide.
    DrawLovebird(p, plumage, r, pose, QRectF(50 - 47 * aspect, 4, 94 * aspect, 94));
    p.restore();
}

// A wild green Fischer's lovebird with its orange head, on a perch.
void AboutPhotograph(QPainter& p, const PictureJob& job) {
    PerchedPhotograph(p, Whole(job), PlumageForCodes({"bl+", "bl+", "", ""}), 21, false);
}

void AboutPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0, Hex("#0b3a8c"));
    ground.setColorAt(0.6, Hex("#082c6e"));
    ground.setColorAt(1, Hex("#041a4a"));
    p.fillRect(r, ground);
    // The photograph and its frame lie over the top left corner: the heading keeps to the right of it.
    const QRectF heading(110, 10, r.width() - 130, 56);
    DrawTextLine(p, QStringLiteral("اهلا ومرحبا بكم فى ريشلان"), ArabicFont(44, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 10, 0, -8)),
                  .outline = QColor(40, 20, 0, 180),
                  .outlineWidth = 1,
                  .shadow = QColor(0, 0, 0, 170),
                  .shadowOffset = QPointF(2, 2)});
    p.setPen(QPen(Hex("#c99a2e"), 1.2));
    p.drawLine(QPointF(130, 74), QPointF(r.width() - 30, 74));

    const QFont body = ArabicFont(20.5);
    const TextStyle white{.fill = Hex("#f2f4ff")};
    // y carries the end of one paragraph, plus a gap of 16, to the start of the next. The foot
    // stays at 432 and does not follow it: nine lines in all end at 88 + 9 * 33 + 2 * 16 = 417,
    // while a tenth would cross the line there.
    double y = 88;
    const QStringList paragraphs = {
        QStringLiteral("ريشلان برنامج عربى تعليمى لمربى طيور الفيشر يشرح كيف تورث الوان هذا الطائر الجميل من الاباء "
                       "الى الفروخ ويساعد المربى على ان يعرف قبل التزاوج ما يمكن ان تعطيه اى جوزه من الالوان"),
        QStringLiteral(
            "تختار الانثى والذكر من القائمتين فيكتب البرنامج رموزهما الجينيه ويحسب رموز الفروخ المتوقعه ثم "
            "تترجم رمز كل فرخ الى اسم لونه وتجد فى القوائم شاشات تشرح الطفرات وانواع الوراثه والاسماء الدارجه "
            "والحديثه مع صور الالوان"),
        QStringLiteral("والبرنامج لا يغنى عن خبرة المربى فالنسب التى يعطيها نسب متوقعه قد لا يطابقها العش الواحد "
                       "ولكن الفروخ تقترب منها كلما زاد عددها"),
    };
    for (const QString& paragraph : paragraphs)
        y = DrawParagraph(p, paragraph, body, QRectF(40, y, r.width() - 80, 0), 33, white) + 16;

    // The foot: the team, and the way to the support screen, whose name the window writes below it.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(30, 432), QPointF(r.width() - 30, 432));
    // This text ends at x = 692 whatever the picture's width, while the rule above follows the
    // width. The team's name keeps to x 30 to 330, so the two boxes do not meet.
    DrawTextLine(p, QStringLiteral("للتواصل والاستفسار راجع"), ArabicFont(17, true), QRectF(420, 436, 272, 26),
                 Qt::AlignRight | Qt::AlignBaseline, {.fill = Hex("#ffe08a")});
    DrawTextLine(p, QStringLiteral("فريق ريشلان 2010"), ArabicFont(17), QRectF(30, 446, 300, 30),
                 Qt::AlignLeft | Qt::AlignBaseline, {.fill = Hex("#c8d4f0")});
}

// --- support -------------------------------------------------------------------------------------------

void SupportPage(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#3a3a3a"));
    ground.setColorAt(1, Hex("#1c1c1c"));
    p.fillRect(r, ground);

    // The framed photograph: a pair and their friends on one branch.
    const QRectF frame(20, 14, r.width() - 40, 206);
    p.fillRect(frame, Hex("#d8c9a3"));
    const QRectF photo = frame.adjusted(8, 8, -8, -8);
    // Leaves and birds are clipped to the photograph so that nothing spills over the mount. The
    // clip has to be gone before the outlines below, which lie outside it.
    p.save();
    p.setClipRect(photo);
    QRadialGradient leaves(photo.center() + QPointF(-60, -30), photo.width() * 0.7);
    leaves.setColorAt(0, Hex("#a9c98a"));
    leaves.setColorAt(1, Hex("#31522a"));
    p.fillRect(photo, leaves);
    DrawBirdsOnBranch(p, photo,
                      {{PlumageForCodes({"bl+", "bl+", "", ""}), 0.16, true, -2},
                       {PlumageForCodes({"bl", "bl", "", ""}), 0.38, false, 2},
                       {PlumageForCodes({"Dbl", "D+bl", "", ""}), 0.62, true, 0},
                       {PlumageForCodes({"abl+", "abl+", "", ""}), 0.84, false, -2}},
                      150, 0.8, -2, 0x5A23);
    p.restore();
    p.setPen(QPen(Hex("#8a7548"), 1));
    // drawRect also fills with the current brush, which here would paint over the finished
    // photograph.
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    // Set half a pixel outwards, so this line lies on the mount and takes nothing from the
    // picture; the frame's own line above is set inwards to stay on the mount as well.
    p.drawRect(photo.adjusted(-0.5, -0.5, 0.5, 0.5));

    const QRectF heading(20, 226, r.width() - 40, 44);
    DrawTextLine(p, QStringLiteral("الدعم الفنى"), ArabicFont(36, true), heading, Qt::AlignCenter,
                 {.fill = GoldBrush(heading.adjusted(0, 8, 0, -6)), .shadow = QColor(0, 0, 0, 200)});

    // Two small photographs at the sides of the credits.
    const QRectF left(20, 282, 100, 112), right(r.width() - 120, 282, 100, 112);
    // Both tuples must have exactly the same type for the braced list to be deduced, hence the
    // spelled out array and std::uint64_t. The seeds differ in parity, so one of the two birds is
    // mirrored and the other is not.
    for (const auto& [box, codes, seed] :
         {std::tuple{left, std::array<std::string_view, 4>{"Pi bl+", "Pi bl+", "", ""}, std::uint64_t(31)},
          std::tuple{right, std::array<std::string_view, 4>{"apa bl", "apa bl", "", ""}, std::uint64_t(32)}}) {
        // The white square of the box shows as a border 4 wide around the photograph drawn over
        // it.
        p.fillRect(box, Qt::white);
        const Plumage plumage = PlumageForCodes(codes);
        // The plumage is kept in a variable because it is needed twice: to draw the bird and to
        // choose the background by its lightness.
        PerchedPhotograph(p, box.adjusted(4, 4, -4, -4), plumage, seed, IsLightBird(plumage));
    }

    // The credits stand between the two photographs with a gap of 12 on either side. Their lines
    // take left and width from this rectangle but carry their own y values, so moving it up or
    // down does not move them.
    const QRectF credits(132, 282, r.width() - 264, 112);
    const QFont label = ArabicFont(17, true), name = ArabicFont(19, true);
    DrawTextLine(p, QStringLiteral("البرمجه والتصميم"), label, QRectF(credits.left(), 282, credits.width(), 24),
                 Qt::AlignCenter, {.fill = Hex("#ffcc66")});
    DrawTextLine(p, QStringLiteral("فريق ريشلان"), name, QRectF(credits.left(), 306, credits.width(), 26),
                 Qt::AlignCenter, {.fill = Qt::white});
    DrawTextLine(p, QStringLiteral("الدعم المعلوماتى"), label, QRectF(credits.left(), 338, credits.width(), 24),
                 Qt::AlignCenter, {.fill = Hex("#ffcc66")});
    DrawTextLine(p, QStringLiteral("مربو طيور الفيشر المتعاونون مع الفريق"), name,
                 QRectF(credits.left(), 362, credits.width(), 28), Qt::AlignCenter, {.fill = Qt::white});

    // Two lines end at 402 + 2 * 23 = 448, just above the ribbon at 452. The returned y is not
    // used, so a third line would run under the ribbon, which is painted later.
    DrawParagraph(p,
                  QStringLiteral("اى سؤال عن البرنامج او عن رموز فروخك تجد اجابته غالبا فى شاشات المساعده "
                                 "التى تفتحها من قائمة مساعده فى الشاشه الرئيسيه"),
                  ArabicFont(16), QRectF(30, 402, r.width() - 60, 0), 23, {.fill = Hex("#dedede")}, Qt::AlignHCenter);

    const QRectF ribbon(40, 452, r.width() - 80, 50);
    DrawRibbon(p, ribbon, Hex("#a0161a"));
    DrawTextLine(p, QStringLiteral("ريشلان 2010 لوراثة طيور الفيشر"), ArabicFont(26, true),
                 ribbon.adjusted(60, 4, -60, -4), Qt::AlignCenter,
                 {.fill = GoldBrush(ribbon.adjusted(0, 10, 0, -10)), .shadow = QColor(0, 0, 0, 150)});
}

}  // namespace

// The painters are passed as functions, not called here. FactorTable stands under two paths: it
// takes all its measures from the job, so each picture can have its own size.
void RegisterForm5Pictures(PainterRegistry& registry) {
    registry.add("Form5/Image5.png", InheritanceTitle);
    registry.add("Form5/Image1.png", FactorTable);
    registry.add("Form5/Image2.png", RecessiveTable);
    registry.add("Form5/Image3.png", FactorTable);
    registry.add("Form5/Image4.png", CoDominantTable);
}

void RegisterForm7Pictures(PainterRegistry& registry) {
    registry.add("Form7/window.svg", DarkGreyGradient);
    registry.add("Form7/Image1.png", ThanksPage);
}

void RegisterForm9Pictures(PainterRegistry& registry) { registry.add("Form9/Image1.png", NamesPage); }

// AboutPhotograph and AboutPage are separate pictures; the page leaves its top left corner free
// for the photograph instead of painting it in.
void RegisterForm15Pictures(PainterRegistry& registry) {
    registry.add("Form15/Image5.jpg", AboutPhotograph);
    registry.add("Form15/Image4.png", AboutPage);
    registry.add("Form15/Image3.svg", BlueBar);
    registry.add("Form15/Image2.svg", BlueBand);
    registry.add("Form15/Image1.svg", DarkBlueGradient);
}

void RegisterForm23Pictures(PainterRegistry& registry) { registry.add("Form23/Image1.png", SupportPage); }

}  // namespace assets

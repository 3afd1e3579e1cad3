// The pictures of the kinds of inheritance: its title and four ratio tables.

#include <array>

#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// One gene pair: how many of a parent's two alleles carry the mutation (0, 1 or 2). A chick takes one
// allele from each parent at random, so each parent gives the mutation with chance count / 2.
std::array<int, 3> ChickQuarters(int cock, int hen) {
    std::array<int, 3> quarters{};  // chicks with 0, 1 and 2 mutant alleles, in quarters
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) ++quarters[(a < cock ? 1 : 0) + (b < hen ? 1 : 0)];
    return quarters;
}

// "df × sf = 50% df , 50% sf": names[n] names a bird with n mutant alleles; the most mutated first.
QString RatioLine(int cock, int hen, const std::array<const char*, 3>& names) {
    const std::array<int, 3> quarters = ChickQuarters(cock, hen);
    QStringList parts;
    for (int alleles = 2; alleles >= 0; --alleles)
        if (quarters[alleles] > 0)
            parts.append(QStringLiteral("%1% %2").arg(quarters[alleles] * 25).arg(QLatin1String(names[alleles])));
    return QStringLiteral("%1 × %2 = %3")
        .arg(QLatin1String(names[cock]), QLatin1String(names[hen]), parts.join(QStringLiteral(" , ")));
}

const std::array<const char*, 3> kFactorNames = {"xx", "sf", "df"};
const std::array<const char*, 3> kVisualNames = {"xx", "Xx", "XX"};

void GreenGround(QPainter& p, const QRectF& r) {
    FillDown(p, r, {{0, Hex("#1d7a2c")}, {1, Hex("#0b4a17")}});
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Ratio lines top to bottom, left-aligned in Latin; the cross before "=" in yellow, the chicks in white.
void DrawRatioLines(QPainter& p, const QRectF& area, const QStringList& lines, double pixelSize) {
    const double step = area.height() / lines.size();
    const QFont font = LatinFont(pixelSize, true);
    double column = 0;  // every "=" in one column
    for (const QString& line : lines)
        column = std::max(column, ShapeLine(line.section('=', 0, 0).trimmed(), font, Qt::LeftToRight).advance);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF row(area.left(), area.top() + step * i, area.width(), step);
        const QString cross = lines[i].section('=', 0, 0).trimmed();
        const QString chicks = QStringLiteral("= ") + lines[i].section('=', 1).trimmed();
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
    return {RatioLine(2, 0, kFactorNames), RatioLine(2, 1, kFactorNames), RatioLine(2, 2, kFactorNames),
            RatioLine(1, 0, kFactorNames), RatioLine(1, 1, kFactorNames)};
}

void FactorTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    GreenGround(p, r);
    DrawRatioLines(p, r.adjusted(5, 2, -4, -2), FactorLines(), r.height() / 6.4);
}

void RecessiveTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    GreenGround(p, r);
    const double line = r.height() / 6;
    DrawRatioLines(p, QRectF(5, 2, r.width() - 9, line * 5 - 2),
                   {RatioLine(2, 0, kVisualNames), RatioLine(2, 1, kVisualNames), RatioLine(2, 2, kVisualNames),
                    RatioLine(1, 0, kVisualNames), RatioLine(1, 1, kVisualNames)},
                   line * 0.82);
    // The key: XX shows the mutation, Xx carries it hidden (split), xx is normal.
    p.fillRect(QRectF(1, line * 5, r.width() - 2, line - 1), QColor(0, 0, 0, 60));
    const QFont latin = LatinFont(line * 0.8, true), arabic = ArabicFont(line * 1.05, true);
    const std::array<std::pair<const char*, const char*>, 3> key = {{{"XX", "طافر"}, {"Xx", "حامل"}, {"xx", "عادى"}}};
    const double cell = r.width() / 3;
    for (int i = 0; i < 3; ++i) {
        // Read from the right: the first pair stands at the right edge.
        const QRectF box(r.width() - cell * (i + 1), line * 5, cell, line);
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
    DrawRatioLines(p, r.adjusted(4, 1, -3, -1), {RatioLine(2, 0, kVisualNames), RatioLine(1, 0, kVisualNames)},
                   r.height() * 0.36);
}

void InheritanceTitle(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#8a0a0a")}, {0.5, Hex("#5c0000")}, {1, Hex("#3a0000")}});
    p.setPen(QPen(Hex("#c99a2e"), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
    DrawTextLine(p, QStringLiteral("انواع الطفرات"), ArabicFont(r.height() * 0.62, true), r.adjusted(30, 4, -30, -4),
                 Qt::AlignCenter, {.fill = Qt::white, .shadow = QColor(0, 0, 0, 160), .shadowOffset = QPointF(2, 2)});
    DrawStar(p, QPointF(16, r.center().y()), 7, Hex("#f2c54b"));
    DrawStar(p, QPointF(r.width() - 16, r.center().y()), 7, Hex("#f2c54b"));
}

}  // namespace

const WindowPictures kForm5Pictures(forms::FormId::Form5, [](PainterRegistry& registry) {
    registry.add("Form5/Image5.png", InheritanceTitle);
    registry.add("Form5/Image1.png", FactorTable);
    registry.add("Form5/Image2.png", RecessiveTable);
    registry.add("Form5/Image3.png", FactorTable);
    registry.add("Form5/Image4.png", CoDominantTable);
});

}  // namespace assets

// The pictures of the notation window: its banner and its table of the mutations and their symbols.

#include <QLinearGradient>

#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"
#include "pictures/inheritance_colours.h"

namespace assets {

namespace {

void NotationBanner(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    FillDown(p, r, {{0, Hex("#0a1a5c")}, {0.5, Hex("#000a3a")}, {1, Hex("#000022")}});
    p.setPen(QPen(QColor(214, 178, 84, 200), 1));
    p.drawLine(QPointF(3, 2.5), QPointF(r.width() - 3, 2.5));
    p.drawLine(QPointF(3, r.height() - 2.5), QPointF(r.width() - 3, r.height() - 2.5));

    const QRectF latin(12, 5, 262, r.height() - 10);
    DrawTextLine(p, QStringLiteral("RESHLAN 2010 CALCULATOR"), LatinFont(20, true, true), latin,
                 Qt::AlignLeft | Qt::AlignVCenter,
                 {.fill = GoldBrush(latin), .shadow = QColor(0, 0, 0, 170), .shadowOffset = QPointF(1, 1)},
                 Qt::LeftToRight);
    DrawStar(p, QPointF(r.width() * 0.5, r.center().y()), 6, Hex("#d6b254"));
    const QRectF arabic(r.width() * 0.5 + 14, 3, r.width() * 0.5 - 26, r.height() - 7);
    DrawTextLine(p, QStringLiteral("جدول رموز طيـور الفيشـر"), ArabicFont(25, true), arabic,
                 Qt::AlignRight | Qt::AlignVCenter,
                 {.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 170), .shadowOffset = QPointF(1, 1)});
}

struct MutationRow {
    const char* mutation;
    const char* inheritance;
    Inheritance kind;
    const char* wildType;
    const char* mutant;
};

// clang-format off
constexpr MutationRow kMutations[] = {
    {"Ino",             "Autosomal recessive",            Inheritance::Recessive,  "a+",   "a"},
    {"Dark-eyed clear", "Recessive, allele of ino",       Inheritance::Recessive,  "a+",   "a dec"},
    {"Pastel",          "Recessive, allele of ino",       Inheritance::Recessive,  "a+",   "apa"},
    {"Blue",            "Autosomal recessive",            Inheritance::Recessive,  "bl+",  "bl"},
    {"Dark factor",     "Incompletely dominant",          Inheritance::Incomplete, "D+",   "D"},
    {"Edged",           "Incompletely dominant",          Inheritance::Incomplete, "Ed+",  "Ed"},
    {"Pale fallow",     "Autosomal recessive",            Inheritance::Recessive,  "pf+",  "pf"},
    {"Mottle",          "Autosomal recessive",            Inheritance::Recessive,  "mlt+", "mlt"},
    {"Misty",           "Incompletely dominant",          Inheritance::Incomplete, "Mi+",  "Mi"},
    {"Dominant pied",   "Autosomal dominant",             Inheritance::Dominant,   "Pi+",  "Pi"},
    {"Recessive pied",  "Autosomal recessive",            Inheritance::Recessive,  "s+",   "s"},
    {"Slaty",           "Autosomal dominant",             Inheritance::Dominant,   "Slt+", "Slt"},
    {"Dilute",          "Autosomal recessive",            Inheritance::Recessive,  "dil+", "dil"},
    {"Violet",          "Incompletely dominant",          Inheritance::Incomplete, "V+",   "V"},
};
// clang-format on

// Drawn at 656 x 620 and shown squeezed to the window: the top band lies under the note above it and the
// lowest strip beyond the window's edge, so neither holds anything to read.
void MutationTable(QPainter& p, const PictureJob& job) {
    p.save();
    FillDown(p, ScaleFromDesign(p, job, QSizeF(656, 620)), {{0, Hex("#000040")}, {1, Hex("#06104e")}});
    p.fillRect(QRectF(0, 0, 656, 48), Hex("#400010"));
    p.setPen(QPen(Hex("#d6b254"), 1.5));
    p.drawLine(QPointF(0, 48.5), QPointF(656, 48.5));
    p.drawLine(QPointF(0, 597.5), QPointF(656, 597.5));

    DrawLatinLine(p, QStringLiteral("The mutations of Fischer's lovebird and their gene symbols"), 17,
                  QRectF(18, 52, 620, 26), Qt::AlignCenter, Hex("#ffe9a8"), true);

    const double left = 18, top = 82, rowHeight = 34, headHeight = 30;
    const double widths[] = {168, 236, 108, 108};
    const char* heads[] = {"Mutation", "Mode of inheritance", "Wild-type symbol", "Mutant symbol"};
    double x = left;
    for (int c = 0; c < 4; ++c) {
        const QRectF cell(x, top, widths[c], headHeight);
        p.fillRect(cell, Hex("#d6b254"));
        DrawLatinLine(p, QString::fromLatin1(heads[c]), 14, cell.adjusted(6, 0, -6, 0), Qt::AlignCenter, Hex("#1c1200"),
                      true);
        x += widths[c];
    }
    const double tableWidth = widths[0] + widths[1] + widths[2] + widths[3];
    for (int i = 0; i < int(std::size(kMutations)); ++i) {
        const MutationRow& row = kMutations[i];
        const double y = top + headHeight + i * rowHeight;
        p.fillRect(QRectF(left, y, tableWidth, rowHeight), i % 2 ? Hex("#eef1fb") : Hex("#dde3f6"));
        double cx = left;
        const QRectF name(cx, y, widths[0], rowHeight);
        DrawLatinLine(p, QString::fromLatin1(row.mutation), 15, name.adjusted(10, 0, -6, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, Hex("#0b1640"), true);
        cx += widths[0];
        const QRectF mode(cx, y, widths[1], rowHeight);
        const QRectF chip(mode.left() + 8, y + 10, 14, 14);
        p.setPen(QPen(Hex("#333333"), 0.8));
        p.setBrush(KindColour(row.kind));
        p.drawRect(chip);
        DrawLatinLine(p, QString::fromLatin1(row.inheritance), 14, mode.adjusted(30, 0, -6, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, Hex("#1a1a1a"));
        cx += widths[1];
        DrawLatinLine(p, QString::fromLatin1(row.wildType), 16, QRectF(cx, y, widths[2], rowHeight), Qt::AlignCenter,
                      Hex("#2a6a2a"), true);
        cx += widths[2];
        DrawLatinLine(p, QString::fromLatin1(row.mutant), 16, QRectF(cx, y, widths[3], rowHeight), Qt::AlignCenter,
                      Hex("#8b1414"), true);
    }
    // Rules between the columns and around the table.
    const double bottom = top + headHeight + std::size(kMutations) * rowHeight;
    p.setPen(QPen(Hex("#7d86a8"), 1));
    p.setBrush(Qt::NoBrush);
    x = left;
    for (int c = 0; c < 3; ++c) {
        x += widths[c];
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    p.setPen(QPen(Hex("#d6b254"), 2));
    p.drawRect(QRectF(left, top, tableWidth, bottom - top));
    p.restore();
}

}  // namespace

const WindowPictures kForm6Pictures(forms::FormId::Form6, [](PainterRegistry& registry) {
    registry.add("Form6/Image2.png", NotationBanner);
    registry.add("Form6/Image1.png", MutationTable);
});

}  // namespace assets

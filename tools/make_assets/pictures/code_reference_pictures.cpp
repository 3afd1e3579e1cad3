// The pictures of the code reference windows: the notation window's banner and its table of mutations,
// the table of well-known varieties with their codes, and the chart of the gene symbols.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "catalogue/dictionary.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// Paints four reference pictures; each painter gets a QPainter and a PictureJob, of which it uses
// just the size. The banner measures in the picture's own units, while the two tables and the
// chart are laid out on fixed grids (656 x 620, 528 x 516, 526 x 531) and scaled to fit. Rows come
// from constexpr arrays, but for the known varieties the arrays hold catalogue positions, and the
// wording, slots and code are looked up while drawing. The Inheritance value of a row picks its
// colour, so the mutation table and the chart agree. No state survives a call; within one, order
// matters, since later fills cover earlier drawing.
QRectF Whole(const PictureJob& job) { return QRectF(QPointF(0, 0), job.size); }

// The three kinds of inheritance, each with the colour the symbol chart gives it; the tables use the same.
enum class Inheritance { Dominant, Incomplete, Recessive };

// The mutation table's chips, the symbol boxes and the chart's colour key take their colour from
// here, so a change reaches them together. There is no default label, which lets a compiler that
// warns about unhandled enumerators point here when a kind is added.
QColor KindColour(Inheritance kind) {
    switch (kind) {
        case Inheritance::Incomplete:
            return Hex("#1f5fbf");
        case Inheritance::Recessive:
            return Hex("#f2d22e");
        case Inheritance::Dominant:
            return Hex("#8b1414");
    }
    // Reached only by a value outside the three enumerators.
    return Qt::gray;
}
// Dark ink for the recessive kind because its ground is a bright yellow on which white would
// hardly show; the blue and the dark red carry white.
QColor KindInk(Inheritance kind) { return kind == Inheritance::Recessive ? Hex("#1a1400") : Qt::white; }

// Passes no direction and so relies on the default of DrawTextLine, unlike LatinLine.
void ArabicLine(QPainter& p, const QString& text, double px, const QRectF& box, Qt::Alignment align,
                const QColor& colour, bool bold = false) {
    DrawTextLine(p, text, ArabicFont(px, bold), box, align, {.fill = colour});
}
// Forces left-to-right order, which the gene symbols need: in a right-to-left line the "+" that
// ends "bl+" is a neutral character and would jump to the left of the letters.
void LatinLine(QPainter& p, const QString& text, double px, const QRectF& box, Qt::Alignment align,
               const QColor& colour, bool bold = false) {
    DrawTextLine(p, text, LatinFont(px, bold), box, align, {.fill = colour}, Qt::LeftToRight);
}

// --- The notation window ------------------------------------------------------------------------

void NotationBanner(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, Hex("#0a1a5c"));
    ground.setColorAt(0.5, Hex("#000a3a"));
    ground.setColorAt(1, Hex("#000022"));
    p.fillRect(r, ground);
    // A pen one unit wide centred on a half coordinate covers exactly one row of pixels, here from
    // 2 to 3, so the rules stay crisp. Hence the .5 in both lines.
    p.setPen(QPen(QColor(214, 178, 84, 200), 1));
    p.drawLine(QPointF(3, 2.5), QPointF(r.width() - 3, 2.5));
    p.drawLine(QPointF(3, r.height() - 2.5), QPointF(r.width() - 3, r.height() - 2.5));

    // This box is fixed and ends at x = 274, while the star and the Arabic box follow the width.
    // In a picture narrower than 548 the star's centre would fall inside the Latin box.
    const QRectF latin(12, 5, 262, r.height() - 10);
    DrawTextLine(p, QStringLiteral("RESHLAN 2010 CALCULATOR"), LatinFont(20, true, true), latin,
                 Qt::AlignLeft | Qt::AlignVCenter,
                 {.fill = GoldBrush(latin), .shadow = QColor(0, 0, 0, 170), .shadowOffset = QPointF(1, 1)},
                 Qt::LeftToRight);
    DrawStar(p, QPointF(r.width() * 0.5, r.center().y()), 6, Hex("#d6b254"));
    // Starts 14 to the right of the middle to clear the star and ends 12 short of the right edge,
    // matching the left margin of the Latin title.
    const QRectF arabic(r.width() * 0.5 + 14, 3, r.width() * 0.5 - 26, r.height() - 7);
    DrawTextLine(p, QStringLiteral("جدول رموز طيـور الفيشـر"), ArabicFont(25, true), arabic,
                 Qt::AlignRight | Qt::AlignVCenter,
                 {.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 170), .shadowOffset = QPointF(1, 1)});
}

// One printed line of the mutation table. The strings go through QString::fromLatin1, so they must
// stay plain ASCII; a UTF-8 letter would come out as two or more wrong characters.
struct MutationRow {
    const char* mutation;
    const char* inheritance;
    // Chooses the chip's colour only. Nothing ties it to the inheritance text beside it, so the
    // two must be changed together.
    Inheritance kind;
    const char* wildType;
    // Printed as written, like wildType: the "+" of the wild type is typed into the table and not
    // derived from this symbol.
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
    const QRectF r = Whole(job);
    // Separate factors for width and height: a picture with other proportions than 656 x 620 gets
    // the whole table, lettering included, squeezed to fill it. From here down the coordinates are
    // those of the grid.
    const double sx = r.width() / 656.0, sy = r.height() / 620.0;
    p.save();
    p.scale(sx, sy);
    QLinearGradient ground(QPointF(0, 0), QPointF(0, 620));
    ground.setColorAt(0, Hex("#000040"));
    ground.setColorAt(1, Hex("#06104e"));
    p.fillRect(QRectF(0, 0, 656, 620), ground);
    p.fillRect(QRectF(0, 0, 656, 48), Hex("#400010"));
    p.setPen(QPen(Hex("#d6b254"), 1.5));
    p.drawLine(QPointF(0, 48.5), QPointF(656, 48.5));
    p.drawLine(QPointF(0, 597.5), QPointF(656, 597.5));

    LatinLine(p, QStringLiteral("The mutations of Fischer's lovebird and their gene symbols"), 17,
              QRectF(18, 52, 620, 26), Qt::AlignCenter, Hex("#ffe9a8"), true);

    // The 14 rows end at 82 + 30 + 14 * 34 = 588, just above the gold rule at 597.5. A fifteenth
    // would end at 622, past the grid's height of 620, so adding one means lowering rowHeight.
    const double left = 18, top = 82, rowHeight = 34, headHeight = 30;
    // The widths add up to 620, which with left = 18 leaves the same margin of 18 on the right.
    // Widening one column means narrowing another.
    const double widths[] = {168, 236, 108, 108};
    const char* heads[] = {"Mutation", "Mode of inheritance", "Wild-type symbol", "Mutant symbol"};
    double x = left;
    for (int c = 0; c < 4; ++c) {
        const QRectF cell(x, top, widths[c], headHeight);
        p.fillRect(cell, Hex("#d6b254"));
        LatinLine(p, QString::fromLatin1(heads[c]), 14, cell.adjusted(6, 0, -6, 0), Qt::AlignCenter, Hex("#1c1200"),
                  true);
        x += widths[c];
    }
    const double tableWidth = widths[0] + widths[1] + widths[2] + widths[3];
    for (int i = 0; i < int(std::size(kMutations)); ++i) {
        const MutationRow& row = kMutations[i];
        const double y = top + headHeight + i * rowHeight;
        // The stripe goes down first, since it is opaque and would hide the chip and the words of
        // its row.
        p.fillRect(QRectF(left, y, tableWidth, rowHeight), i % 2 ? Hex("#eef1fb") : Hex("#dde3f6"));
        double cx = left;
        const QRectF name(cx, y, widths[0], rowHeight);
        LatinLine(p, QString::fromLatin1(row.mutation), 15, name.adjusted(10, 0, -6, 0),
                  Qt::AlignLeft | Qt::AlignVCenter, Hex("#0b1640"), true);
        cx += widths[0];
        const QRectF mode(cx, y, widths[1], rowHeight);
        // Centred in the row, as (34 - 14) / 2 = 10. The chip ends 22 into the column and the
        // words begin at 30, which leaves a gap of 8.
        const QRectF chip(mode.left() + 8, y + 10, 14, 14);
        p.setPen(QPen(Hex("#333333"), 0.8));
        p.setBrush(KindColour(row.kind));
        p.drawRect(chip);
        LatinLine(p, QString::fromLatin1(row.inheritance), 14, mode.adjusted(30, 0, -6, 0),
                  Qt::AlignLeft | Qt::AlignVCenter, Hex("#1a1a1a"));
        cx += widths[1];
        LatinLine(p, QString::fromLatin1(row.wildType), 16, QRectF(cx, y, widths[2], rowHeight), Qt::AlignCenter,
                  Hex("#2a6a2a"), true);
        cx += widths[2];
        LatinLine(p, QString::fromLatin1(row.mutant), 16, QRectF(cx, y, widths[3], rowHeight), Qt::AlignCenter,
                  Hex("#8b1414"), true);
    }
    // Rules between the columns and around the table.
    const double bottom = top + headHeight + std::size(kMutations) * rowHeight;
    // Drawn after the rows, whose fills would otherwise cover the rules.
    p.setPen(QPen(Hex("#7d86a8"), 1));
    // drawRect fills with the current brush as well as drawing the outline, so a brush left over
    // from the chips would paint over the finished table.
    p.setBrush(Qt::NoBrush);
    x = left;
    // Three rules for four columns, at x = 186, 422 and 530; the outer edges belong to the gold
    // frame.
    for (int c = 0; c < 3; ++c) {
        x += widths[c];
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    p.setPen(QPen(Hex("#d6b254"), 2));
    p.drawRect(QRectF(left, top, tableWidth, bottom - top));
    p.restore();
}

// --- The table of well-known varieties ---------------------------------------------------------

struct KnownVariety {
    // Used for the variety, for its code and for the seeds of its portrait. If the catalogue is
    // reordered, these numbers must follow it, for nothing compares the entry found with the name
    // beside it.
    int row;  // catalogue position
    const char* scientific;
};

// From the normal green and the blue to the dark green and the olive.
// clang-format off
constexpr KnownVariety kKnownVarieties[] = {
    {0,  "Green"},
    {3,  "Blue"},
    {1,  "Green split blue"},
    {4,  "Cobalt"},
    {6,  "Mauve"},
    {7,  "Violet (single factor)"},
    {14, "Lutino"},
    {15, "Albino"},
    {50, "Pastel green"},
    {51, "Pastel blue"},
    {26, "Dark-eyed clear yellow"},
    {30, "Single edged green"},
    {23, "Slaty blue"},
    {69, "Dominant pied green"},
    {12, "Dark green"},
    {13, "Olive"},
};
// clang-format on

// The allele with a "+" put after its mutation symbol: "Dbl" gives "D+bl", "Ed bl+" gives "Ed+ bl+".
std::optional<std::string> WildTypeOf(std::string_view allele) {
    // The last "bl" is taken as the blue locus and what stands before it as the mutation symbol.
    // An allele without "bl", such as "Pi", has no answer here; the test must precede substr,
    // which would otherwise take the whole text as the symbol.
    const size_t blue = allele.rfind("bl");
    if (blue == std::string_view::npos) return std::nullopt;
    std::string_view symbol = allele.substr(0, blue);
    while (!symbol.empty() && symbol.back() == ' ') symbol.remove_suffix(1);
    // Nothing is left for a bare "bl" or "bl+", which carry no second mutation, and a symbol that
    // already ends in "+", as in "D+bl", is the wild type itself.
    if (symbol.empty() || symbol.back() == '+') return std::nullopt;
    // The rest is cut at the length of the trimmed symbol, so a space between the symbol and "bl"
    // is kept: "Ed bl+" becomes "Ed", "+" and " bl+".
    return std::string(symbol) + "+" + std::string(allele.substr(symbol.size()));
}

// Another way of writing the same code: a single-factor pair as its mutant allele alone (the other one is
// marked "+" and may be left out), or else each pair of unlike alleles in the other order.
QStringList EquivalentForms(const std::array<std::string_view, 4>& slots) {
    // Both spellings are built side by side, since only after the second pair is it known whether
    // a short one exists. For "Dbl", "D+bl" and two empty slots they are "D+blDbl" and "Dbl", and
    // the short one is returned.
    std::string swapped, shortened;
    bool anySwap = false, anyShort = false;
    for (int pair = 0; pair < 2; ++pair) {
        // Slots 0 and 1 form the first pair, 2 and 3 the second. Two equal alleles, or two empty
        // slots, read the same in either order and so do not count as a swap.
        const std::string_view first = slots[2 * pair], second = slots[2 * pair + 1];
        if (first != second) anySwap = true;
        swapped += std::string(second) + std::string(first);
        // Tried in both directions because the mutant allele may stand in either slot. An empty
        // optional never equals a string, so alleles without a wild-type form fall through to the
        // last branch and are kept whole.
        if (WildTypeOf(first) == std::string(second)) {
            shortened += std::string(first);
            anyShort = true;
        } else if (WildTypeOf(second) == std::string(first)) {
            shortened += std::string(second);
            anyShort = true;
        } else {
            shortened += std::string(first) + std::string(second);
        }
    }
    QStringList forms;
    // At most one form comes back, the short one first. "bl+" with "bl" cannot be shortened and
    // gives "blbl+"; when both pairs hold equal alleles the list is empty and the caller prints
    // the code alone.
    if (anyShort)
        forms << QString::fromUtf8(shortened);
    else if (anySwap)
        forms << QString::fromUtf8(swapped);
    return forms;
}

// Strips the white space at both ends, which would otherwise push the right-aligned name away from
// the edge of its column.
QString Trimmed(std::string_view wording) { return QString::fromUtf8(wording).trimmed(); }

void KnownVarietiesTable(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const double sx = r.width() / 528.0, sy = r.height() / 516.0;
    p.save();
    p.scale(sx, sy);
    p.fillRect(QRectF(0, 0, 528, 516), Hex("#f4f1e8"));

    // Heading.
    QLinearGradient band(QPointF(0, 0), QPointF(0, 40));
    band.setColorAt(0, Hex("#123b6e"));
    band.setColorAt(1, Hex("#0a2447"));
    p.fillRect(QRectF(0, 0, 528, 40), band);
    ArabicLine(p, QStringLiteral("رموز بعض اصناف طيور الفيشر"), 24, QRectF(40, 1, 448, 38), Qt::AlignCenter, Qt::white,
               true);
    DrawStar(p, QPointF(22, 20), 6, Hex("#e0c060"));
    DrawStar(p, QPointF(506, 20), 6, Hex("#e0c060"));

    // Columns from right to left: portrait, common name, scientific name, code.
    const double margin = 6, headTop = 43, headHeight = 26, rowHeight = 26;
    const double portraitW = 36, commonW = 156, scientificW = 136;
    const double right = 528 - margin;
    // Each column is measured leftwards from the one before: 486, 330 and 194. The code column
    // gets the remainder, 194 - 6 = 188, so widening another column narrows it.
    const double portraitX = right - portraitW, commonX = portraitX - commonW, scientificX = commonX - scientificW;
    const double codeX = margin, codeW = scientificX - margin;
    const double rows = double(std::size(kKnownVarieties));
    const double bottom = headTop + headHeight + rows * rowHeight;

    p.fillRect(QRectF(margin, headTop, right - margin, headHeight), Hex("#d9c48a"));
    const QColor headInk = Hex("#2a1d00");
    // This heading spans the common name and the portrait, which has no heading of its own.
    ArabicLine(p, QStringLiteral("الاسم الدارج"), 15, QRectF(commonX, headTop + 3, commonW + portraitW, headHeight),
               Qt::AlignCenter, headInk, true);
    ArabicLine(p, QStringLiteral("الاسم العلمى"), 15, QRectF(scientificX, headTop + 3, scientificW, headHeight),
               Qt::AlignCenter, headInk, true);
    ArabicLine(p, QStringLiteral("الرمز الجينى وما يساويه"), 15, QRectF(codeX, headTop + 3, codeW, headHeight),
               Qt::AlignCenter, headInk, true);

    for (int i = 0; i < int(rows); ++i) {
        const KnownVariety& known = kKnownVarieties[i];
        const std::optional<core::Variety> variety = core::LookupVariety(known.row, core::ParentSide::Cock);
        // A position without a variety leaves its row in the bare page colour. The rows after it
        // keep their places, because y is reckoned from i and not from the rows drawn.
        if (!variety) continue;
        const double y = headTop + headHeight + i * rowHeight;
        p.fillRect(QRectF(margin, y, right - margin, rowHeight), i % 2 ? Hex("#fbf9f3") : Hex("#ebe6d6"));

        // A small head of the bird, coloured from its own codes.
        const QRectF portrait(portraitX + 2, y + 1.5, portraitW - 4, rowHeight - 3);
        const Plumage plumage = PlumageFor(DeriveGenes(variety->slots));
        // The clip keeps the background and the bird inside the little frame. The matching restore
        // must come before the texts of the row, or they would be clipped away.
        p.save();
        p.setClipRect(portrait);
        DrawSoftBackground(p, portrait, 0xC0DE + std::uint64_t(known.row), IsLightBird(plumage));
        BirdPose pose;
        pose.perch = false;
        pose.feet = false;
        // Like the background's seed, this depends on the catalogue position and not on i, so
        // moving a line within the table leaves both unchanged.
        pose.seed = 7 + std::uint64_t(known.row);
        const double aspect = portrait.width() / portrait.height();
        // The view has the proportions of the portrait, so the bird is not stretched. At 32 x 23
        // the aspect is about 1.39 and the view about 66.8 x 48 bird units, centred on x = 31
        // whatever the aspect.
        DrawLovebird(p, plumage, portrait, pose, QRectF(31 - 24 * aspect, 1, 48 * aspect, 48));
        p.restore();

        ArabicLine(p, Trimmed(variety->wording), 14, QRectF(commonX + 4, y, commonW - 8, rowHeight),
                   Qt::AlignRight | Qt::AlignVCenter, Hex("#13213d"), true);
        LatinLine(p, QString::fromLatin1(known.scientific), 12, QRectF(scientificX + 5, y, scientificW - 10, rowHeight),
                  Qt::AlignLeft | Qt::AlignVCenter, Hex("#2c2c2c"));

        // The code exactly as the dictionary shows it, then its other forms.
        const QString code = QString::fromUtf8(core::GeneticCodeOf(known.row));
        const QStringList others = EquivalentForms(variety->slots);
        const QRectF codeCell(codeX + 6, y, codeW - 12, rowHeight);
        // Both parts are shaped before either is drawn, because their common scale depends on the
        // sum of their lengths.
        const TextLine main = ShapeLine(code, LatinFont(13, true), Qt::LeftToRight);
        TextLine rest;
        if (!others.isEmpty())
            rest =
                ShapeLine(QStringLiteral(" = ") + others.join(QStringLiteral(" = ")), LatinFont(12), Qt::LeftToRight);
        const double total = main.advance + rest.advance;
        // Shrinks only, and by one factor for both parts, so that they still meet. In the cell's
        // 176 units, advances of 120 and 100 give 0.8, hence boxes of 96 and 80.
        const double scale = total > codeCell.width() ? codeCell.width() / total : 1.0;
        DrawTextPath(p,
                     FitLine(main, QRectF(codeCell.left(), y, main.advance * scale, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter),
                     {.fill = Hex("#8b1414")});
        if (!others.isEmpty())
            DrawTextPath(
                p,
                FitLine(rest, QRectF(codeCell.left() + main.advance * scale, y, rest.advance * scale, rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter),
                {.fill = Hex("#4a4a4a")});
    }
    p.setPen(QPen(Hex("#b3a57a"), 1));
    for (double x : {portraitX, commonX, scientificX}) p.drawLine(QPointF(x, headTop), QPointF(x, bottom));
    p.setPen(QPen(Hex("#0a2447"), 2));
    // Without this the frame's drawRect could fill the whole table with whatever brush was set
    // last.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(margin, headTop, right - margin, bottom - headTop));

    // The footer points to the dictionary.
    p.fillRect(QRectF(0, bottom + 4, 528, 516 - bottom - 4), Hex("#0a2447"));
    ArabicLine(p, QStringLiteral("لمعرفة رموز اغلب الاصناف الاخرى افتح قاموس الرموز"), 17,
               QRectF(12, bottom + 4, 504, 516 - bottom - 4), Qt::AlignCenter, Hex("#ffe27a"), true);
    p.restore();
}

// --- The chart of the gene symbols --------------------------------------------------------------

struct SymbolEntry {
    // Read as Latin-1, so plain ASCII only, while the Arabic name in factor is read as UTF-8.
    const char* symbol;
    const char* factor;
    Inheritance kind;
};

// clang-format off
constexpr SymbolEntry kSymbols[] = {
    {"D",     "دارك فاكتور",       Inheritance::Incomplete},
    {"V",     "فايلوت فاكتور",     Inheritance::Incomplete},
    {"Ed",    "ايدجيد (سبانجل)",   Inheritance::Incomplete},
    {"bl",    "بلو",               Inheritance::Recessive},
    {"a",     "اينو",              Inheritance::Recessive},
    {"apa",   "باستيل",            Inheritance::Recessive},
    {"dil",   "ديليوت",            Inheritance::Recessive},
    {"a dec", "دارك اى كلير",      Inheritance::Recessive},
    {"s",     "بيد رسيسيف",        Inheritance::Recessive},
    {"Pi",    "بيد دومينانت",      Inheritance::Dominant},
    {"Slt",   "سلاتى",             Inheritance::Dominant},
};
// clang-format on

void SymbolBox(QPainter& p, const QRectF& box, const SymbolEntry& entry) {
    // The border is the kind's own colour drawn towards white, which sets even the dark red box
    // off from the chart's black ground.
    p.setPen(QPen(Mix(KindColour(entry.kind), Qt::white, 0.45), 1.2));
    p.setBrush(KindColour(entry.kind));
    p.drawRoundedRect(box, 5, 5);
    LatinLine(p, QString::fromLatin1(entry.symbol), 19, box.adjusted(4, 0, -4, 0), Qt::AlignCenter, KindInk(entry.kind),
              true);
}

void SymbolChart(QPainter& p, const PictureJob& job) {
    const QRectF r = Whole(job);
    const double sx = r.width() / 526.0, sy = r.height() / 531.0;
    p.save();
    p.scale(sx, sy);
    p.fillRect(QRectF(0, 0, 526, 531), Qt::black);

    ArabicLine(p, QStringLiteral("الحروف المستخدمه كرموز للطفرات"), 24, QRectF(20, 2, 486, 38), Qt::AlignCenter,
               Hex("#ffe27a"), true);
    p.setPen(QPen(Hex("#6a5a20"), 1));
    p.drawLine(QPointF(40, 42.5), QPointF(486, 42.5));

    // Two columns read from the right: six symbols, then five.
    const double top = 54, rowHeight = 40, boxW = 70, boxH = 30, columnW = 243;
    for (int i = 0; i < int(std::size(kSymbols)); ++i) {
        // Entry 7, "a dec", falls in column 1, row 1: its right edge is 526 - 14 - 255 = 257 and
        // its y is 54 + 40 = 94. Twelve entries fit; a thirteenth would open a third column whose
        // right edge is at x = 2.
        const int column = i / 6, row = i % 6;
        const double columnRight = 526 - 14 - column * (columnW + 12);
        const double y = top + row * rowHeight;
        const QRectF box(columnRight - boxW, y, boxW, boxH);
        SymbolBox(p, box, kSymbols[i]);
        ArabicLine(p, QString::fromUtf8(kSymbols[i].factor), 19,
                   QRectF(columnRight - columnW, y, columnW - boxW - 12, boxH), Qt::AlignRight | Qt::AlignVCenter,
                   Qt::white);
    }

    p.setPen(QPen(Hex("#3a3a3a"), 1));
    // x = 263 is the middle of the gap between the columns, which runs from 257 to 269.
    p.drawLine(QPointF(263, top - 2), QPointF(263, top + 6 * rowHeight - 6));

    // The key to the colours.
    const double keyTop = top + 6 * rowHeight + 6;
    p.setPen(QPen(Hex("#555555"), 1));
    p.setBrush(Hex("#121212"));
    p.drawRoundedRect(QRectF(14, keyTop, 498, 36), 4, 4);
    struct KeyEntry {
        Inheritance kind;
        const char* text;
    };
    constexpr KeyEntry kKey[] = {{Inheritance::Dominant, "سائده"},
                                 {Inheritance::Incomplete, "غير تامة السياده"},
                                 {Inheritance::Recessive, "متنحيه"}};
    ArabicLine(p, QStringLiteral("مفتاح الالوان:"), 16, QRectF(400, keyTop, 104, 36), Qt::AlignRight | Qt::AlignVCenter,
               Hex("#ffe27a"), true);
    for (int i = 0; i < 3; ++i) {
        // Right edges at 392, 266 and 140. Each slot takes 124 of the 126 units for swatch and
        // words, so the last begins at 16, just inside the frame that starts at 14; there is no
        // room for a fourth.
        const double slotRight = 392 - i * 126;
        const QRectF swatch(slotRight - 22, keyTop + 9, 22, 18);
        p.setPen(QPen(Qt::white, 0.8));
        p.setBrush(KindColour(kKey[i].kind));
        p.drawRect(swatch);
        ArabicLine(p, QString::fromUtf8(kKey[i].text), 16, QRectF(slotRight - 124, keyTop, 96, 36),
                   Qt::AlignRight | Qt::AlignVCenter, Qt::white);
    }

    // The notes: capitals and small letters, how a mutation shows in a chick's whole code, the green family.
    const QColor note = Hex("#e8e8e8");
    double y = keyTop + 44;
    // Writes one note and moves y down by 25. It holds y by reference, so the extra steps of 8
    // between the groups shift the lines that follow.
    const auto line = [&](const QString& text, const QColor& colour, double px, bool bold = false) {
        ArabicLine(p, text, px, QRectF(16, y, 494, 24), Qt::AlignRight | Qt::AlignVCenter, colour, bold);
        y += 25;
    };
    line(QStringLiteral("الرمز الذى يبدا بحرف كبير مثل D و Pi صفته سائده او غير تامة السياده،"), note, 16);
    line(QStringLiteral("والرمز المكتوب بحروف صغيره مثل bl و apa صفته متنحيه."), note, 16);
    y += 8;
    line(QStringLiteral("كل طفره تظهر فى رمز الفرخ كله بعنصرين متشابهين:"), Hex("#9fd0ff"), 17, true);
    line(QStringLiteral("ان كان العنصرين بدون علامة + فهى دابل (مزدوجه) مثل DblDbl"), note, 16);
    line(QStringLiteral("وان كان احدهما متبوع بعلامة + فهى سينجل (مفرده) مثل DblD+bl"), note, 16);
    y += 8;
    p.setPen(QPen(Hex("#2e7d32"), 1));
    p.setBrush(Hex("#0d2a10"));
    // Must be drawn before its line of text, as its fill would cover the words. It starts 2 above
    // y, which by now is 485, and ends at 513 within the grid's 531.
    p.drawRoundedRect(QRectF(14, y - 2, 498, 30), 4, 4);
    // The left-to-right mark after "bl+" holds the "+" to the right of the letters; at the end of
    // an Arabic line it would otherwise be set on their left.
    line(QStringLiteral("عائلة الاخضر يظهر فيها رمز البلو دائما متبوع بعلامة + مثل bl+\u200E"), Hex("#a5e69a"), 17,
         true);
    p.restore();
}

}  // namespace

// The only function here visible from outside, as the painters sit in the unnamed namespace. Each
// name must be paired with the painter whose grid suits that picture's proportions, for a mismatch
// shows up merely as squeezed drawing.
void RegisterCodeReferencePictures(PainterRegistry& registry) {
    registry.add("Form6/Image2.png", NotationBanner);
    registry.add("Form6/Image1.png", MutationTable);
    registry.add("Form19/Image1.png", KnownVarietiesTable);
    registry.add("Form22/Image1.png", SymbolChart);
}

}  // namespace assets

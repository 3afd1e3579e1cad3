// The picture of the well-known varieties: a table of their heads, names and codes, with the other
// ways of writing each code.

#include <QLinearGradient>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birds/genes.h"
#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "catalogue/dictionary.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"

namespace assets {

namespace {

struct KnownVariety {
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
    const size_t blue = allele.rfind("bl");
    if (blue == std::string_view::npos) return std::nullopt;
    std::string_view symbol = allele.substr(0, blue);
    while (!symbol.empty() && symbol.back() == ' ') symbol.remove_suffix(1);
    if (symbol.empty() || symbol.back() == '+') return std::nullopt;
    return std::string(symbol) + "+" + std::string(allele.substr(symbol.size()));
}

// Another way of writing the same code: a single-factor pair as its mutant allele alone (the other one is
// marked "+" and may be left out), or else each pair of unlike alleles in the other order.
QStringList EquivalentForms(const std::array<std::string_view, 4>& slots) {
    std::string swapped, shortened;
    bool anySwap = false, anyShort = false;
    for (int pair = 0; pair < 2; ++pair) {
        const std::string_view first = slots[2 * pair], second = slots[2 * pair + 1];
        if (first != second) anySwap = true;
        swapped += std::string(second) + std::string(first);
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
    if (anyShort)
        forms << QString::fromUtf8(shortened);
    else if (anySwap)
        forms << QString::fromUtf8(swapped);
    return forms;
}

QString Trimmed(std::string_view wording) { return QString::fromUtf8(wording).trimmed(); }

// A small head of the bird of catalogue row, in a cell of the table.
void DrawHeadThumbnail(QPainter& p, const QRectF& cell, int row, const Plumage& plumage) {
    p.save();
    p.setClipRect(cell);
    DrawSoftBackground(p, cell, 0xC0DE + std::uint64_t(row), IsLightBird(plumage));
    BirdPose pose;
    pose.perch = false;
    pose.feet = false;
    pose.seed = 7 + std::uint64_t(row);
    DrawLovebird(p, plumage, cell, pose, BirdView(cell, 31, 1, 48));
    p.restore();
}

// The code exactly as the dictionary shows it, then its other forms in grey; both shrink together to
// fit the cell.
void DrawCodes(QPainter& p, const QRectF& cell, const QString& code, const QStringList& others) {
    const TextLine main = ShapeLine(code, LatinFont(13, true), Qt::LeftToRight);
    TextLine rest;
    if (!others.isEmpty())
        rest = ShapeLine(QStringLiteral(" = ") + others.join(QStringLiteral(" = ")), LatinFont(12), Qt::LeftToRight);
    const double total = main.advance + rest.advance;
    const double scale = total > cell.width() ? cell.width() / total : 1.0;
    DrawTextPath(p,
                 FitLine(main, QRectF(cell.left(), cell.top(), main.advance * scale, cell.height()),
                         Qt::AlignLeft | Qt::AlignVCenter),
                 {.fill = Hex("#8b1414")});
    if (!others.isEmpty())
        DrawTextPath(
            p,
            FitLine(rest, QRectF(cell.left() + main.advance * scale, cell.top(), rest.advance * scale, cell.height()),
                    Qt::AlignLeft | Qt::AlignVCenter),
            {.fill = Hex("#4a4a4a")});
}

void KnownVarietiesTable(QPainter& p, const PictureJob& job) {
    p.save();
    p.fillRect(ScaleFromDesign(p, job, QSizeF(528, 516)), Hex("#f4f1e8"));

    // Heading.
    const QLinearGradient band = Linear(QPointF(0, 0), QPointF(0, 40), {{0, Hex("#123b6e")}, {1, Hex("#0a2447")}});
    p.fillRect(QRectF(0, 0, 528, 40), band);
    DrawArabicLine(p, QStringLiteral("رموز بعض اصناف طيور الفيشر"), 24, QRectF(40, 1, 448, 38), Qt::AlignCenter,
                   Qt::white, true);
    DrawStar(p, QPointF(22, 20), 6, Hex("#e0c060"));
    DrawStar(p, QPointF(506, 20), 6, Hex("#e0c060"));

    // Columns from right to left: portrait, common name, scientific name, code.
    const double margin = 6, headTop = 43, headHeight = 26, rowHeight = 26;
    const double portraitW = 36, commonW = 156, scientificW = 136;
    const double right = 528 - margin;
    const double portraitX = right - portraitW, commonX = portraitX - commonW, scientificX = commonX - scientificW;
    const double codeX = margin, codeW = scientificX - margin;
    const double rows = double(std::size(kKnownVarieties));
    const double bottom = headTop + headHeight + rows * rowHeight;

    p.fillRect(QRectF(margin, headTop, right - margin, headHeight), Hex("#d9c48a"));
    const QColor headInk = Hex("#2a1d00");
    DrawArabicLine(p, QStringLiteral("الاسم الدارج"), 15, QRectF(commonX, headTop + 3, commonW + portraitW, headHeight),
                   Qt::AlignCenter, headInk, true);
    DrawArabicLine(p, QStringLiteral("الاسم العلمى"), 15, QRectF(scientificX, headTop + 3, scientificW, headHeight),
                   Qt::AlignCenter, headInk, true);
    DrawArabicLine(p, QStringLiteral("الرمز الجينى وما يساويه"), 15, QRectF(codeX, headTop + 3, codeW, headHeight),
                   Qt::AlignCenter, headInk, true);

    for (int i = 0; i < int(rows); ++i) {
        const KnownVariety& known = kKnownVarieties[i];
        const std::optional<core::Variety> variety = core::LookupVariety(known.row, core::ParentSide::Cock);
        if (!variety) continue;
        const double y = headTop + headHeight + i * rowHeight;
        p.fillRect(QRectF(margin, y, right - margin, rowHeight), i % 2 ? Hex("#fbf9f3") : Hex("#ebe6d6"));

        DrawHeadThumbnail(p, QRectF(portraitX + 2, y + 1.5, portraitW - 4, rowHeight - 3), known.row,
                          PlumageFor(DeriveGenes(variety->slots)));

        DrawArabicLine(p, Trimmed(variety->wording), 14, QRectF(commonX + 4, y, commonW - 8, rowHeight),
                       Qt::AlignRight | Qt::AlignVCenter, Hex("#13213d"), true);
        DrawLatinLine(p, QString::fromLatin1(known.scientific), 12,
                      QRectF(scientificX + 5, y, scientificW - 10, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      Hex("#2c2c2c"));

        DrawCodes(p, QRectF(codeX + 6, y, codeW - 12, rowHeight), QString::fromUtf8(core::GeneticCodeOf(known.row)),
                  EquivalentForms(variety->slots));
    }
    p.setPen(QPen(Hex("#b3a57a"), 1));
    for (double x : {portraitX, commonX, scientificX}) p.drawLine(QPointF(x, headTop), QPointF(x, bottom));
    p.setPen(QPen(Hex("#0a2447"), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(margin, headTop, right - margin, bottom - headTop));

    // The footer points to the dictionary.
    p.fillRect(QRectF(0, bottom + 4, 528, 516 - bottom - 4), Hex("#0a2447"));
    DrawArabicLine(p, QStringLiteral("لمعرفة رموز اغلب الاصناف الاخرى افتح قاموس الرموز"), 17,
                   QRectF(12, bottom + 4, 504, 516 - bottom - 4), Qt::AlignCenter, Hex("#ffe27a"), true);
    p.restore();
}

}  // namespace

const WindowPictures kForm19Pictures(forms::FormId::Form19, [](PainterRegistry& registry) {
    registry.add("Form19/Image1.png", KnownVarietiesTable);
});

}  // namespace assets

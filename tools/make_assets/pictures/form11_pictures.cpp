// The pictures of the comparison of colours and mutations: birds of seven ground colours by nine
// mutations.

#include <string>

#include "birds/genes.h"
#include "birds/portraits.h"
#include "birds/species.h"
#include "kit/proportions.h"
#include "picture_set.h"

namespace assets {

namespace {

// clang-format off
constexpr const char* kMatrix[7][9] = {
    {"Image14",  "Image41", "Image120", "Image27", "Image46", "Image52", "Image62", "Image13", "Image15"},
    {"Image3",   "Image18", "Image116", "Image20", "Image50", "Image54", "Image61", "Image1",  "Image24"},
    {"Image107", "Image17", "Image123", "Image11", "Image48", "Image55", "Image31", "Image9",  "Image33"},
    {"Image37",  "Image40", "Image117", "Image29", "Image44", "Image56", "Image58", "Image2",  "Image34"},
    {"Image100", "Image21", "Image118", "Image23", "Image49", "Image57", "Image60", "Image5",  "Image10"},
    {"Image32",  "Image16", "Image25",  "Image28", "Image68", "Image26", "Image59", "Image7",  "Image12"},
    {"Image4",   "Image22", "Image121", "Image8",  "Image67", "Image47", "Image79", "Image6",  "Image19"},
};
// clang-format on

// The ground colours: the blue locus with its dark factors, and violet for the fourth row.
struct Ground {
    const char* first;
    const char* second;
    bool violet;
};
constexpr Ground kGrounds[7] = {
    {"bl+", "bl+", false},     // green
    {"bl", "bl", false},       // blue
    {"Dbl", "D+bl", false},    // cobalt
    {"Dbl", "D+bl", true},     // violet: one violet factor on a cobalt
    {"Dbl", "Dbl", false},     // mauve
    {"Dbl+", "D+bl+", false},  // dark green
    {"Dbl+", "Dbl+", false},   // olive
};

// The columns: the mutation's two alleles, or the head pattern that stands in a column of its own.
struct Column {
    const char* first;
    const char* second;
    HeadPattern head;
};
constexpr Column kColumns[9] = {
    {"", "", HeadPattern::Ordinary},        // wild type
    {"Ed", "Ed+", HeadPattern::Ordinary},   // single edged
    {"Ed", "Ed", HeadPattern::Ordinary},    // double edged
    {"apa", "apa", HeadPattern::Ordinary},  // pastel
    {"Pi", "Pi", HeadPattern::Ordinary},    // dominant pied
    {"s", "s", HeadPattern::Ordinary},      // recessive pied
    {"dil", "dil", HeadPattern::Ordinary},  // dilute
    {"", "", HeadPattern::BlackMasked},     // personata: a head pattern, no mutation
    {"", "", HeadPattern::Sable},           // sable: a head pattern, no mutation
};

bool FindCell(const QString& control, int& row, int& column) {
    for (row = 0; row < 7; ++row)
        for (column = 0; column < 9; ++column)
            if (control == QLatin1String(kMatrix[row][column])) return true;
    return false;
}

Plumage CellPlumage(int row, int column) {
    const Ground& ground = kGrounds[row];
    const Column& col = kColumns[column];
    const std::string third = std::string(ground.violet ? "V " : "") + col.first;
    const std::string fourth = std::string(ground.violet ? "V+ " : "") + col.second;
    const Genes genes = DeriveGenes({ground.first, ground.second, third, fourth});
    Plumage plumage = PlumageFor(genes);
    ApplyHeadPattern(plumage, col.head, genes.blue());
    return plumage;
}

void ComparisonCell(QPainter& p, const PictureJob& job) {
    int row = 0, column = 0;
    if (!FindCell(job.control, row, column)) return;
    const Plumage plumage = CellPlumage(row, column);
    InShownProportions(p, job, forms::FormId::Form11, [&](QPainter& q, const QRectF& r) {
        DrawPerchedPortrait(q, r, plumage, 0xC011ull + std::uint64_t(row) * 131ull + std::uint64_t(column) * 17ull);
    });
}

}  // namespace

const WindowPictures kForm11Pictures(forms::FormId::Form11, [](PainterRegistry& registry) {
    for (const auto& row : kMatrix)
        for (const char* control : row)
            registry.add(QStringLiteral("Form11/%1.jpg").arg(QLatin1String(control)), ComparisonCell);
});

}  // namespace assets

// The pictures of the comparison of colours and mutations and of the two classification screens:
// birds of every ground colour and mutation, the nine lovebird species with some of their varieties,
// the ranks of the classification, and Fischer's lovebirds by head and mask.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <functional>
#include <string>

#include "birds/species.h"
#include "birds/varieties.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "picture_set.h"
#include "windows/layouts.h"

namespace assets {

namespace {

// The size the picture is shown at: its control's, for every one of these pictures is stretched.
QSizeF ShownSize(const PictureJob& job, forms::FormId id) {
    const forms::FormLayout* layout = forms::FindLayout(id);
    if (layout)
        for (const forms::ControlDesc& row : layout->controls)
            if (job.control == QString::fromUtf8(row.name)) return QSizeF(row.width / 15.0, row.height / 15.0);
    return QSizeF(job.size);
}

// Stretched pictures whose proportions differ from their control's would show squeezed birds: the
// drawing is made in the control's proportions and scaled to the picture, so that it looks right where
// the user sees it.
void InShownProportions(QPainter& p, const PictureJob& job, forms::FormId id,
                        const std::function<void(QPainter&, const QRectF&)>& draw) {
    const QSizeF shown = ShownSize(job, id);
    const double width = shown.width() * job.size.height() / shown.height();
    p.save();
    p.scale(job.size.width() / width, 1.0);
    draw(p, QRectF(0, 0, width, job.size.height()));
    p.restore();
}

void Vignette(QPainter& p, const QRectF& r, int alpha) {
    QRadialGradient vignette(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(r, vignette);
}

BirdPose VariedPose(Rng& rng) {
    BirdPose pose;
    pose.tilt = rng.range(-5, 5);
    pose.headTilt = rng.range(-4, 4);
    pose.perchTilt = rng.range(-4, 4);
    pose.dx = rng.range(-2, 2);
    pose.seed = rng.next();
    return pose;
}

// A whole bird on its perch, filling the height of r.
void PerchedPortrait(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed) {
    Rng rng(seed);
    DrawSoftBackground(p, r, rng.next(), IsLightBird(plumage));
    BirdPose pose = VariedPose(rng);
    pose.mirror = rng.uniform() < 0.3;
    const double aspect = r.width() / r.height();
    DrawLovebird(p, plumage, r, pose, QRectF(50 - 52 * aspect, -2, 104 * aspect, 104));
    Vignette(p, r, 60);
}

// Head and shoulders, the head at (headX, headY) of r as fractions, the view height in bird units.
void HeadPortrait(QPainter& p, const QRectF& r, const Plumage& plumage, std::uint64_t seed, double viewHeight,
                  double headX = 0.5, double headY = 0.45) {
    Rng rng(seed);
    BirdPose pose = VariedPose(rng);
    pose.tilt = rng.range(-3, 3);
    pose.perch = false;
    pose.feet = false;
    const double aspect = r.width() / r.height();
    const double viewWidth = viewHeight * aspect;
    // The head's centre is near (34, 27) in bird units.
    const QRectF view(34 - viewWidth * headX, 27 - viewHeight * headY, viewWidth, viewHeight);
    DrawLovebird(p, plumage, r, pose, view);
}

// --- Form11: seven ground colours by nine mutations ------------------------------------------------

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
        PerchedPortrait(q, r, plumage, 0xC011ull + std::uint64_t(row) * 131ull + std::uint64_t(column) * 17ull);
    });
}

// --- Form17: the classification --------------------------------------------------------------------

struct SpeciesPicture {
    const char* control;
    Species species;
};
constexpr SpeciesPicture kSpeciesPictures[] = {
    {"Image52", Species::RedHeaded},    {"Image5", Species::BlackWinged},  {"Image7", Species::Masked},
    {"Image3", Species::BlackCollared}, {"Image8", Species::BlackCheeked}, {"Image6", Species::PeachFaced},
    {"Image4", Species::GreyHeaded},    {"Image9", Species::Lilians},      {"Image2", Species::Fischers},
};

void SpeciesPortrait(QPainter& p, const PictureJob& job, Species species) {
    InShownProportions(p, job, forms::FormId::Form17, [&](QPainter& q, const QRectF& r) {
        PerchedPortrait(q, r, SpeciesPlumage(species), 0x5BEC1Eull + StableHash(job.control));
    });
}

// The varieties beside the species: head and shoulders, so that the face shows.
void VarietyHead(QPainter& p, const PictureJob& job, const Plumage& plumage) {
    InShownProportions(p, job, forms::FormId::Form17, [&](QPainter& q, const QRectF& r) {
        Rng rng(0x6E0ull + StableHash(job.control));
        DrawSoftBackground(q, r, rng.next(), IsLightBird(plumage));
        HeadPortrait(q, r, plumage, rng.next(), 62, 0.58, 0.42);
        Vignette(q, r, 50);
    });
}

// The ranks from kingdom to species as a narrowing stack of bars, each with its Arabic rank and the
// Latin name of the lovebirds' place in it.
void RanksPicture(QPainter& p, const PictureJob& job) {
    InShownProportions(p, job, forms::FormId::Form17, [&](QPainter& q, const QRectF& r) {
        q.fillRect(r, Qt::black);
        struct Rank {
            const char* arabic;
            const char* latin;
        };
        const Rank ranks[] = {
            {"المملكه", "Animalia"},      {"الشعبه", "Chordata"},       {"الطائفه", "Aves"},
            {"الرتبه", "Psittaciformes"}, {"الفصيله", "Psittaculidae"}, {"الجنس", "Agapornis"},
            {"النوع", "A. fischeri"},
        };
        const int count = int(std::size(ranks));
        const double gap = r.height() * 0.018;
        const double barHeight = (r.height() - gap * (count + 1)) / count;
        q.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < count; ++i) {
            const double inset = r.width() * 0.012 * i;
            const QRectF bar(r.left() + 3 + inset, r.top() + gap + i * (barHeight + gap), r.width() - 6 - 2 * inset,
                             barHeight);
            // From the broad green of the kingdom to the warm orange of the species.
            const QColor base = Mix(Hex("#2f7d3a"), Hex("#e0662c"), double(i) / (count - 1));
            QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
            fill.setColorAt(0, Shade(base, 1.3));
            fill.setColorAt(0.5, base);
            fill.setColorAt(1, Shade(base, 0.6));
            q.setPen(QPen(Shade(base, 1.5), 1));
            q.setBrush(fill);
            q.drawRoundedRect(bar, barHeight * 0.22, barHeight * 0.22);
            const QRectF words = bar.adjusted(bar.width() * 0.05, 2, -bar.width() * 0.05, -2);
            const TextStyle style{.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 140)};
            DrawTextLine(q, QString::fromUtf8(ranks[i].arabic), ArabicFont(barHeight * 0.5, true),
                         QRectF(words.center().x(), words.top(), words.width() / 2, words.height()),
                         Qt::AlignRight | Qt::AlignVCenter, style);
            DrawTextLine(q, QString::fromUtf8(ranks[i].latin), LatinFont(barHeight * 0.3, true, true),
                         QRectF(words.left(), words.top(), words.width() * 0.6, words.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, {.fill = QColor(255, 244, 200)}, Qt::LeftToRight);
            if (i + 1 < count) {
                // A small arrow down to the next rank.
                const QPointF tip(bar.center().x(), bar.bottom() + gap * 0.95);
                QPainterPath arrow;
                arrow.moveTo(tip);
                arrow.lineTo(tip + QPointF(-gap * 0.9, -gap * 0.9));
                arrow.lineTo(tip + QPointF(gap * 0.9, -gap * 0.9));
                arrow.closeSubpath();
                q.setPen(Qt::NoPen);
                q.setBrush(QColor(230, 230, 230));
                q.drawPath(arrow);
            }
        }
    });
}

// --- Form18: head and mask -------------------------------------------------------------------------

// A head portrait over a soft gradient, with a band at the bottom where the window writes its caption:
// light under a dark caption, dark under a light one.
struct HeadPicture {
    const char* control;
    std::array<const char*, 4> codes;
    HeadPattern head;
    const char* top;     // background gradient, top
    const char* bottom;  // and bottom
    double bandFrom;     // where the caption band begins, as a fraction of the height; 1 = none
    const char* band;    // its colour
};
// clang-format off
constexpr HeadPicture kHeadPictures[] = {
    {"Image1", {"bl+", "bl+", "", ""},   HeadPattern::Ordinary,    "#4a6b52", "#9bb58e", 0.62, "#f3efd8"},
    {"Image2", {"bl", "bl", "", ""},     HeadPattern::Ordinary,    "#8fa3b8", "#3f5468", 0.66, "#1d2a3a"},
    {"Image4", {"bl+", "bl+", "", ""},   HeadPattern::Sable,       "#3f5a3c", "#8ea878", 0.55, "#eef0e2"},
    {"Image3", {"bl", "bl", "", ""},     HeadPattern::Sable,       "#34465c", "#7d8fa6", 0.55, "#e9eef4"},
    {"Image6", {"Dbl+", "D+bl+", "", ""}, HeadPattern::Sable,      "#e4dcc6", "#a89c7c", 1.0,  "#000000"},
    {"Image5", {"bl+", "bl+", "", ""},   HeadPattern::BlackMasked, "#e9e1cf", "#b9a98a", 1.0,  "#000000"},
    {"Image7", {"bl", "bl", "", ""},     HeadPattern::BlackMasked, "#dfe3e6", "#9aa4ae", 1.0,  "#000000"},
    {"Image8", {"Dbl", "D+bl", "", ""},  HeadPattern::BlackMasked, "#e6e2d6", "#a6a08e", 1.0,  "#000000"},
};
// clang-format on

void HeadAndMask(QPainter& p, const PictureJob& job, const HeadPicture& picture) {
    const Genes genes = DeriveGenes({picture.codes[0], picture.codes[1], picture.codes[2], picture.codes[3]});
    Plumage plumage = PlumageFor(genes);
    ApplyHeadPattern(plumage, picture.head, genes.blue());
    InShownProportions(p, job, forms::FormId::Form18, [&](QPainter& q, const QRectF& r) {
        QLinearGradient ground(r.topLeft(), r.bottomLeft());
        ground.setColorAt(0, Hex(picture.top));
        ground.setColorAt(1, Hex(picture.bottom));
        q.fillRect(r, ground);
        Rng rng(0x4EADull + StableHash(job.control));
        const bool band = picture.bandFrom < 1;
        // With a caption below, the head stands in the upper part of the picture.
        const double headY = band ? 0.36 : 0.45;
        HeadPortrait(q, r, plumage, rng.next(), band ? 66 : 60, 0.5, headY);
        if (band) {
            const double top = r.top() + r.height() * picture.bandFrom;
            QLinearGradient fade(QPointF(0, top - r.height() * 0.08), QPointF(0, top + r.height() * 0.06));
            const QColor colour = Hex(picture.band);
            fade.setColorAt(0, WithAlpha(colour, 0));
            fade.setColorAt(1, WithAlpha(colour, 205));
            q.fillRect(QRectF(r.left(), top - r.height() * 0.08, r.width(), r.bottom() - top + r.height() * 0.08),
                       fade);
        }
        Vignette(q, r, 45);
    });
}

}  // namespace

void RegisterForm11Pictures(PainterRegistry& registry) {
    for (const auto& row : kMatrix)
        for (const char* control : row)
            registry.add(QStringLiteral("Form11/%1.jpg").arg(QLatin1String(control)), ComparisonCell);
}

void RegisterForm17Pictures(PainterRegistry& registry) {
    registry.add(QStringLiteral("Form17/Image1.png"), RanksPicture);
    for (const SpeciesPicture& picture : kSpeciesPictures) {
        const Species species = picture.species;
        registry.add(QStringLiteral("Form17/%1.jpg").arg(QLatin1String(picture.control)),
                     [species](QPainter& p, const PictureJob& job) { SpeciesPortrait(p, job, species); });
    }
    const struct {
        const char* control;
        Plumage (*plumage)();
    } varieties[] = {
        {"Image15", [] { return SpeciesPlumage(Species::Masked); }},
        {"Image16", &MaskedBlueSeries},
        {"Image14", [] { return SpeciesPlumage(Species::PeachFaced); }},
        {"Image13", &PeachFacedOrangeFace},
        {"Image11", &PeachFacedWhiteFace},
        {"Image12", &PeachFacedOpaline},
        {"Image17", [] { return SpeciesPlumage(Species::Fischers); }},
        {"Image18",
         [] {
             return PlumageFor(DeriveGenes({"bl", "bl", "", ""}));
         }},
    };
    for (const auto& variety : varieties) {
        const Plumage plumage = variety.plumage();
        registry.add(QStringLiteral("Form17/%1.jpg").arg(QLatin1String(variety.control)),
                     [plumage](QPainter& p, const PictureJob& job) { VarietyHead(p, job, plumage); });
    }
}

void RegisterForm18Pictures(PainterRegistry& registry) {
    for (const HeadPicture& picture : kHeadPictures)
        registry.add(QStringLiteral("Form18/%1.jpg").arg(QLatin1String(picture.control)),
                     [&picture](QPainter& p, const PictureJob& job) { HeadAndMask(p, job, picture); });
}

}  // namespace assets

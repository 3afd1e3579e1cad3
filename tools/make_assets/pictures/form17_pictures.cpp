// The pictures of the classification: the nine lovebird species, some of their varieties, and the
// ranks from kingdom to species.

#include <QLinearGradient>

#include "birds/genes.h"
#include "birds/portraits.h"
#include "birds/species.h"
#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"

namespace assets {

namespace {

// One row ties a picture to the bird it shows. The control name does double duty: it completes the
// registered file name, and its hash goes into the painter's random seed, so renaming a control
// also changes how its picture is drawn.
struct SpeciesPicture {
    const char* control;
    Species species;
};
constexpr SpeciesPicture kSpeciesPictures[] = {
    {"Image52", Species::RedHeaded},    {"Image5", Species::BlackWinged},  {"Image7", Species::Masked},
    {"Image3", Species::BlackCollared}, {"Image8", Species::BlackCheeked}, {"Image6", Species::PeachFaced},
    {"Image4", Species::GreyHeaded},    {"Image9", Species::Lilians},      {"Image2", Species::Fischers},
};

// The species is not part of the job; the registration below binds it into the lambda that calls
// this.
void SpeciesPortrait(QPainter& p, const PictureJob& job, Species species) {
    InShownProportions(p, job, forms::FormId::Form17, [&](QPainter& q, const QRectF& r) {
        // Adding the hash of the control name to a fixed number gives the nine portraits separate
        // seeds without storing any in the table.
        DrawPerchedPortrait(q, r, SpeciesPlumage(species), 0x5BEC1Eull + StableHash(job.control));
    });
}

// The varieties beside the species: head and shoulders, so that the face shows.
void VarietyHead(QPainter& p, const PictureJob& job, const Plumage& plumage) {
    InShownProportions(p, job, forms::FormId::Form17, [&](QPainter& q, const QRectF& r) {
        // One generator feeds both the backdrop and the bird. The first number drawn goes to the
        // background and the second to the head, so an extra draw or a change of order here alters
        // the finished picture.
        Rng rng(0x6E0ull + StableHash(job.control));
        DrawSoftBackground(q, r, rng.next(), IsLightBird(plumage));
        DrawHeadPortrait(q, r, plumage, rng.next(), 62, 0.58, 0.42);
        DrawVignette(q, r, 50);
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
        // The order is the drawing order, broadest rank first. The bar height, inset and colour
        // steps follow from the number of rows, which must stay at two or more because the colour
        // mix divides by count - 1.
        const Rank ranks[] = {
            {"المملكه", "Animalia"},      {"الشعبه", "Chordata"},       {"الطائفه", "Aves"},
            {"الرتبه", "Psittaciformes"}, {"الفصيله", "Psittaculidae"}, {"الجنس", "Agapornis"},
            {"النوع", "A. fischeri"},
        };
        const int count = int(std::size(ranks));
        const double gap = r.height() * 0.018;
        // There is one gap more than there are bars, since the stack also has a gap above and
        // below it. At a height of 500 the gap is 9, the eight gaps take 72, and the seven bars
        // get about 61.1 apiece.
        const double barHeight = (r.height() - gap * (count + 1)) / count;
        q.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < count; ++i) {
            // The inset applies on both sides, so the bars stay centred as they narrow. At a width
            // of 400 the first bar is 394 wide and the seventh, inset by 28.8, is 336.4.
            const double inset = r.width() * 0.012 * i;
            const QRectF bar(r.left() + 3 + inset, r.top() + gap + i * (barHeight + gap), r.width() - 6 - 2 * inset,
                             barHeight);
            // From the broad green of the kingdom to the warm orange of the species.
            const QColor base = Mix(Hex("#2f7d3a"), Hex("#e0662c"), double(i) / (count - 1));
            const QLinearGradient fill =
                Linear(bar.topLeft(), bar.bottomLeft(), {{0, Shade(base, 1.3)}, {0.5, base}, {1, Shade(base, 0.6)}});
            // Pen and brush are set again on each pass because the arrow drawn below leaves them
            // as no pen and light grey.
            q.setPen(QPen(Shade(base, 1.5), 1));
            q.setBrush(fill);
            q.drawRoundedRect(bar, barHeight * 0.22, barHeight * 0.22);
            const QRectF words = bar.adjusted(bar.width() * 0.05, 2, -bar.width() * 0.05, -2);
            const TextStyle style{.fill = QColor(255, 255, 255), .shadow = QColor(0, 0, 0, 140)};
            DrawTextLine(q, QString::fromUtf8(ranks[i].arabic), ArabicFont(barHeight * 0.5, true),
                         QRectF(words.center().x(), words.top(), words.width() / 2, words.height()),
                         Qt::AlignRight | Qt::AlignVCenter, style);
            // The Latin box takes 60 percent of the width from the left and the Arabic box the
            // right half, so they overlap by a tenth. The texts stay apart by being aligned to
            // opposite edges.
            DrawTextLine(q, QString::fromUtf8(ranks[i].latin), LatinFont(barHeight * 0.3, true, true),
                         QRectF(words.left(), words.top(), words.width() * 0.6, words.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, {.fill = QColor(255, 244, 200)}, Qt::LeftToRight);
            if (i + 1 < count) {
                // A small arrow down to the next rank.
                const QPointF tip(bar.center().x(), bar.bottom() + gap * 0.95);
                QPainterPath arrow;
                // The arrow fits inside the gap: its tip lies 0.95 of a gap below the bar and its
                // base 0.05 below.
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

}  // namespace

const WindowPictures kForm17Pictures(forms::FormId::Form17, [](PainterRegistry& registry) {
    registry.add(QStringLiteral("Form17/Image1.png"), RanksPicture);
    for (const SpeciesPicture& picture : kSpeciesPictures) {
        // The lambda captures this local by value, because the painter runs after the loop pass
        // has ended.
        const Species species = picture.species;
        registry.add(QStringLiteral("Form17/%1.jpg").arg(QLatin1String(picture.control)),
                     [species](QPainter& p, const PictureJob& job) { SpeciesPortrait(p, job, species); });
    }
    // The table holds plain function pointers, so its lambdas must stay without captures.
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
             // This bird is built from gene codes, with bl on both sides, instead of from the
             // species alone.
             return PlumageFor(DeriveGenes({"bl", "bl", "", ""}));
         }},
    };
    for (const auto& variety : varieties) {
        // The plumage is worked out once here and copied into the painter, which therefore does
        // not depend on the local table.
        const Plumage plumage = variety.plumage();
        registry.add(QStringLiteral("Form17/%1.jpg").arg(QLatin1String(variety.control)),
                     [plumage](QPainter& p, const PictureJob& job) { VarietyHead(p, job, plumage); });
    }
});

}  // namespace assets

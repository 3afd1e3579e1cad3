// The pictures of head and mask: Fischer's lovebirds by their head types, each over a soft gradient.

#include <QLinearGradient>
#include <array>

#include "birds/genes.h"
#include "birds/portraits.h"
#include "birds/species.h"
#include "kit/backgrounds.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"

namespace assets {

namespace {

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
        FillDown(q, r, {{0, Hex(picture.top)}, {1, Hex(picture.bottom)}});
        Rng rng(0x4EADull + StableHash(job.control));
        const bool band = picture.bandFrom < 1;
        // With a caption below, the head stands in the upper part of the picture.
        const double headY = band ? 0.36 : 0.45;
        DrawHeadPortrait(q, r, plumage, rng.next(), band ? 66 : 60, 0.5, headY);
        if (band) {
            const double top = r.top() + r.height() * picture.bandFrom;
            QLinearGradient fade(QPointF(0, top - r.height() * 0.08), QPointF(0, top + r.height() * 0.06));
            const QColor colour = Hex(picture.band);
            fade.setColorAt(0, WithAlpha(colour, 0));
            fade.setColorAt(1, WithAlpha(colour, 205));
            q.fillRect(QRectF(r.left(), top - r.height() * 0.08, r.width(), r.bottom() - top + r.height() * 0.08),
                       fade);
        }
        DrawVignette(q, r, 45);
    });
}

}  // namespace

const WindowPictures kForm18Pictures(forms::FormId::Form18, [](PainterRegistry& registry) {
    for (const HeadPicture& picture : kHeadPictures)
        registry.add(QStringLiteral("Form18/%1.jpg").arg(QLatin1String(picture.control)),
                     [&picture](QPainter& p, const PictureJob& job) { HeadAndMask(p, job, picture); });
});

}  // namespace assets

#include "birds/varieties.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "catalogue/catalogue.h"
#include "kit/paint_util.h"

namespace assets {

QString WordingOf(int row) {
    const auto variety = core::LookupVariety(row, core::ParentSide::Cock);
    return variety ? QString::fromUtf8(variety->wording) : QString();
}

Genes GenesOfRow(int row) {
    const auto variety = core::LookupVariety(row, core::ParentSide::Cock);
    return variety ? DeriveGenes(variety->slots) : Genes{.isVoid = true};
}

QString StockPictureOf(int row) {
    const auto variety = core::LookupVariety(row, core::ParentSide::Cock);
    return variety ? QString::fromUtf8(variety->picture) : QString();
}

QList<int> RowsShowing(const QString& control) {
    QList<int> rows;
    for (int row = 0; row < core::kVarietyCount; ++row)
        if (StockPictureOf(row) == control) rows.append(row);
    return rows;
}

bool IsLightBird(const Plumage& plumage) { return plumage.body.lightnessF() > 0.72; }

void DrawSoftBackground(QPainter& painter, const QRectF& rect, std::uint64_t seed, bool lightBird) {
    Rng rng(seed);
    // Warm light tones behind coloured birds, deeper cool tones behind clear yellow and white ones.
    static const char* light[][2] = {{"#f3ead8", "#c9b99a"}, {"#ece6dc", "#b8ad9c"}, {"#efe3d2", "#c2a98a"},
                                     {"#e8e6df", "#aaa79c"}, {"#f2e6dc", "#c3a898"}, {"#e9e4d4", "#b5ad8c"}};
    static const char* deep[][2] = {{"#6f8a9a", "#2f4654"}, {"#6e7f8f", "#303c4c"}, {"#6a8a86", "#2b4745"},
                                    {"#7d7f96", "#383b52"}, {"#6b8570", "#2c4232"}, {"#807a8e", "#3a3448"}};
    const auto& palette = lightBird ? deep[rng.below(6)] : light[rng.below(6)];
    const QPointF centre(rect.left() + rect.width() * rng.range(0.35, 0.6),
                         rect.top() + rect.height() * rng.range(0.3, 0.45));
    QRadialGradient gradient(centre, std::hypot(rect.width(), rect.height()) * 0.75);
    gradient.setColorAt(0, Hex(palette[0]));
    gradient.setColorAt(1, Hex(palette[1]));
    painter.fillRect(rect, gradient);
    // A few out-of-focus leaves and lights, as behind a bird photographed in an aviary.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF at(rect.left() + rect.width() * rng.uniform(), rect.top() + rect.height() * rng.range(0, 0.7));
        const double r = std::min(rect.width(), rect.height()) * rng.range(0.08, 0.2);
        QRadialGradient bokeh(at, r);
        const QColor tint = rng.uniform() < 0.5 ? QColor(255, 255, 255) : Hex(lightBird ? "#9fc0a0" : "#8fae6a");
        bokeh.setColorAt(0, WithAlpha(tint, 40));
        bokeh.setColorAt(0.7, WithAlpha(tint, 22));
        bokeh.setColorAt(1, WithAlpha(tint, 0));
        painter.setBrush(bokeh);
        painter.drawEllipse(at, r, r);
    }
    painter.restore();
}

void DrawVarietyPortrait(QPainter& painter, QSize size, int row) {
    const Genes genes = GenesOfRow(row);
    const Plumage plumage = PlumageFor(genes);
    Rng rng(0xB1D5ull + std::uint64_t(row) * 7919ull);
    const QRectF rect(QPointF(0, 0), size);
    DrawSoftBackground(painter, rect, rng.next(), IsLightBird(plumage));
    BirdPose pose;
    pose.tilt = rng.range(-5, 5);
    pose.headTilt = rng.range(-4, 4);
    pose.perchTilt = rng.range(-4, 4);
    pose.scale = rng.range(0.95, 1.02);
    pose.dx = rng.range(-3, 3);
    pose.seed = rng.next();
    // The bird fills the height; the view is widened to the picture's proportions.
    const double aspect = rect.width() / rect.height();
    const QRectF view(50 - 52 * aspect, -2, 104 * aspect, 104);
    DrawLovebird(painter, plumage, rect, pose, view);
    // A soft vignette, like a lens.
    QRadialGradient vignette(rect.center(), std::hypot(rect.width(), rect.height()) * 0.6);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(rect, vignette);
}

}  // namespace assets

#include "birds/varieties.h"

#include "catalogue/catalogue.h"
#include "kit/backgrounds.h"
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
    DrawLovebird(painter, plumage, rect, pose, BirdView(rect, 50, -2, 104));
    DrawVignette(painter, rect, 60);
}

}  // namespace assets

// The expected accuracy examples: a chart of each mating, its parents and a nest of their chicks, and
// beside it the calculator's grid for the same mating, a screenshot.

#include "birds/mating_diagram.h"
#include "kit/paint_util.h"
#include "picture_set.h"

namespace assets {

namespace {

// Photographs pasted on a dark board, as a breeder keeps the record of a nest.
const DiagramStyle kChartStyle{.ground = Hex("#141821"),
                               .card = Hex("#fafaf0"),
                               .frame = Hex("#c9b88a"),
                               .words = Hex("#1e1e28"),
                               .codes = Hex("#961414"),
                               .arrows = Hex("#ffd24a"),
                               .photoLook = true};

}  // namespace

const WindowPictures kForm21Pictures(forms::FormId::Form21, [](PainterRegistry& registry) {
    for (const auto& [path, painter] : MatingPainters("Form21", kChartStyle)) registry.add(path, painter);
    // Beside each chart, the calculator's grid for the same mating.
    for (const GridShot& shot : kGridShots) registry.addScreenshot(QString::fromUtf8(shot.path));
});

}  // namespace assets

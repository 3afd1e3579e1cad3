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

void Chart(QPainter& p, const PictureJob& job) {
    const MatingPicture* picture = FindMatingPicture(job.path.toStdString());
    if (picture) DrawMatingPicture(p, QRectF(QPointF(0, 0), job.size), *picture, kChartStyle);
}

}  // namespace

const WindowPictures kForm21Pictures(forms::FormId::Form21, [](PainterRegistry& registry) {
    for (const char* path : {"Form21/Image1.png", "Form21/Image3.png", "Form21/Image5.png", "Form21/Image7.png"})
        registry.add(path, Chart);
    // Beside each chart, the calculator's grid for the same mating.
    for (const char* path : {"Form21/Image2.png", "Form21/Image4.png", "Form21/Image6.png", "Form21/Image8.png"})
        registry.addScreenshot(path);
});

}  // namespace assets

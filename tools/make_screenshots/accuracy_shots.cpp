// The expected accuracy window's pictures of the calculator: the grid panel after choosing the two
// parents of each example and computing, as the user sees it after a click on "جدول التزاوج".

#include <QCoreApplication>
#include <QImage>

#include "driver/driver.h"
#include "shots.h"
#include "tools/make_assets/mating_pairings.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace shots {

namespace {

QImage GridPanelFor(int cock, int hen) {
    forms::Form* calculator = driver::Open(forms::FormId::Form1);
    if (!calculator) return {};
    calculator->show();
    driver::ChooseParent(calculator, driver::Parent::Cock, cock);
    driver::ChooseParent(calculator, driver::Parent::Hen, hen);
    driver::Compute(calculator);
    driver::ShowGrid(calculator);
    QCoreApplication::processEvents();
    auto* panel = calculator->control<forms::Container>(QStringLiteral("Picture1"));
    if (!panel || !panel->isVisible()) return {};
    return panel->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

}  // namespace

void AddAccuracyShots(QList<Shot>& shots) {
    // The stated sizes of the window's pictures.
    struct Size {
        std::string_view path;
        QSize size;
    };
    constexpr Size kSizes[] = {{"Form21/Image2.png", {494, 467}},
                               {"Form21/Image4.png", {494, 467}},
                               {"Form21/Image6.png", {494, 467}},
                               {"Form21/Image8.png", {494, 467}}};
    for (const assets::GridShot& grid : assets::kGridShots) {
        const assets::MatingPicture* chart = assets::FindMatingPicture(grid.chart);
        if (!chart) continue;
        QSize size;
        for (const Size& stated : kSizes)
            if (stated.path == grid.path) size = stated.size;
        const int cock = chart->steps[0].cock, hen = chart->steps[0].hen;
        shots.append({QString::fromUtf8(grid.path), size, [cock, hen] { return GridPanelFor(cock, hen); }});
    }
}

}  // namespace shots

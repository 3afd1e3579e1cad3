// The expected accuracy window's pictures of the calculator: the grid panel after choosing the two
// parents of each example and computing, as the user sees it after a click on "جدول التزاوج".

#include <QCoreApplication>
#include <QImage>

#include "shots.h"
#include "tools/make_assets/mating_pairings.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace shots {

namespace {

// Chooses an entry as a click in the drop-down list does.
void Choose(forms::ComboBox* list, int position) {
    if (!list) return;
    list->setCurrentIndex(position);
    Q_EMIT list->activated(position);
}

QImage GridPanelFor(int cock, int hen) {
    forms::Form* calculator = forms::Registry::instance().open(forms::FormId::Form1);
    if (!calculator) return {};
    calculator->show();
    Choose(calculator->control<forms::ComboBox>(QStringLiteral("Combo17")), cock);
    Choose(calculator->control<forms::ComboBox>(QStringLiteral("Combo1")), hen);
    if (auto* compute = calculator->control<forms::Image>(QStringLiteral("Image2"))) Q_EMIT compute->clicked();
    if (auto* showGrid = calculator->control<forms::Label>(QStringLiteral("Label22"))) Q_EMIT showGrid->clicked();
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

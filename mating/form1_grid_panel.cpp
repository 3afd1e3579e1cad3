// The calculator's mating grid panel, its compute picture and its links to other windows.

#include <QPointer>
#include <memory>

#include "catalogue/form1_grid_boxes.h"
#include "mating/mating.h"
#include "mating/windows.h"
#include "windows/behaviour.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

// The note after a computation that fills every cell of the grid.
constexpr const char* kFullGridNote =
    "هنا يظهر 16 سطر رمزى وهذا ليس معناه ان الزوج جاب 16 فرخ ولكن فقط البرنامج يؤكد الفروخ الناتجه";

struct GridPanel {
    forms::Container* panel = nullptr;    // Picture1
    forms::Image* cockPicture = nullptr;  // Image12
    forms::Image* henPicture = nullptr;   // Image13
    forms::Image* panelCock = nullptr;    // Image65
    forms::Image* panelHen = nullptr;     // Image66
    GridBoxes grid;
};

std::string TextOf(const forms::TextBox* box) { return box ? box->text().toStdString() : std::string(); }

void OnShowGridClick(const GridPanel& panel) {
    if (panel.panel) panel.panel->show();
    // The pictures of the moment: a later parent choice leaves the panel's copies as they are.
    if (panel.panelCock && panel.cockPicture) panel.panelCock->setPicture(panel.cockPicture->picture());
    if (panel.panelHen && panel.henPicture) panel.panelHen->setPicture(panel.henPicture->picture());
}

void OnHideGridClick(const GridPanel& panel) {
    if (panel.panel) panel.panel->hide();
}

void OnTranslateChicksClick(const GridPanel& panel) {
    forms::Form* translator = forms::Registry::instance().open(forms::FormId::Form8);
    if (!translator) return;
    if (auto* chickCodes = forms::Find<forms::MemoBox>(*translator, "Text1"))
        chickCodes->setText(panel.grid.result ? panel.grid.result->text() : QString());
}

void OnComputeClick(const GridPanel& panel) {
    // The chart opens first: its load step reads the header boxes, which this handler never changes.
    forms::Registry::instance().open(forms::FormId::Form4);

    const GridBoxes& grid = panel.grid;
    core::MatingInput input;
    for (int i = 0; i < 4; ++i) {
        input.cock[i] = TextOf(grid.cock[i]);
        input.hen[i] = TextOf(grid.hen[i]);
        for (int column = 0; column < 4; ++column) input.cells[i][column] = TextOf(grid.cells[i][column]);
    }
    const core::MatingResult result = core::ComputeMating(input);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (result.cells[row][column] == input.cells[row][column]) continue;
            SetBoxText(grid.cells[row][column], QString::fromUtf8(result.cells[row][column]));
        }
    }
    if (grid.result) grid.result->setText(QString::fromUtf8(result.resultText));
    if (result.fullGridNote) forms::ShowMessage(QString::fromUtf8(kFullGridNote));
}

}  // namespace

void AttachForm1Grid(forms::Form& form) {
    auto panel = std::make_shared<GridPanel>();
    panel->panel = forms::Find<forms::Container>(form, "Picture1");
    panel->cockPicture = forms::Find<forms::Image>(form, "Image12");
    panel->henPicture = forms::Find<forms::Image>(form, "Image13");
    panel->panelCock = forms::Find<forms::Image>(form, "Image65");
    panel->panelHen = forms::Find<forms::Image>(form, "Image66");
    panel->grid = FindGridBoxes(form);

    forms::OnClick(forms::Find<forms::Image>(form, "Image2"), [panel] { OnComputeClick(*panel); });
    forms::OnClick(forms::Find<forms::Label>(form, "Label22"), [panel] { OnShowGridClick(*panel); });
    forms::OnClick(forms::Find<forms::Label>(form, "Label15"), [panel] { OnHideGridClick(*panel); });
    forms::OnClick(forms::Find<forms::Label>(form, "Label14"), [panel] { OnTranslateChicksClick(*panel); });
    forms::Opens(forms::Find<forms::Label>(form, "Label20"), forms::FormId::Form3);
    forms::Opens(forms::Find<forms::Label>(form, "Label21"), forms::FormId::Form5);
    forms::Opens(forms::Find<forms::Label>(form, "Label23"), forms::FormId::Form13);
}

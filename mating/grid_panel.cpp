// The calculator's mating grid panel, its compute picture and its links to other windows.

#include <QPointer>
#include <memory>

#include "mating/grid_boxes.h"
#include "mating/mating.h"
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

std::string Utf8(const forms::TextBox* box) { return box ? box->text().toStdString() : std::string(); }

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
    if (auto* chickCodes = translator->control<forms::MemoBox>(QStringLiteral("Text1")))
        chickCodes->setText(panel.grid.result ? panel.grid.result->text() : QString());
}

void OnMutationShapesClick() { forms::Registry::instance().open(forms::FormId::Form3); }
void OnMutationTypesClick() { forms::Registry::instance().open(forms::FormId::Form5); }
void OnCodeDictionaryClick() { forms::Registry::instance().open(forms::FormId::Form13); }

void OnComputeClick(const GridPanel& panel) {
    // The chart opens first: its load step reads the header boxes, which this handler never changes.
    forms::Registry::instance().open(forms::FormId::Form4);

    const GridBoxes& grid = panel.grid;
    MatingInput input;
    for (int i = 0; i < 4; ++i) {
        input.cock[i] = Utf8(grid.cock[i]);
        input.hen[i] = Utf8(grid.hen[i]);
        for (int column = 0; column < 4; ++column) input.cells[i][column] = Utf8(grid.cells[i][column]);
    }
    const MatingResult result = ComputeMating(input);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (result.cells[row][column] == input.cells[row][column]) continue;
            SetBoxText(grid.cells[row][column], QString::fromStdString(result.cells[row][column]));
        }
    }
    if (grid.result) grid.result->setText(QString::fromStdString(result.resultText));
    if (result.fullGridNote) forms::ShowMessage(QString::fromUtf8(kFullGridNote));
}

template <class Control, class Signal>
void Bind(const forms::Form& form, const char* name, Signal signal, std::function<void()> handler) {
    if (auto* control = form.control<Control>(QString::fromLatin1(name)))
        QObject::connect(control, signal, control, std::move(handler));
}

}  // namespace

void AttachForm1Mating(forms::Form& form) {
    auto panel = std::make_shared<GridPanel>();
    panel->panel = form.control<forms::Container>(QStringLiteral("Picture1"));
    panel->cockPicture = form.control<forms::Image>(QStringLiteral("Image12"));
    panel->henPicture = form.control<forms::Image>(QStringLiteral("Image13"));
    panel->panelCock = form.control<forms::Image>(QStringLiteral("Image65"));
    panel->panelHen = form.control<forms::Image>(QStringLiteral("Image66"));
    panel->grid = FindGridBoxes(form);

    Bind<forms::Image>(form, "Image2", &forms::Image::clicked, [panel] { OnComputeClick(*panel); });
    Bind<forms::Label>(form, "Label22", &forms::Label::clicked, [panel] { OnShowGridClick(*panel); });
    Bind<forms::Label>(form, "Label15", &forms::Label::clicked, [panel] { OnHideGridClick(*panel); });
    Bind<forms::Label>(form, "Label14", &forms::Label::clicked, [panel] { OnTranslateChicksClick(*panel); });
    Bind<forms::Label>(form, "Label20", &forms::Label::clicked, [] { OnMutationShapesClick(); });
    Bind<forms::Label>(form, "Label21", &forms::Label::clicked, [] { OnMutationTypesClick(); });
    Bind<forms::Label>(form, "Label23", &forms::Label::clicked, [] { OnCodeDictionaryClick(); });
}

// The mating chart: a short animation in three phases while the calculator computes. The strands slide
// past each other, the hen's first two gametes slide in from both sides, and the grid of four gametes
// spreads apart while the result label follows the calculator's result box.

#include <QObject>
#include <QString>
#include <memory>

#include "catalogue/form1_grid_boxes.h"
#include "mating/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace {

constexpr int kStrandInterval = 25;         // ms, Timer1
constexpr int kGameteInterval = 50;         // ms, Timer2
constexpr int kGridInterval = 50;           // ms, Timer3
constexpr float kStep = 50.0f;              // twips moved on every tick
constexpr float kGameteStartTop = 150.0f;   // Label1 above it starts the gametes
constexpr float kStrandsGoneTop = 2500.0f;  // Label2 below it swaps the strands for the gametes
constexpr float kGridStartLeft = 2040.0f;   // Label3 left of it starts the grid
constexpr float kMessageTop = 150.0f;       // Label2 below it shows the message and the result

enum class Direction { Left, Right, Up, Down };

struct Chart {
    forms::Timer* strandTimer = nullptr;  // Timer1
    forms::Timer* gameteTimer = nullptr;  // Timer2
    forms::Timer* gridTimer = nullptr;    // Timer3
    forms::Label* lowerStrand = nullptr;  // Label1
    forms::Label* upperStrand = nullptr;  // Label2
    forms::Label* henSlot2 = nullptr;     // Label3, enters from the right
    forms::Label* henSlot1 = nullptr;     // Label4, enters from the left
    forms::Label* upperLeft = nullptr;    // Label5
    forms::Label* upperRight = nullptr;   // Label6
    forms::Label* lowerLeft = nullptr;    // Label7
    forms::Label* lowerRight = nullptr;   // Label8
    forms::Label* message = nullptr;      // Label9
    forms::Label* result = nullptr;       // Label11
    float innerWidth = 0;                 // twips
    float innerHeight = 0;
    bool resultCopied = false;
};

// The calculator is only looked up: the chart must never bring it back once the user has closed it.
forms::Form* Calculator() { return forms::Registry::instance().find(forms::FormId::Form1); }

// A calculator that is not there reads as one whose boxes are empty.
QString BoxText(const forms::TextBox* box) { return box ? box->text() : QString(); }

float WidthTwips(const QWidget* control) { return static_cast<float>(control->width() * forms::kTwipsPerPixel); }
float HeightTwips(const QWidget* control) { return static_cast<float>(control->height() * forms::kTwipsPerPixel); }

// Moves a label one step. A label that lies wholly outside the window on the side it travels to stays
// there: further moves would change nothing visible, and its position stays small and exact however
// long the chart is left open.
void Slide(const Chart& chart, forms::Label* label, Direction direction) {
    float left = forms::LeftTwips(label);
    float top = forms::TopTwips(label);
    switch (direction) {
        case Direction::Left:
            if (left + WidthTwips(label) <= 0.0f) return;
            left -= kStep;
            break;
        case Direction::Right:
            if (left >= chart.innerWidth) return;
            left += kStep;
            break;
        case Direction::Up:
            if (top + HeightTwips(label) <= 0.0f) return;
            top -= kStep;
            break;
        case Direction::Down:
            if (top >= chart.innerHeight) return;
            top += kStep;
            break;
    }
    forms::MoveTwips(label, left, top);
}

void OnForm4Load(const Chart& chart) {
    chart.strandTimer->setInterval(kStrandInterval);
    forms::Form* calculator = Calculator();
    const GridBoxes grid = calculator ? FindGridBoxes(*calculator) : GridBoxes{};
    // The grid reads like the calculator's: the cock's codes across the top in slot order, the hen's
    // below them.
    chart.upperLeft->setText(BoxText(grid.cock[0]));
    chart.upperRight->setText(BoxText(grid.cock[1]));
    chart.lowerLeft->setText(BoxText(grid.hen[2]));
    chart.lowerRight->setText(BoxText(grid.hen[3]));
    chart.henSlot2->setText(BoxText(grid.hen[1]));
    chart.henSlot1->setText(BoxText(grid.hen[0]));
}

void OnStrandTimer(const Chart& chart) {
    Slide(chart, chart.lowerStrand, Direction::Up);
    Slide(chart, chart.upperStrand, Direction::Down);
    if (forms::TopTwips(chart.lowerStrand) < kGameteStartTop) chart.gameteTimer->setInterval(kGameteInterval);
    if (forms::TopTwips(chart.upperStrand) > kStrandsGoneTop) {
        chart.henSlot1->show();
        chart.henSlot2->show();
        chart.lowerStrand->hide();
        chart.upperStrand->hide();
    }
}

void OnGameteTimer(Chart& chart) {
    chart.strandTimer->setInterval(0);
    // With the calculator closed the label keeps the last result it showed; it never shows its design
    // caption, which only stands in for a result.
    forms::Form* calculator = Calculator();
    if (const forms::MemoBox* box = calculator ? forms::Find<forms::MemoBox>(*calculator, "Text1") : nullptr)
        chart.result->setText(box->text());
    else if (!chart.resultCopied)
        chart.result->setText(QString());
    chart.resultCopied = true;
    Slide(chart, chart.henSlot1, Direction::Right);
    Slide(chart, chart.henSlot2, Direction::Left);
    if (forms::LeftTwips(chart.henSlot2) < kGridStartLeft) chart.gridTimer->setInterval(kGridInterval);
}

void OnChartGridTimer(const Chart& chart) {
    chart.upperRight->show();
    chart.lowerLeft->show();
    chart.lowerRight->show();
    chart.upperLeft->show();
    // The left column spreads apart; the right column's two labels cross over.
    Slide(chart, chart.upperLeft, Direction::Up);
    Slide(chart, chart.upperRight, Direction::Down);
    Slide(chart, chart.lowerLeft, Direction::Down);
    Slide(chart, chart.lowerRight, Direction::Up);
    if (forms::TopTwips(chart.upperStrand) > kMessageTop) {
        chart.message->show();
        chart.result->show();
    }
}

}  // namespace

void AttachForm4(forms::Form& form) {
    auto chart = std::make_shared<Chart>();
    chart->strandTimer = forms::Find<forms::Timer>(form, "Timer1");
    chart->gameteTimer = forms::Find<forms::Timer>(form, "Timer2");
    chart->gridTimer = forms::Find<forms::Timer>(form, "Timer3");
    chart->lowerStrand = forms::Find<forms::Label>(form, "Label1");
    chart->upperStrand = forms::Find<forms::Label>(form, "Label2");
    chart->henSlot2 = forms::Find<forms::Label>(form, "Label3");
    chart->henSlot1 = forms::Find<forms::Label>(form, "Label4");
    chart->upperLeft = forms::Find<forms::Label>(form, "Label5");
    chart->upperRight = forms::Find<forms::Label>(form, "Label6");
    chart->lowerLeft = forms::Find<forms::Label>(form, "Label7");
    chart->lowerRight = forms::Find<forms::Label>(form, "Label8");
    chart->message = forms::Find<forms::Label>(form, "Label9");
    chart->result = forms::Find<forms::Label>(form, "Label11");
    chart->innerWidth = static_cast<float>(form.layout().window.width);
    chart->innerHeight = static_cast<float>(form.layout().window.height);
    // Every step moves several of them: a chart with one missing does not run at all.
    if (!forms::AllFound(chart->strandTimer, chart->gameteTimer, chart->gridTimer, chart->lowerStrand,
                         chart->upperStrand, chart->henSlot2, chart->henSlot1, chart->upperLeft, chart->upperRight,
                         chart->lowerLeft, chart->lowerRight, chart->message, chart->result))
        return;

    // The timers belong to the window: the handlers go with it when it is closed.
    forms::OnTick(chart->strandTimer, [chart] { OnStrandTimer(*chart); });
    forms::OnTick(chart->gameteTimer, [chart] { OnGameteTimer(*chart); });
    forms::OnTick(chart->gridTimer, [chart] { OnChartGridTimer(*chart); });
    OnForm4Load(*chart);
}

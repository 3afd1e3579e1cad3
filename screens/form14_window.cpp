// The picture studio: an invisible scroll bar holds the position in the slide list, two labels step
// through it, and the slide show steps it every three seconds to the studio music.

#include <QString>
#include <array>
#include <memory>

#include "screens/sound.h"
#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

constexpr int kPositionCount = 111;  // 0 to 110, the scroll bar's range
constexpr int kSlideShowInterval = 3000;
constexpr const char kStudioMusic[] = "1.DLL";

// SlideList: within a run, position p shows the store control Image(p + offset). Positions 108 to 110
// have no entry, and there the display keeps what it shows.
struct SlideRun {
    int first, last, offset;
};
constexpr SlideRun kSlideList[] = {
    {0, 2, +14},     // Image14 to Image16
    {3, 3, +5},      // Image8
    {4, 6, +13},     // Image17 to Image19
    {7, 7, +60},     // Image67
    {8, 8, +58},     // Image66
    {9, 10, +154},   // Image163, Image164
    {11, 11, +77},   // Image88
    {12, 15, +154},  // Image166 to Image169
    {16, 16, -12},   // Image4
    {17, 21, +154},  // Image171 to Image175
    {22, 45, +43},   // Image65 to Image88
    {46, 54, +87},   // Image133 to Image141
    {55, 56, +33},   // Image88, Image89
    {57, 58, +34},   // Image91, Image92
    {59, 65, -52},   // Image7 to Image13
    {66, 81, -33},   // Image33 to Image48
    {82, 86, +76},   // Image158 to Image162
    {87, 91, -85},   // Image2 to Image6
    {92, 107, -43},  // Image49 to Image64
};

struct StudioControls {
    forms::HScrollBar* position = nullptr;                     // HScroll1
    forms::Timer* timer = nullptr;                             // Timer1
    forms::Image* display = nullptr;                           // Image25
    std::array<const forms::Image*, kPositionCount> slides{};  // nullptr: no entry
};

void OnStudioPositionChange(const StudioControls& controls, int position) {
    if (position < 0 || position >= kPositionCount) return;
    if (const forms::Image* slide = controls.slides[static_cast<size_t>(position)])
        forms::ShowPictureOf(controls.display, slide);
}

// The scroll bar refuses a value outside its range: a step past either end leaves the position as it
// is, so no change event runs.
void StepPosition(const StudioControls& controls, int step) {
    const int next = controls.position->value() + step;
    if (next < controls.position->minimum() || next > controls.position->maximum()) return;
    controls.position->setValue(next);
}

void OnStudioNextClick(const StudioControls& controls) { StepPosition(controls, +1); }
void OnStudioPreviousClick(const StudioControls& controls) { StepPosition(controls, -1); }
void OnSlideShowTimer(const StudioControls& controls) { StepPosition(controls, +1); }

void OnSlideShowClick(const StudioControls& controls) {
    // The interval it already has leaves the countdown running, so a second click neither doubles the
    // show nor restarts its count; the music starts again from its beginning.
    controls.timer->setInterval(kSlideShowInterval);
    PlayProgramSound(QString::fromLatin1(kStudioMusic));
}

}  // namespace

void AttachForm14(forms::Form& form) {
    auto controls = std::make_shared<StudioControls>();
    controls->position = forms::Find<forms::HScrollBar>(form, "HScroll1");
    controls->timer = forms::Find<forms::Timer>(form, "Timer1");
    controls->display = forms::Find<forms::Image>(form, "Image25");
    for (const SlideRun& run : kSlideList)
        for (int position = run.first; position <= run.last; ++position) {
            const QString name = QStringLiteral("Image%1").arg(position + run.offset);
            controls->slides[static_cast<size_t>(position)] = form.control<forms::Image>(name);
        }
    auto* next = forms::Find<forms::Label>(form, "Label1");
    auto* previous = forms::Find<forms::Label>(form, "Label2");
    auto* play = forms::Find<forms::Label>(form, "Label3");
    if (!forms::AllFound(controls->position, controls->timer, controls->display, next, previous, play)) return;

    forms::OnChange(controls->position, [controls](int position) { OnStudioPositionChange(*controls, position); });
    forms::OnClick(next, [controls] { OnStudioNextClick(*controls); });
    forms::OnClick(previous, [controls] { OnStudioPreviousClick(*controls); });
    forms::OnClick(play, [controls] { OnSlideShowClick(*controls); });
    forms::OnTick(controls->timer, [controls] { OnSlideShowTimer(*controls); });
}

// The chick strip: the arrows move the strip a long step on a click and a short one on every mouse move
// over them, and the slide-show picture starts a scroll to the left that the stop picture ends.

#include <QObject>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "screens/form12_strip.h"
#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

constexpr std::int64_t kClickStep = 300;     // twips, an arrow click
constexpr std::int64_t kMouseMoveStep = 10;  // twips, a mouse move over an arrow
constexpr std::int64_t kScrollStep = 25;     // twips to the left on every tick
constexpr int kScrollInterval = 50;          // ms
const char kStateName[] = "stripOffset";

// The strip's offset lives with the strip: a child of Picture1, so it goes when the window goes. The
// widget cannot follow the offset everywhere (Qt places widgets with 32-bit pixels), so the offset is
// kept here in 64 bits and the widget follows it only as far as the gap's edges.
class StripState : public QObject {
public:
    StripState(QWidget* strip, QWidget* leftPanel, QWidget* rightPanel) : QObject(strip), strip_(strip) {
        setObjectName(QString::fromLatin1(kStateName));
        offset_ = static_cast<std::int64_t>(forms::LeftTwips(strip));
        width_ = std::int64_t{strip->width()} * forms::kTwipsPerPixel;
        gapLeft_ = std::int64_t{leftPanel->x() + leftPanel->width()} * forms::kTwipsPerPixel;
        gapRight_ = std::int64_t{rightPanel->x()} * forms::kTwipsPerPixel;
    }

    std::int64_t offset() const { return offset_; }

    void moveBy(std::int64_t step) {
        // Saturates rather than wraps: no number of steps can make the offset undefined.
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
        if (step > 0)
            offset_ = offset_ > kMax - step ? kMax : offset_ + step;
        else
            offset_ = offset_ < kMin - step ? kMin : offset_ + step;
        place();
    }

private:
    // Beyond the gap the widget waits at its edge, just hidden behind the side panel: the pixel position
    // stays small however far the offset goes, and the widget is placed again as soon as the offset
    // brings any of the strip back into the gap.
    void place() {
        const std::int64_t shown = std::clamp(offset_, gapLeft_ - width_, gapRight_);
        const int x = static_cast<int>(NearestPixel(shown));
        if (x != strip_->x()) strip_->move(x, strip_->y());
    }

    static std::int64_t NearestPixel(std::int64_t twips) {
        const std::int64_t twice = 2 * twips + forms::kTwipsPerPixel;
        const std::int64_t divisor = 2 * forms::kTwipsPerPixel;
        return twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor);
    }

    QWidget* strip_;
    std::int64_t offset_ = 0;
    std::int64_t width_ = 0;
    std::int64_t gapLeft_ = 0;
    std::int64_t gapRight_ = 0;
};

struct StripControls {
    StripState* state = nullptr;
    forms::Timer* timer = nullptr;  // Timer1
    forms::Image* stop = nullptr;   // Image34
};

void OnStripRightClick(const StripControls& strip) { strip.state->moveBy(kClickStep); }
void OnStripRightMouseMove(const StripControls& strip) { strip.state->moveBy(kMouseMoveStep); }
void OnStripLeftClick(const StripControls& strip) { strip.state->moveBy(-kClickStep); }
void OnStripLeftMouseMove(const StripControls& strip) { strip.state->moveBy(-kMouseMoveStep); }

void OnStripPlayClick(const StripControls& strip) {
    strip.stop->show();
    // A second start gives the interval the timer already has: its countdown runs on.
    strip.timer->setInterval(kScrollInterval);
}

void OnStripStopClick(const StripControls& strip) {
    strip.stop->hide();
    strip.timer->setInterval(0);
}

void OnStripTimer(const StripControls& strip) { strip.state->moveBy(-kScrollStep); }

}  // namespace

std::optional<std::int64_t> ChickStripOffset(const forms::Form& form) {
    const auto* strip = qobject_cast<const QWidget*>(form.anyControl(QStringLiteral("Picture1")));
    const auto* state = strip ? dynamic_cast<const StripState*>(strip->findChild<QObject*>(
                                    QString::fromLatin1(kStateName), Qt::FindDirectChildrenOnly))
                              : nullptr;
    if (!state) return std::nullopt;
    return state->offset();
}

void AttachForm12(forms::Form& form) {
    auto* strip = forms::Find<forms::Container>(form, "Picture1");
    auto* leftPanel = forms::Find<forms::Container>(form, "Picture3");
    auto* rightPanel = forms::Find<forms::Container>(form, "Picture2");
    auto* right = forms::Find<forms::Image>(form, "Image31");
    auto* left = forms::Find<forms::Image>(form, "Image32");
    auto* play = forms::Find<forms::Image>(form, "Image33");
    StripControls controls;
    controls.stop = forms::Find<forms::Image>(form, "Image34");
    controls.timer = forms::Find<forms::Timer>(form, "Timer1");
    if (!forms::AllFound(strip, leftPanel, rightPanel, right, left, play, controls.stop, controls.timer)) return;
    controls.state = new StripState(strip, leftPanel, rightPanel);

    forms::OnClick(right, [controls] { OnStripRightClick(controls); });
    forms::OnClick(left, [controls] { OnStripLeftClick(controls); });
    forms::OnClick(play, [controls] { OnStripPlayClick(controls); });
    forms::OnClick(controls.stop, [controls] { OnStripStopClick(controls); });
    forms::OnTick(controls.timer, [controls] { OnStripTimer(controls); });
    // Mouse tracking is on for images: every move over an arrow is an event, button held or not.
    QObject::connect(right, &forms::Image::mouseMoved, controls.state, [controls] { OnStripRightMouseMove(controls); });
    QObject::connect(left, &forms::Image::mouseMoved, controls.state, [controls] { OnStripLeftMouseMove(controls); });
}

// The thanks screen: one picture of thanks before a dark grey gradient.

#include "windows/layouts.h"

namespace forms {

namespace {

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 7185, .height = 5220,
     .picture = "Form7/Image1.png", .pictureWidth = 479, .pictureHeight = 348},
};
// clang-format on

}  // namespace

// Placed where the system puts a new window; its picture is drawn at its own size behind the controls.
extern const FormLayout kForm7Layout{
    .window = {.name = "Form7",
               .caption = " ريشلان 2010 نسخه تجريبيه",
               .width = 7230,
               .height = 5310,
               .frame = FrameStyle::Tool,
               .start = StartPosition::WindowsDefault,
               .rightToLeft = true,
               .picture = "Form7/window.svg",
               .pictureWidth = 482,
               .pictureHeight = 354},
    .controls = kControls,
};

}  // namespace forms

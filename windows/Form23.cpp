// The support screen: one picture naming who made the program and who gives its information.

#include "windows/layouts.h"

namespace forms {

namespace {

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 8400, .height = 7650,
     .picture = "Form23/Image1.png", .pictureWidth = 560, .pictureHeight = 510},
};
// clang-format on

}  // namespace

extern const FormLayout kForm23Layout{
    .window = {.name = "Form23",
               .caption = " ريشلان ............ الدعم الفنى",
               .width = 8415,
               .height = 7680,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x404040,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

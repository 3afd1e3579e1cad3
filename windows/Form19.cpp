// The codes of well-known varieties: a picture table and the link to the dictionary.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image1",  .kind = Kind::Image, .left = 120,  .top = 360,  .width = 7920, .height = 7740,
     .picture = "Form19/Image1.png", .pictureWidth = 528, .pictureHeight = 516},
    // A frame around the link; it takes no clicks, so the label under it does.
    {.name = "Shape1",  .kind = Kind::Shape, .left = 3240, .top = 8280, .width = 1815, .height = 375,
     .shape = ShapeKind::Rectangle, .borderWidth = 3},
    {.name = "Label54", .kind = Kind::Label, .left = 3240, .top = 8280, .width = 1815, .height = 375,
     .text = "الى قاموس الرموز", .back = 0x0000FF, .fore = 0xFFFFFF, .font = kSans12Bold, .align = Align::Center},
};
// clang-format on

}  // namespace

extern const FormLayout kForm19Layout{
    .window = {.name = "Form19",
               .caption = " ريشلان ........رموز اشهر انواع طيور الفيشر",
               .width = 8190,
               .height = 9120,
               .frame = FrameStyle::Tool,
               .start = StartPosition::Manual,
               .left = 10575,
               .top = 930,
               .back = 0x808080,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

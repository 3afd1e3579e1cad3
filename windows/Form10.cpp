// The important combinations: four mating diagrams paged by a scroll bar, under a title. The pictures of
// the pages wait in images off to the right of the inner area.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "HScroll1", .kind = Kind::HScrollBar, .left = 720,   .top = 7920, .width = 9375, .height = 375,
     .minimum = 0, .maximum = 4, .value = 0, .smallChange = 1, .largeChange = 1},
    {.name = "Label1",   .kind = Kind::Label,      .left = 840,   .top = 120,  .width = 9495, .height = 615,
     .text = "تركيبات هامه", .fore = 0x80FF80, .font = kSans24, .align = Align::Center, .transparent = true},
    // The page pictures, out of sight beyond the right edge.
    {.name = "Image4",   .kind = Kind::Image,      .left = 10920, .top = 2280, .width = 1935, .height = 1455,
     .visible = false, .stretch = true, .picture = "Form10/Image4.png", .pictureWidth = 786, .pictureHeight = 534},
    {.name = "Image3",   .kind = Kind::Image,      .left = 11040, .top = 3720, .width = 1815, .height = 1455,
     .stretch = true, .picture = "Form10/Image3.png", .pictureWidth = 955, .pictureHeight = 649},
    // The page display, showing the title card until a page is chosen.
    {.name = "Image10",  .kind = Kind::Image,      .left = 840,   .top = 840,  .width = 9375, .height = 6735,
     .stretch = true, .picture = "Form10/Image10.png", .pictureWidth = 613, .pictureHeight = 444},
    {.name = "Image9",   .kind = Kind::Image,      .left = 10920, .top = 3720, .width = 735,  .height = 1455,
     .stretch = true, .picture = "Form10/Image9.svg"},
    {.name = "Image8",   .kind = Kind::Image,      .left = 11280, .top = 3360, .width = 975,  .height = 735,
     .stretch = true, .picture = "Form10/Image8.svg"},
    {.name = "Label2",   .kind = Kind::Label,      .left = 10920, .top = 1320, .width = 1935, .height = 495,
     .text = "V Vapa apa blbl باستيل فايلوت", .back = 0x000040, .fore = 0xFFFF00, .align = Align::Center},
    {.name = "Image2",   .kind = Kind::Image,      .left = 11280, .top = 6240, .width = 1335, .height = 1335,
     .stretch = true, .picture = "Form10/Image2.png", .pictureWidth = 451, .pictureHeight = 453},
    {.name = "Image1",   .kind = Kind::Image,      .left = 11160, .top = 5040, .width = 1575, .height = 1215,
     .stretch = true, .picture = "Form10/Image1.png", .pictureWidth = 571, .pictureHeight = 475},
};
// clang-format on

}  // namespace

extern const FormLayout kForm10Layout{
    .window = {.name = "Form10",
               .caption = " ريشلان لدراسة وراثة طيور الفيشر بشكل صحيح لذلك استخدمت الاشكال الرمزيه لطيور الفيشر",
               .width = 10800,
               .height = 8580,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x004040,
               .fore = 0x00FF00,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

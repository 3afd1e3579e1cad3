// The about screen: the about page over three blue pictures, a framed photograph and a contact line.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Shape1", .kind = Kind::Shape, .left = 240,  .top = 120,  .width = 1215,  .height = 855,
     .borderWidth = 3, .borderColor = 0x808080},
    {.name = "Image5", .kind = Kind::Image, .left = 240,  .top = 120,  .width = 1215,  .height = 855,
     .stretch = true, .picture = "Form15/Image5.jpg", .pictureWidth = 141, .pictureHeight = 129},
    // Where the page's foot asks for a contact, the way to the support screen.
    {.name = "Label1", .kind = Kind::Label, .left = 9000, .top = 6960, .width = 1455,  .height = 375,
     .text = "شاشة الدعم الفنى", .fore = 0xFFFFFF, .font = kSans975, .align = Align::Center, .rightToLeft = true,
     .transparent = true},
    // The page leaves a strip along the right and the bottom edges, where the blue pictures show.
    {.name = "Image4", .kind = Kind::Image, .left = 0,    .top = 0,    .width = 11025, .height = 7335,
     .picture = "Form15/Image4.png", .pictureWidth = 735, .pictureHeight = 489},
    {.name = "Image3", .kind = Kind::Image, .left = 0,    .top = 6840, .width = 11055, .height = 615,
     .stretch = true, .picture = "Form15/Image3.svg"},
    {.name = "Image2", .kind = Kind::Image, .left = -120, .top = 5760, .width = 11175, .height = 1335,
     .stretch = true, .picture = "Form15/Image2.svg"},
    {.name = "Image1", .kind = Kind::Image, .left = -120, .top = -480, .width = 11295, .height = 7935,
     .stretch = true, .picture = "Form15/Image1.svg"},
};
// clang-format on

}  // namespace

extern const FormLayout kForm15Layout{
    .window = {.name = "Form15",
               .caption = "  عن برنامج ريشلان   2010 ",
               .width = 11115,
               .height = 7425,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

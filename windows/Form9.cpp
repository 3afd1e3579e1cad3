// The common names of some varieties and their new names, as one picture.

#include "windows/layouts.h"

namespace forms {

namespace {

constexpr const char kCaption[] = " ريشلان ......الاسماء الدارجه لبعض طيور الفيشر واسمائها العلميه الحديثه";

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image1",  .kind = Kind::Image, .left = 240,  .top = 0,    .width = 6990, .height = 7935,
     .picture = "Form9/Image1.png", .pictureWidth = 466, .pictureHeight = 529},
    // The calculator's red bar, below the inner area: never seen.
    {.name = "Image15", .kind = Kind::Image, .left = 5640, .top = 9600, .width = 1560, .height = 405,
     .stretch = true, .picture = "Form1/Image142.svg", .pictureWidth = 224, .pictureHeight = 38},
};
// clang-format on

}  // namespace

extern const FormLayout kForm9Layout{
    .window = {.name = "Form9",
               .caption = kCaption,
               .width = 7470,
               .height = 8070,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x404040,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

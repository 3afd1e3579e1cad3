// The letters used as gene symbols: one picture chart.

#include "windows/layouts.h"

namespace forms {

namespace {

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 120, .top = 0, .width = 7890, .height = 7965,
     .picture = "Form22/Image1.png", .pictureWidth = 526, .pictureHeight = 531},
};
// clang-format on

}  // namespace

extern const FormLayout kForm22Layout{
    .window = {.name = "Form22",
               .caption = "الرموز المستخدمه فى وراثة طيور الفيشر تمثل بهذه الحروف",
               .width = 8070,
               .height = 8160,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

// The expected accuracy: five example matings, each as a chart of the birds and a picture of the
// calculator's grid for the same two parents; the pointer over a thumbnail shows it large.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kLabel1Text[] =
    "تم وضع بعض امثلة تطابق نتائج ريشلان مع نتائج احدى اكبر مزارع تربية طيور الفيشر، وتطابقت ايضا مع عشرات "
    "التزاوجات المنشوره على الانترنت، وقد اثبت ريشلان ان بياناته ادق من بيانات حاسبه وراثيه مشهوره على "
    "الشبكه";

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Label1",  .kind = Kind::Label, .left = 4800, .top = 240,  .width = 7215, .height = 1815,
     .text = kLabel1Text, .back = 0x000000, .fore = 0xFFFF00, .font = kSans18, .align = Align::Center,
     .rightToLeft = true},
    // The preview starts with the grid of the first pair.
    {.name = "Image13", .kind = Kind::Image, .left = 4680, .top = 2160, .width = 7410, .height = 7005,
     .stretch = true, .picture = "Form21/Image2.png", .pictureWidth = 494, .pictureHeight = 467},
    // The fifth pair repeats the first: the same two pictures.
    {.name = "Image10", .kind = Kind::Image, .left = 3120, .top = 8160, .width = 1095, .height = 975,
     .stretch = true, .picture = "Form21/Image2.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image9",  .kind = Kind::Image, .left = 120,  .top = 7440, .width = 2775, .height = 1695,
     .stretch = true, .picture = "Form21/Image1.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image8",  .kind = Kind::Image, .left = 3120, .top = 6360, .width = 1095, .height = 975,
     .stretch = true, .picture = "Form21/Image8.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image7",  .kind = Kind::Image, .left = 120,  .top = 5880, .width = 2775, .height = 1455,
     .stretch = true, .picture = "Form21/Image7.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image6",  .kind = Kind::Image, .left = 3120, .top = 4560, .width = 1095, .height = 1095,
     .stretch = true, .picture = "Form21/Image6.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image5",  .kind = Kind::Image, .left = 120,  .top = 4080, .width = 2775, .height = 1695,
     .stretch = true, .picture = "Form21/Image5.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image4",  .kind = Kind::Image, .left = 3120, .top = 2880, .width = 1095, .height = 1095,
     .stretch = true, .picture = "Form21/Image4.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image3",  .kind = Kind::Image, .left = 120,  .top = 2160, .width = 2775, .height = 1815,
     .stretch = true, .picture = "Form21/Image3.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image2",  .kind = Kind::Image, .left = 3120, .top = 720,  .width = 1095, .height = 1215,
     .stretch = true, .picture = "Form21/Image2.png", .pictureWidth = 494, .pictureHeight = 467},
    {.name = "Image1",  .kind = Kind::Image, .left = 120,  .top = 120,  .width = 2775, .height = 1935,
     .stretch = true, .picture = "Form21/Image1.png", .pictureWidth = 494, .pictureHeight = 467},
};
// clang-format on

}  // namespace

extern const FormLayout kForm21Layout{
    .window = {.name = "Form21",
               .caption = "النتائج المتوقعه من خلال ريشلان اكثر من 90% صحيحه باذن الله تعالى......فقط ضع المؤشر على "
                          "التزاوج",
               .width = 12375,
               .height = 9315,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

// The classification of Fischer's lovebirds by head and mask: three columns of pictures with their
// headings and captions, and a long text beside them.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// Read left to right: no-break spaces bind each comma to the word after it, so that no line ends with one.
constexpr const char kLabel9Text[] =
    "تنقسم طيور الفيشر حسب لون الراس الى فيشر عادى،\u00A0وفيشر سابل بماسك احمر برتقالى ثقيل،\u00A0وفيشر ماسكيد بماسك "
    "اسود،\u00A0والماسكيد اصله طائر الماسك وله فرع مستقل فى جدول التصنيف،\u00A0لكنه اختلط بالاثنين من تهجين "
    "قديم،\u00A0ومن تجربتى الشخصيه يظهر الماسك الاسود اقوى فى فروخ تزاوج الماسكيد مع السابل او الفيشر عادى "
    "الراس،\u00A0وان كانت الوراثه هنا لا تخضع لقاعده ثابته";

// clang-format off
constexpr ControlDesc kControls[] = {
    // Labels before pictures: the captions are written on the lower part of the pictures they overlap.
    {.name = "Label8", .kind = Kind::Label, .left = 4920,  .top = 240,  .width = 7215, .height = 615,
     .text = "تصنيف طيور الفيشر من حيث الراس والماسك", .back = 0x404000, .fore = 0xFFFFFF, .font = kTraditional24Bold,
     .align = Align::Center},
    {.name = "Label1", .kind = Kind::Label, .left = 13920, .top = 1200, .width = 4335, .height = 615,
     .text = "راس فيشر عادية", .back = 0xC04000, .fore = 0xFFFFFF, .font = kTraditional24Bold, .align = Align::Center},
    {.name = "Label3", .kind = Kind::Label, .left = 14040, .top = 4080, .width = 4095, .height = 1095,
     .text = "جبهه احمر برتقالى ووجه برتقالى ورقبه برتقالى مصفر فى العائلة الخضراء", .fore = 0x000000,
     .font = kTraditional18Bold, .align = Align::Center, .transparent = true},
    {.name = "Label4", .kind = Kind::Label, .left = 14040, .top = 7680, .width = 4095, .height = 1095,
     .text = "وجه فاتح وراس  ورقبه فى لونها بين الابيض والرمادى فى العائلة الزرقاء", .fore = 0xFFFFFF,
     .font = kTraditional18Bold, .align = Align::Center, .transparent = true},
    {.name = "Label7", .kind = Kind::Label, .left = 10080, .top = 1200, .width = 3135, .height = 615, .text = "السابل",
     .back = 0xE0E0E0, .fore = 0x004040, .font = kTraditional24Bold, .align = Align::Center},
    {.name = "Label5", .kind = Kind::Label, .left = 9960,  .top = 3360, .width = 3015, .height = 1095,
     .text = "ماسك احمر برتقالى ثقيل فى العائلة الخضراء", .fore = 0x004040, .font = kTraditional18Bold,
     .align = Align::Center, .transparent = true},
    {.name = "Label6", .kind = Kind::Label, .left = 10080, .top = 6000, .width = 3015, .height = 1095,
     .text = "ماسك ابيض او ابيض تلجى فى العائلة الزرقاء", .fore = 0xFF0000, .font = kTraditional18Bold,
     .align = Align::Center, .transparent = true},
    {.name = "Label2", .kind = Kind::Label, .left = 5760,  .top = 1200, .width = 3375, .height = 615,
     .text = "  ماسكيد", .back = 0x404040, .fore = 0xFFFFFF, .font = kTraditional24Bold, .align = Align::Center},
    {.name = "Label9", .kind = Kind::Label, .left = 240,   .top = 1800, .width = 4815, .height = 7935,
     .text = kLabel9Text, .fore = 0xFFFFFF, .font = kTraditional24Bold, .align = Align::Center, .transparent = true},

    // The ordinary head, green and blue family.
    {.name = "Image1", .kind = Kind::Image, .left = 13920, .top = 1920, .width = 4335, .height = 3375, .stretch = true,
     .picture = "Form18/Image1.jpg", .pictureWidth = 426, .pictureHeight = 329},
    {.name = "Image2", .kind = Kind::Image, .left = 13920, .top = 5400, .width = 4335, .height = 3375, .stretch = true,
     .picture = "Form18/Image2.jpg", .pictureWidth = 434, .pictureHeight = 332},
    // The sable: green family, blue family, and a third bird.
    {.name = "Image4", .kind = Kind::Image, .left = 10080, .top = 1920, .width = 3135, .height = 2535, .stretch = true,
     .picture = "Form18/Image4.jpg", .pictureWidth = 361, .pictureHeight = 292},
    {.name = "Image3", .kind = Kind::Image, .left = 10080, .top = 4560, .width = 3135, .height = 2535, .stretch = true,
     .picture = "Form18/Image3.jpg", .pictureWidth = 356, .pictureHeight = 288},
    {.name = "Image6", .kind = Kind::Image, .left = 10080, .top = 7200, .width = 3135, .height = 2535, .stretch = true,
     .picture = "Form18/Image6.jpg", .pictureWidth = 349, .pictureHeight = 300},
    // The black-masked birds.
    {.name = "Image5", .kind = Kind::Image, .left = 5760,  .top = 1920, .width = 3375, .height = 2535, .stretch = true,
     .picture = "Form18/Image5.jpg", .pictureWidth = 424, .pictureHeight = 332},
    {.name = "Image7", .kind = Kind::Image, .left = 5760,  .top = 4560, .width = 3375, .height = 2535, .stretch = true,
     .picture = "Form18/Image7.jpg", .pictureWidth = 413, .pictureHeight = 334},
    {.name = "Image8", .kind = Kind::Image, .left = 5760,  .top = 7200, .width = 3375, .height = 2535, .stretch = true,
     .picture = "Form18/Image8.jpg", .pictureWidth = 432, .pictureHeight = 324},
};
// clang-format on

}  // namespace

extern const FormLayout kForm18Layout{
    .window = {.name = "Form18",
               .caption = "ريشلان2010 نسخه تجريبيه..............التصنيف حسب  لون الماسك ",
               .width = 18855,
               .height = 10290,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .left = 45,
               .top = 315,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

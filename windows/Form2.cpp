// The main window: the title picture under the menu bar, from which every other window is reached.

#include "windows/layouts.h"

namespace forms {

namespace {

// clang-format off
constexpr ControlDesc kControls[] = {
    // Graphic controls only, front to back; Image8 and Image1 cover the window picture.
    {.name = "Image4", .kind = Kind::Image, .left = 0,    .top = 7680, .width = 7635, .height = 495,
     .picture = "Form2/Image4.png"},
    {.name = "Image2", .kind = Kind::Image, .left = 5640, .top = 3960, .width = 1815, .height = 1455,
     .stretch = true, .picture = "Form2/Image2.png"},
    {.name = "Image1", .kind = Kind::Image, .left = 0,    .top = 120,  .width = 7635, .height = 7515,
     .picture = "Form2/Image1.png", .pictureWidth = 509, .pictureHeight = 501},
    {.name = "Shape3", .kind = Kind::Shape, .left = 4680, .top = 7680, .width = 735,  .height = 375,
     .shape = ShapeKind::Rectangle, .borderColor = 0xFFFFFF, .fill = false},
    // Reaches past the right edge of the inner area.
    {.name = "Image3", .kind = Kind::Image, .left = 0,    .top = 7560, .width = 7935, .height = 615,
     .stretch = true, .picture = "Form2/Image3.png"},
    {.name = "Image8", .kind = Kind::Image, .left = 0,    .top = 0,    .width = 975,  .height = 735,
     .stretch = true, .picture = "Form2/Image8.png"},
};

// The bar reads right to left, so its first menu stands at the right. GHJKL acts from the bar itself.
constexpr MenuDesc kMenu[] = {
    {.name = "a",         .caption = "ريشلان", .level = 0},
    {.name = "bhgf",      .caption = "عن البرنامج", .level = 1},
    {.name = "sh",        .caption = "شكر خاص", .level = 1},
    {.name = "sdaewr",    .caption = "الدعم الفنى ", .level = 1},
    {.name = "end",       .caption = "خــــــروج", .level = 1},
    {.name = "in",        .caption = "Genetics Calculator", .level = 0},
    {.name = "ssdd",      .caption = "تحديد تزاوج ومعرفة انواع الفروخ الناتجه", .level = 1},
    {.name = "sssss",     .caption = "الطــفــرات", .level = 0},
    {.name = "ببب",       .caption = "اشكال الطفرات", .level = 1},
    {.name = "zz",        .caption = "انواع الطفرات", .level = 1},
    {.name = "aaaa",      .caption = "جدول الرموز الجينيه", .level = 1},
    {.name = "saw",       .caption = "قاموس التركيبات الجينيه", .level = 1},
    {.name = "compare",   .caption = "مقارنة الطفرات بالالوان", .level = 1},
    {.name = "wqwq",      .caption = "المسميات الجديده", .level = 1},
    {.name = "zxzxz",     .caption = "تركيبات هامه", .level = 1},
    {.name = "ssssss",    .caption = "فروخ طيور الفيشر بالرموز والصور", .level = 1},
    {.name = "jhg",       .caption = "التصنيف ", .level = 0},
    {.name = "lkjjh",     .caption = "التصنيف العلمى لطيور الفيشر", .level = 1},
    {.name = "ww",        .caption = "التصنيف بشكل الراس", .level = 1},
    {.name = "GHJKL",     .caption = "استوديو ريشلان", .level = 0},
    {.name = "ali",       .caption = "مساعده", .level = 0},
    {.name = "SDGJK",     .caption = "فهم البرنامج", .level = 1},
    {.name = "KLJNN",     .caption = "ملاحظات لفهم رموز الفرخ", .level = 1},
    {.name = "ssdfghhj",  .caption = "نسبة التوقع", .level = 1},
    {.name = "zxdsa",     .caption = "اعدادات الشاشه ", .level = 1},
};
// clang-format on

}  // namespace

extern const FormLayout kForm2Layout = {
    .window = {.name = "Form2",
               .caption = "برنامج لتحديد انواع فروخ تزاوج طيور الفيشر وبحث كامل فى وراثة تلك الطيور",
               .width = 7665,
               .height = 8160,
               .frame = FrameStyle::Dialog,
               .start = StartPosition::CenterScreen,
               .back = 0x000040,
               .rightToLeft = true,
               .picture = "Form2/window.png",
               .pictureWidth = 60,
               .pictureHeight = 43,
               .icon = "program.ico"},
    .controls = kControls,
    .menu = kMenu,
};

}  // namespace forms

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kLabel1Text[] =
    "فى نافذة الترجمه تظهر الفروخ اوتوماتيكيا اعلى النافذه احدد الفرخ الذى ارد ترجمته ثم اضع رموزه بالضبط كا رمز فى "
    "خانته الخاصه بنفس الشكل تماما وكذلك مفرد او مزدوج";
constexpr const char kLabel3Text[] =
    "ذكر موف لانثى باستل كوبلت بعد الضغط على مفتاح الناتج اعطانى 8 فروخ ولمعرفة انواع الفروخ ونسب كل احتمال اضغط على "
    "ترجمة رموز الفروخ";

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Label1",  .kind = Kind::Label, .left = 240,  .top = 7080, .width = 7215, .height = 2055, .text = kLabel1Text, .fore = 0x0000C0, .font = kTraditional2025Bold, .align = Align::Center, .transparent = true},
    // The translator with one chick of the mating typed in and named.
    {.name = "Image1",  .kind = Kind::Image, .left = 240,  .top = 600,  .width = 7455, .height = 6375, .stretch = true, .picture = "Form24/Image1.png", .pictureWidth = 702, .pictureHeight = 600},
    {.name = "Label3",  .kind = Kind::Label, .left = 7680, .top = 7080, .width = 6135, .height = 2055, .text = kLabel3Text, .fore = 0x000000, .font = kTraditional2025Bold, .align = Align::Center, .transparent = true},
    // The calculator after a mauve cock and a pastel cobalt hen were chosen and computed.
    {.name = "Image19", .kind = Kind::Image, .left = 7800, .top = 600,  .width = 6015, .height = 6375, .stretch = true, .picture = "Form24/Image19.png", .pictureWidth = 654, .pictureHeight = 693},
};
// clang-format on

}  // namespace

extern const FormLayout kForm24Layout{
    .window = {.name = "Form24",
               .caption = " ريشلان...... مثـــال لتحديد انواع فروخ ناتجه من تزاوج ما فى طيور الفيشر",
               .width = 14070,
               .height = 9240,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0xFFFF80,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// Label2 at creation: what the program is for, and how to read the help.
constexpr const char kIntroductionText[] =
    "اخوانى الاعزاء هواة تربية طيور الحب، السلام عليكم ورحمة الله وبركاته. صممت ريشلان لكى يساعدك على "
    "فهم وراثة طيور الفيشر وليس فقط لكى يعطيك ناتج تزاوج ما وانت لا تعرف كيف جاء. فالبرنامج يعرض عليك "
    "رموز الفروخ الناتجه من زوجك كما هى، وقد تركت لك عن قصد ترجمة هذه الرموز بنفسك فى نافذة الترجمه، "
    "لانك وانت تترجم تتعلم معنى كل رمز وكيف ينتقل من الاب والام الى الفرخ. لا تقلق فى البدايه اذا وجدت "
    "الرموز غريبه عليك، فبعد ان تجرب بنفسك عشر تزاوجات تقريبا ستجد انك تقرا الرمز وتعرف نوع الفرخ قبل ان "
    "تترجمه. وانصحك قبل ان تبدا فى استعمال الحاسبه ان تقرا صفحات المساعده هذه صفحه صفحه، ثم تدخل على اشكال "
    "الطفرات وانواع الطفرات لتتعرف على شكل كل طفره وهل هى سائده او متنحيه او غير كاملة السياده، ثم جدول "
    "الرموز الجينيه لتعرف كيف يكتب رمز كل طفره. بعد ذلك ستجد الحاسبه سهله جدا وستعرف كيف تختار الابوين "
    "بشكل صحيح. هذا البرنامج ثمرة حوالى 260 ساعه من العمل بين جمع المعلومات وترتيبها ورسم الصور وكتابة "
    "الجداول ومراجعتها وتجربة التزاوجات مره بعد مره حتى يخرج اليكم بهذه الصوره. فاذا وجدت فيه خطا "
    "فاعذرنى وارسل ملاحظتك عن طريق شاشة الدعم الفنى حتى نصلحه فى النسخ القادمه باذن الله. ولا تنسونا من "
    "صالح دعائكم. حرك المؤشر اسفل الصفحه لتكمل المساعده";

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Command1", .kind = Kind::CommandButton, .left = 13440, .top = 8640, .width = 1575, .height = 495, .text = "مثال اخر لتحديد فروخ تزاوج ما"},
    {.name = "HScroll1", .kind = Kind::HScrollBar,    .left = 11160, .top = 8760, .width = 2175, .height = 255, .minimum = 0, .maximum = 18, .value = 0, .smallChange = 1, .largeChange = 1},
    {.name = "Label3",   .kind = Kind::Label,         .left = 11040, .top = 0,    .width = 4575, .height = 615, .text = "عدد صفحات المساعده 18 صفحه", .fore = 0xFF0000, .font = kTraditional18Bold, .align = Align::Center, .transparent = true},

    // The page pictures, out of sight: a page shows one of them in Image1.
    {.name = "Image18", .kind = Kind::Image, .left = 11880, .top = 9000, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image18.png", .pictureWidth = 585, .pictureHeight = 593},
    {.name = "Image17", .kind = Kind::Image, .left = 11160, .top = 9000, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image17.png", .pictureWidth = 895, .pictureHeight = 907},
    {.name = "Image16", .kind = Kind::Image, .left = 10440, .top = 9000, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image16.png", .pictureWidth = 843, .pictureHeight = 855},
    {.name = "Image15", .kind = Kind::Image, .left = 9720,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image15.png", .pictureWidth = 615, .pictureHeight = 623},
    {.name = "Image14", .kind = Kind::Image, .left = 9000,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image14.png", .pictureWidth = 615, .pictureHeight = 623},
    {.name = "Image13", .kind = Kind::Image, .left = 8280,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image13.png", .pictureWidth = 618, .pictureHeight = 614},
    {.name = "Image12", .kind = Kind::Image, .left = 7560,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image12.png", .pictureWidth = 667, .pictureHeight = 676},
    {.name = "Image11", .kind = Kind::Image, .left = 6840,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image11.png", .pictureWidth = 615, .pictureHeight = 623},
    {.name = "Image10", .kind = Kind::Image, .left = 6120,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image10.png", .pictureWidth = 667, .pictureHeight = 676},
    {.name = "Image9",  .kind = Kind::Image, .left = 5400,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image9.png",  .pictureWidth = 753, .pictureHeight = 763},
    {.name = "Image8",  .kind = Kind::Image, .left = 4680,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image8.png",  .pictureWidth = 720, .pictureHeight = 730},
    {.name = "Image7",  .kind = Kind::Image, .left = 3960,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image7.png",  .pictureWidth = 585, .pictureHeight = 593},
    {.name = "Image6",  .kind = Kind::Image, .left = 3240,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image6.png",  .pictureWidth = 656, .pictureHeight = 665},
    {.name = "Image5",  .kind = Kind::Image, .left = 2520,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image5.png",  .pictureWidth = 585, .pictureHeight = 593},
    {.name = "Image4",  .kind = Kind::Image, .left = 1800,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image4.png",  .pictureWidth = 632, .pictureHeight = 641},
    {.name = "Image3",  .kind = Kind::Image, .left = 1080,  .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image3.png",  .pictureWidth = 604, .pictureHeight = 612},
    {.name = "Image2",  .kind = Kind::Image, .left = 360,   .top = 9120, .width = 615, .height = 375, .visible = false, .stretch = true, .picture = "Form16/Image2.png",  .pictureWidth = 789, .pictureHeight = 800},

    {.name = "Image1", .kind = Kind::Image, .left = 240,  .top = 240,  .width = 8775, .height = 8895, .stretch = true, .picture = "Form16/Image1.jpg", .pictureWidth = 585, .pictureHeight = 593},
    {.name = "Label2", .kind = Kind::Label, .left = 9240, .top = 1080, .width = 5655, .height = 7095, .text = kIntroductionText, .font = kTraditional1425Bold, .align = Align::Right, .rightToLeft = true},
    {.name = "Label1", .kind = Kind::Label, .left = 9120, .top = 120,  .width = 5415, .height = 975,  .text = "المســـــــاعده", .font = kTraditional36, .align = Align::Center, .transparent = true},
};
// clang-format on

}  // namespace

extern const FormLayout kForm16Layout{
    .window = {.name = "Form16",
               .caption = " ريشلان 2010 نسخه تجربيه .......نافذة المساعده لفهم البرنامج",
               .width = 15105,
               .height = 9150,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

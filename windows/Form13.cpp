#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kLabel3Text[] =
    "ملحوظه علامة + ليست بمعنى زائد ولكنها علامة  مثل اى علامه وهى تدل على ان ماقبلها يحمل الصفه مفرده وبالتالى يمكن "
    "كتابة الرمز كما فى الملحوظه التاليه";
constexpr const char kLabel2Text[] = "Note: DblD+bl abl  abl   =Dbl abl and as all fischer sympoles";

// clang-format off
constexpr ControlDesc kControls[] = {
    // The chosen variety's four gamete codes, kept out of sight.
    {.name = "Text14",  .kind = Kind::TextBox,  .left = 7680, .top = 1560, .width = 1215,  .height = 375,  .text = "", .back = 0xFFFF00, .fore = 0x008000, .font = kSans975Bold, .align = Align::Center, .visible = false, .border = false, .tabIndex = 1},
    {.name = "Text15",  .kind = Kind::TextBox,  .left = 7680, .top = 2040, .width = 1215,  .height = 375,  .text = "", .back = 0xFFFF00, .fore = 0x008000, .font = kSans975Bold, .align = Align::Center, .visible = false, .border = false, .tabIndex = 2},
    {.name = "Text16",  .kind = Kind::TextBox,  .left = 7680, .top = 2520, .width = 1215,  .height = 375,  .text = "", .back = 0xFFFF00, .fore = 0x008000, .font = kSans975Bold, .align = Align::Center, .visible = false, .border = false, .tabIndex = 3},
    {.name = "Text17",  .kind = Kind::TextBox,  .left = 7680, .top = 3000, .width = 1215,  .height = 375,  .text = "", .back = 0xFFFF00, .fore = 0x008000, .font = kSans975Bold, .align = Align::Center, .visible = false, .border = false, .tabIndex = 4},
    {.name = "Combo17", .kind = Kind::ComboBox, .left = 720,  .top = 1440, .width = 3855,  .height = 420,  .text = "اختـــــــــــــــــــار الطائر من القـــــــــائمة", .back = 0xFFFF00, .fore = 0x000080, .font = kSans12, .rightToLeft = true, .tabIndex = 0},
    {.name = "Label3",  .kind = Kind::Label,    .left = 120,  .top = 4560, .width = 5415,  .height = 495,  .text = kLabel3Text, .fore = 0xFFFFFF, .align = Align::Right, .rightToLeft = true, .transparent = true},
    {.name = "Label2",  .kind = Kind::Label,    .left = 120,  .top = 5040, .width = 4695,  .height = 255,  .text = kLabel2Text, .fore = 0xFF0000, .align = Align::Left, .rightToLeft = true, .transparent = true},
    {.name = "Image2",  .kind = Kind::Image,    .left = 480,  .top = 120,  .width = 4440,  .height = 750,  .picture = "Form13/Image2.png", .pictureWidth = 296, .pictureHeight = 50},
    {.name = "Image1",  .kind = Kind::Image,    .left = 2040, .top = 2280, .width = 1335,  .height = 1575, .stretch = true, .picture = "Form13/Image1.png", .pictureWidth = 79, .pictureHeight = 109},
    {.name = "Label1",  .kind = Kind::Label,    .left = 120,  .top = 3960, .width = 5295,  .height = 615,  .text = "الرمز الجينى", .fore = 0x00FFFF, .font = kSans18, .align = Align::Center, .transparent = true},
    {.name = "Image57", .kind = Kind::Image,    .left = 0,    .top = 7680, .width = 17415, .height = 1575, .stretch = true},
};
// clang-format on

}  // namespace

extern const FormLayout kForm13Layout{
    .window = {.name = "Form13",
               .caption = " ريشلان يهتم بفهم الوراثه وليس فقط برنامج تطبيقى",
               .width = 5625,
               .height = 5250,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

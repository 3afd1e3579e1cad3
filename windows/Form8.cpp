#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kLabel1Text[] =
    "رموز الفراخ الناتجه من التزاوج وكل فرخ بينه وبين الاخر مسافه للفصل وهى تظهر اوتوماتيكيا بدون كتابتها من قبل "
    "المستخدم ";
constexpr const char kLabel2Text[] =
    "يتم ترجمة  كل فرخ على حده ولترجمة الفرخ الذى بعده نضغط فرخ اخر للترجمه قد يتواجد فى بعض الحالات 16 فرخ جمع "
    "المتشابه وترجمه واقسم عدده على الاجمالى يعطى النسبه";
// How the breeder types one chick's codes into the gene boxes.
constexpr const char kLabel15Text[] =
    "لكل فرخ يوضع كل رمز فى الخانه المخصصه له سواء كان مفردا او مزدوجا مع وضع علامة + ان وجدت بجوار الرمز ويكتب كل حرف "
    "كما هو كبيرا كان او صغيرا دون تغيير ولا توضع اى مسافات على الاطلاق بين الرموز فى الخانه الواحده";

constexpr std::uint32_t kGeneBoxBack = 0xE0E0E0;

// clang-format off
constexpr ControlDesc kControls[] = {
    // The borderless frame covers the whole inner area and holds everything else.
    {.name = "Frame9",   .kind = Kind::Frame,         .left = 0,    .top = 0,    .width = 9255, .height = 10095, .back = 0x404040, .fore = 0xFFFF00, .font = kSans18, .rightToLeft = true, .border = false},
    {.name = "Label14",  .kind = Kind::Label,         .container = "Frame9",   .left = 1800, .top = 120,  .width = 5655, .height = 615,  .text = "ترجمة رموز  الفرخ", .fore = 0xFFFF00, .font = kSans18, .align = Align::Center, .transparent = true},
    {.name = "Shape6",   .kind = Kind::Shape,         .container = "Frame9",   .left = 3000, .top = 120,  .width = 3015, .height = 615,  .shape = ShapeKind::RoundedRectangle, .borderWidth = 3,  .borderColor = 0x800000},
    {.name = "Label1",   .kind = Kind::Label,         .container = "Frame9",   .left = 840,  .top = 1080, .width = 7215, .height = 615,  .text = kLabel1Text, .back = 0x00C0C0, .fore = 0x000000, .font = kSans975, .align = Align::Center},
    {.name = "Text1",    .kind = Kind::TextBox,       .container = "Frame9",   .left = 840,  .top = 1680, .width = 7215, .height = 1335, .back = 0x80FFFF, .font = kSans12Bold, .align = Align::Center, .border = false, .multiLine = true, .vScroll = true, .tabIndex = 0},
    {.name = "Label2",   .kind = Kind::Label,         .container = "Frame9",   .left = 840,  .top = 3000, .width = 7215, .height = 615,  .text = kLabel2Text, .back = 0xC0FFFF, .fore = 0xC00000, .font = kSans975, .align = Align::Center},
    {.name = "Shape2",   .kind = Kind::Shape,         .container = "Frame9",   .left = 720,  .top = 960,  .width = 7455, .height = 2775, .borderWidth = 10, .borderColor = 0xFFFFFF},
    {.name = "Label15",  .kind = Kind::Label,         .container = "Frame9",   .left = 840,  .top = 4080, .width = 7215, .height = 855,  .text = kLabel15Text, .back = 0x404040, .fore = 0xC0C0C0, .font = kSans975, .align = Align::Center},
    {.name = "Picture1", .kind = Kind::PictureBox,    .container = "Frame9",   .left = 840,  .top = 4920, .width = 7215, .height = 1695, .back = 0x808080, .border = false, .tabIndex = 1},
    {.name = "Shape3",   .kind = Kind::Shape,         .container = "Frame9",   .left = 720,  .top = 3960, .width = 7455, .height = 2775, .borderWidth = 10, .borderColor = 0xFFFFC0},
    {.name = "Label3",   .kind = Kind::Label,         .container = "Frame9",   .left = 840,  .top = 7080, .width = 7215, .height = 975,  .text = "هنا يظهر ناتج الترجمه", .back = 0x400000, .fore = 0xFFFF00, .font = kSans135, .align = Align::Center, .rightToLeft = true},
    {.name = "Shape1",   .kind = Kind::Shape,         .container = "Frame9",   .left = 720,  .top = 6960, .width = 7455, .height = 1215, .borderWidth = 10, .borderColor = 0xC00000},
    {.name = "Command5", .kind = Kind::CommandButton, .container = "Frame9",   .left = 600,  .top = 8400, .width = 1695, .height = 375,  .text = "قامووس الرموز", .tabIndex = 16},
    {.name = "Command4", .kind = Kind::CommandButton, .container = "Frame9",   .left = 2400, .top = 8400, .width = 1575, .height = 375,  .text = "جدول بعض الرموز", .tabIndex = 15},
    {.name = "Command3", .kind = Kind::CommandButton, .container = "Frame9",   .left = 4080, .top = 8400, .width = 1575, .height = 375,  .text = "بعض الاسماء الدارجه", .tabIndex = 14},
    {.name = "Command1", .kind = Kind::CommandButton, .container = "Frame9",   .left = 5760, .top = 8400, .width = 1215, .height = 375,  .text = "فرخ اخر للترجمه", .tabIndex = 4},
    {.name = "Command2", .kind = Kind::CommandButton, .container = "Frame9",   .left = 7080, .top = 8400, .width = 1215, .height = 375,  .text = "ترجمه", .tabIndex = 13},

    // The gene boxes in three groups: dark, violet, edged; dominant pied, slaty, recessive pied, dark-eyed
    // clear; ino, dilute, blue, pastel. Each caption stands to the left of its box.
    {.name = "Shape4",   .kind = Kind::Shape,         .container = "Picture1", .left = 120,  .top = 120,  .width = 2055, .height = 1335},
    {.name = "Shape5",   .kind = Kind::Shape,         .container = "Picture1", .left = 2280, .top = 120,  .width = 2415, .height = 1575},
    {.name = "Shape7",   .kind = Kind::Shape,         .container = "Picture1", .left = 4800, .top = 120,  .width = 2295, .height = 1575},
    {.name = "Label4",   .kind = Kind::Label,         .container = "Picture1", .left = 240,  .top = 240,  .width = 975,  .height = 255, .text = "D ark factor",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label5",   .kind = Kind::Label,         .container = "Picture1", .left = 240,  .top = 600,  .width = 975,  .height = 255, .text = "V iolet factor",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label6",   .kind = Kind::Label,         .container = "Picture1", .left = 240,  .top = 960,  .width = 975,  .height = 255, .text = "Ed ged factor",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label7",   .kind = Kind::Label,         .container = "Picture1", .left = 2640, .top = 240,  .width = 1095, .height = 255, .text = "Pi ed.dom ",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label13",  .kind = Kind::Label,         .container = "Picture1", .left = 2640, .top = 600,  .width = 1095, .height = 255, .text = "Slt y", .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label8",   .kind = Kind::Label,         .container = "Picture1", .left = 2640, .top = 960,  .width = 1095, .height = 255, .text = "rec pied  (s)",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label16",  .kind = Kind::Label,         .container = "Picture1", .left = 2400, .top = 1320, .width = 1455, .height = 255, .text = "dark eye(a dec)", .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label10",  .kind = Kind::Label,         .container = "Picture1", .left = 4800, .top = 240,  .width = 1095, .height = 375, .text = "Ino (a)", .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label11",  .kind = Kind::Label,         .container = "Picture1", .left = 4920, .top = 600,  .width = 855,  .height = 255, .text = "dil ute", .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label12",  .kind = Kind::Label,         .container = "Picture1", .left = 4920, .top = 960,  .width = 855,  .height = 255, .text = "bl ue", .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Label9",   .kind = Kind::Label,         .container = "Picture1", .left = 4920, .top = 1320, .width = 1095, .height = 255, .text = "pastel (apa)",  .font = kSans975, .align = Align::Center, .transparent = true},
    {.name = "Text2",    .kind = Kind::TextBox,       .container = "Picture1", .left = 1320, .top = 240,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 2},
    {.name = "Text9",    .kind = Kind::TextBox,       .container = "Picture1", .left = 1320, .top = 600,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 3},
    {.name = "Text10",   .kind = Kind::TextBox,       .container = "Picture1", .left = 1320, .top = 960,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 5},
    {.name = "Text3",    .kind = Kind::TextBox,       .container = "Picture1", .left = 3840, .top = 240,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 6},
    {.name = "Text11",   .kind = Kind::TextBox,       .container = "Picture1", .left = 3840, .top = 600,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 12},
    {.name = "Text4",    .kind = Kind::TextBox,       .container = "Picture1", .left = 3840, .top = 960,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 7},
    {.name = "Text12",   .kind = Kind::TextBox,       .container = "Picture1", .left = 3840, .top = 1320, .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 17},
    {.name = "Text6",    .kind = Kind::TextBox,       .container = "Picture1", .left = 6240, .top = 240,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 9},
    {.name = "Text7",    .kind = Kind::TextBox,       .container = "Picture1", .left = 6240, .top = 600,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 10},
    {.name = "Text8",    .kind = Kind::TextBox,       .container = "Picture1", .left = 6240, .top = 960,  .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 11},
    {.name = "Text5",    .kind = Kind::TextBox,       .container = "Picture1", .left = 6240, .top = 1320, .width = 735,  .height = 285, .back = kGeneBoxBack, .align = Align::Center, .tabIndex = 8},
    {.name = "Command6", .kind = Kind::CommandButton, .container = "Picture1", .left = 120,  .top = 1440, .width = 1575, .height = 255, .text = "لمعرفة رمز الطفره", .rightToLeft = true, .tabIndex = 18},
};
// clang-format on

}  // namespace

extern const FormLayout kForm8Layout{
    .window = {.name = "Form8",
               .caption = "  ريشلان 2010 نسخه تجريبيه.........ترجمة رموز الفرخ لمعرفة اسمه العلمى",
               .width = 9225,
               .height = 9000,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

// The mutation pictures window: a column of mutation buttons down the left, three photograph frames
// and a description below them. The hidden pictures at the top are the stock the buttons show.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// The description shown until a button is pressed.
constexpr const char kGeneralDescription[] =
    "لون الفيشر العادى فى اغلبه يكون اخضر زرعى، يغمق اللون ناحية الظهر ويفتح قليلا ناحية "
    "الذيل. الجبهه والوجه والزور لونها احمر برتقالى يتدرج الى اصفر ذهبى على الرقبه والصدر "
    "فيظهر كطوق اصفر، وقمة الراس لونها اخضر زيتونى. الذيل اخضر واعلى الذيل (الرمب) ازرق مائل "
    "للبنفسجى. المنقار احمر زاهى كانه مدهون بالشمع، والعين داكنه تبدو سوداء تحيط بها حلقه "
    "عريضه بيضاء من الجلد بدون ريش، والارجل رماديه. الذكر والانثى متشابهان تماما فى الشكل "
    "واللون، وافضل طريقه لمعرفة الجنس هى تحليل الحمض النووى (DNA). ظهرت فى الفيشر اكثر من عشر "
    "طفرات لونيه، وتجتمع الطفرات معا فتعطى الوانا كثيره. اضغط على زر الطفره التى تريد معرفتها "
    "من الازرار على اليسار لترى صورها وشرحها ";

// The dark green button's description, kept in the hidden Text2.
constexpr const char kDarkGreenDescription[] =
    "الدارك جرين هو درجه اغمق من اللون الاخضر العادى\r\n"
    "لانه يحمل عاملا غامقا واحدا\r\n"
    "فيقع لونه بين الاخضر العادى والاوليف\r\n"
    "ذى العاملين الغامقين. ولانتاج الدارك جرين\r\n"
    "نزاوج طائرا موف (دابل دارك بلو) الى طائر لاتينو\r\n"
    "او جرين عادى فتخرج كل فروخهما دارك جرين حامله\r\n"
    "للبلو، ومع اللاتينو تحمل الاينو ايضا\r\n";

// Text1 starts as a copy of it with one phrase reworded; the olive button writes over it before it is read.
constexpr const char kText1DesignText[] =
    "الدارك جرين هو درجه اغمق من اللون الاخضر العادى\r\n"
    "لانه يحمل عاملا غامقا واحدا\r\n"
    "فيقع لونه بين الاخضر العادى والاوليف\r\n"
    "ذى العاملين الغامقين. ولانتاج الدارك جرين\r\n"
    "نزاوج طائرا موف (دابل دارك جرين الى طائر لاتينو\r\n"
    "او جرين عادى فتخرج كل فروخهما دارك جرين حامله\r\n"
    "للبلو، ومع اللاتينو تحمل الاينو ايضا\r\n";

// Photographs are drawn at twice the frames' size, so that they stay sharp when stretched into them.
constexpr int kPhotoWidth = 338;
constexpr int kPhotoHeight = 306;

// clang-format off
constexpr ControlDesc kControls[] = {
    // Graphic controls front to back: the two label buttons in front of their blank faces.
    {.name = "Line2",   .kind = Kind::Line,  .left = 480,  .top = 8640, .width = 2640, .height = 8640,
     .borderColor = 0xFFFFFF},
    {.name = "Label6",  .kind = Kind::Label, .left = 360,  .top = 8280, .width = 2415, .height = 495, .text = " Mottle",
     .fore = 0xFFFFFF, .font = kSans12Bold, .align = Align::Center, .transparent = true},
    {.name = "Image52", .kind = Kind::Image, .left = 360, .top = 8280, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image52.png"},
    {.name = "Image8",  .kind = Kind::Image, .left = 360, .top = 5880, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image8.png"},
    {.name = "Line1",   .kind = Kind::Line,  .left = 720,  .top = 6840, .width = 2520, .height = 6840,
     .borderColor = 0xFFFFFF},
    {.name = "Label5",  .kind = Kind::Label, .left = 360,  .top = 6480, .width = 2415, .height = 495,
     .text = " Pied dominant", .fore = 0xFFFFFF, .font = kSans12Bold, .align = Align::Center, .transparent = true},
    {.name = "Shape1",  .kind = Kind::Shape, .left = 3000, .top = 240,  .width = 5175, .height = 1215,
     .shape = ShapeKind::RoundedRectangle, .borderWidth = 3, .borderColor = 0xFFFFFF},
    {.name = "Label2",  .kind = Kind::Label, .left = 3000, .top = 3960, .width = 8775, .height = 4455,
     .text = kGeneralDescription, .fore = 0xFFFFFF, .font = kSans12, .align = Align::Center, .transparent = true},
    // The three frames (left, right, middle) and the title lettering.
    {.name = "Image15", .kind = Kind::Image, .left = 3240, .top = 1560, .width = 2535, .height = 2295, .stretch = true},
    {.name = "Image13", .kind = Kind::Image, .left = 8520, .top = 1560, .width = 2535, .height = 2295, .stretch = true},
    {.name = "Image12", .kind = Kind::Image, .left = 3240, .top = 240,  .width = 4680, .height = 1110,
     .picture = "Form3/Image12.svg"},
    {.name = "Image14", .kind = Kind::Image, .left = 5880, .top = 1560, .width = 2535, .height = 2295, .stretch = true,
     .picture = "Form3/Image14.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image1",  .kind = Kind::Image, .left = 360, .top = 1560, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image1.png"},
    // Covers the window's own picture at the top left.
    {.name = "Label1",  .kind = Kind::Label, .left = 0,    .top = 0,    .width = 2775, .height = 495, .text = "",
     .back = 0x000040},
    {.name = "Image11", .kind = Kind::Image, .left = 360, .top = 7080, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image11.png"},
    {.name = "Image10", .kind = Kind::Image, .left = 360, .top = 7680, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image10.png"},
    {.name = "Image9",  .kind = Kind::Image, .left = 360, .top = 6480, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image9.png"},
    {.name = "Image7",  .kind = Kind::Image, .left = 360, .top = 5280, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image7.png"},
    {.name = "Image6",  .kind = Kind::Image, .left = 360, .top = 4680, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image6.png"},
    {.name = "Image5",  .kind = Kind::Image, .left = 360, .top = 3960, .width = 2550, .height = 615, .stretch = true,
     .picture = "Form3/Image5.png"},
    {.name = "Image4",  .kind = Kind::Image, .left = 360, .top = 3360, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image4.png"},
    {.name = "Image3",  .kind = Kind::Image, .left = 360, .top = 2760, .width = 2550, .height = 495, .stretch = true,
     .picture = "Form3/Image3.png"},
    {.name = "Image2",  .kind = Kind::Image, .left = 360, .top = 2160, .width = 2580, .height = 495, .stretch = true,
     .picture = "Form3/Image2.png"},

    // Two descriptions kept as the design texts of boxes that are never shown.
    {.name = "Text2",   .kind = Kind::TextBox, .left = 600,  .top = 480,  .width = 4095, .height = 285,
     .text = kDarkGreenDescription, .visible = false, .multiLine = true, .vScroll = true},
    {.name = "Text1",   .kind = Kind::TextBox, .left = 6720, .top = 1800, .width = 4095, .height = 285,
     .text = kText1DesignText, .visible = false, .multiLine = true, .vScroll = true},

    // The stock photographs, hidden: they only lend their pictures to the frames.
    // Dark green.
    {.name = "Image16", .kind = Kind::Image, .left = 11040, .top = 240 , .width = 735, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image16.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image32", .kind = Kind::Image, .left = 11040, .top = 1080, .width = 735, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image32.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Olive.
    {.name = "Image17", .kind = Kind::Image, .left = 9840 , .top = 240 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image17.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image18", .kind = Kind::Image, .left = 9840 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image18.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image19", .kind = Kind::Image, .left = 9840 , .top = 1320, .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image19.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Ino.
    {.name = "Image24", .kind = Kind::Image, .left = 8880 , .top = 1320, .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image24.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image26", .kind = Kind::Image, .left = 8880 , .top = 240 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image26.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image25", .kind = Kind::Image, .left = 8880 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image25.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Pastel.
    {.name = "Image27", .kind = Kind::Image, .left = 7920 , .top = 240 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image27.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image28", .kind = Kind::Image, .left = 7920 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image28.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image29", .kind = Kind::Image, .left = 7920 , .top = 1320, .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image29.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Blue, cobalt and mauve.
    {.name = "Image30", .kind = Kind::Image, .left = 6960 , .top = 1320, .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image30.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image31", .kind = Kind::Image, .left = 6960 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image31.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image33", .kind = Kind::Image, .left = 6960 , .top = 240 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image33.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Violet.
    {.name = "Image34", .kind = Kind::Image, .left = 6000 , .top = 240 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image34.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image35", .kind = Kind::Image, .left = 6000 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image35.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image36", .kind = Kind::Image, .left = 6000 , .top = 1320, .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image36.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Edged.
    {.name = "Image37", .kind = Kind::Image, .left = 4920 , .top = 960 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image37.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image38", .kind = Kind::Image, .left = 4920 , .top = 240 , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image38.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image39", .kind = Kind::Image, .left = 4920 , .top = 1560, .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image39.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Recessive pied.
    {.name = "Image44", .kind = Kind::Image, .left = 3000 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image44.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image45", .kind = Kind::Image, .left = 3000 , .top = 120 , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image45.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image46", .kind = Kind::Image, .left = 3000 , .top = 1440, .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image46.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Dominant pied.
    {.name = "Image41", .kind = Kind::Image, .left = 3960 , .top = 1440, .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image41.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image42", .kind = Kind::Image, .left = 3960 , .top = 120 , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image42.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image43", .kind = Kind::Image, .left = 3960 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image43.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Slaty.
    {.name = "Image49", .kind = Kind::Image, .left = 840  , .top = 720 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image49.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image50", .kind = Kind::Image, .left = 840  , .top = 0   , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image50.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image51", .kind = Kind::Image, .left = 840  , .top = 1320, .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image51.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Dark-eyed clear.
    {.name = "Image40", .kind = Kind::Image, .left = 1920 , .top = 1440, .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image40.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image47", .kind = Kind::Image, .left = 1920 , .top = 120 , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image47.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image48", .kind = Kind::Image, .left = 1920 , .top = 840 , .width = 855, .height = 615, .visible = false,
     .stretch = true, .picture = "Form3/Image48.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    // Mottle.
    {.name = "Image94", .kind = Kind::Image, .left = 0    , .top = 0   , .width = 855, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image94.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
    {.name = "Image98", .kind = Kind::Image, .left = 0    , .top = 720 , .width = 975, .height = 735, .visible = false,
     .stretch = true, .picture = "Form3/Image98.jpg", .pictureWidth = kPhotoWidth, .pictureHeight = kPhotoHeight},
};
// clang-format on

}  // namespace

extern const FormLayout kForm3Layout{
    .window = {.name = "Form3",
               .caption = "ريشلان 2010 برنامج تطبيقى لتحديد نوع فروخ تزاوج معين لطيور الفيشر كما انه  بحث "
                          "كامل فى دراسة علم الوراثة لتلك الطيور.......اشكال الطفرات",
               .width = 11835,
               .height = 8910,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x000040,
               .rightToLeft = false,
               .picture = "Form3/window.png",
               .pictureWidth = 180,
               .pictureHeight = 29},
    .controls = kControls,
};

}  // namespace forms

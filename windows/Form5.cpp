// The kinds of inheritance: a title picture and four sections, each a heading, a ratio table and a text.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// The four explaining texts, one for each kind of inheritance; their line breaks are part of them.
// Dominant inheritance.
constexpr const char kText1Text[] =
    "وفيها تظهر الصفه بتواجد جين واحد فقط من الاب او من الام\r\n"
    "فالطائر الذى يحمل الجين مفردا تظهر عليه الصفه ويورثه لنصف فروخه مع طائر عادى\r\n"
    "والطائر الذى يحمله مزدوجا لا يختلف كثيرا فى شكله عن المفرد\r\n"
    "لكنه يعطيه لكل فروخه بلا استثناء مهما كان لون الطائر الاخر\r\n"
    "ومن امثلتها البيد الدومينانت والسلاتى\r\n";
// Recessive inheritance.
constexpr const char kText2Text[] =
    "وفيها لاتظهر الصفه الا بوجودها مزدوجه فى الطائر فلا بد ان يلتقى فى الفرخ جين من الذكر وجين من "
    "الانثى فاذا ورث جينا واحدا فقط لا تظهر عليه الصفه ويكون حاملا لها ويسمى اسبليت ويكتب ما يحمله بعد "
    "علامة / ومن امثلتها الاينو والبلو والديليوت فالجرين النقى مع البلو يعطى كل الفروخ جرين اسبليت "
    "بلو\r\n";
// Incomplete dominance.
constexpr const char kText3Text[] =
    "وهى ظهور الصفه مفرده او مزدوجه ولكل منهما لون خاص فتعرف من شكل الطائر هل يحمل الجين مفردا ام "
    "مزدوجا ومثالها الدارك فاكتور فالبلو بدارك فاكتور واحد يصبح كوبالت وبدارك فاكتور مزدوج يصبح موف "
    "وكذلك الفايلوت فالبلو بفايلوت مفرد تظهر عليه مسحه بنفسجيه وبفايلوت مزدوج يصبح بنفسجيا اقوى "
    "وتزاوج كوبالت مع كوبالت يعطى ربع الفروخ موف ونصفها كوبالت وربعها بلو عادى اما موف مع بلو عادى "
    "فيعطى كل الفروخ كوبالت\r\n";
// Co-dominance, in the sense breeders give it here.
constexpr const char kText4Text[] =
    "مثل السياده الغير تامه بالضبط ولكن لصفه متنحيه لا تظهر مفرده\r\n"
    "فالطائر الذى يظهر عليه الباستيل اذا تزاوج مع طائر عادى\r\n"
    "يعطى 100% من الفروخ حامله للباستيل\r\n"
    "اما الحامل للباستيل دون ان يظهر عليه فيعطى مع العادى 50% فقط من الفروخ حامله له والباقى غير حامل\r\n"
    "وكذلك الدارك اى كلير فى الحالتين\r\n";

constexpr const char kCaption[] =
    "  ريشلان 2010 نسخه تجريبيه.................البرنامج مصمم كبرنامج تطبيقى تعليمى وبحث فى دراسة وراثة الفيشر";

constexpr std::uint32_t kTextBack = 0xFFFF80;
constexpr std::uint32_t kHeading = 0xFFFF00;

// clang-format off
constexpr ControlDesc kControls[] = {
    // The explaining texts, right of each section's ratio table.
    {.name = "Text4",  .kind = Kind::TextBox, .left = 4080, .top = 7200, .width = 4695, .height = 1095,
     .text = kText4Text, .back = kTextBack, .align = Align::Right, .border = false, .multiLine = true,
     .vScroll = true, .tabIndex = 3},
    {.name = "Text3",  .kind = Kind::TextBox, .left = 4080, .top = 5280, .width = 4695, .height = 1095,
     .text = kText3Text, .back = kTextBack, .align = Align::Right, .border = false, .multiLine = true,
     .vScroll = true, .tabIndex = 2},
    {.name = "Text2",  .kind = Kind::TextBox, .left = 4080, .top = 3360, .width = 4695, .height = 1095,
     .text = kText2Text, .back = kTextBack, .align = Align::Right, .border = false, .multiLine = true,
     .vScroll = true, .tabIndex = 1},
    {.name = "Text1",  .kind = Kind::TextBox, .left = 4080, .top = 1680, .width = 4695, .height = 975,
     .text = kText1Text, .back = kTextBack, .align = Align::Right, .border = false, .multiLine = true,
     .vScroll = true, .tabIndex = 0},
    {.name = "Image5", .kind = Kind::Image,   .left = 2400, .top = 120,  .width = 4110, .height = 885,
     .picture = "Form5/Image5.png", .pictureWidth = 274, .pictureHeight = 59},
    // The ratio tables, stretched to their sections.
    {.name = "Image4", .kind = Kind::Image,   .left = 240,  .top = 7200, .width = 3735, .height = 1095,
     .stretch = true, .picture = "Form5/Image4.png", .pictureWidth = 146, .pictureHeight = 24},
    {.name = "Image3", .kind = Kind::Image,   .left = 240,  .top = 5280, .width = 3735, .height = 1095,
     .stretch = true, .picture = "Form5/Image3.png", .pictureWidth = 227, .pictureHeight = 56},
    {.name = "Image2", .kind = Kind::Image,   .left = 240,  .top = 3360, .width = 3735, .height = 1095,
     .stretch = true, .picture = "Form5/Image2.png", .pictureWidth = 208, .pictureHeight = 66},
    {.name = "Image1", .kind = Kind::Image,   .left = 240,  .top = 1680, .width = 3735, .height = 975,
     .stretch = true, .picture = "Form5/Image1.png", .pictureWidth = 230, .pictureHeight = 59},
    // The section headings; the spaces inside them are part of the captions.
    {.name = "Label4", .kind = Kind::Label,   .left = 2160, .top = 6720, .width = 5175, .height = 735,
     .text = "CO- DOMINANT  صفه", .fore = kHeading, .font = kSans135Bold, .align = Align::Center,
     .transparent = true},
    {.name = "Label3", .kind = Kind::Label,   .left = 960,  .top = 4680, .width = 5895, .height = 735,
     .text = "INCOMPLETE   صفه غير تامة السياده", .fore = kHeading, .font = kSans135Bold, .align = Align::Center,
     .transparent = true},
    {.name = "Label2", .kind = Kind::Label,   .left = 2040, .top = 2880, .width = 4695, .height = 855,
     .text = "RECESSIVE       الصفه المتنحيه", .fore = kHeading, .font = kSans135Bold, .align = Align::Center,
     .transparent = true},
    {.name = "Label1", .kind = Kind::Label,   .left = 2280, .top = 1200, .width = 4455, .height = 495,
     .text = "DOMINANTT    الصفه السائده", .fore = kHeading, .font = kSans135Bold, .align = Align::Center,
     .transparent = true},
};
// clang-format on

}  // namespace

extern const FormLayout kForm5Layout{
    .window = {.name = "Form5",
               .caption = kCaption,
               .width = 9060,
               .height = 8595,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x400000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

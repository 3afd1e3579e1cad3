// Notes on reading and typing chick codes: a title and a stack of coloured text bands, with two buttons
// that open examples.

#include "windows/code_reference_texts.h"
#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// Each mutation's code: two like symbols with the blue-locus letters after each. This band and the last
// read left to right, so their "+" marks and commas are bound to their words as in the notation text.
constexpr const char kLabel62Text[] =
    "كل طفره كما نلاحظ فى الرموز مكونه من رمزين متشابهين ويدخل فى كل منهما رمز البلو،\u00A0ففى عائلة البلو يتبع كل "
    "رمز حرفى البلو بدون علامه،\u00A0اما فى عائلة الاخضر فيتبع كل رمز حرفى البلو ومعهما علامة\u00A0+،\u00A0وفى "
    "الاوليف مثلا نجد رمز البلو وعلامة\u00A0+\u00A0بعد كل من الرمزين";
constexpr const char kLabel69Text[] =
    "وهذا يعنى ان رمز البلو ان كان متبوع بعلامة + فهذا يعنى انه طائر من عائلة الاخضر ما ان لم تظهر علامة + بجانب اى "
    "رمز بلو فهذا يعنى ان الطائر من عائلة البلو طبعا كل هذا تطبيقا على ان البلو متنحى.... ";
constexpr const char kLabel71Text[] =
    "ملحوظه هامه جدا مثلا فى الدارك DblD+bl هذا بالضبط تماما اكننا نقول Dbl فالرمز الاول سينجل لان احدى الرمزين متبوع  "
    "بعلامة + وبالتالى اهملت فى الرمز الثانى فالرمزين متساويين تماما";
constexpr const char kLabel3Text[] =
    "ملحوظه علامة + ليست بمعنى زائد ولكنها علامة  مثل اى علامه وهى تدل على ان ماقبلها يحمل الصفه مفرده وبالتالى يمكن "
    "كتابة الرمز كما فى الملحوظه التاليه";
constexpr const char kLabel2Text[] = "Note: DblD+bl abl  abl   =Dbl abl and as all fischer sympoles";
constexpr const char kLabel18Text[] =
    "اما اذا تواجد حرفين والاثنين متبوعين بعلامة + لكلا منهما فهذا معناه ايضا انهم غير متواجدان apa+apa+blbl المثال "
    "السابق ايضا بلو صافى";
constexpr const char kLabel17Text[] =
    "اذا  كان الحرف متبوع بعلامة + بدون مثيل له فهذا يعنى انه غير متواجد مثال  الرمز التالى بلو صافى وليس حامل "
    "للباستيل "
    "apa+blbl";
// Single, double, and a letter that stands alone.
constexpr const char kLabel19Text[] =
    "اما اذا كان رمزين احداهما فقط متبوع بعلامة + فالصفه مفرده (سينجل) مثل D+D ، واذا كان الرمزين بدون اى علامه "
    "فالصفه مزدوجه (دابل) مثل DD ، واذا ظهر حرف وحده فى رمز الفرخ كله بدون علامه مثل D فهو ايضا يحسب مفرد";
// How a chick's codes are typed into the translator's gene boxes, as the translator itself says.
constexpr const char kLabel15Text[] =
    "لكل فرخ يوضع كل رمز فى الخانه المخصصه له سواء كان مفردا او مزدوجا مع كتابة علامة\u00A0+\u00A0بجواره ان "
    "وجدت،\u00A0ويكتب كل حرف كما هو كبيرا كان او صغيرا دون تغيير،\u00A0ولا توضع اى مسافه على الاطلاق بين الرموز فى "
    "الخانه الواحده";

// Two of the bands take the system's menu text colour for their background: black.
constexpr std::uint32_t kMenuTextColor = 0x000000;

// clang-format off
constexpr ControlDesc kControls[] = {
    // Front to back; the two buttons, windowed, stand in front of the first two bands all the same.
    {.name = "Label1",   .kind = Kind::Label, .left = 5280,  .top = 120,  .width = 5775,  .height = 495,
     .text = "ملاحظات هامه جدا ", .font = kSans18, .align = Align::Center},
    {.name = "Label14",  .kind = Kind::Label, .left = 0,     .top = 720,  .width = 14895, .height = 855,
     .text = kCodeNotationText, .back = 0x800000, .fore = 0xFFFFFF, .font = kSans975, .align = Align::Right},
    {.name = "Command1", .kind = Kind::CommandButton, .left = 120,   .top = 1200, .width = 1335,  .height = 255,
     .text = "امــثــلـــــــه", .rightToLeft = true},
    {.name = "Label62",  .kind = Kind::Label, .left = 0,     .top = 1560, .width = 14895, .height = 735,
     .text = kLabel62Text, .back = 0x000000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold, .align = Align::Right},
    {.name = "Command2", .kind = Kind::CommandButton, .left = 120,   .top = 1920, .width = 1335,  .height = 255,
     .text = "امــثــلـــــــه", .rightToLeft = true},
    // The split band, read from right to left: the blue family, the green family, a green bird carrying blue.
    {.name = "Label63",  .kind = Kind::Label, .left = 12480, .top = 2280, .width = 2415,  .height = 375,
     .text = "عائلة البلو blbl", .back = 0x0000C0, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right, .rightToLeft = true},
    {.name = "Label65",  .kind = Kind::Label, .left = 9120,  .top = 2280, .width = 3375,  .height = 375,
     .text = " اما عائلة اللون الاخضر", .back = 0x004000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right},
    {.name = "Label66",  .kind = Kind::Label, .left = 8400,  .top = 2280, .width = 735,   .height = 375,
     .text = "   bl+ bl+", .back = 0x004000, .fore = 0xFFFFFF, .align = Align::Left},
    {.name = "Label67",  .kind = Kind::Label, .left = 1920,  .top = 2280, .width = 6495,  .height = 375,
     .text = "وبالتالى يكون الطائر الاخضر الحامل للبلو رمزه", .back = 0x004000, .fore = 0x00C0C0,
     .font = kSimplifiedFixed975Bold, .align = Align::Right},
    {.name = "Label68",  .kind = Kind::Label, .left = 0,     .top = 2280, .width = 1935,  .height = 375,
     .text = "bl bl+", .back = 0x004000, .fore = 0xE0E0E0, .align = Align::Center},
    {.name = "Label69",  .kind = Kind::Label, .left = 0,     .top = 2640, .width = 14895, .height = 615,
     .text = kLabel69Text, .back = 0x00C0C0, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label71",  .kind = Kind::Label, .left = 0,     .top = 3240, .width = 14895, .height = 495,
     .text = kLabel71Text, .back = 0x000000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label3",   .kind = Kind::Label, .left = 0,     .top = 3720, .width = 14895, .height = 615,
     .text = kLabel3Text, .back = kMenuTextColor, .fore = 0xFFFFFF, .font = kSans975, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label2",   .kind = Kind::Label, .left = 0,     .top = 4320, .width = 14895, .height = 615,
     .text = kLabel2Text, .back = kMenuTextColor, .fore = 0xFF0000, .font = kSans135, .align = Align::Center,
     .rightToLeft = true},
    {.name = "Label18",  .kind = Kind::Label, .left = 0,     .top = 4920, .width = 14895, .height = 495,
     .text = kLabel18Text, .back = 0x404040, .fore = 0xFFFF00, .font = kArialUnicode975, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label17",  .kind = Kind::Label, .left = 0,     .top = 5400, .width = 14895, .height = 495,
     .text = kLabel17Text, .back = 0x400000, .fore = 0xFFFF00, .font = kArialUnicode975, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label19",  .kind = Kind::Label, .left = 0,     .top = 5880, .width = 14895, .height = 615,
     .text = kLabel19Text, .back = 0x404040, .fore = 0xFFFF00, .font = kArialUnicode975, .align = Align::Right,
     .rightToLeft = true},
    {.name = "Label15",  .kind = Kind::Label, .left = 0,     .top = 6480, .width = 14895, .height = 855,
     .text = kLabel15Text, .back = 0x404000, .fore = 0xC0C0C0, .font = kArialUnicode975, .align = Align::Right},
};
// clang-format on

}  // namespace

extern const FormLayout kForm20Layout{
    .window = {.name = "Form20",
               .caption = "ريشلان ............ ملاحظات هامه لفك رموز الفروخ تلقائيا للخبره فقط",
               .width = 14910,
               .height = 7320,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0xE0E0E0,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

// The chick strip: thirty chicks in photographs, names and gene codes on one long strip that slides behind
// a viewing gap between two white side panels, and a framed block of notes on reading the codes.

#include <array>
#include <cstddef>

#include "windows/chick_cards.h"
#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kLabel62Text[] =
    "كل طفره كما نلاحظ فى الرموز مكونه من رمزين متشابهين لان الفرخ ياخذ"
    " نسخه من ابيه ونسخه من امه ويكتب بعد كل رمز منهما رمز البلو ففى عائلة"
    " البلو ياتى رمز البلو وحده بعد رمز الطفره اما فى عائلة الاخضر فياتى"
    " رمز البلو ومعه علامة + وهى هنا علامة الاخضر لذلك ارجو ان تتامل جيدا"
    " الرموز المكتوبه تحت كل فرخ";
constexpr const char kLabel69Text[] =
    "وهذا يعنى ان رمز البلو ان كان متبوع بعلامة + فهذا يعنى انه طائر من عائلة الاخضر"
    " ما ان لم تظهر علامة + بجانب اى رمز بلو فهذا يعنى ان الطائر من عائلة البلو طبعا"
    " كل هذا تطبيقا على ان البلو متنحى.... ";
constexpr const char kLabel71Text[] =
    "ملحوظه هامه جدا مثلا فى الدارك DblD+bl هذا بالضبط تماما اكننا نقول Dbl فالرمز"
    " الاول سينجل لان احدى الرمزين متبوع  بعلامة + وهذا ان اهملت فى الرمز الثانى"
    " فالرمزين متساويين تماما";

// clang-format off
// The strip, its side panels and its timer, front to back; the cards follow, then the rest of the window.
constexpr ControlDesc kHeadRows[] = {
    {.name = "Picture3", .kind = Kind::PictureBox, .left = 0,     .top = 1080, .width = 1575,  .height = 3015,
     .back = 0xFFFFFF, .border = false},
    {.name = "Image35",  .kind = Kind::Image, .container = "Picture3", .left = -120, .top = 120, .width = 1575,
     .height = 2775, .stretch = true, .picture = "Form12/Image35.svg"},
    {.name = "Picture2", .kind = Kind::PictureBox, .left = 12720, .top = 1080, .width = 1695,  .height = 3015,
     .back = 0xFFFFFF, .border = false},
    {.name = "Image36",  .kind = Kind::Image, .container = "Picture2", .left = 120,  .top = 120, .width = 1575,
     .height = 2775, .stretch = true, .picture = "Form12/Image35.svg"},
    {.name = "Timer1",   .kind = Kind::Timer},
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 1560,  .top = 1080, .width = 55560, .height = 3015,
     .back = 0x000000, .border = false},
};

// The buttons, the bands and the notes under the strip.
constexpr ControlDesc kTailRows[] = {
    {.name = "Image42", .kind = Kind::Image, .left = 13920, .top = 5400, .width = 495,   .height = 2415,
     .stretch = true, .picture = "Form12/Image42.svg"},
    {.name = "Image41", .kind = Kind::Image, .left = 0,     .top = 5400, .width = 495,   .height = 2415,
     .stretch = true, .picture = "Form12/Image42.svg"},
    {.name = "Image40", .kind = Kind::Image, .left = 3240,  .top = 120,  .width = 7245,  .height = 900,
     .picture = "Form12/Image40.svg"},
    {.name = "Image31", .kind = Kind::Image, .left = 8520,  .top = 4200, .width = 1305,  .height = 735,
     .picture = "Form12/Image31.svg"},
    {.name = "Image32", .kind = Kind::Image, .left = 4800,  .top = 4200, .width = 1305,  .height = 735,
     .picture = "Form12/Image32.svg"},
    {.name = "Image34", .kind = Kind::Image, .left = 7200,  .top = 4800, .width = 375,   .height = 255,
     .visible = false, .stretch = true, .picture = "Form12/Image34.svg"},
    {.name = "Image33", .kind = Kind::Image, .left = 6360,  .top = 4200, .width = 1935,  .height = 735,
     .stretch = true, .picture = "Form12/Image33.svg"},
    // One dark band, stretched to three places.
    {.name = "Image39", .kind = Kind::Image, .left = -120,  .top = 4080, .width = 14535, .height = 1335,
     .stretch = true, .picture = "Form12/Image39.svg", .pictureWidth = 969, .pictureHeight = 89},
    {.name = "Image38", .kind = Kind::Image, .left = 0,     .top = 7800, .width = 14415, .height = 1215,
     .stretch = true, .picture = "Form12/Image39.svg", .pictureWidth = 969, .pictureHeight = 89},
    {.name = "Image37", .kind = Kind::Image, .left = 0,     .top = 0,    .width = 14415, .height = 1095,
     .stretch = true, .picture = "Form12/Image39.svg", .pictureWidth = 969, .pictureHeight = 89},
    // The notes: the code labels of the row at top 6240 stand in front of the sentences they overlap.
    {.name = "Label71", .kind = Kind::Label, .left = 720,   .top = 7200, .width = 12975, .height = 495,
     .text = kLabel71Text, .back = 0x000000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right, .rightToLeft = true},
    {.name = "Shape1",  .kind = Kind::Shape, .left = 600,   .top = 5400, .width = 13215, .height = 2415,
     .borderWidth = 10},
    {.name = "Label69", .kind = Kind::Label, .left = 720,   .top = 6600, .width = 12975, .height = 615,
     .text = kLabel69Text, .back = 0x00C0C0, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right, .rightToLeft = true},
    {.name = "Label68", .kind = Kind::Label, .left = 720,   .top = 6240, .width = 615,   .height = 375,
     .text = "bl bl+", .back = 0x004000, .fore = 0xE0E0E0, .align = Align::Left},
    {.name = "Label67", .kind = Kind::Label, .left = 1200,  .top = 6240, .width = 6495,  .height = 375,
     .text = "وبالتالى يكون الطائر الاخضر الحامل للبلو رمزه", .back = 0x004000, .fore = 0x00C0C0,
     .font = kSimplifiedFixed975Bold, .align = Align::Right},
    {.name = "Label66", .kind = Kind::Label, .left = 7680,  .top = 6240, .width = 735,   .height = 375,
     .text = "   bl+ bl+", .back = 0x004000, .fore = 0xFFFFFF, .align = Align::Left},
    {.name = "Label65", .kind = Kind::Label, .left = 7920,  .top = 6240, .width = 3375,  .height = 375,
     .text = " اما عائلة اللون الاخضر", .back = 0x004000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right},
    {.name = "Label64", .kind = Kind::Label, .left = 11520, .top = 6240, .width = 615,   .height = 255,
     .text = "bl bl", .back = 0x0000C0, .fore = 0xFFFFFF, .align = Align::Left},
    {.name = "Label63", .kind = Kind::Label, .left = 11280, .top = 6240, .width = 2415,  .height = 375,
     .text = "عائلة البلو", .back = 0x0000C0, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right},
    {.name = "Label62", .kind = Kind::Label, .left = 720,   .top = 5520, .width = 12975, .height = 735,
     .text = kLabel62Text, .back = 0x000000, .fore = 0xFFFFFF, .font = kSimplifiedFixed975Bold,
     .align = Align::Right},
};
// clang-format on

// The control names and picture paths of the cards, written out once from their numbers.
struct CardNames {
    std::array<char, 8> image{}, name{}, code{};
    std::array<char, 24> picture{};
};

template <std::size_t N>
constexpr std::array<char, N> Numbered(const char* prefix, int number, const char* suffix = "") {
    std::array<char, N> text{};
    std::size_t at = 0;
    for (const char* c = prefix; *c; ++c) text[at++] = *c;
    char digits[4]{};
    int count = 0;
    for (int rest = number; rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    while (count > 0) text[at++] = digits[--count];
    for (const char* c = suffix; *c; ++c) text[at++] = *c;
    return text;
}

constexpr std::array<CardNames, kChickCardCount> MakeCardNames() {
    std::array<CardNames, kChickCardCount> names{};
    for (int k = 1; k <= kChickCardCount; ++k) {
        CardNames& card = names[k - 1];
        card.image = Numbered<8>("Image", k);
        card.name = Numbered<8>("Label", 2 * k - 1);
        card.code = Numbered<8>("Label", 2 * k);
        card.picture = Numbered<24>("Form12/Image", k, ".jpg");
    }
    return names;
}
constexpr std::array<CardNames, kChickCardCount> kCardNames = MakeCardNames();

// Each card: its photograph over its name over its code, at one left inside the strip.
constexpr std::array<ControlDesc, 3 * kChickCardCount> MakeCardRows() {
    std::array<ControlDesc, 3 * kChickCardCount> rows{};
    for (std::size_t i = 0; i < kChickCards.size(); ++i) {
        const ChickCard& card = kChickCards[i];
        const CardNames& names = kCardNames[i];
        // clang-format off
        rows[3 * i] = {.name = names.image.data(), .kind = Kind::Image, .container = "Picture1", .left = card.left,
                       .top = 240, .width = 1695, .height = 1455, .stretch = true, .picture = names.picture.data(),
                       .pictureWidth = card.pictureWidth, .pictureHeight = card.pictureHeight};
        rows[3 * i + 1] = {.name = names.name.data(), .kind = Kind::Label, .container = "Picture1", .left = card.left,
                           .top = 1680, .width = 1695, .height = 375, .text = card.name, .back = 0x400000,
                           .fore = 0xFFFF00, .font = kSans975Bold, .align = Align::Center};
        rows[3 * i + 2] = {.name = names.code.data(), .kind = Kind::Label, .container = "Picture1", .left = card.left,
                           .top = 2040, .width = 1695, .height = 615, .text = card.code, .back = 0x000080,
                           .fore = 0xFFFFFF, .font = kSans975Bold, .align = Align::Center};
        // clang-format on
    }
    return rows;
}

template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<ControlDesc, A + B + C> Joined(const ControlDesc (&a)[A], const std::array<ControlDesc, B>& b,
                                                    const ControlDesc (&c)[C]) {
    std::array<ControlDesc, A + B + C> rows{};
    std::size_t at = 0;
    for (const ControlDesc& row : a) rows[at++] = row;
    for (const ControlDesc& row : b) rows[at++] = row;
    for (const ControlDesc& row : c) rows[at++] = row;
    return rows;
}

constexpr auto kControls = Joined(kHeadRows, MakeCardRows(), kTailRows);
static_assert(kControls.size() == 116);

}  // namespace

extern const FormLayout kForm12Layout{
    .window = {.name = "Form12",
               .caption = " ريشلان 2010........................فروخ طيور الفيشر بالصور والرموز",
               .width = 14415,
               .height = 9015,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .back = 0x404040,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

// How gene symbols are written: a title banner, the note on single and double symbols, and the table of
// the mutations with their kind of inheritance and their symbols.

#include "windows/code_reference_texts.h"
#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Image2",  .kind = Kind::Image, .left = 120, .top = 0,   .width = 9195, .height = 630,
     .picture = "Form6/Image2.png", .pictureWidth = 613, .pictureHeight = 42},
    // In front of the table's top band.
    {.name = "Label14", .kind = Kind::Label, .left = 0,   .top = 720, .width = 9495, .height = 855,
     .text = kCodeNotationText, .back = 0x800000, .fore = 0xFFFFFF, .align = Align::Center},
    // Stretched to a control that runs past the bottom of the inner area.
    {.name = "Image1",  .kind = Kind::Image, .left = 0,   .top = 960, .width = 9480, .height = 8460,
     .stretch = true, .picture = "Form6/Image1.png", .pictureWidth = 656, .pictureHeight = 620},
};
// clang-format on

}  // namespace

extern const FormLayout kForm6Layout{
    .window = {.name = "Form6",
               .caption = " لفهمك وراثة طيور الفيشر فى البرنامج حاول ولو مجرد محاوله لتامل الرموز وسوف تجد انها سهله "
                          "جدا ولاتحتاج معاناه",
               .width = 9480,
               .height = 9090,
               .frame = FrameStyle::Tool,
               .start = StartPosition::Manual,
               .left = 1080,
               .top = 930,
               .back = 0x000040,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

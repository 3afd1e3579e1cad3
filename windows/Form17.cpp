// The scientific classification of lovebirds: the ranks from kingdom to species, the genus's nine
// species in a three by three grid, and the varieties of three of them beside the right-hand column.

#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr std::uint32_t kBack = 0x000000;
constexpr std::uint32_t kText = 0xE0E0E0;
constexpr std::uint32_t kGroupLine = 0x404040;

// clang-format off
constexpr ControlDesc kControls[] = {
    {.name = "Label8",  .kind = Kind::Label, .left = 12480, .top = 120,  .width = 6735, .height = 1095,
     .text = "التصنيف العلمى لطيور الفيشر فى  طيور الحب", .back = kBack, .fore = kText, .font = kTraditional24Bold,
     .align = Align::Center, .transparent = true},
    {.name = "Label13", .kind = Kind::Label, .left = 240,   .top = 600,  .width = 3015, .height = 735,
     .text = "LOVEBIRDS", .back = kBack, .fore = kText, .font = kSans24Bold, .align = Align::Center},
    {.name = "Image1",  .kind = Kind::Image, .left = 240,   .top = 1560, .width = 2985, .height = 4365, .stretch = true,
     .picture = "Form17/Image1.png", .pictureWidth = 246, .pictureHeight = 359},

    // The species, row by row from left to right: each picture with its name under it.
    {.name = "Image52", .kind = Kind::Image, .left = 3360,  .top = 600,  .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image52.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label1",  .kind = Kind::Label, .left = 3360,  .top = 3120, .width = 3015, .height = 495,
     .text = "Pullatia", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image5",  .kind = Kind::Image, .left = 6480,  .top = 600,  .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image5.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label2",  .kind = Kind::Label, .left = 6480,  .top = 3120, .width = 3015, .height = 495,
     .text = "Taranta", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image7",  .kind = Kind::Image, .left = 9600,  .top = 600,  .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image7.jpg", .pictureWidth = 248, .pictureHeight = 216},
    {.name = "Label3",  .kind = Kind::Label, .left = 9600,  .top = 3120, .width = 3015, .height = 495,
     .text = "Personatus(Masked)", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image3",  .kind = Kind::Image, .left = 3360,  .top = 3720, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image3.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label6",  .kind = Kind::Label, .left = 3360,  .top = 6240, .width = 3015, .height = 495,
     .text = "Black collard (swidern)", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image8",  .kind = Kind::Image, .left = 6480,  .top = 3720, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image8.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label4",  .kind = Kind::Label, .left = 6480,  .top = 6240, .width = 3015, .height = 495,
     .text = "Black cheeked", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image6",  .kind = Kind::Image, .left = 9600,  .top = 3720, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image6.jpg", .pictureWidth = 483, .pictureHeight = 379},
    {.name = "Label5",  .kind = Kind::Label, .left = 9600,  .top = 6240, .width = 3015, .height = 495,
     .text = "Peach face (roseicollise)", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image4",  .kind = Kind::Image, .left = 3360,  .top = 6840, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image4.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label7",  .kind = Kind::Label, .left = 3360,  .top = 9360, .width = 3015, .height = 495,
     .text = "Madagascar birds", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image9",  .kind = Kind::Image, .left = 6480,  .top = 6840, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image9.jpg", .pictureWidth = 201, .pictureHeight = 169},
    {.name = "Label9",  .kind = Kind::Label, .left = 6480,  .top = 9360, .width = 3015, .height = 495,
     .text = "Lilian's", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image2",  .kind = Kind::Image, .left = 9600,  .top = 6840, .width = 3015, .height = 2535, .stretch = true,
     .picture = "Form17/Image2.jpg", .pictureWidth = 370, .pictureHeight = 311},
    {.name = "Label10", .kind = Kind::Label, .left = 9600,  .top = 9360, .width = 3015, .height = 495,
     .text = "Fisheri", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},

    // The masks of the masked lovebird, beside its picture.
    {.name = "Line2",   .kind = Kind::Line,  .left = 12600, .top = 2400, .width = 13080, .height = 2400,
     .borderColor = kGroupLine, .lineWidth = 5},
    {.name = "Image15", .kind = Kind::Image, .left = 13080, .top = 1440, .width = 2055, .height = 1575, .stretch = true,
     .picture = "Form17/Image15.jpg", .pictureWidth = 302, .pictureHeight = 232},
    {.name = "Label14", .kind = Kind::Label, .left = 13080, .top = 3000, .width = 2055, .height = 495,
     .text = "Black mask", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    // The sizes of some of these pictures follow from no plain bitmap; they are drawn at twice their shown size.
    {.name = "Image16", .kind = Kind::Image, .left = 15120, .top = 1440, .width = 2055, .height = 1575, .stretch = true,
     .picture = "Form17/Image16.jpg"},
    {.name = "Label15", .kind = Kind::Label, .left = 15120, .top = 3000, .width = 2055, .height = 495,
     .text = "White mask", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},

    // The faces of the peach-faced lovebird.
    {.name = "Line1",   .kind = Kind::Line,  .left = 12600, .top = 5280, .width = 13080, .height = 5280,
     .borderColor = kGroupLine, .lineWidth = 5},
    {.name = "Image14", .kind = Kind::Image, .left = 13080, .top = 4320, .width = 1455, .height = 1335, .stretch = true,
     .picture = "Form17/Image14.jpg"},
    {.name = "Label16", .kind = Kind::Label, .left = 13080, .top = 5640, .width = 1455, .height = 495,
     .text = "Red face", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image13", .kind = Kind::Image, .left = 14520, .top = 4320, .width = 1455, .height = 1335, .stretch = true,
     .picture = "Form17/Image13.jpg", .pictureWidth = 351, .pictureHeight = 322},
    {.name = "Label17", .kind = Kind::Label, .left = 14520, .top = 5640, .width = 1455, .height = 495,
     .text = "Orang face", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image11", .kind = Kind::Image, .left = 15960, .top = 4320, .width = 1575, .height = 1335, .stretch = true,
     .picture = "Form17/Image11.jpg"},
    {.name = "Label12", .kind = Kind::Label, .left = 15960, .top = 5640, .width = 1575, .height = 495,
     .text = "White face", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image12", .kind = Kind::Image, .left = 17520, .top = 4320, .width = 1455, .height = 1335, .stretch = true,
     .picture = "Form17/Image12.jpg"},
    {.name = "Label11", .kind = Kind::Label, .left = 17520, .top = 5640, .width = 1455, .height = 495,
     .text = "Opaline", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},

    // The two series of Fischer's lovebird.
    {.name = "Line3",   .kind = Kind::Line,  .left = 12600, .top = 7800, .width = 13080, .height = 7800,
     .borderColor = kGroupLine, .lineWidth = 5},
    {.name = "Image17", .kind = Kind::Image, .left = 13080, .top = 6840, .width = 2055, .height = 1575, .stretch = true,
     .picture = "Form17/Image17.jpg"},
    {.name = "Label18", .kind = Kind::Label, .left = 13080, .top = 8400, .width = 2055, .height = 495,
     .text = "Green series", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
    {.name = "Image18", .kind = Kind::Image, .left = 15120, .top = 6840, .width = 2055, .height = 1575, .stretch = true,
     .picture = "Form17/Image18.jpg"},
    {.name = "Label19", .kind = Kind::Label, .left = 15120, .top = 8400, .width = 2055, .height = 495,
     .text = "Blue series", .back = kBack, .fore = kText, .font = kSans12Bold, .align = Align::Center},
};
// clang-format on

}  // namespace

extern const FormLayout kForm17Layout{
    .window = {.name = "Form17",
               .caption = "ريشلان 2010 نسخه تجريبيه..........التصنيف العلمى ",
               .width = 19080,
               .height = 10260,
               .frame = FrameStyle::Tool,
               .start = StartPosition::CenterScreen,
               .left = 45,
               .top = 315,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

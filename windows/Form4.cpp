#include "windows/layout_fonts.h"
#include "windows/layouts.h"

namespace forms {

namespace {

using namespace fonts;

constexpr const char kMessage[] = "Now the pair result is occured see it now";

// clang-format off
constexpr ControlDesc kControls[] = {
    // The three phases of the animation; each waits for an interval from the code.
    {.name = "Timer3",  .kind = Kind::Timer},
    {.name = "Timer2",  .kind = Kind::Timer},
    {.name = "Timer1",  .kind = Kind::Timer},
    {.name = "Label11", .kind = Kind::Label, .left = 120,   .top = 1440, .width = 4455, .height = 2775, .text = kMessage,                                   .fore = 0xFFFFFF, .font = kSans135,     .align = Align::Center, .rightToLeft = true, .visible = false, .transparent = true},
    {.name = "Label10", .kind = Kind::Label, .left = 0,     .top = 0,    .width = 1335, .height = 255,  .text = "Reshlan brain",          .back = 0x000000, .fore = 0xFF8000,                       .align = Align::Left},
    {.name = "Label9",  .kind = Kind::Label, .left = 1080,  .top = 720,  .width = 2655, .height = 855,  .text = kMessage,                                   .fore = 0xFF0000, .font = kSans135Bold, .align = Align::Center,                      .visible = false, .transparent = true},
    // The 2 by 2 grid of gametes.
    {.name = "Label8",  .kind = Kind::Label, .left = 2280,  .top = 1800, .width = 855,  .height = 375,  .text = "GG",                                       .fore = 0xFFFF00, .font = kSans18Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    {.name = "Label7",  .kind = Kind::Label, .left = 1560,  .top = 1800, .width = 855,  .height = 375,  .text = "VV",                                       .fore = 0xFFFF00, .font = kSans18Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    {.name = "Label6",  .kind = Kind::Label, .left = 2280,  .top = 1560, .width = 855,  .height = 375,  .text = "SS",                                       .fore = 0xFFFF00, .font = kSans18Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    {.name = "Label5",  .kind = Kind::Label, .left = 1560,  .top = 1560, .width = 855,  .height = 375,  .text = "Dbl",                                      .fore = 0xFFFF00, .font = kSans18Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    // The hen's first two gametes, waiting almost wholly outside the left and the right edge.
    {.name = "Label4",  .kind = Kind::Label, .left = -2160, .top = 1560, .width = 2535, .height = 375,  .text = "Vbl:Vbl:Dbl:Dbl",                          .fore = 0xFFFF00, .font = kSans12Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    {.name = "Label3",  .kind = Kind::Label, .left = 4440,  .top = 1560, .width = 1455, .height = 375,  .text = "Dbl:D*bl",                                 .fore = 0xFFFF00, .font = kSans12Bold,  .align = Align::Center,                      .visible = false, .transparent = true},
    // The two complementary strands.
    {.name = "Label2",  .kind = Kind::Label, .left = 240,   .top = 120,  .width = 4215, .height = 375,  .text = "TTAACGATCGGGTATTTGGCCA",                   .fore = 0x00FF00, .font = kSans12Bold,  .align = Align::Center,                                        .transparent = true},
    {.name = "Label1",  .kind = Kind::Label, .left = 240,   .top = 2640, .width = 4215, .height = 375,  .text = "AATTGCTAGCCCATAAACCGGT",                   .fore = 0x00FF00, .font = kSans12Bold,  .align = Align::Center,                                        .transparent = true},
};
// clang-format on

}  // namespace

extern const FormLayout kForm4Layout{
    .window = {.name = "Form4",
               .caption = " ريشلان.... مخطط التزاوج",
               .width = 4680,
               .height = 4560,
               .frame = FrameStyle::Tool,
               .start = StartPosition::WindowsDefault,
               .back = 0x000000,
               .rightToLeft = true},
    .controls = kControls,
};

}  // namespace forms

#pragma once
// The thirty chick cards of the chick strip, left to right: where each stands inside the strip, the
// pixel size of its photograph and its two captions, exactly as the cards show them. The strip's layout
// rows are written out from this table, and the asset tool reads the codes to colour the chicks.

#include <array>

namespace forms {

struct ChickCard {
    int left;          // twips inside the strip
    int pictureWidth;  // pixels of the photograph, which is stretched to the card
    int pictureHeight;
    const char* name;  // the variety's name
    const char* code;  // its gene code, a display text: spaces and all
};

inline constexpr int kChickCardCount = 30;

// Cards stand 1800 twips apart, but for 120 twips more before card 23.
// clang-format off
inline constexpr std::array<ChickCard, kChickCardCount> kChickCards = {{
    {240,   122, 105, "سبانجل جرين ",              "Ed bl+ Ed+ bl+"},
    {2040,  122, 105, "سبانجل اوليف ",             "Ed bl+ Ed bl+ Dbl+ Dbl+"},
    {3840,  121, 104, "سبانجل مووف ",              "  Ed bl Ed+ bl Dbl  Dbl"},
    {5640,  121, 104, "سبانجل فايلوت",             "Ed bl Ed+ bl Vbl Vbl"},
    {7440,  122, 105, "دارك جرين",                 "D bl+ D+bl+"},
    {9240,  123, 106, "اوليف",                     "Dbl+ Dbl+"},
    {11040, 122, 105, "لوتينو",                    "abl+abl+"},
    {12840, 126, 108, "باستيل اوليف",              "apa bl+ apa bl+ Dbl+ Dbl+"},
    {14640, 122, 105, "بلو",                       "bl bl"},
    {16440, 122, 105, "مووف",                      "Dbl Dbl"},
    {18240, 123, 106, "كوبالت",                    "Dbl D+bl"},
    {20040, 122, 105, "سيلفر_مووف",                "Ed bl Ed bl Dbl Dbl"},
    {21840, 123, 106, "دارك فايلوت",               "Dbl Dbl Vbl Vbl"},
    {23640, 126, 108, "باستيل كوبالت",             "apa bl apa bl D bl"},
    {25440, 118, 101, "باستيل مووف",               "apa bl apa bl D bl Dbl"},
    {27240, 125, 107, "باستيل فايلوت",             "apa bl apa bl  Vbl Vbl"},
    {29040, 121, 104, "باستيل جرين",               "apa bl+ apa bl + "},
    {30840, 122, 105, "سيلفر فايلوت",              "Ed bl Ed bl Vbl Vbl"},
    {32640, 127, 109, "باستيل بلو",                "apa bl apa bl"},
    {34440, 120, 103, "بيد دوم بلو",               "Pi bl Pi bl"},
    {36240, 122, 105, "بيددوم كوبالت",             "Pi bl Pi bl Dbl"},
    {38040, 125, 107, "بيد دوم فايلوت",            "Pi bl Pi bl Vbl V   bl"},
    {39960, 123, 106, "بيد دوم مووف",              "Pi bl Pi bl Dbl     Dbl"},
    {41760, 218, 184, "بيد سبانجل بلو سلات",       "Pibl Pibl Edbl Ed+bl Sltbl Sltbl"},
    {43560, 225, 186, "دارك اى دابل يلو",          "a dec bl+ a dec bl+"},
    {45360, 223, 186, "البينو",                    "abl abl"},
    {47160, 217, 186, "وايت دارك اى",              "a dec bl a dec bl"},
    {48960, 223, 183, "فيشر جرين عادى",            "bl+ bl+"},
    {50760, 218, 178, "سلاتى كوبالت",              "Slt bl Slt bl Dbl D+bl"},
    {52560, 210, 189, "بيد دوم جرين",              "Pi bl+ Pibl+"},
}};
// clang-format on

constexpr bool CardsStandInTheirPlaces() {
    for (int k = 1; k < kChickCardCount; ++k)
        if (kChickCards[k].left - kChickCards[k - 1].left != (k == 22 ? 1920 : 1800)) return false;
    return kChickCards[0].left == 240;
}
static_assert(CardsStandInTheirPlaces());

}  // namespace forms

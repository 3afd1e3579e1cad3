#include "catalogue/dictionary.h"

#include <gtest/gtest.h>

#include <climits>

#include "catalogue/catalogue.h"

namespace {

struct CodeCase {
    int position;
    std::string_view wording;  // the dictionary list's entry at that position
    std::string_view code;
};

// Row 41 keeps the cock's codes in slots 3 and 4, and row 53 orders them unlike the hen's: the code is
// the cock's arrangement in both.
// clang-format off
constexpr CodeCase kCodeCases[] = {
    {0,   "جرين فيشر عادى",                                        "bl+bl+"},
    {1,   "جرين فيشر حامل للبلو",                                  "bl+bl"},
    {3,   "بلو فيشر عادى",                                         "blbl"},
    {5,   "كوبالت فايلوت (سينجل دارك فاكتور سينجل فايلوت فاكتور)", "DblD+blVblV+bl"},
    {23,  "سلاتى فيشر(ستيل بلو)",                                  "Slt blSlt bl"},
    {38,  "سينجل ايدجيد  دارك فايلوت (سبانجل)",                    "لاغىلاغىلاغىلاغى"},
    {41,  "دابل ايدجيد بلو(سيلفر)",                                "Ed blEd bl"},
    {48,  "دابل ايدجيد دارك فايلوت(سيلفر)",                        "لاغىلاغىلاغىلاغى"},
    {49,  " دابل ايدجيد سلاتى فيشر(سيلفر)",                        "SltblSltblEd blEd bl"},
    {53,  "باستيل سينجل فايلوت فاكتور ",                           "VblV+blapa blapa bl"},
    {60,  "باستيل سلاتى فيشر",                                     "Slt blSlta blapa blapa bl"},
    {98,  "بيد باستيل جرين",                                       "Pi bl+Pi bl+apa bl+apa bl+"},
    {103, "سلاتى مووف",                                            "Slt blSlt blD blD bl"},
};
// clang-format on

TEST(GeneticCodeOf, JoinsTheCocksSlotsWithNothingBetween) {
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(core::GeneticCodeOf(c.position), c.code);
        const std::optional<core::Variety> cock = core::LookupVariety(c.position, core::ParentSide::Cock);
        ASSERT_TRUE(cock.has_value());
        EXPECT_EQ(cock->wording, c.wording);
    }
}

TEST(GeneticCodeOf, OutsideTheCatalogueIsEmpty) {
    for (int position : {-1, core::kVarietyCount, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(core::GeneticCodeOf(position), "");
    }
}

}  // namespace

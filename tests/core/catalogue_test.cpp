#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

constexpr std::string_view kVoid = "لاغى";

struct LookupCase {
    int position;
    core::ParentSide side;
    std::string_view wording;
    std::array<std::string_view, 4> slots;
    std::string_view picture;
};

// The first and last rows, the void rows, the rows whose hen slots differ (41, 53), the two rows sharing
// a picture (25, 47), the odd codes (49, 60, 103), and every row whose hen wording differs.
// clang-format off
constexpr LookupCase kLookupCases[] = {
    {0,   core::ParentSide::Cock, "جرين فيشر عادى",                             {"bl+",     "bl+",     "",       ""      }, "Image38"},
    {0,   core::ParentSide::Hen,  "جرين فيشر عادى",                             {"bl+",     "bl+",     "",       ""      }, "Image38"},
    {2,   core::ParentSide::Cock, " جرين فيشر حامل للفايلوت",                   {"Vbl+",    "V+bl+",   "",       ""      }, "Image39"},
    {2,   core::ParentSide::Hen,  " جرين فيشر حامل للفايلوت",                   {"Vbl+",    "V+bl+",   "",       ""      }, "Image39"},
    {23,  core::ParentSide::Cock, "سلاتى فيشر(ستيل بلو)",                       {"Slt bl",  "Slt bl",  "",       ""      }, "Image92"},
    {23,  core::ParentSide::Hen,  "سلاتى فيشر",                                 {"Slt bl",  "Slt bl",  "",       ""      }, "Image92"},
    {24,  core::ParentSide::Cock, "سلاتى كوبالت فيشر(ستيل كوبالت)",             {"Slt bl",  "Slt bl",  "Dbl",    "D+bl"  }, "Image114"},
    {24,  core::ParentSide::Hen,  "سلاتى كوبالت فيشر",                          {"Slt bl",  "Slt bl",  "Dbl",    "D+bl"  }, "Image114"},
    {25,  core::ParentSide::Cock, "سلاتى فايلوت فيشرى(ستيل فايلوت)",            {"Slt bl",  "Slt bl",  "Vbl",    "V+bl"  }, "Image113"},
    {25,  core::ParentSide::Hen,  "سلاتى فايلوت فيشرى",                         {"Slt bl",  "Slt bl",  "Vbl",    "V+bl"  }, "Image113"},
    {28,  core::ParentSide::Cock, "موتيل(بروجريسيف) بلو",                       {"mlt bl",  "mlt bl",  "",       ""      }, "Image94"},
    {28,  core::ParentSide::Hen,  "موتيل بلو",                                  {"mlt bl",  "mlt bl",  "",       ""      }, "Image94"},
    {29,  core::ParentSide::Cock, "موتيل(بروجريسيف) جرين",                      {"mlt bl+", "mlt bl+", "",       ""      }, "Image98"},
    {29,  core::ParentSide::Hen,  "موتيل جرين",                                 {"mlt bl+", "mlt bl+", "",       ""      }, "Image98"},
    {30,  core::ParentSide::Cock, "سينجل ايدجيد جرين (سبانجل)",                 {"Ed bl+",  "Ed+ bl+", "",       ""      }, "Image41"},
    {30,  core::ParentSide::Hen,  "سينجل ايدجيد جرين(سبانجل)",                  {"Ed bl+",  "Ed+ bl+", "",       ""      }, "Image41"},
    {38,  core::ParentSide::Cock, "سينجل ايدجيد  دارك فايلوت (سبانجل)",         {"لاغى",    "لاغى",    "لاغى",   "لاغى"  }, ""},
    {38,  core::ParentSide::Hen,  "سينجل ايدجيد  دارك فايلوت (سبانجل)",         {"لاغى",    "لاغى",    "لاغى",   "لاغى"  }, ""},
    {40,  core::ParentSide::Cock, "دابل ايدجيد جرين(جولدن شيرى)",               {"Dbl+",    "Dbl+",    "Ed bl+", "Ed bl+"}, "Image120"},
    {40,  core::ParentSide::Hen,  "دابل ايدجيد جرين(سيلفر)",                    {"Dbl+",    "Dbl+",    "Ed bl+", "Ed bl+"}, "Image120"},
    {41,  core::ParentSide::Cock, "دابل ايدجيد بلو(سيلفر)",                     {"",        "",        "Ed bl",  "Ed bl" }, "Image116"},
    {41,  core::ParentSide::Hen,  "دابل ايدجيد بلو(سيلفر)",                     {"Ed bl",   "Ed bl",   "",       ""      }, "Image116"},
    {44,  core::ParentSide::Cock, "دابل ايدجيد فايلوت(سيلفر) ",                 {"Vbl",     "V+bl",    "Ed bl",  "Ed bl" }, "Image117"},
    {44,  core::ParentSide::Hen,  "دابل ايدجيد فايلوت (سيلفر)",                 {"Vbl",     "V+bl",    "Ed bl",  "Ed bl" }, "Image117"},
    {45,  core::ParentSide::Cock, "دابل ايدجيد اوليف",                          {"Dbl+",    "Dbl+",    "Ed bl+", "Ed bl+"}, "Image121"},
    {45,  core::ParentSide::Hen,  "دابل ايدجيد اوليف(سيلفر)",                   {"Dbl+",    "Dbl+",    "Ed bl+", "Ed bl+"}, "Image121"},
    {46,  core::ParentSide::Cock, "دابل ايدجيد دارك جرين",                      {"Dbl+",    "D+bl+",   "Ed bl+", "Ed bl+"}, "Image143"},
    {46,  core::ParentSide::Hen,  "دابل ايدجيد دارك جرين(سيلفر)",               {"Dbl+",    "D+bl+",   "Ed bl+", "Ed bl+"}, "Image143"},
    {47,  core::ParentSide::Cock, "دابل ايدجيد دابل فايلوت(سيلفر)",             {"Vbl",     "Vbl",     "Ed bl",  "Ed bl" }, "Image113"},
    {47,  core::ParentSide::Hen,  "دابل ايدجيد دابل فايلوت(سيلفر)",             {"Vbl",     "Vbl",     "Ed bl",  "Ed bl" }, "Image113"},
    {48,  core::ParentSide::Cock, "دابل ايدجيد دارك فايلوت(سيلفر)",             {"لاغى",    "لاغى",    "لاغى",   "لاغى"  }, ""},
    {48,  core::ParentSide::Hen,  "دابل ايدجيد دارك فايلوت(سيلفر)",             {"لاغى",    "لاغى",    "لاغى",   "لاغى"  }, ""},
    {49,  core::ParentSide::Cock, " دابل ايدجيد سلاتى فيشر(سيلفر)",             {"Sltbl",   "Sltbl",   "Ed bl",  "Ed bl" }, "Image119"},
    {49,  core::ParentSide::Hen,  " دابل ايدجيد سلاتى فيشر(سيلفر)",             {"Sltbl",   "Sltbl",   "Ed bl",  "Ed bl" }, "Image119"},
    {50,  core::ParentSide::Cock, "باستيل جرين (فى مصر الدهبيات)",              {"apa bl+", "apa bl+", "",       ""      }, "Image27"},
    {50,  core::ParentSide::Hen,  "باستيل جرين",                                {"apa bl+", "apa bl+", "",       ""      }, "Image27"},
    {51,  core::ParentSide::Cock, "باستيل بلو(فى مصر وايت بلو)",                {"apa bl",  "apa bl",  "",       ""      }, "Image20"},
    {51,  core::ParentSide::Hen,  "باستيل بلو",                                 {"apa bl",  "apa bl",  "",       ""      }, "Image20"},
    {53,  core::ParentSide::Cock, "باستيل سينجل فايلوت فاكتور ",                {"Vbl",     "V+bl",    "apa bl", "apa bl"}, "Image33"},
    {53,  core::ParentSide::Hen,  "باستيل فايلوت (فاتح)",                       {"V+bl",    "Vbl",     "apa bl", "apa bl"}, "Image33"},
    {54,  core::ParentSide::Cock, "باستيل دابل فايلوت فاكتور",                  {"Vbl",     "Vbl",     "apa bl", "apa bl"}, "Image29"},
    {54,  core::ParentSide::Hen,  "باستيل فايلوت(غامق)",                        {"Vbl",     "Vbl",     "apa bl", "apa bl"}, "Image29"},
    {58,  core::ParentSide::Cock, "باستيل بلو اسبليت اينو(فى مصر اسبليت ابيض)", {"apa bl",  "apa bl",  "abl",    "a+bl"  }, "Image9"},
    {58,  core::ParentSide::Hen,  "باستيل بلو اسبليت اينو",                     {"apa bl",  "apa bl",  "abl",    "a+bl"  }, "Image9"},
    {60,  core::ParentSide::Cock, "باستيل سلاتى فيشر",                          {"Slt bl",  "Slta bl", "apa bl", "apa bl"}, "Image34"},
    {60,  core::ParentSide::Hen,  "باستيل سلاتى فيشر",                          {"Slt bl",  "Slta bl", "apa bl", "apa bl"}, "Image34"},
    {74,  core::ParentSide::Cock, "بيددومينانت موف",                            {"Pi bl",   "Pi bl",   "Dbl",    "Dbl"   }, "Image49"},
    {74,  core::ParentSide::Hen,  "بيددومينانت موف",                            {"Pi bl",   "Pi bl",   "Dbl",    "Dbl"   }, "Image49"},
    {103, core::ParentSide::Cock, "سلاتى مووف",                                 {"Slt bl",  "Slt bl",  "D bl",   "D bl"  }, "Image147"},
    {103, core::ParentSide::Hen,  "سلاتى مووف",                                 {"Slt bl",  "Slt bl",  "D bl",   "D bl"  }, "Image147"},
};
// clang-format on

const char* SideName(core::ParentSide side) { return side == core::ParentSide::Cock ? "cock" : "hen"; }

std::vector<core::Variety> AllRows(core::ParentSide side) {
    std::vector<core::Variety> rows;
    for (int position = 0; position < core::kVarietyCount; ++position) {
        const std::optional<core::Variety> variety = core::LookupVariety(position, side);
        if (variety) rows.push_back(*variety);
    }
    return rows;
}

TEST(LookupVariety, GivesTheRowOfTheChosenSide) {
    for (const LookupCase& c : kLookupCases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", " << SideName(c.side));
        const std::optional<core::Variety> variety = core::LookupVariety(c.position, c.side);
        ASSERT_TRUE(variety.has_value());
        EXPECT_EQ(variety->wording, c.wording);
        EXPECT_EQ(variety->slots, c.slots);
        EXPECT_EQ(variety->picture, c.picture);
    }
}

TEST(LookupVariety, OutsideTheCatalogueGivesNothing) {
    for (int position : {-1, core::kVarietyCount, core::kVarietyCount + 1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(core::LookupVariety(position, core::ParentSide::Cock).has_value());
        EXPECT_FALSE(core::LookupVariety(position, core::ParentSide::Hen).has_value());
    }
}

TEST(VarietyCatalogue, CountsHold) {
    const std::vector<core::Variety> cocks = AllRows(core::ParentSide::Cock);
    const std::vector<core::Variety> hens = AllRows(core::ParentSide::Hen);
    ASSERT_EQ(cocks.size(), std::size_t{core::kVarietyCount});
    ASSERT_EQ(hens.size(), std::size_t{core::kVarietyCount});

    std::vector<int> ownHenWording, ownHenSlots, withoutPicture;
    std::set<std::string_view> pictures;
    int withPicture = 0;
    for (int position = 0; position < core::kVarietyCount; ++position) {
        SCOPED_TRACE(position);
        const core::Variety& cock = cocks[position];
        const core::Variety& hen = hens[position];
        EXPECT_EQ(cock.picture, hen.picture);
        if (cock.wording != hen.wording) ownHenWording.push_back(position);
        if (cock.slots != hen.slots) ownHenSlots.push_back(position);
        if (cock.picture.empty()) {
            withoutPicture.push_back(position);
        } else {
            ++withPicture;
            pictures.insert(cock.picture);
        }
    }
    EXPECT_EQ(ownHenWording, (std::vector<int>{23, 24, 25, 28, 29, 30, 40, 44, 45, 46, 50, 51, 53, 54, 58}));
    EXPECT_EQ(ownHenSlots, (std::vector<int>{41, 53}));
    EXPECT_EQ(withoutPicture, (std::vector<int>{38, 48}));
    EXPECT_EQ(withPicture, 102);
    EXPECT_EQ(pictures.size(), 101u);
    EXPECT_EQ(cocks[40].slots, cocks[45].slots);

    // Each list must offer every wording once, or two rows could not be told apart.
    for (const std::vector<core::Variety>* side : {&cocks, &hens}) {
        std::set<std::string_view> wordings;
        for (const core::Variety& variety : *side) wordings.insert(variety.wording);
        EXPECT_EQ(wordings.size(), std::size_t{core::kVarietyCount});
    }
}

TEST(VarietyCatalogue, StraySpacesAreKept) {
    struct Expected {
        core::ParentSide side;
        std::vector<int> leading, trailing, doubled;
    };
    const Expected expected[] = {
        {core::ParentSide::Cock, {2, 11, 39, 49, 79, 92, 97, 99}, {34, 44, 53}, {11, 38, 72, 73, 75}},
        {core::ParentSide::Hen, {2, 11, 39, 49, 79, 92, 97, 99}, {34}, {11, 38, 72, 73, 75}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(SideName(e.side));
        std::vector<int> leading, trailing, doubled;
        for (int position = 0; position < core::kVarietyCount; ++position) {
            const std::string_view wording = core::LookupVariety(position, e.side)->wording;
            if (wording.starts_with(' ')) leading.push_back(position);
            if (wording.ends_with(' ')) trailing.push_back(position);
            if (wording.find("  ") != std::string_view::npos) doubled.push_back(position);
        }
        EXPECT_EQ(leading, e.leading);
        EXPECT_EQ(trailing, e.trailing);
        EXPECT_EQ(doubled, e.doubled);
    }
}

TEST(VarietyCatalogue, EverySlotHoldsAKnownCode) {
    // The gene codes by mutation symbol.
    // clang-format off
    const std::set<std::string_view> codes = {
        "bl", "bl+",
        "Dbl", "Dbl+", "D+bl", "D+bl+", "D bl",
        "Vbl", "Vbl+", "V+bl", "V+bl+",
        "Ed bl", "Ed bl+", "Ed+ bl", "Ed+ bl+",
        "Pi bl", "Pi bl+",
        "Slt bl", "Sltbl", "Slta bl",
        "s bl", "s bl+",
        "abl", "abl+", "a+bl", "a+bl+", "a bl", "a bl+",
        "a dec bl", "a dec bl+",
        "dil bl", "dil bl+",
        "apa bl", "apa bl+", "a+ bl", "a+ bl+",
        "mlt bl", "mlt bl+",
    };
    // clang-format on
    ASSERT_EQ(codes.size(), 38u);
    std::set<std::string_view> used;
    std::set<int> voidRows;
    for (core::ParentSide side : {core::ParentSide::Cock, core::ParentSide::Hen}) {
        for (int position = 0; position < core::kVarietyCount; ++position) {
            const std::optional<core::Variety> variety = core::LookupVariety(position, side);
            ASSERT_TRUE(variety.has_value());
            for (std::string_view slot : variety->slots) {
                if (slot.empty()) continue;
                if (slot == kVoid) {
                    voidRows.insert(position);
                    continue;
                }
                EXPECT_TRUE(codes.contains(slot))
                    << "position " << position << ", " << SideName(side) << ": \"" << slot << '"';
                used.insert(slot);
            }
        }
    }
    EXPECT_EQ(used, codes);
    EXPECT_EQ(voidRows, (std::set<int>{38, 48}));
}

}  // namespace

// The matings that the reference pictures draw, held against the calculator's compute step.

#include "tools/make_assets/mating_pairings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using assets::ChickList;

// Each picture's rows: the parents are the catalogue rows named on its page, and the chicks it lists
// are exactly those the compute step gives for them, in the grid's column order.
TEST(MatingPairings, EveryPictureShowsTheChicksTheCalculatorComputes) {
    for (const assets::MatingPicture& picture : assets::kMatingPictures) {
        SCOPED_TRACE(std::string(picture.path));
        ASSERT_GE(picture.stepCount, 1);
        ASSERT_LE(picture.stepCount, 2);
        for (int step = 0; step < picture.stepCount; ++step) {
            const assets::Pairing& pairing = picture.steps[step];
            const std::vector<std::string> computed = assets::ComputedChicks(pairing.cock, pairing.hen, picture.list);
            EXPECT_FALSE(computed.empty());
            EXPECT_EQ(assets::ListedChicks(pairing), computed);
            for (const std::string& chick : computed) EXPECT_NE(assets::ChickName(chick), "") << chick;
        }
    }
}

std::string NameOf(std::string_view code) { return assets::ChickName(code); }
bool Names(std::string_view code, std::string_view part) { return NameOf(code).find(part) != std::string::npos; }

// What each page promises in its title comes out of its pairing.
TEST(MatingPairings, EachPageGivesWhatItsTitlePromises) {
    // Olive from mauve and lutino: the second step gives a double dark green.
    const assets::MatingPicture* olive = assets::FindMatingPicture("Form10/Image1.png");
    ASSERT_NE(olive, nullptr);
    EXPECT_EQ(core::LookupVariety(olive->steps[0].cock, core::ParentSide::Cock)->wording, "موف (دابل دارك بلو)");
    EXPECT_EQ(core::LookupVariety(olive->steps[0].hen, core::ParentSide::Hen)->wording, "لاتينو فيشر(جرين اينو)");
    EXPECT_TRUE(Names(olive->steps[1].chicks[0], "دابل دارك فاكتور"));
    EXPECT_TRUE(Names(olive->steps[1].chicks[0], "اخضر من (عائلة الخضر)"));
    // The first step's chicks are what the second step pairs: dark green carrying blue.
    EXPECT_TRUE(Names(olive->steps[0].chicks[0], "سينجل دارك فاكتور"));
    EXPECT_TRUE(Names(olive->steps[0].chicks[0], "حامل للبلو"));
    EXPECT_EQ(core::LookupVariety(olive->steps[1].cock, core::ParentSide::Cock)->wording, "دارك جرين حامل للبلو");

    const assets::MatingPicture* fromCobaltViolet = assets::FindMatingPicture("Form10/Image4.png");
    ASSERT_NE(fromCobaltViolet, nullptr);
    EXPECT_EQ(fromCobaltViolet->steps[0].cock, 5);
    EXPECT_TRUE(Names(fromCobaltViolet->steps[0].chicks[2], "سينجل فايلوت فاكتور"));

    const assets::MatingPicture* cheaper = assets::FindMatingPicture("Form10/Image2.png");
    ASSERT_NE(cheaper, nullptr);
    for (const std::string& chick :
         assets::ComputedChicks(cheaper->steps[0].cock, cheaper->steps[0].hen, ChickList::Clutch))
        EXPECT_TRUE(Names(chick, "فايلوت")) << chick;

    const assets::MatingPicture* pastel = assets::FindMatingPicture("Form10/Image3.png");
    ASSERT_NE(pastel, nullptr);
    std::set<std::string> names;
    for (const std::string& chick :
         assets::ComputedChicks(pastel->steps[0].cock, pastel->steps[0].hen, ChickList::Kinds))
        names.insert(NameOf(chick));
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
        return n.find(" اينو ") != std::string::npos && n.find(" بلو  ") != std::string::npos;
    }));  // albino
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
        return n.find(" اينو ") != std::string::npos && n.find("اخضر") != std::string::npos;
    }));  // lutino
}

TEST(MatingPairings, ChickNamesComeFromTheTranslator) {
    EXPECT_EQ(NameOf("Dblabl+"), " سينجل دارك فاكتور  /حامل للاينو  اخضر من (عائلة الخضر)/حامل للبلو ");
    EXPECT_EQ(NameOf("D+blD+bl"), " بلو  ");
    EXPECT_EQ(NameOf("a blabl"), " اينو  بلو  ");
    // Motley has no gene field: the catalogue's wording names it.
    EXPECT_EQ(NameOf("mlt blmlt bl"), "موتيل(بروجريسيف) بلو");
    EXPECT_EQ(NameOf("xyz"), "");
}

// Every grid screenshot shows the parents of a chart that exists.
TEST(MatingPairings, EveryGridShotBelongsToAChart) {
    for (const assets::GridShot& shot : assets::kGridShots) {
        const assets::MatingPicture* chart = assets::FindMatingPicture(shot.chart);
        ASSERT_NE(chart, nullptr) << shot.chart;
        EXPECT_EQ(chart->list, ChickList::Clutch);
        EXPECT_EQ(chart->stepCount, 1);
    }
}

}  // namespace

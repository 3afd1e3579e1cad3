// The matings that the reference pictures draw, held against the calculator's compute step and the
// translator.

#include "tools/make_assets/mating_pairings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using assets::ChickList;

std::string NameOf(std::string_view code) { return assets::ChickName(code); }
bool Names(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

std::vector<std::string> NamesOf(const std::vector<assets::Chick>& chicks) {
    std::vector<std::string> names;
    for (const assets::Chick& chick : chicks) names.push_back(assets::ChickName(chick));
    return names;
}

std::vector<assets::Chick> ChicksOf(const assets::Pairing& pairing, ChickList list) {
    return assets::ComputedChicks(pairing.cock, pairing.hen, list);
}

core::Variety Parent(int row, core::ParentSide side) { return *core::LookupVariety(row, side); }

// Each picture's rows: the chicks it lists are exactly those the compute step gives for its parents,
// in the grid's column order, each a whole bird of one line from each pair, named by the translator
// from all the genes it got, every one of them in its name.
TEST(MatingPairings, EveryPictureShowsWholeChicksOfTheComputedGrid) {
    for (const assets::MatingPicture& picture : assets::kMatingPictures) {
        SCOPED_TRACE(std::string(picture.path));
        for (int step = 0; step < picture.stepCount(); ++step) {
            const assets::Pairing& pairing = picture.steps[step];
            const std::vector<assets::Chick> chicks = ChicksOf(pairing, picture.list);
            ASSERT_FALSE(chicks.empty());
            std::vector<std::vector<std::string>> lines;
            for (const assets::Chick& chick : chicks) lines.push_back(chick.lines);
            EXPECT_EQ(assets::ListedChicks(pairing), lines);

            const core::MatingResult grid = assets::ComputePairing(pairing.cock, pairing.hen);
            const core::Variety cock = Parent(pairing.cock, core::ParentSide::Cock);
            const core::Variety hen = Parent(pairing.hen, core::ParentSide::Hen);
            const std::size_t pairs = std::max(assets::FilledPairs(cock).size(), assets::FilledPairs(hen).size());
            for (const assets::Chick& chick : chicks) {
                SCOPED_TRACE(chick.gametes);
                ASSERT_EQ(chick.cells.size(), pairs);
                std::set<int> cockCodes, cockPairs, henCodes, henPairs;
                for (std::size_t line = 0; line < pairs; ++line) {
                    const auto [row, column] = chick.cells[line];
                    EXPECT_EQ(chick.lines[line], grid.cells[row][column]);
                    // The line holds the two codes its chick got, a rule's prefix at most before them.
                    EXPECT_TRUE(
                        chick.lines[line].ends_with(std::string(cock.slots[column]) + std::string(hen.slots[row])));
                    cockCodes.insert(column);
                    cockPairs.insert(column / 2);
                    henCodes.insert(row);
                    henPairs.insert(row / 2);
                }
                // Each parent gives one code of each of its pairs.
                EXPECT_EQ(cockCodes.size(), assets::FilledPairs(cock).size());
                EXPECT_EQ(cockPairs.size(), cockCodes.size());
                EXPECT_EQ(henCodes.size(), assets::FilledPairs(hen).size());
                EXPECT_EQ(henPairs.size(), henCodes.size());

                const std::optional<assets::GeneFields> genes = assets::GeneFieldsOf(chick.gametes);
                ASSERT_TRUE(genes.has_value());
                const std::string name = assets::ChickName(chick);
                EXPECT_NE(name, "");
                EXPECT_EQ(name, core::TranslateGeneFields(genes->fields));
                for (int field = 0; field < core::kGeneFieldCount; ++field) {
                    if (!genes->mutant[field]) continue;
                    std::array<std::string, core::kGeneFieldCount> one{};
                    one[field] = genes->fields[field];
                    const std::string part = core::TranslateGeneFields(one);
                    EXPECT_NE(part, "") << genes->fields[field];
                    EXPECT_TRUE(Names(name, part)) << part;
                }
            }
        }
    }
}

// Pastel, ino and dark-eyed clear are three forms of one gene in the birds, which the calculator
// writes as separate genes. A bird that the calculator gives two of them is one the birds cannot
// have (a parent) or that looks other than its name says (a chick: pastel, not a carrier of both).
bool MixesInoForms(std::string_view codes) {
    const std::optional<assets::GeneFields> genes = assets::GeneFieldsOf(codes);
    if (!genes) return false;
    int forms = 0;
    for (int field : {assets::kInoField, assets::kPastelField, assets::kDarkEyedClearField})
        if (genes->alleles[field] > 0) ++forms;
    return forms > 1;
}

TEST(MatingPairings, NoPictureShowsABirdWithTwoFormsOfTheInoGene) {
    // The check itself: a chick of pastel with ino, and a pastel parent written as carrying ino.
    struct Case {
        const char* codes;
        bool mixes;
    };
    for (const Case& c : {Case{"apa bla bl+", true}, Case{"apa blapa blabla+bl", true}, Case{"apa bla+ bl", false},
                          Case{"a bl+abl", false}, Case{" a dec bl a dec bl", false}, Case{"apa bla dec bl", true}})
        EXPECT_EQ(MixesInoForms(c.codes), c.mixes) << c.codes;

    for (const assets::MatingPicture& picture : assets::kMatingPictures) {
        SCOPED_TRACE(std::string(picture.path));
        for (int step = 0; step < picture.stepCount(); ++step) {
            const assets::Pairing& pairing = picture.steps[step];
            for (auto [row, side] :
                 {std::pair{pairing.cock, core::ParentSide::Cock}, {pairing.hen, core::ParentSide::Hen}}) {
                std::string codes;
                for (std::string_view slot : Parent(row, side).slots) codes += slot;
                EXPECT_FALSE(MixesInoForms(codes)) << codes;
            }
            for (const assets::Chick& chick : ChicksOf(pairing, picture.list))
                EXPECT_FALSE(MixesInoForms(chick.gametes)) << chick.gametes;
        }
    }
}

// What each page promises in its title comes out of its pairing.
TEST(MatingPairings, EachPageGivesWhatItsTitlePromises) {
    // Olive from mauve and lutino: the second step gives a double dark green.
    const assets::MatingPicture* olive = assets::FindMatingPicture("Form10/Image1.png");
    ASSERT_NE(olive, nullptr);
    EXPECT_EQ(core::LookupVariety(olive->steps[0].cock, core::ParentSide::Cock)->wording, "موف (دابل دارك بلو)");
    EXPECT_EQ(core::LookupVariety(olive->steps[0].hen, core::ParentSide::Hen)->wording, "لاتينو فيشر(جرين اينو)");
    EXPECT_TRUE(Names(NameOf(olive->steps[1].chicks[0][0]), "دابل دارك فاكتور"));
    EXPECT_TRUE(Names(NameOf(olive->steps[1].chicks[0][0]), "اخضر من (عائلة الخضر)"));
    // The first step's chicks are what the second step pairs: dark green carrying blue.
    EXPECT_TRUE(Names(NameOf(olive->steps[0].chicks[0][0]), "سينجل دارك فاكتور"));
    EXPECT_TRUE(Names(NameOf(olive->steps[0].chicks[0][0]), "حامل للبلو"));
    EXPECT_EQ(core::LookupVariety(olive->steps[1].cock, core::ParentSide::Cock)->wording, "دارك جرين حامل للبلو");

    // Violet from cobalt violet: the cobalt violet chick, the single violet with one dark factor, is
    // one of the four, beside cobalt, violet and blue.
    const assets::MatingPicture* fromCobaltViolet = assets::FindMatingPicture("Form10/Image4.png");
    ASSERT_NE(fromCobaltViolet, nullptr);
    EXPECT_EQ(fromCobaltViolet->steps[0].cock, 5);
    EXPECT_EQ(NamesOf(ChicksOf(fromCobaltViolet->steps[0], ChickList::Kinds)),
              (std::vector<std::string>{" سينجل دارك فاكتور  سينجل فايلوت فاكتور  بلو  ", " سينجل دارك فاكتور  بلو  ",
                                        " سينجل فايلوت فاكتور  بلو  ", " بلو  "}));

    const assets::MatingPicture* cheaper = assets::FindMatingPicture("Form10/Image2.png");
    ASSERT_NE(cheaper, nullptr);
    for (const std::string& name : NamesOf(ChicksOf(cheaper->steps[0], ChickList::Clutch)))
        EXPECT_TRUE(Names(name, "فايلوت")) << name;

    // Pastel blue, albino and lutino: pastel blue from the first mating, albino and lutino from the second.
    const assets::MatingPicture* pastel = assets::FindMatingPicture("Form10/Image3.png");
    ASSERT_NE(pastel, nullptr);
    ASSERT_EQ(pastel->stepCount(), 2);
    const std::vector<std::string> pastels = NamesOf(ChicksOf(pastel->steps[0], ChickList::Kinds));
    const std::vector<std::string> inos = NamesOf(ChicksOf(pastel->steps[1], ChickList::Kinds));
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(has(pastels, " بلو   باستيل "));
    EXPECT_TRUE(has(inos, " اينو  بلو  "));
    EXPECT_TRUE(has(inos, " اينو  اخضر من (عائلة الخضر)/حامل للبلو "));
}

TEST(MatingPairings, ChickNamesComeFromTheTranslator) {
    EXPECT_EQ(NameOf("Dblabl+"), " سينجل دارك فاكتور  /حامل للاينو  اخضر من (عائلة الخضر)/حامل للبلو ");
    EXPECT_EQ(NameOf("D+blD+bl"), " بلو  ");
    EXPECT_EQ(NameOf("a blabl"), " اينو  بلو  ");
    // Motley has no gene field: the catalogue's wording names it.
    EXPECT_EQ(NameOf("mlt blmlt bl"), "موتيل(بروجريسيف) بلو");
    EXPECT_EQ(NameOf("xyz"), "");
}

// The blue locus is written beside every gene, so a chick's codes hold it more than twice: its field
// takes one of each form, as the breeder types it.
TEST(MatingPairings, TheBlueFieldTakesOneOfEachForm) {
    struct Case {
        const char* codes;
        const char* blue;
    };
    for (const Case& c : {Case{"blbl", "blbl"}, Case{"bl+bl", "bl+bl"}, Case{"Dblabl+", "blbl+"},
                          Case{"DblVblbl", "blbl"}, Case{"Dbl+Vbl+bl+", "bl+bl+"}, Case{"DblVblVblabl+", "blbl+"}}) {
        const std::optional<assets::GeneFields> genes = assets::GeneFieldsOf(c.codes);
        ASSERT_TRUE(genes.has_value()) << c.codes;
        EXPECT_EQ(genes->fields[assets::kBlueField], c.blue) << c.codes;
    }
}

// A whole chick takes each parent's codes once, whichever lines repeat them.
TEST(MatingPairings, WholeChicksTakeOneLineFromEachPair) {
    // A cock of one pair with a hen of two: every chick's lines stand in one column, and the pastel
    // prefix of the dark line repeats the pastel of the other line, so it counts once.
    const std::vector<assets::Chick> worked = assets::ComputedChicks(6, 52, ChickList::Kinds);  // mauve x pastel cobalt
    ASSERT_EQ(worked.size(), 2u);
    EXPECT_EQ(worked[0].lines, (std::vector<std::string>{"apaDblDbl", "Dblapa bl"}));
    EXPECT_EQ(worked[1].lines, (std::vector<std::string>{"apaDblD+bl", "Dblapa bl"}));
    EXPECT_EQ(NamesOf(worked), (std::vector<std::string>{" دابل دارك فاكتور  بلو   /حامل للباستيل ",
                                                         " سينجل دارك فاكتور  بلو   /حامل للباستيل "}));
    for (const assets::Chick& chick : worked) EXPECT_EQ(chick.cells[0].column, chick.cells[1].column);
    // A clutch is every way the two gametes meet: two codes of the cock, two of each of the hen's pairs.
    EXPECT_EQ(assets::ComputedChicks(6, 52, ChickList::Clutch).size(), 8u);

    // Two parents of two pairs each: pair meets pair, and the grid's crossing cells are no chick's.
    const std::vector<assets::Chick> both = assets::ComputedChicks(5, 5, ChickList::Kinds);  // cobalt violet x itself
    EXPECT_EQ(both.size(), 16u);
    for (const assets::Chick& chick : both) {
        ASSERT_EQ(chick.cells.size(), 2u);
        EXPECT_EQ(chick.cells[0].row / 2, 0);
        EXPECT_EQ(chick.cells[0].column / 2, 0);
        EXPECT_EQ(chick.cells[1].row / 2, 1);
        EXPECT_EQ(chick.cells[1].column / 2, 1);
    }
    // No parent, no chick.
    EXPECT_TRUE(assets::ComputedChicks(-1, 3, ChickList::Kinds).empty());
}

// Every grid screenshot shows the parents of a chart that exists.
TEST(MatingPairings, EveryGridShotBelongsToAChart) {
    for (const assets::GridShot& shot : assets::kGridShots) {
        const assets::MatingPicture* chart = assets::FindMatingPicture(shot.chart);
        ASSERT_NE(chart, nullptr) << shot.chart;
        EXPECT_EQ(chart->list, ChickList::Clutch);
        EXPECT_EQ(chart->stepCount(), 1);
    }
}

}  // namespace

#pragma once
// The matings that the reference pictures draw: which two catalogue rows are paired and which chick
// codes the picture shows. The chicks are computed by the calculator's own compute step, and a test
// holds every row against it, so that a picture can never show other chicks than the calculator does.
// Plain C++ on the core, without Qt, so that the core's tests can include it.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "mating/mating.h"
#include "mating/translation.h"

namespace assets {

// Kinds: each chick code once, as a diagram of what a pairing can give. Clutch: every filled cell, as
// a nest of chicks.
enum class ChickList { Kinds, Clutch };

struct Pairing {
    int cock = -1;  // catalogue row chosen in the male list
    int hen = -1;   // catalogue row chosen in the female list
    // The chick codes the picture shows, in the grid's column order; "" after the last.
    std::array<std::string_view, 8> chicks{};
};

struct MatingPicture {
    std::string_view path;  // below assets/pictures
    ChickList list;
    int stepCount;  // 1, or 2 where the chicks of the first step lead to the second
    std::array<Pairing, 2> steps;
    // Two lines under the code of the chick that leads from the first step to the second, where that
    // step needs more than the compute step shows.
    std::array<std::string_view, 2> linkNote{};
};

// clang-format off
inline constexpr MatingPicture kMatingPictures[] = {
    // Olive from mauve and lutino: mauve x lutino gives dark green carrying blue and ino, its dark factor
    // on the blue side; two dark greens carrying blue with the dark factor on the green side give olive.
    // The dark factor passes from the one side to the other only by a crossing over, which the compute
    // step does not model: the note under the link says so.
    {"Form10/Image1.png", ChickList::Kinds,  2, {{{6,  14, {"Dblabl+"}},
                                                  {91, 91, {"Dbl+Dbl+", "Dbl+D+bl", "D+blDbl+", "D+blD+bl"}}}},
     {"الدارك هنا مرتبط بالبلو، ولا ينتقل لجانب الاخضر", "الا بكروس اوفر نادر، كما فى الزوج التالى"}},
    // Violet from cobalt violet: a cobalt violet cock with a sky blue hen.
    {"Form10/Image4.png", ChickList::Kinds,  1, {{{5,  3,  {"Dblbl", "D+blbl", "Vblbl", "V+blbl"}}}}},
    // Violet at lower cost: one double violet with an ordinary sky blue, and every chick is violet.
    {"Form10/Image2.png", ChickList::Clutch, 1, {{{8,  3,  {"Vblbl", "Vblbl", "Vblbl", "Vblbl"}}}}},
    // Pastel blue, albino and lutino: a pastel blue cock carrying ino with a lutino hen carrying blue.
    {"Form10/Image3.png", ChickList::Kinds,  1, {{{58, 93, {"apa bla bl+", "apa bla bl", "apaabla bl+", "apaabla bl",
                                                             "apaa+bla bl+", "apaa+bla bl"}}}}},
    // The expected accuracy examples, each a nest of four; the fifth example repeats the first.
    {"Form21/Image1.png", ChickList::Clutch, 1, {{{1,  3,  {"bl+bl", "bl+bl", "blbl", "blbl"}}}}},
    {"Form21/Image3.png", ChickList::Clutch, 1, {{{4,  4,  {"DblDbl", "DblD+bl", "D+blDbl", "D+blD+bl"}}}}},
    {"Form21/Image5.png", ChickList::Clutch, 1, {{{6,  3,  {"Dblbl", "Dblbl", "Dblbl", "Dblbl"}}}}},
    {"Form21/Image7.png", ChickList::Clutch, 1, {{{93, 15, {"a bl+abl", "a bl+abl", "a blabl", "a blabl"}}}}},
};

// The calculator's grid for the parents of an expected accuracy chart: the screenshot beside it.
struct GridShot {
    std::string_view path;
    std::string_view chart;  // the chart whose pairing it shows
};
inline constexpr GridShot kGridShots[] = {
    {"Form21/Image2.png", "Form21/Image1.png"},
    {"Form21/Image4.png", "Form21/Image3.png"},
    {"Form21/Image6.png", "Form21/Image5.png"},
    {"Form21/Image8.png", "Form21/Image7.png"},
};
// clang-format on

inline const MatingPicture* FindMatingPicture(std::string_view path) {
    for (const MatingPicture& picture : kMatingPictures)
        if (picture.path == path) return &picture;
    return nullptr;
}

// The grid the calculator fills for these two parents, chosen from the lists.
inline core::MatingResult ComputePairing(int cock, int hen) {
    core::MatingInput input;
    const std::optional<core::Variety> male = core::LookupVariety(cock, core::ParentSide::Cock);
    const std::optional<core::Variety> female = core::LookupVariety(hen, core::ParentSide::Hen);
    for (int slot = 0; slot < 4; ++slot) {
        if (male) input.cock[slot] = std::string(male->slots[slot]);
        if (female) input.hen[slot] = std::string(female->slots[slot]);
    }
    return core::ComputeMating(input);
}

// The chicks of the pairing as the picture lists them: the filled cells in column order.
inline std::vector<std::string> ComputedChicks(int cock, int hen, ChickList list) {
    const core::MatingResult result = ComputePairing(cock, hen);
    std::vector<std::string> chicks;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const std::string& cell = result.cells[row][column];
            if (cell.empty()) continue;
            if (list == ChickList::Kinds && std::find(chicks.begin(), chicks.end(), cell) != chicks.end()) continue;
            chicks.push_back(cell);
        }
    return chicks;
}

inline std::vector<std::string> ListedChicks(const Pairing& pairing) {
    std::vector<std::string> chicks;
    for (std::string_view code : pairing.chicks)
        if (!code.empty()) chicks.emplace_back(code);
    return chicks;
}

// A chick code split into the translator's gene fields: each symbol, with its "+", goes to its gene's
// field in the order it stands. mutant marks the fields that hold a symbol without "+".
struct GeneFields {
    std::array<std::string, core::kGeneFieldCount> fields;
    std::array<bool, core::kGeneFieldCount> mutant{};
};

// Nothing when the code holds a symbol that the translator has no field for.
inline std::optional<GeneFields> GeneFieldsOf(std::string_view code) {
    // Field indices in the translator's order: D, V, Ed, Pi, s, a, a dec, dil, Slt, bl, apa.
    struct Symbol {
        std::string_view text;
        int field;
    };
    // Longer spellings before their beginnings: "adec" and "apa" before "a".
    constexpr Symbol kSymbols[] = {{"adec", 6}, {"apa", 10}, {"dil", 7}, {"Slt", 8}, {"Pi", 3}, {"Ed", 2},
                                   {"bl", 9},   {"D", 0},    {"V", 1},   {"a", 5},   {"s", 4}};
    std::string compact;
    for (char c : code)
        if (c != ' ') compact += c;
    GeneFields genes;
    std::size_t i = 0;
    while (i < compact.size()) {
        const std::string_view rest = std::string_view(compact).substr(i);
        const Symbol* found = nullptr;
        for (const Symbol& symbol : kSymbols)
            if (rest.starts_with(symbol.text)) {
                found = &symbol;
                break;
            }
        if (!found) return std::nullopt;
        std::string token(found->text == "adec" ? "a dec" : found->text);
        i += found->text.size();
        const bool wild = i < compact.size() && compact[i] == '+';
        if (wild) {
            token += '+';
            ++i;
        }
        std::string& field = genes.fields[found->field];
        if (found->field == 6 && !field.empty()) field += ' ';
        field += token;
        // The blue locus always names its series, green or blue.
        if (!wild || found->field == 9) genes.mutant[found->field] = true;
    }
    return genes;
}

// The name of a chick: the translator's, when every gene of the code that carries a mutation translates;
// otherwise the wording of the catalogue row whose first two codes make the chick's code; "" when
// neither knows it.
inline std::string ChickName(std::string_view code) {
    if (const std::optional<GeneFields> genes = GeneFieldsOf(code)) {
        bool translates = true;
        for (int field = 0; field < core::kGeneFieldCount; ++field) {
            if (!genes->mutant[field]) continue;
            std::array<std::string, core::kGeneFieldCount> one{};
            one[field] = genes->fields[field];
            if (core::TranslateGeneFields(one).empty()) translates = false;
        }
        const std::string name = translates ? core::TranslateGeneFields(genes->fields) : std::string();
        if (!name.empty()) return name;
    }
    for (int row = 0; row < core::kVarietyCount; ++row) {
        const std::optional<core::Variety> variety = core::LookupVariety(row, core::ParentSide::Cock);
        if (variety && !variety->slots[0].empty() &&
            std::string(variety->slots[0]) + std::string(variety->slots[1]) == code)
            return std::string(variety->wording);
    }
    return {};
}

}  // namespace assets

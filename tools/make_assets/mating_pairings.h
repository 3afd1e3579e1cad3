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

// Kinds: each chick once, as a diagram of what a pairing can give. Clutch: every chick the grid allows,
// repeats included, as a nest of chicks.
enum class ChickList { Kinds, Clutch };

// A chick as the breeder reads it off the grid: one line from each pair of gene codes, pair 1 first. A
// pairing of two parents with one pair each gives chicks of one line; "" after the last line.
using ChickLines = std::array<std::string_view, 2>;

struct Pairing {
    int cock = -1;  // catalogue row chosen in the male list
    int hen = -1;   // catalogue row chosen in the female list
    // The chicks the picture shows, in the grid's column order; an empty chick after the last.
    std::array<ChickLines, 8> chicks{};
};

// One mating; two, where the chick of the first is a parent in the second; or two matings apart, one
// above the other, where one pairing cannot show all that the page promises.
enum class Steps { One, Linked, Apart };

struct MatingPicture {
    std::string_view path;  // below assets/pictures
    ChickList list;
    Steps shown;
    std::array<Pairing, 2> steps;
    // Two lines under the code of the chick that leads from the first step to the second, where that
    // step needs more than the compute step shows.
    std::array<std::string_view, 2> linkNote{};

    int stepCount() const { return shown == Steps::One ? 1 : 2; }
};

// Pastel and ino are one gene with three forms in the birds, while the calculator writes them as two
// genes: a chick with pastel from one parent and ino from the other would look pastel, not as its
// translation says. So no picture pairs a bird carrying the one with a bird carrying the other.
// clang-format off
inline constexpr MatingPicture kMatingPictures[] = {
    // Olive from mauve and lutino: mauve x lutino gives dark green carrying blue and ino, its dark factor
    // on the blue side; two dark greens carrying blue with the dark factor on the green side give olive.
    // The dark factor passes from the one side to the other only by a crossing over, which the compute
    // step does not model: the note under the link says so.
    {"Form10/Image1.png", ChickList::Kinds, Steps::Linked,
     {{{6,  14, {{{"Dblabl+"}}}},
       {91, 91, {{{"Dbl+Dbl+"}, {"Dbl+D+bl"}, {"D+blDbl+"}, {"D+blD+bl"}}}}}},
     {"الدارك هنا مرتبط بالبلو، ولا ينتقل لجانب الاخضر", "الا بكروس اوفر نادر، كما فى الزوج التالى"}},
    // Violet from cobalt violet: a cobalt violet cock with a sky blue hen. The cock's two pairs give one
    // line each, so each chick is a dark line with a violet line: cobalt violet, cobalt, violet, blue.
    {"Form10/Image4.png", ChickList::Kinds, Steps::One,
     {{{5, 3, {{{"Dblbl", "Vblbl"}, {"Dblbl", "V+blbl"}, {"D+blbl", "Vblbl"}, {"D+blbl", "V+blbl"}}}}}}},
    // Violet at lower cost: one double violet with an ordinary sky blue, and every chick is violet.
    {"Form10/Image2.png", ChickList::Clutch, Steps::One,
     {{{8, 3, {{{"Vblbl"}, {"Vblbl"}, {"Vblbl"}, {"Vblbl"}}}}}}},
    // Pastel blue, albino and lutino: two matings of one shape, a visual carrying blue with a blue
    // carrier of the same gene. Pastel green carrying blue with blue carrying pastel gives pastel blue;
    // lutino carrying blue with blue carrying ino gives lutino and albino.
    {"Form10/Image3.png", ChickList::Kinds, Steps::Apart,
     {{{94, 61, {{{"apa bl+apa bl"}, {"apa bl+a+ bl"}, {"apa blapa bl"}, {"apa bla+ bl"}}}},
       {93, 16, {{{"a bl+abl"}, {"a bl+a+bl"}, {"a blabl"}, {"a bla+bl"}}}}}}},
    // The expected accuracy examples, each a nest of four; the fifth example repeats the first.
    {"Form21/Image1.png", ChickList::Clutch, Steps::One, {{{1,  3,  {{{"bl+bl"}, {"bl+bl"}, {"blbl"}, {"blbl"}}}}}}},
    {"Form21/Image3.png", ChickList::Clutch, Steps::One, {{{4,  4,  {{{"DblDbl"}, {"DblD+bl"}, {"D+blDbl"}, {"D+blD+bl"}}}}}}},
    {"Form21/Image5.png", ChickList::Clutch, Steps::One, {{{6,  3,  {{{"Dblbl"}, {"Dblbl"}, {"Dblbl"}, {"Dblbl"}}}}}}},
    {"Form21/Image7.png", ChickList::Clutch, Steps::One, {{{93, 15, {{{"a bl+abl"}, {"a bl+abl"}, {"a blabl"}, {"a blabl"}}}}}}},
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

// The pairs (0 for slots 1 and 2, 1 for slots 3 and 4) in which a parent holds codes.
inline std::vector<int> FilledPairs(const std::optional<core::Variety>& parent) {
    std::vector<int> pairs;
    for (int pair = 0; pair < 2; ++pair)
        if (parent && (!parent->slots[2 * pair].empty() || !parent->slots[2 * pair + 1].empty())) pairs.push_back(pair);
    return pairs;
}

struct GridCellAt {
    int row = 0, column = 0;
    bool operator==(const GridCellAt&) const = default;
};

// One whole chick: the cells it takes, one per pair, their codes, and the gamete codes it got, each
// parent's once, the cock's first. A parent with one pair gives the same gamete to every line, so that
// both lines of a chick stand in one column (or one row) for it; a parent with two pairs gives one code
// of each pair, and its pairs meet the other parent's in order.
struct Chick {
    std::vector<GridCellAt> cells;
    std::vector<std::string> lines;
    std::string gametes;
};

// The chicks of the pairing as the picture lists them, in the grid's column order: the cock's codes
// before the hen's, pair 1 before pair 2. A chick with an empty cell among its lines is none.
inline std::vector<Chick> ComputedChicks(int cock, int hen, ChickList list) {
    const core::MatingResult result = ComputePairing(cock, hen);
    const std::optional<core::Variety> male = core::LookupVariety(cock, core::ParentSide::Cock);
    const std::optional<core::Variety> female = core::LookupVariety(hen, core::ParentSide::Hen);
    const std::vector<int> cockPairs = FilledPairs(male), henPairs = FilledPairs(female);
    std::vector<Chick> chicks;
    if (cockPairs.empty() || henPairs.empty()) return chicks;
    const std::size_t lineCount = std::max(cockPairs.size(), henPairs.size());
    // A gamete: one of the two codes of each filled pair, counted as a number whose bit k picks the
    // code of pair k.
    const int cockGametes = 1 << cockPairs.size(), henGametes = 1 << henPairs.size();
    for (int c = 0; c < cockGametes; ++c)
        for (int h = 0; h < henGametes; ++h) {
            // Bit 0 stands for the first pair: counting runs through the later pair first, as the grid's
            // columns run c3, c4 within c1.
            auto pick = [](int gamete, std::size_t pair, std::size_t pairs) {
                return (gamete >> (pairs - 1 - pair)) & 1;
            };
            Chick chick;
            bool whole = true;
            for (std::size_t line = 0; line < lineCount; ++line) {
                const std::size_t cp = std::min(line, cockPairs.size() - 1), hp = std::min(line, henPairs.size() - 1);
                const GridCellAt at{2 * henPairs[hp] + pick(h, hp, henPairs.size()),
                                    2 * cockPairs[cp] + pick(c, cp, cockPairs.size())};
                const std::string& cell = result.cells[at.row][at.column];
                if (cell.empty()) whole = false;
                chick.cells.push_back(at);
                chick.lines.push_back(cell);
            }
            if (!whole) continue;
            for (std::size_t pair = 0; pair < cockPairs.size(); ++pair)
                chick.gametes += male->slots[2 * cockPairs[pair] + pick(c, pair, cockPairs.size())];
            for (std::size_t pair = 0; pair < henPairs.size(); ++pair)
                chick.gametes += female->slots[2 * henPairs[pair] + pick(h, pair, henPairs.size())];
            if (list == ChickList::Kinds &&
                std::any_of(chicks.begin(), chicks.end(), [&](const Chick& seen) { return seen.lines == chick.lines; }))
                continue;
            chicks.push_back(std::move(chick));
        }
    return chicks;
}

inline std::vector<std::vector<std::string>> ListedChicks(const Pairing& pairing) {
    std::vector<std::vector<std::string>> chicks;
    for (const ChickLines& lines : pairing.chicks) {
        std::vector<std::string> chick;
        for (std::string_view line : lines)
            if (!line.empty()) chick.emplace_back(line);
        if (!chick.empty()) chicks.push_back(std::move(chick));
    }
    return chicks;
}

// A chick's codes split into the translator's gene fields as the breeder types them: each symbol, with
// its "+", goes to its gene's field in the order it stands. The blue locus stands beside every gene, so
// its field takes one of each form that the codes hold: "blbl" when they hold "bl" only, "bl+bl+" when
// "bl+" only, both forms in their order otherwise. alleles counts the symbols without "+" of each
// field; mutant marks the fields that hold one, and the blue locus, which always names its series.
struct GeneFields {
    std::array<std::string, core::kGeneFieldCount> fields;
    std::array<int, core::kGeneFieldCount> alleles{};
    std::array<bool, core::kGeneFieldCount> mutant{};
};

// Field indices in the translator's order: D, V, Ed, Pi, s, a, a dec, dil, Slt, bl, apa.
inline constexpr int kInoField = 5, kDarkEyedClearField = 6, kBlueField = 9, kPastelField = 10;

// Nothing when the code holds a symbol that the translator has no field for.
inline std::optional<GeneFields> GeneFieldsOf(std::string_view code) {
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
    std::vector<std::string> blueForms;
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
        if (!wild) ++genes.alleles[found->field];
        if (found->field == kBlueField) {
            if (std::find(blueForms.begin(), blueForms.end(), token) == blueForms.end()) blueForms.push_back(token);
            genes.mutant[kBlueField] = true;
            continue;
        }
        std::string& field = genes.fields[found->field];
        if (found->field == kDarkEyedClearField && !field.empty()) field += ' ';
        field += token;
        if (!wild) genes.mutant[found->field] = true;
    }
    std::string& blue = genes.fields[kBlueField];
    for (const std::string& form : blueForms) blue += form;
    if (blueForms.size() == 1) blue += blueForms.front();
    return genes;
}

// The name of a chick from its codes: the translator's, when every gene of the code that carries a
// mutation translates; otherwise the wording of the catalogue row whose first two codes make the code;
// "" when neither knows it.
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

// A whole chick is named from the gamete codes it got, each once: its lines repeat the codes of a
// parent with one pair, and the prefixes of the pastel rules repeat what its other line holds.
inline std::string ChickName(const Chick& chick) { return ChickName(chick.gametes); }

}  // namespace assets

// The catalogue and dictionary lookups at any position: a variety for 0 to 103 and nothing outside,
// and the dictionary's code is the cock's four codes joined.

#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/dictionary.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int position = 0;
    std::memcpy(&position, data, std::min(size, sizeof position));
    const bool inside = position >= 0 && position < core::kVarietyCount;
    for (core::ParentSide side : {core::ParentSide::Cock, core::ParentSide::Hen}) {
        const std::optional<core::Variety> variety = core::LookupVariety(position, side);
        if (variety.has_value() != inside) fuzzing::Fail("a lookup outside 0 to 103 gave a variety, or inside none");
        if (variety && variety->wording.empty()) fuzzing::Fail("a variety without wording");
    }
    const std::string code = core::GeneticCodeOf(position);
    std::string joined;
    if (const auto cock = core::LookupVariety(position, core::ParentSide::Cock))
        for (std::string_view slot : cock->slots) joined += slot;
    if (code != joined) fuzzing::Fail("the dictionary's code is not the cock's codes joined");
    if (!inside && !code.empty()) fuzzing::Fail("a code outside 0 to 103");
    return 0;
}

// The translation of any eleven field texts: the name is made of rule fragments in the rule table's
// order, each at most once, and nothing else.

#include <vector>

#include "fuzz_input.h"
#include "mating/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> fields = fuzzing::Fields(data, size, core::kGeneFieldCount);
    std::array<std::string, core::kGeneFieldCount> input;
    for (int i = 0; i < core::kGeneFieldCount; ++i) input[i] = fields[i];
    const std::string name = core::TranslateGeneFields(input);

    // reachable[p]: the first p bytes of the name are fragments of the rules seen so far, in order.
    static const std::vector<std::string_view> fragments = core::TranslationFragments();
    std::vector<char> reachable(name.size() + 1, 0);
    reachable[0] = 1;
    for (std::string_view fragment : fragments) {
        if (fragment.empty()) continue;
        for (std::size_t p = name.size() + 1; p-- > 0;)
            if (reachable[p] && name.compare(p, fragment.size(), fragment) == 0 && p + fragment.size() <= name.size())
                reachable[p + fragment.size()] = 1;
    }
    if (!reachable[name.size()]) fuzzing::Fail("the name is not made of rule fragments in table order");
    return 0;
}

#include "catalogue/dictionary.h"

#include "catalogue/catalogue.h"

namespace core {

// The dictionary always shows the cock's arrangement of a row's codes.
std::string GeneticCodeOf(int position) {
    const std::optional<Variety> variety = LookupVariety(position, ParentSide::Cock);
    std::string code;
    if (!variety) return code;
    for (std::string_view slot : variety->slots) code += slot;
    return code;
}

}  // namespace core

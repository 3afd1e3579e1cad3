#pragma once

#include <string>

namespace core {

// The cock's four gamete codes of a catalogue row joined with nothing between them;
// "" for a position outside the catalogue.
std::string GeneticCodeOf(int position);

}  // namespace core

#pragma once
// The chick-code translator's rule table on plain strings.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Gene fields in rule-table order: dark (Text2), violet (Text9), edged (Text10), dominant pied (Text3),
// recessive pied (Text4), ino (Text6), dark-eyed clear (Text12), dilute (Text7), slaty (Text11),
// blue locus (Text8), pastel (Text5).
inline constexpr int kGeneFieldCount = 11;

std::string TranslateGeneFields(const std::array<std::string, kGeneFieldCount>& fields);

// The fragments of the rule table in the order the rules are applied, for checks that a name is made
// of them and nothing else.
std::vector<std::string_view> TranslationFragments();

}  // namespace core

// Writes the seed corpora and the dictionary of codes from the catalogue:
//   make_seeds DIR   ->  DIR/mating/*, DIR/translation/*, DIR/catalogue/*, DIR/codes.dict

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "catalogue/catalogue.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    for (const char* sub : {"mating", "translation", "catalogue"}) std::filesystem::create_directories(dir / sub);

    std::set<std::string> codes;
    for (int position = 0; position < core::kVarietyCount; ++position) {
        const auto cock = core::LookupVariety(position, core::ParentSide::Cock);
        const auto hen = core::LookupVariety(position, core::ParentSide::Hen);
        std::string headers;
        for (std::string_view slot : cock->slots) headers += std::string(slot) + "\n";
        // Each variety as a cock with the next one as a hen: every row is seen on both sides.
        const auto next = core::LookupVariety((position + 1) % core::kVarietyCount, core::ParentSide::Hen);
        std::string mating = headers;
        for (std::string_view slot : next->slots) mating += std::string(slot) + "\n";
        Write(dir / "mating" / std::to_string(position), mating);
        // A chick's codes spread over the gene fields the way a breeder types them.
        std::string fields;
        for (int i = 0; i < 4; ++i) fields += std::string(cock->slots[i]) + std::string(hen->slots[i]) + "\n";
        Write(dir / "translation" / std::to_string(position), fields);
        Write(dir / "catalogue" / std::to_string(position), std::string(reinterpret_cast<const char*>(&position), 4));
        for (std::string_view slot : cock->slots) codes.insert(std::string(slot));
        for (std::string_view slot : hen->slots) codes.insert(std::string(slot));
    }
    for (const char* extra : {"DD", "D", "VV", "V", "aa", "a", "apa", "apaapa", "bl", "bl+", " a dec "})
        codes.insert(extra);
    std::ofstream dict(dir / "codes.dict");
    for (const std::string& code : codes) {
        if (code.empty()) continue;
        dict << '"';
        for (unsigned char c : code) {
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7f) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                dict << escaped;
            } else {
                dict << c;
            }
        }
        dict << "\"\n";
    }
    return 0;
}

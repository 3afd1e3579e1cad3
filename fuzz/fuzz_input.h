#pragma once
// Fuzz inputs are plain text: fields separated by line feeds, so that the seed corpus made from the
// catalogue can be read and the fuzzer's dictionary of codes splices in whole codes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// The input's fields, split at '\n'; missing fields are "".
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> fields(count);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < count && !text.empty(); ++i) {
        const std::size_t end = text.find('\n');
        fields[i] = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return fields;
}

// A broken invariant stops the fuzzer with the input that broke it.
[[noreturn]] void Fail(const char* what);

}  // namespace fuzzing

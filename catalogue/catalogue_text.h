#pragma once
// The catalogue holds its texts as UTF-8 views; the windows show them as QString.

#include <QString>
#include <string_view>

inline QString CatalogueText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

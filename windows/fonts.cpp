#include "windows/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace forms {

namespace {

struct Substitution {
    const char* legacyFace;
    const char* families;  // installed families, first choice first, separated by commas
};

// The legacy faces the layouts name, and what stands in for them. Latin letters come from the first
// family; Arabic falls through to the Arabic family after it.
// clang-format off
constexpr Substitution kSubstitutions[] = {
    {"Traditional Arabic",      "Amiri"},
    {"MS Sans Serif",           "Liberation Sans,Noto Sans Arabic UI"},
    {"Microsoft Sans Serif",    "Liberation Sans,Noto Sans Arabic UI"},
    {"Arial",                   "Liberation Sans,Noto Sans Arabic UI"},
    {"@Arial Unicode MS",       "Liberation Sans,Noto Sans Arabic UI"},
    {"Simplified Arabic",       "Noto Naskh Arabic UI,Liberation Sans"},
    {"Simplified Arabic Fixed", "Noto Naskh Arabic UI,Liberation Mono"},
};
// clang-format on
constexpr const char* kFallbackFamilies = "Liberation Sans,Noto Sans Arabic UI";

// The windows were laid out for 96 dots per inch: controls are placed in pixels (15 twips each), so
// fonts are sized in pixels too, at 96 dpi, or text would outgrow its controls on another screen.
int PointsToPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

}  // namespace

QFont LegacyFont(const FontSpec& spec) {
    if (!spec.face) return DefaultFont();
    const char* families = kFallbackFamilies;
    for (const Substitution& substitution : kSubstitutions)
        if (std::strcmp(substitution.legacyFace, spec.face) == 0) families = substitution.families;
    QFont font;
    font.setFamilies(QString::fromLatin1(families).split(QLatin1Char(',')));
    font.setPixelSize(PointsToPixels(spec.points > 0 ? spec.points : 8.25));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont DefaultFont() {
    // The default face of the legacy toolkit: MS Sans Serif at 8.25 points.
    static const QFont font = LegacyFont({.face = "MS Sans Serif", .points = 8.25, .bold = false});
    return font;
}

}  // namespace forms

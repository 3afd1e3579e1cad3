#include "windows/fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace forms {

namespace {

struct Substitution {
    const char* legacyFace;
    const char* families;  // installed families, first choice first, separated by commas
    double scale = 1.0;    // the stand-in's size against the legacy face's at the same points
};

// The legacy faces the layouts name, and what stands in for them. Latin letters come from the first
// family; Arabic falls through to the Arabic family after it. The legacy sans faces drew Arabic with
// the system's compact naskh letters; Noto Naskh Arabic UI is the installed face closest to them in
// width, so captions wrap where they were designed to.
// clang-format off
constexpr Substitution kSubstitutions[] = {
    // Traditional Arabic draws its letters small for its size; Amiri at the same size stands a sixth
    // larger, and paragraphs written for the one overflow their labels in the other.
    {"Traditional Arabic",      "Amiri", 0.84},
    {"MS Sans Serif",           "Liberation Sans,Noto Naskh Arabic UI"},
    {"Microsoft Sans Serif",    "Liberation Sans,Noto Naskh Arabic UI"},
    {"Arial",                   "Liberation Sans,Noto Naskh Arabic UI"},
    {"@Arial Unicode MS",       "Liberation Sans,Noto Naskh Arabic UI"},
    {"Simplified Arabic",       "Noto Naskh Arabic UI,Liberation Sans"},
    {"Simplified Arabic Fixed", "Noto Naskh Arabic UI,Liberation Mono"},
};
// clang-format on
constexpr const char* kFallbackFamilies = "Liberation Sans,Noto Naskh Arabic UI";

// Line spacing, times the pixel size, of the stand-ins that keep more room between lines than the
// legacy faces did, by the first family of the font. Amiri keeps room above and below each line for
// stacked vowel marks, which the program's texts do not use; "Traditional Arabic" lines stood closer,
// so paragraphs in that face fit their labels. "Simplified Arabic" lines also stood closer than Noto
// Naskh's: two lines of its notes fit a label 33 pixels high at 13 pixels.
struct Spacing {
    const char* family;
    double lineSpacing;
};
constexpr Spacing kSpacings[] = {{"Amiri", 1.34}, {"Noto Naskh Arabic UI", 1.3}};

// The windows were laid out for 96 dots per inch: controls are placed in pixels (15 twips each), so
// fonts are sized in pixels too, at 96 dpi, or text would outgrow its controls on another screen.
int PointsToPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

}  // namespace

QFont LegacyFont(const FontSpec& spec) {
    if (!spec.face) return DefaultFont();
    const char* families = kFallbackFamilies;
    double scale = 1.0;
    for (const Substitution& substitution : kSubstitutions)
        if (std::strcmp(substitution.legacyFace, spec.face) == 0) {
            families = substitution.families;
            scale = substitution.scale;
        }
    QFont font;
    font.setFamilies(QString::fromLatin1(families).split(QLatin1Char(',')));
    font.setPixelSize(PointsToPixels((spec.points > 0 ? spec.points : 8.25) * scale));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

qreal LineSpacing(const QFont& font) {
    if (!font.families().isEmpty() && font.pixelSize() > 0)
        for (const Spacing& spacing : kSpacings)
            if (font.families().front() == QLatin1String(spacing.family)) return font.pixelSize() * spacing.lineSpacing;
    return QFontMetricsF(font).lineSpacing();
}

QFont DefaultFont() {
    // The default face of the legacy toolkit: MS Sans Serif at 8.25 points.
    static const QFont font = LegacyFont({.face = "MS Sans Serif", .points = 8.25, .bold = false});
    return font;
}

}  // namespace forms

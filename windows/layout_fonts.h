#pragma once
// The fonts the window layouts name, each once: the legacy face, its size in points, bold or not.
// Named after face, size (without the point) and weight: kSans975Bold is "MS Sans Serif" 9.75 bold.

#include "windows/layout.h"

namespace forms::fonts {

// "MS Sans Serif"
inline constexpr FontSpec kSans975{.face = "MS Sans Serif", .points = 9.75};
inline constexpr FontSpec kSans975Bold{.face = "MS Sans Serif", .points = 9.75, .bold = true};
inline constexpr FontSpec kSans12{.face = "MS Sans Serif", .points = 12};
inline constexpr FontSpec kSans12Bold{.face = "MS Sans Serif", .points = 12, .bold = true};
inline constexpr FontSpec kSans135{.face = "MS Sans Serif", .points = 13.5};
inline constexpr FontSpec kSans135Bold{.face = "MS Sans Serif", .points = 13.5, .bold = true};
inline constexpr FontSpec kSans18{.face = "MS Sans Serif", .points = 18};
inline constexpr FontSpec kSans18Bold{.face = "MS Sans Serif", .points = 18, .bold = true};
inline constexpr FontSpec kSans24{.face = "MS Sans Serif", .points = 24};
inline constexpr FontSpec kSans24Bold{.face = "MS Sans Serif", .points = 24, .bold = true};

// "Microsoft Sans Serif"
inline constexpr FontSpec kMicrosoftSans825{.face = "Microsoft Sans Serif", .points = 8.25};

// "@Arial Unicode MS"
inline constexpr FontSpec kArialUnicode975{.face = "@Arial Unicode MS", .points = 9.75};
inline constexpr FontSpec kArialUnicode12Bold{.face = "@Arial Unicode MS", .points = 12, .bold = true};

// "Traditional Arabic"
inline constexpr FontSpec kTraditional1425Bold{.face = "Traditional Arabic", .points = 14.25, .bold = true};
inline constexpr FontSpec kTraditional18Bold{.face = "Traditional Arabic", .points = 18, .bold = true};
inline constexpr FontSpec kTraditional2025Bold{.face = "Traditional Arabic", .points = 20.25, .bold = true};
inline constexpr FontSpec kTraditional24Bold{.face = "Traditional Arabic", .points = 24, .bold = true};
inline constexpr FontSpec kTraditional36{.face = "Traditional Arabic", .points = 36};

// "Simplified Arabic Fixed"
inline constexpr FontSpec kSimplifiedFixed975Bold{.face = "Simplified Arabic Fixed", .points = 9.75, .bold = true};

}  // namespace forms::fonts

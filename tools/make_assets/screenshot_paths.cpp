// Pictures of the program's own windows, which tools/make_screenshots makes by grabbing them.

#include "picture_set.h"

namespace assets {

void RegisterScreenshotPaths(PainterRegistry& registry) {
    constexpr const char* kPaths[] = {
        "",  // (none yet)
    };
    for (const char* path : kPaths)
        if (*path) registry.addScreenshot(QString::fromUtf8(path));
}

}  // namespace assets

// Pictures of the program's own windows, which tools/make_screenshots makes by grabbing them.

#include "picture_set.h"

namespace assets {

void RegisterScreenshotPaths(PainterRegistry& registry) {
    constexpr const char* kPaths[] = {
        // The expected accuracy window's calculator grids (accuracy_shots.cpp).
        "Form21/Image2.png",
        "Form21/Image4.png",
        "Form21/Image6.png",
        "Form21/Image8.png",
    };
    for (const char* path : kPaths)
        if (*path) registry.addScreenshot(QString::fromUtf8(path));
}

}  // namespace assets

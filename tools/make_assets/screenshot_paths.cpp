// Pictures of the program's own windows, which tools/make_screenshots makes by grabbing them.

#include "picture_set.h"

namespace assets {

void RegisterScreenshotPaths(PainterRegistry& registry) {
    constexpr const char* kPaths[] = {
        "Form16/Image2.png",
        "Form16/Image3.png",
        "Form16/Image4.png",
        "Form16/Image5.png",
        "Form16/Image6.png",
        "Form16/Image7.png",
        "Form16/Image8.png",
        "Form16/Image9.png",
        "Form16/Image10.png",
        "Form16/Image11.png",
        "Form16/Image12.png",
        "Form16/Image13.png",
        "Form16/Image14.png",
        "Form16/Image15.png",
        "Form16/Image16.png",
        "Form16/Image17.png",
        "Form16/Image18.png",
        // The expected accuracy window's calculator grids (accuracy_shots.cpp).
        "Form21/Image2.png",
        "Form21/Image4.png",
        "Form21/Image6.png",
        "Form21/Image8.png",
        "Form24/Image1.png",
        "Form24/Image19.png",
    };
    for (const char* path : kPaths)
        if (*path) registry.addScreenshot(QString::fromUtf8(path));
}

}  // namespace assets

// The pictures of the worked example: the calculator with a mauve cock and a pastel cobalt hen, and the
// translator reading one of their chicks, both screenshots.

#include "picture_set.h"

namespace assets {

const WindowPictures kForm24Pictures(forms::FormId::Form24, [](PainterRegistry& registry) {
    registry.addScreenshot(QStringLiteral("Form24/Image19.png"));
    registry.addScreenshot(QStringLiteral("Form24/Image1.png"));
});

}  // namespace assets

// The pictures of the calculator window.

#include "picture_set.h"
#include "varieties.h"

namespace assets {

void RegisterForm1Pictures(PainterRegistry& registry) {
    registry.addRule(
        [](const PictureJob& job) { return job.window == "Form1" && !RowsShowing(job.control).isEmpty(); },
        [](QPainter& p, const PictureJob& job) { DrawVarietyPortrait(p, job.size, RowsShowing(job.control).first()); });
}

}  // namespace assets

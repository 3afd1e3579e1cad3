// The expected accuracy window: the pointer over a thumbnail shows it large in the preview.

#include <array>

#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

constexpr std::array<const char*, 10> kThumbnails = {"Image1", "Image2", "Image3", "Image4", "Image5",
                                                     "Image6", "Image7", "Image8", "Image9", "Image10"};

// Every move sets the picture again, also when the preview shows it already; leaving the thumbnail
// restores nothing, so the preview keeps the last picture the pointer passed over.
void OnThumbnailMouseMove(forms::Image* preview, const forms::Image* thumbnail) {
    forms::ShowPictureOf(preview, thumbnail);
}

}  // namespace

void AttachForm21(forms::Form& form) {
    forms::Image* preview = forms::Find<forms::Image>(form, "Image13");
    for (const char* name : kThumbnails) {
        forms::Image* thumbnail = forms::Find<forms::Image>(form, name);
        if (!forms::AllFound(preview, thumbnail)) continue;
        QObject::connect(thumbnail, &forms::Image::mouseMoved, thumbnail,
                         [preview, thumbnail] { OnThumbnailMouseMove(preview, thumbnail); });
    }
}

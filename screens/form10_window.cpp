// The important combinations pager: the scroll bar chooses one of four mating diagrams.

#include <memory>

#include "screens/windows.h"
#include "windows/behaviour.h"
#include "windows/form.h"

namespace {

// The pages by the scroll bar's value. Value 0 has no page, so going back to it keeps the page last
// shown; the title card only comes back with a fresh window.
constexpr forms::Page kCombinationPages[] = {
    {1, "Image1", "انتاج الاوليف من الموف واللاتينى فيشر"},
    {2, "Image4", "طريقة انتاج الفايلوت من الكوبلت فايلوت"},
    {3, "Image2", "انتاج الفايلوت بطريقه اقل ثمنا"},
    {4, "Image3", "الباستل بلو والالبينو واللاتيينو فيشر"},
};

// The picture goes into the display before the title goes into the heading.
void OnCombinationPageChange(const forms::PageTable& pages, int value) { pages.show(value); }

}  // namespace

void AttachForm10(forms::Form& form) {
    auto pages = std::make_shared<const forms::PageTable>(form, "Image10", "Label1", kCombinationPages);
    // The scroll bar reports a drag only when the thumb is let go, so a drag shows one page.
    forms::OnChange(form, "HScroll1", [pages](int value) { OnCombinationPageChange(*pages, value); });
}

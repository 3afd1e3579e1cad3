#pragma once
// Window layouts as constant tables: one WindowDesc and one array of ControlDesc rows per window.
//
// Rows are written with designated initializers, which C++20 requires in declaration order:
//   name, kind, container, left, top, width, height, text, back, fore, font, align, rightToLeft,
//   visible, enabled, transparent, border, multiLine, vScroll, stretch, picture, pictureWidth,
//   pictureHeight, shape, borderWidth, borderColor, fill, fillColor, lineWidth, minimum, maximum,
//   value, smallChange, largeChange, tabIndex
// Leave out whatever keeps its default. Fonts are the named ones of windows/layout_fonts.h. A row is
// wrapped within 120 columns, as windows/Form1.cpp wraps them, inside clang-format off. Positions and sizes are twips
// (15 to a pixel) from the top left of the container's inner area, also in right-to-left windows. Colours are 0xRRGGBB.
// Rows of one container are listed front to back: an earlier row is drawn in front of a later one,
// and windowed controls always lie in front of the graphic controls of their container.

#include <cstdint>
#include <span>
#include <string_view>

namespace forms {

inline constexpr std::uint32_t kNoColor = 0xFFFFFFFFu;  // keep the system colour of the kind

enum class Kind {
    Label,          // graphic
    Image,          // graphic
    Shape,          // graphic, takes no mouse input
    Line,           // graphic, takes no mouse input; left, top = x1, y1 and width, height = x2, y2
    PictureBox,     // windowed container
    Frame,          // windowed container; border = caption and etched edge
    TextBox,        // windowed; single line unless multiLine
    ComboBox,       // windowed; drop-down with an editable text field
    CommandButton,  // windowed
    HScrollBar,     // windowed
    Timer,          // not drawn
};

enum class Align { Default, Left, Right, Center };
enum class ShapeKind { Rectangle, RoundedRectangle, Oval, Circle };

struct FontSpec {
    const char* face = nullptr;  // legacy face name, e.g. "MS Sans Serif"; nullptr = the default font
    double points = 0;
    bool bold = false;
};

struct ControlDesc {
    const char* name = "";
    Kind kind = Kind::Label;
    const char* container = nullptr;  // name of a PictureBox or Frame row; nullptr = the window itself
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = nullptr;  // caption, text, design text (UTF-8, exact)
    std::uint32_t back = kNoColor;
    std::uint32_t fore = kNoColor;
    FontSpec font{};
    Align align = Align::Default;
    bool rightToLeft = false;
    bool visible = true;
    bool enabled = true;
    bool transparent = false;       // labels: no background
    bool border = true;             // text boxes, picture boxes, frames
    bool multiLine = false;         // text boxes
    bool vScroll = false;           // multi-line text boxes
    bool stretch = false;           // images: scale the picture to the control
    const char* picture = nullptr;  // asset path below assets/pictures, e.g. "Form1/Image1.png"
    int pictureWidth = 0;           // stated pixel size of the picture, 0 = follows from the control
    int pictureHeight = 0;
    ShapeKind shape = ShapeKind::Rectangle;
    int borderWidth = 1;  // shapes
    std::uint32_t borderColor = kNoColor;
    bool fill = false;  // shapes: filled or outline only
    std::uint32_t fillColor = kNoColor;
    int lineWidth = 1;                        // lines
    int minimum = 0, maximum = 0, value = 0;  // scroll bars
    int smallChange = 1, largeChange = 1;
    int tabIndex = -1;  // focus order among the window's controls, -1 = layout order
};

enum class FrameStyle { Dialog, Tool };
enum class StartPosition { CenterScreen, WindowsDefault, Manual };

struct WindowDesc {
    const char* name = "";  // "Form1"
    const char* caption = "";
    int width = 0, height = 0;  // inner area in twips, below the menu bar where there is one
    FrameStyle frame = FrameStyle::Tool;
    StartPosition start = StartPosition::CenterScreen;
    int left = 0, top = 0;  // Manual start position of the inner area, twips
    std::uint32_t back = kNoColor;
    std::uint32_t fore = kNoColor;
    bool rightToLeft = true;
    const char* picture = nullptr;  // drawn at its own size from the top left, behind every control
    int pictureWidth = 0, pictureHeight = 0;
    const char* icon = nullptr;  // asset path of an .ico, nullptr = no icon
};

// Menu bar rows in order. level 0 stands on the bar (a drop-down menu, or an item that acts from the
// bar when no level-1 rows follow it); level 1 is an item of the drop-down above it.
struct MenuDesc {
    const char* name = "";
    const char* caption = "";
    int level = 0;
};

struct FormLayout {
    WindowDesc window;
    std::span<const ControlDesc> controls;
    std::span<const MenuDesc> menu = {};
};

// The windows, from the rows of windows/window_list.h. They are numbered from 1, as their names are:
// FormId::Form1 is 1.
namespace window_numbers {
enum : int {
    kNone,
#define RESHLAN_WINDOW(id, ...) k##id,
#include "windows/window_list.h"
    kEnd,
};

// True when name is "Form" and number written out, so that a row standing out of order fails to build.
constexpr bool NamedAfter(std::string_view name, int number) {
    if (!name.starts_with("Form") || name.size() == 4 || name[4] == '0') return false;
    int value = 0;
    for (char digit : name.substr(4)) {
        if (digit < '0' || digit > '9') return false;
        value = value * 10 + (digit - '0');
    }
    return value == number;
}
#define RESHLAN_WINDOW(id, ...) \
    static_assert(NamedAfter(#id, k##id), #id " stands in the wrong row of windows/window_list.h");
#include "windows/window_list.h"
}  // namespace window_numbers

enum class FormId {
#define RESHLAN_WINDOW(id, ...) id = window_numbers::k##id,
#include "windows/window_list.h"
};
inline constexpr int kFormCount = window_numbers::kEnd - 1;

struct LayoutEntry {
    FormId id;
    const FormLayout* layout;
};
// Every window's layout, in window order (windows/all_layouts.cpp).
std::span<const LayoutEntry> AllLayouts();
const FormLayout* FindLayout(FormId id);

inline constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    // Round toward negative infinity so that negative positions keep their 15-twip grid.
    return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

}  // namespace forms

#pragma once
// What every window's behaviour needs: controls found by name with one policy for a missing one,
// clicks and links, pictures shown by reference, and page tables driven by a scroll bar.
//
// The policy for a missing control: Find() gives nullptr and records the name (see
// MissingControlNames(), which a test over every built window checks is empty), and each routine
// below passes over a nullptr, so that a window with a missing control still opens and the rest of
// its behaviour works.

#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layout.h"

class QAction;

namespace forms {

// The control of that name and kind, or nullptr (and the name is recorded as missing).
template <class T>
T* Find(const Form& form, const char* name) {
    return form.control<T>(QString::fromUtf8(name));
}

// True when every one of the controls was found: behaviour whose every step needs them all attaches
// nothing without them (the missing names are recorded all the same).
template <class... T>
bool AllFound(const T*... controls) {
    return (... && (controls != nullptr));
}

// Runs handler on a click of any clickable kind: label, image, picture box or frame, command button,
// menu item. Passes over nullptr. The connection goes with the control.
void OnClick(QObject* control, std::function<void()> handler);
void OnClick(const Form& form, const char* name, std::function<void()> handler);

// A click opens (or raises) the target window through the registry.
void Opens(QObject* control, FormId target);
void Opens(const Form& form, const char* name, FormId target);

// Runs handler with the new value on every change of a horizontal scroll bar (arrows, track, keys,
// release of a drag).
void OnChange(HScrollBar* bar, std::function<void(int)> handler);
void OnChange(const Form& form, const char* name, std::function<void(int)> handler);

// Runs handler on every tick of a timer.
void OnTick(Timer* timer, std::function<void()> handler);

// The picture a control holds (image, picture box or frame), or none.
PictureRef PictureOf(const QObject* control);
// target shows the picture source holds, by reference: no pixels are copied or decoded.
void ShowPictureOf(QObject* target, const QObject* source);

// One page of a page table: the value that selects it, the control whose picture the display then
// shows (nullptr = the display keeps its picture) and the caption's new text (nullptr = kept).
struct Page {
    int value = 0;
    const char* picture = nullptr;
    const char* text = nullptr;
};

// A table of pages shown in one display image and one caption label, its names resolved once.
class PageTable {
public:
    // display and caption are control names of form (caption may be nullptr); pages must outlive it.
    PageTable(const Form& form, const char* display, const char* caption, std::span<const Page> pages);
    // Shows the page of that value: the picture first, then the text. A value that no page has
    // changes nothing and gives false.
    bool show(int value) const;

private:
    struct Resolved {
        int value;
        const QObject* picture;
        QString text;
        bool hasText;
    };
    QObject* display_ = nullptr;
    Label* caption_ = nullptr;
    std::vector<Resolved> pages_;
};

}  // namespace forms

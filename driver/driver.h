#pragma once
// Drives the program's windows as a user does, for the window tests and the tools that show or
// photograph windows: a window opened through what opens it, a control found by name, a parent chosen in
// the calculator's lists, the compute picture pressed, clicks and keys delivered as the window system
// delivers them. Nothing here runs the event loop: a caller that needs the program to catch up does so.
// The windows must be defined (DefineProgramWindows()).

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

#include "windows/layout.h"

namespace forms {
class ComboBox;
class Form;
}  // namespace forms

namespace driver {

// --- windows ---

// Opens (or raises) a window through the registry, as every menu item, link and button does.
forms::Form* Open(forms::FormId id);
// The window if it exists; never creates one.
forms::Form* Find(forms::FormId id);

// The way a user reaches a window: a menu item or control (a link, a picture, a button) of another
// window. The main window has no way in: the program's start opens it.
struct Way {
    forms::FormId from;
    const char* name;
};
std::optional<Way> WayTo(forms::FormId id);

// Opens, as a user does, the windows on the way to id, but not id itself: each is left open and shown.
bool OpenTheWayTo(forms::FormId id);
// The last step: the menu item or control that opens id, in its window, which must be open (the main
// window is opened through the registry). False when the step is missing.
bool StepInto(forms::FormId id);
// Both: the window as a user opens it. False when it did not open.
bool OpenAsUser(forms::FormId id);

// --- controls ---

// The control of that name and kind anywhere in the window, or nullptr with a warning that names it.
template <class T>
T* Control(const QWidget* window, const QString& name) {
    T* control = window ? window->findChild<T*>(name) : nullptr;
    if (!control) qWarning("no control %s", qPrintable(name));
    return control;
}

// What a click does, at once, through the control's own signal: a menu item triggers, a label or image
// sends its click, a button clicks. False when it is none of them.
bool Activate(QObject* control);

// --- mouse and keyboard, as the window system delivers them ---

// A press and release of the left button on the middle of the widget; a widget that takes the focus on
// a click takes it.
void Click(QWidget* widget);
// The same at a point of the container, on whatever lies in front there; gives what took the click.
QWidget* ClickAt(QWidget* container, QPoint point);
// The same on the middle of the control where it stands in its container: something in front of it
// takes the click in its place. Gives what took it.
QWidget* ClickWhereShown(QWidget* control);
void PressKey(QWidget* widget, Qt::Key key);
// Any text, Arabic included, as key presses (a keyboard's key codes cover Latin only).
void TypeText(QWidget* widget, const QString& text);

// --- lists ---

// Chooses a list entry as a user without the mouse does: the focus to the list, then the arrow keys
// from where it stands. False when the entry was not reached.
bool ChooseWithKeys(forms::ComboBox* list, int position);
// Chooses with the mouse in the dropped-down list; waits for it to open and to close again. False when
// it did not.
bool ChooseWithMouse(forms::ComboBox* list, int position);
// What either choice ends in, at once: the entry becomes current and the list says it was chosen.
void ChooseEntry(forms::ComboBox* list, int position);

// --- the calculator ---

enum class Parent { Cock, Hen };
enum class By { Keys, Mouse, Signal };
forms::ComboBox* ParentList(const forms::Form* calculator, Parent parent);
// Chooses a catalogue row in the cock's or hen's list. False when the list is missing or the choice
// did not reach the row.
bool ChooseParent(forms::Form* calculator, Parent parent, int position, By by = By::Signal);
// Presses the compute picture with the mouse; the mating chart opens in front. False without it.
bool Compute(forms::Form* calculator);
// Clicks the link that shows the mating grid panel. False without it.
bool ShowGrid(forms::Form* calculator);

// --- the picture studio ---

// The numbers of the store's images (Image2 and on): the hidden images that hold the photographs the
// display takes its picture from, as the studio's layout lists them.
QList<int> StudioStoreNumbers();

}  // namespace driver

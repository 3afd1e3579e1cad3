#pragma once
// The window registry: at most one window of each kind. open() creates a window that does not exist
// (build, attach its behaviour, run its load step), then shows it modeless without owner and raises
// it; a window that exists keeps its contents. find() never creates. Closing destroys the window alone.

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include "windows/form.h"

namespace forms {

struct FormEntry {
    const FormLayout* layout = nullptr;  // nullptr = the window is not built yet
    std::function<void(Form&)> attach;   // connects handlers and runs the load step
};

class Registry : public QObject {
    Q_OBJECT
public:
    static Registry& instance();

    void define(FormId id, FormEntry entry);
    bool isDefined(FormId id) const;

    Form* open(FormId id);    // nullptr when the window is not built yet
    Form* create(FormId id);  // creates and loads without showing; an existing window as it is
    Form* find(FormId id) const;
    void closeAll();  // destroys every window at once, without close events

    // The program ends when none of its windows is visible any more.
    void setQuitWhenNoWindowVisible(bool on) { quitWhenNoneVisible_ = on; }
    bool anyWindowVisible() const;

private:
    Registry() = default;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scheduleVisibilityCheck();
    std::array<FormEntry, kFormCount> entries_{};
    std::array<QPointer<Form>, kFormCount> forms_{};
    bool quitWhenNoneVisible_ = false;
    bool checkPending_ = false;
};

}  // namespace forms

#include "windows/registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace forms {

namespace {
size_t IndexOf(FormId id) { return static_cast<size_t>(id) - 1; }
}  // namespace

Registry& Registry::instance() {
    static Registry* registry = new Registry;  // lives as long as the program
    return *registry;
}

void Registry::define(FormId id, FormEntry entry) { entries_[IndexOf(id)] = std::move(entry); }

bool Registry::isDefined(FormId id) const { return entries_[IndexOf(id)].layout != nullptr; }

Form* Registry::find(FormId id) const { return forms_[IndexOf(id)].data(); }

Form* Registry::create(FormId id) {
    const size_t index = IndexOf(id);
    if (Form* existing = forms_[index]) return existing;
    const FormEntry& entry = entries_[index];
    if (!entry.layout) return nullptr;

    Form* form = BuildForm(id, *entry.layout);
    forms_[index] = form;
    form->installEventFilter(this);
    form->onClosed = [this, index, form] {
        if (forms_[index] == form) forms_[index] = nullptr;
        scheduleVisibilityCheck();
    };
    if (entry.attach) entry.attach(*form);  // connects the handlers and runs the load step
    return forms_[index];
}

Form* Registry::open(FormId id) {
    Form* form = create(id);
    if (!form) return nullptr;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void Registry::closeAll() {
    // Every window goes at once, without close events; deletion waits for the event loop so that a
    // handler of one of them may call this.
    for (auto& pointer : forms_) {
        Form* form = pointer;
        pointer = nullptr;
        if (!form) continue;
        form->onClosed = nullptr;
        form->removeEventFilter(this);
        form->hide();
        form->deleteLater();
    }
}

bool Registry::anyWindowVisible() const {
    for (const auto& form : forms_)
        if (form && form->isVisible()) return true;
    return false;
}

bool Registry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) scheduleVisibilityCheck();
    return QObject::eventFilter(watched, event);
}

void Registry::scheduleVisibilityCheck() {
    if (!quitWhenNoneVisible_ || checkPending_) return;
    checkPending_ = true;
    // Checked once the current handler has finished, so that a window hidden and another shown in the
    // same handler (the calculator's start) does not end the program.
    QTimer::singleShot(0, this, [this] {
        checkPending_ = false;
        if (quitWhenNoneVisible_ && !anyWindowVisible()) QCoreApplication::quit();
    });
}

}  // namespace forms

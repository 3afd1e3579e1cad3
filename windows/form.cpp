#include "windows/form.h"

#include <QAction>
#include <QCloseEvent>

namespace forms {

namespace {
QStringList& MissingNames() {
    static QStringList names;
    return names;
}
}  // namespace

QString FormName(FormId id) { return QStringLiteral("Form%1").arg(static_cast<int>(id)); }

Form::Form(FormId id, const FormLayout& layout) : id_(id), layout_(layout) {}

Form::~Form() = default;

QAction* Form::menuItem(const QString& name) const {
    QAction* action = menuItems_.value(name);
    if (!action) recordMissing(name);
    return action;
}

QObject* Form::controlOrMenuItem(const QString& name) const {
    if (QObject* found = controls_.value(name)) return found;
    if (QAction* action = menuItems_.value(name)) return action;
    recordMissing(name);
    return nullptr;
}

QStringList Form::controlNames() const { return controls_.keys(); }

void Form::recordMissing(const QString& name) const { MissingNames() << FormName(id_) + QLatin1Char('.') + name; }

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed) onClosed();
}

QStringList MissingControlNames() { return MissingNames(); }
void ClearMissingControlNames() { MissingNames().clear(); }

}  // namespace forms

#pragma once
// A window built from its layout table. Controls are found by name, once, typed.

#include <QHash>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "windows/layout.h"
#include "windows/pictures.h"

class QAction;

namespace forms {

QString FormName(FormId id);

class Form : public QWidget {
    Q_OBJECT
public:
    Form(FormId id, const FormLayout& layout);
    ~Form() override;

    FormId id() const { return id_; }
    const FormLayout& layout() const { return layout_; }
    QWidget* client() const { return client_; }  // the inner area; controls are placed in it
    QMenuBar* menuBar() const { return menuBar_; }

    // The control of that name, or nullptr (and the name is recorded in MissingControlNames()).
    template <class T>
    T* control(const QString& name) const {
        QObject* found = controls_.value(name);
        T* typed = qobject_cast<T*>(found);
        if (!typed) recordMissing(name);
        return typed;
    }
    QObject* anyControl(const QString& name) const { return controls_.value(name); }
    QAction* menuItem(const QString& name) const;
    // A control or, failing that, a menu item of that name; nullptr (and recorded) when neither.
    QObject* controlOrMenuItem(const QString& name) const;
    QStringList controlNames() const;

    // Runs on close; the registry uses it to forget the window.
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormBuilder;
    void recordMissing(const QString& name) const;

    FormId id_;
    const FormLayout& layout_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QObject*> controls_;
    QHash<QString, QAction*> menuItems_;
};

// Builds a window and all its controls from its layout, hidden. Behaviour is attached by the registry.
Form* BuildForm(FormId id, const FormLayout& layout);

// Names asked for by code that no window had, for the test that resolves every name.
QStringList MissingControlNames();
void ClearMissingControlNames();

}  // namespace forms

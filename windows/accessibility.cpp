#include <QAccessible>
#include <QAccessibleWidget>

#include "windows/control_internals.h"
#include "windows/controls.h"

namespace forms {

namespace {

// The self-drawn controls speak to screen readers and test tools as Qt's own do: a label is static
// text named by its caption, an image a graphic, a frame a group named by its caption, a picture box
// a pane.
class FormsAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        if (const auto* label = qobject_cast<const Label*>(object())) return label->text();
        if (const auto* container = qobject_cast<const Container*>(object())) return container->caption();
        return own;
    }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<Label*>(object)) return new FormsAccessible(widget, QAccessible::StaticText);
    if (qobject_cast<Image*>(object)) return new FormsAccessible(widget, QAccessible::Graphic);
    if (auto* container = qobject_cast<Container*>(object))
        return new FormsAccessible(widget, container->caption().isEmpty() ? QAccessible::Pane : QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFor);
        return true;
    }();
    (void)installed;
}

void NameChanged(QObject* control) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace forms

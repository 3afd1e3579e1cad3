#include "driver/driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <cstring>
#include <string_view>

#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/registry.h"

namespace driver {

using forms::FormId;

forms::Form* Open(FormId id) { return forms::Registry::instance().open(id); }
forms::Form* Find(FormId id) { return forms::Registry::instance().find(id); }

std::optional<Way> WayTo(FormId id) {
    // A case for every window, without a default: a new window without its way in does not build.
    // clang-format off
    switch (id) {
        case FormId::Form1:  return Way{FormId::Form2,  "ssdd"};
        case FormId::Form2:  return std::nullopt;
        case FormId::Form3:  return Way{FormId::Form2,  "ببب"};
        case FormId::Form4:  return Way{FormId::Form1,  "Image2"};
        case FormId::Form5:  return Way{FormId::Form2,  "zz"};
        case FormId::Form6:  return Way{FormId::Form2,  "aaaa"};
        case FormId::Form7:  return Way{FormId::Form2,  "sh"};
        case FormId::Form8:  return Way{FormId::Form1,  "Label14"};
        case FormId::Form9:  return Way{FormId::Form2,  "wqwq"};
        case FormId::Form10: return Way{FormId::Form2,  "zxzxz"};
        case FormId::Form11: return Way{FormId::Form2,  "compare"};
        case FormId::Form12: return Way{FormId::Form2,  "ssssss"};
        case FormId::Form13: return Way{FormId::Form2,  "saw"};
        case FormId::Form14: return Way{FormId::Form2,  "GHJKL"};
        case FormId::Form15: return Way{FormId::Form2,  "bhgf"};
        case FormId::Form16: return Way{FormId::Form2,  "SDGJK"};
        case FormId::Form17: return Way{FormId::Form2,  "lkjjh"};
        case FormId::Form18: return Way{FormId::Form2,  "ww"};
        case FormId::Form19: return Way{FormId::Form20, "Command1"};
        case FormId::Form20: return Way{FormId::Form2,  "KLJNN"};
        case FormId::Form21: return Way{FormId::Form2,  "ssdfghhj"};
        case FormId::Form22: return Way{FormId::Form8,  "Command6"};
        case FormId::Form23: return Way{FormId::Form2,  "sdaewr"};
        case FormId::Form24: return Way{FormId::Form16, "Command1"};
    }
    // clang-format on
    return std::nullopt;
}

namespace {

bool Shown(FormId id) {
    const forms::Form* form = Find(id);
    return form && form->isVisible();
}

}  // namespace

bool OpenTheWayTo(FormId id) {
    const std::optional<Way> way = WayTo(id);
    if (!way || Shown(way->from)) return true;
    return OpenAsUser(way->from);
}

bool StepInto(FormId id) {
    const std::optional<Way> way = WayTo(id);
    if (!way) return Open(id) != nullptr;
    const forms::Form* from =
        way->from == FormId::Form2 && !Find(FormId::Form2) ? Open(FormId::Form2) : Find(way->from);
    return from && Activate(from->controlOrMenuItem(QString::fromUtf8(way->name)));
}

bool OpenAsUser(FormId id) { return OpenTheWayTo(id) && StepInto(id) && Find(id); }

bool Activate(QObject* control) {
    if (auto* item = qobject_cast<QAction*>(control))
        item->trigger();
    else if (auto* image = qobject_cast<forms::Image*>(control))
        Q_EMIT image->clicked();
    else if (auto* label = qobject_cast<forms::Label*>(control))
        Q_EMIT label->clicked();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        return false;
    return true;
}

void Click(QWidget* widget) {
    if (widget) QTest::mouseClick(widget, Qt::LeftButton);
}

QWidget* ClickAt(QWidget* container, QPoint point) {
    QWidget* target = container->childAt(point);
    if (!target) target = container;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(container, point));
    return target;
}

QWidget* ClickWhereShown(QWidget* control) {
    if (!control || !control->parentWidget()) return nullptr;
    return ClickAt(control->parentWidget(), control->geometry().center());
}

void PressKey(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool ChooseWithKeys(forms::ComboBox* list, int position) {
    if (!list) return false;
    list->setFocus();
    // The keys go where the user types: the list's text field, which hands the arrows to the list.
    QWidget* target = list->lineEdit() ? static_cast<QWidget*>(list->lineEdit()) : list;
    for (int presses = 0; list->listIndex() != position && presses <= 2 * list->count(); ++presses)
        PressKey(target, list->listIndex() < position ? Qt::Key_Down : Qt::Key_Up);
    return list->listIndex() == position;
}

bool ChooseWithMouse(forms::ComboBox* list, int position) {
    if (!list) return false;
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
    // The list ignores a release that comes at once after it opened, as from the press that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex index = view->model()->index(position, list->modelColumn());
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    return QTest::qWaitFor([view] { return !view->isVisible(); }) && list->listIndex() == position;
}

void ChooseEntry(forms::ComboBox* list, int position) {
    if (!list) return;
    list->setCurrentIndex(position);
    Q_EMIT list->activated(position);
}

forms::ComboBox* ParentList(const forms::Form* calculator, Parent parent) {
    return Control<forms::ComboBox>(calculator,
                                    parent == Parent::Cock ? QStringLiteral("Combo17") : QStringLiteral("Combo1"));
}

bool ChooseParent(forms::Form* calculator, Parent parent, int position, By by) {
    forms::ComboBox* list = ParentList(calculator, parent);
    if (!list) return false;
    switch (by) {
        case By::Keys:
            return ChooseWithKeys(list, position);
        case By::Mouse:
            return ChooseWithMouse(list, position);
        case By::Signal:
            ChooseEntry(list, position);
            return list->listIndex() == position;
    }
    return false;
}

bool Compute(forms::Form* calculator) {
    auto* picture = Control<forms::Image>(calculator, QStringLiteral("Image2"));
    Click(picture);
    return picture != nullptr;
}

bool ShowGrid(forms::Form* calculator) {
    auto* link = Control<forms::Label>(calculator, QStringLiteral("Label22"));
    Click(link);
    return link != nullptr;
}

QList<int> StudioStoreNumbers() {
    QList<int> numbers;
    for (const forms::ControlDesc& row : forms::kForm14Layout.controls) {
        const std::string_view name = row.name, picture = row.picture ? row.picture : "";
        if (row.kind != forms::Kind::Image || row.visible || !picture.ends_with(".jpg")) continue;
        if (name.starts_with("Image")) numbers << QString::fromUtf8(name.substr(5)).toInt();
    }
    return numbers;
}

}  // namespace driver

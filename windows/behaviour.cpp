#include "windows/behaviour.h"

#include <QAction>

#include "windows/registry.h"

namespace forms {

void OnClick(QObject* control, std::function<void()> handler) {
    if (!control) return;
    auto run = [handler = std::move(handler)] { handler(); };
    if (auto* label = qobject_cast<Label*>(control))
        QObject::connect(label, &Label::clicked, label, run);
    else if (auto* image = qobject_cast<Image*>(control))
        QObject::connect(image, &Image::clicked, image, run);
    else if (auto* container = qobject_cast<Container*>(control))
        QObject::connect(container, &Container::clicked, container, run);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, button, run);
    else if (auto* action = qobject_cast<QAction*>(control))
        QObject::connect(action, &QAction::triggered, action, run);
    else if (auto* combo = qobject_cast<ComboBox*>(control))
        QObject::connect(combo, &ComboBox::clicked, combo, run);
}

void OnClick(const Form& form, const char* name, std::function<void()> handler) {
    OnClick(form.controlOrMenuItem(QString::fromUtf8(name)), std::move(handler));
}

void Opens(QObject* control, FormId target) {
    OnClick(control, [target] { Registry::instance().open(target); });
}

void Opens(const Form& form, const char* name, FormId target) {
    OnClick(form, name, [target] { Registry::instance().open(target); });
}

void OnChange(HScrollBar* bar, std::function<void(int)> handler) {
    if (!bar) return;
    QObject::connect(bar, &HScrollBar::changed, bar, [bar, handler = std::move(handler)] { handler(bar->value()); });
}

void OnChange(const Form& form, const char* name, std::function<void(int)> handler) {
    OnChange(Find<HScrollBar>(form, name), std::move(handler));
}

void OnTick(Timer* timer, std::function<void()> handler) {
    if (!timer) return;
    QObject::connect(timer, &Timer::tick, timer, [handler = std::move(handler)] { handler(); });
}

PictureRef PictureOf(const QObject* control) {
    if (const auto* image = qobject_cast<const Image*>(control)) return image->picture();
    if (const auto* container = qobject_cast<const Container*>(control)) return container->picture();
    return {};
}

void ShowPictureOf(QObject* target, const QObject* source) {
    if (!target || !source) return;
    PictureRef picture = PictureOf(source);
    if (auto* image = qobject_cast<Image*>(target))
        image->setPicture(std::move(picture));
    else if (auto* container = qobject_cast<Container*>(target))
        container->setPicture(std::move(picture));
}

PageTable::PageTable(const Form& form, const char* display, const char* caption, std::span<const Page> pages) {
    display_ = form.control<QObject>(QString::fromUtf8(display));
    if (caption) caption_ = Find<Label>(form, caption);
    pages_.reserve(pages.size());
    for (const Page& page : pages)
        pages_.push_back({page.value, page.picture ? form.control<QObject>(QString::fromUtf8(page.picture)) : nullptr,
                          QString::fromUtf8(page.text ? page.text : ""), page.text != nullptr});
}

bool PageTable::show(int value) const {
    for (const Resolved& page : pages_) {
        if (page.value != value) continue;
        if (page.picture) ShowPictureOf(display_, page.picture);
        if (page.hasText && caption_) caption_->setText(page.text);
        return true;
    }
    return false;
}

}  // namespace forms

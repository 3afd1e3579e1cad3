// Turns a layout table into a window with its controls.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/form.h"
#include "windows/menu_style.h"
#include "windows/twips.h"

namespace forms {

namespace {

bool IsGraphic(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Line;
}

QColor ColorOf(std::uint32_t rgb) {
    if (rgb == kNoColor) return {};
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Legacy frame menus never show mnemonics: a literal '&' is doubled so Qt shows it as it stands.
QString MenuCaption(const char* caption) { return Text(caption).replace(QLatin1Char('&'), QLatin1String("&&")); }

void SetColors(QWidget* widget, QColor back, QColor fore, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (back.isValid()) palette.setColor(group, backRole, back);
        if (fore.isValid()) palette.setColor(group, foreRole, fore);
    }
    widget->setPalette(palette);
}

Qt::Alignment EditAlignment(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Align::Left:
        case Align::Default:
            break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
}

QRect PixelRect(const ControlDesc& row) {
    return {TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width), TwipsToPixels(row.height)};
}

}  // namespace

class FormBuilder {
public:
    FormBuilder(FormId id, const FormLayout& layout) : layout_(layout), form_(new Form(id, layout)) {}

    Form* build() {
        buildWindow();
        buildMenu();
        std::vector<QObject*> objects;
        objects.reserve(layout_.controls.size());
        for (const ControlDesc& row : layout_.controls) objects.push_back(createControl(row));
        placeControls(objects);
        stackControls(objects);
        orderFocus(objects);
        return form_;
    }

private:
    void buildWindow() {
        const WindowDesc& window = layout_.window;
        form_->setObjectName(Text(window.name));
        form_->setWindowTitle(Text(window.caption));
        Qt::WindowFlags flags = window.frame == FrameStyle::Dialog ? Qt::Dialog : Qt::Tool;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
        form_->setWindowFlags(flags);
        form_->setAttribute(Qt::WA_DeleteOnClose);
        form_->setLayoutDirection(window.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        form_->setFont(DefaultFont());
        if (window.icon) form_->setWindowIcon(QIcon(PictureResourcePath(Text(window.icon))));

        auto* client = new Container(form_);
        client->setObjectName(QStringLiteral("client"));
        client->setLayoutDirection(form_->layoutDirection());
        client->setBackColor(ColorOf(window.back));
        client->setFrameStyle(false, false, {});
        if (window.picture) client->setPicture(LoadPicture(Text(window.picture)));
        client->setForeColor(ColorOf(window.fore));
        form_->client_ = client;
        innerSize_ = QSize(TwipsToPixels(window.width), TwipsToPixels(window.height));
    }

    void buildMenu() {
        int menuHeight = 0;
        if (!layout_.menu.empty()) {
            auto* bar = new QMenuBar(form_);
            bar->setObjectName(QStringLiteral("MainMenu"));
            bar->setNativeMenuBar(false);
            bar->setLayoutDirection(form_->layoutDirection());
            bar->setFont(LegacyFont({.face = "MS Sans Serif", .points = 9.75, .bold = false}));
            QMenu* current = nullptr;
            for (size_t i = 0; i < layout_.menu.size(); ++i) {
                const MenuDesc& item = layout_.menu[i];
                const bool hasItems = i + 1 < layout_.menu.size() && layout_.menu[i + 1].level > 0;
                QAction* action = nullptr;
                if (item.level == 0 && hasItems) {
                    current = bar->addMenu(MenuCaption(item.caption));
                    current->setObjectName(Text(item.name));
                    current->setLayoutDirection(form_->layoutDirection());
                    current->setFont(bar->font());
                    if (QStyle* style = MenuStyle(form_->layoutDirection())) current->setStyle(style);
                    action = current->menuAction();
                } else if (item.level == 0) {
                    current = nullptr;
                    action = bar->addAction(MenuCaption(item.caption));
                } else if (current) {
                    action = current->addAction(MenuCaption(item.caption));
                }
                if (!action) continue;
                action->setObjectName(Text(item.name));
                form_->menuItems_.insert(Text(item.name), action);
            }
            menuHeight = bar->sizeHint().height();
            bar->setGeometry(0, 0, innerSize_.width(), menuHeight);
            form_->menuBar_ = bar;
        }
        form_->client_->setGeometry(0, menuHeight, innerSize_.width(), innerSize_.height());
        form_->setFixedSize(innerSize_.width(), innerSize_.height() + menuHeight);
        placeWindow(menuHeight);
    }

    void placeWindow(int menuHeight) {
        const WindowDesc& window = layout_.window;
        const QSize outer(innerSize_.width(), innerSize_.height() + menuHeight);
        QRect geometry(QPoint(0, 0), outer);
        if (window.start == StartPosition::CenterScreen) {
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                geometry.moveCenter(screen->availableGeometry().center());
            form_->setGeometry(geometry);
        } else if (window.start == StartPosition::Manual) {
            geometry.moveTopLeft(QPoint(TwipsToPixels(window.left), TwipsToPixels(window.top) - menuHeight));
            form_->setGeometry(geometry);
        }
        // The system's default place: the window manager chooses.
    }

    // One set-up step per kind of control, then what every control shares: its name, font, reading
    // order and whether it takes input. Placing waits until every container exists.
    QObject* createControl(const ControlDesc& row) {
        QObject* object = nullptr;
        switch (row.kind) {
            case Kind::Label:
                object = makeLabel(row);
                break;
            case Kind::Image:
                object = makeImage(row);
                break;
            case Kind::Shape:
                object = makeShape(row);
                break;
            case Kind::Line:
                object = makeLine(row);
                break;
            case Kind::PictureBox:
            case Kind::Frame:
                object = makeContainer(row);
                break;
            case Kind::TextBox:
                object = row.multiLine ? makeMemoBox(row) : makeTextBox(row);
                break;
            case Kind::ComboBox:
                object = makeComboBox(row);
                break;
            case Kind::CommandButton:
                object = makeButton(row);
                break;
            case Kind::HScrollBar:
                object = makeScrollBar(row);
                break;
            case Kind::Timer:
                object = new Timer(form_);
                break;
        }
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            widget->setFont(row.font.face ? LegacyFont(row.font) : DefaultFont());
            // A scroll bar runs left to right in every window.
            if (row.kind != Kind::HScrollBar)
                widget->setLayoutDirection(row.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            widget->setEnabled(row.enabled);
        }
        const QString name = Text(row.name);
        object->setObjectName(name);
        form_->controls_.insert(name, object);
        return object;
    }

    static QWidget* makeLabel(const ControlDesc& row) {
        auto* label = new Label;
        label->setText(Text(row.text));
        label->setAlignment(row.align);
        label->setReadingRightToLeft(row.rightToLeft);
        label->setTransparent(row.transparent);
        label->setBackColor(ColorOf(row.back));
        label->setForeColor(ColorOf(row.fore));
        return label;
    }

    static QWidget* makeImage(const ControlDesc& row) {
        auto* image = new Image;
        image->setStretch(row.stretch);
        return image;
    }

    static QWidget* makeShape(const ControlDesc& row) {
        auto* shape = new Shape;
        shape->setStyle(row.shape, row.borderWidth, ColorOf(row.borderColor), row.fill, ColorOf(row.fillColor));
        return shape;
    }

    // A line's left, top and width, height are its two end points in its container.
    static QWidget* makeLine(const ControlDesc& row) {
        auto* line = new Line;
        line->setLine(QPoint(TwipsToPixels(row.left), TwipsToPixels(row.top)),
                      QPoint(TwipsToPixels(row.width), TwipsToPixels(row.height)), row.lineWidth,
                      ColorOf(row.borderColor != kNoColor ? row.borderColor : row.fore));
        return line;
    }

    static QWidget* makeContainer(const ControlDesc& row) {
        auto* container = new Container;
        container->setFrameStyle(row.kind == Kind::Frame, row.border, Text(row.text));
        container->setBackColor(ColorOf(row.back));
        container->setForeColor(ColorOf(row.fore));
        if (row.kind == Kind::PictureBox) container->setFocusPolicy(Qt::StrongFocus);
        return container;
    }

    static QWidget* makeMemoBox(const ControlDesc& row) {
        auto* memo = new MemoBox;
        memo->setFrameShape(row.border ? QFrame::StyledPanel : QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(row.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo->setLayoutDirection(row.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        memo->setTextAlignment(EditAlignment(row.align) & ~Qt::AlignVertical_Mask);
        if (row.text && *row.text) memo->setText(Text(row.text));
        SetColors(memo, ColorOf(row.back), ColorOf(row.fore), QPalette::Base, QPalette::Text);
        return memo;
    }

    static QWidget* makeTextBox(const ControlDesc& row) {
        auto* box = new TextBox;
        box->setSunkenBorder(row.border);
        box->setAlignment(EditAlignment(row.align));
        // Most boxes start empty: laying out an empty text again costs start-up time for nothing.
        if (row.text && *row.text) box->setText(Text(row.text));
        SetColors(box, ColorOf(row.back), ColorOf(row.fore), QPalette::Base, QPalette::Text);
        return box;
    }

    static QWidget* makeComboBox(const ControlDesc& row) {
        auto* combo = new ComboBox;
        // The colours are the text field's and the dropped-down list's; the drop button keeps the
        // system's button colours, so that its arrow shows on any field.
        SetColors(combo->lineEdit(), ColorOf(row.back), ColorOf(row.fore), QPalette::Base, QPalette::Text);
        SetColors(combo->view(), ColorOf(row.back), ColorOf(row.fore), QPalette::Base, QPalette::Text);
        combo->setDesignText(Text(row.text));
        return combo;
    }

    static QWidget* makeButton(const ControlDesc& row) {
        auto* button = new CommandButton;
        button->setText(Text(row.text).replace(QLatin1Char('&'), QLatin1String("&&")));
        SetColors(button, ColorOf(row.back), ColorOf(row.fore), QPalette::Button, QPalette::ButtonText);
        return button;
    }

    static QWidget* makeScrollBar(const ControlDesc& row) {
        auto* bar = new HScrollBar;
        bar->setRange(row.minimum, row.maximum);
        bar->setSingleStep(row.smallChange);
        bar->setPageStep(row.largeChange);
        const QSignalBlocker quiet(bar);  // the design value is no change
        bar->setValue(row.value);
        return bar;
    }

    QWidget* containerOf(const ControlDesc& row) const {
        if (!row.container) return form_->client_;
        QWidget* container = qobject_cast<QWidget*>(form_->controls_.value(Text(row.container)));
        return container ? container : form_->client_;
    }

    // Where every control stands, and its picture, once its container exists. A widget is shown only
    // once it has its parent: shown before, it would be a window of its own.
    void placeControls(const std::vector<QObject*>& objects) {
        for (size_t i = 0; i < objects.size(); ++i) {
            const ControlDesc& row = layout_.controls[i];
            auto* widget = qobject_cast<QWidget*>(objects[i]);
            if (!widget) continue;
            widget->setParent(containerOf(row));
            if (row.kind != Kind::Line) {
                if (auto* shape = qobject_cast<Shape*>(widget))
                    shape->setOutline(PixelRect(row));  // a wide border reaches outside it
                else
                    widget->setGeometry(PixelRect(row));
                SetTwipsPosition(widget, static_cast<float>(row.left), static_cast<float>(row.top));
            }
            // Pictures are given after the geometry: an image shown at its picture's own size takes it.
            if (row.picture) {
                PictureRef picture = LoadPicture(Text(row.picture));
                if (auto* image = qobject_cast<Image*>(widget))
                    image->setPicture(std::move(picture));
                else if (auto* container = qobject_cast<Container*>(widget))
                    container->setPicture(std::move(picture));
            }
            widget->setVisible(row.visible);
        }
    }

    // Rows are front to back, and windowed controls lie in front of the graphic ones of their container.
    void stackControls(const std::vector<QObject*>& objects) {
        for (bool windowed : {false, true}) {
            for (size_t i = objects.size(); i-- > 0;) {
                auto* widget = qobject_cast<QWidget*>(objects[i]);
                if (widget && IsGraphic(layout_.controls[i].kind) != windowed) widget->raise();
            }
        }
    }

    void orderFocus(const std::vector<QObject*>& objects) {
        struct Stop {
            int tabIndex;
            size_t row;
            QWidget* widget;
        };
        std::vector<Stop> stops;
        for (size_t i = 0; i < objects.size(); ++i) {
            auto* widget = qobject_cast<QWidget*>(objects[i]);
            if (!widget || IsGraphic(layout_.controls[i].kind) || widget->focusPolicy() == Qt::NoFocus) continue;
            const int tabIndex = layout_.controls[i].tabIndex;
            stops.push_back({tabIndex < 0 ? static_cast<int>(1000 + i) : tabIndex, i, widget});
        }
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Stop& a, const Stop& b) { return a.tabIndex < b.tabIndex; });
        for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
        // The first stop has the focus when the window opens.
        if (!stops.empty()) {
            QWidget* first = stops.front().widget;
            if (auto* combo = qobject_cast<QComboBox*>(first); combo && combo->lineEdit()) first = combo->lineEdit();
            form_->setFocusProxy(nullptr);
            first->setFocus(Qt::OtherFocusReason);
        }
    }

    const FormLayout& layout_;
    Form* form_;
    QSize innerSize_;
};

Form* BuildForm(FormId id, const FormLayout& layout) { return FormBuilder(id, layout).build(); }

}  // namespace forms

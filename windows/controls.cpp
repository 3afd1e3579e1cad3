#include "windows/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>

#include "windows/control_internals.h"

namespace forms {

namespace {

// A control whose layout sets no colour keeps the system colour of its kind, never its container's.
QColor SystemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

}  // namespace

// --- Clicks ------------------------------------------------------------------------------------

void ClickableControl::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void ClickableControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT clicked();
}

void ClickableControl::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

// --- Label ---------------------------------------------------------------------------------------

Label::Label(QWidget* parent) : ClickableControl(parent) { InstallAccessibility(); }

void Label::setText(const QString& text) {
    if (caption_ == text) return;
    caption_ = text;
    update();
    NameChanged(this);
}

void Label::setAlignment(Align align) {
    align_ = align;
    update();
}
void Label::setReadingRightToLeft(bool rtl) {
    rtl_ = rtl;
    update();
}
void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}
void Label::setBackColor(QColor color) {
    back_ = color;
    update();
}
void Label::setForeColor(QColor color) {
    fore_ = color;
    update();
}

const LaidOutCaption& Label::laidOut() const {
    if (!laidOut_ || laidOut_->caption != caption_ || laidOut_->font != font() || laidOut_->width != width() ||
        laidOut_->height != height() || laidOut_->rtl != rtl_ || laidOut_->align != align_)
        laidOut_ = LayOutCaption(caption_, font(), size(), rtl_, align_);
    return *laidOut_;
}

std::vector<const QTextLayout*> Label::captionLines() const {
    std::vector<const QTextLayout*> lines;
    for (const auto& line : laidOut().lines) lines.push_back(line.get());
    return lines;
}

QList<QRectF> Label::captionRoom() const { return caption_.isEmpty() ? QList<QRectF>() : laidOut().room; }

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), back_.isValid() ? back_ : SystemColor(QPalette::Button));
    if (caption_.isEmpty()) return;
    DrawCaption(painter, laidOut(), fore_.isValid() ? fore_ : SystemColor(QPalette::ButtonText), devicePixelRatioF());
}

// --- Image ---------------------------------------------------------------------------------------

Image::Image(QWidget* parent) : ClickableControl(parent) {
    InstallAccessibility();
    setMouseTracking(true);
}

void Image::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    if (!stretch_ && picture_) {
        const QSize size = picture_->size();
        if (!size.isEmpty()) resize(size);
    }
    update();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    QPainter painter(this);
    if (stretch_) {
        picture_->draw(painter, rect());
    } else {
        QSize size = picture_->size();
        if (size.isEmpty()) size = this->size();
        picture_->draw(painter, QRect(QPoint(0, 0), size));
    }
}

void Image::mouseMoveEvent(QMouseEvent*) { Q_EMIT mouseMoved(); }

// --- Shape and Line ------------------------------------------------------------------------------

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setStyle(ShapeKind kind, int borderWidth, QColor border, bool fill, QColor fillColor) {
    kind_ = kind;
    borderWidth_ = std::max(1, borderWidth);
    border_ = border;
    fill_ = fill;
    fillColor_ = fillColor;
    if (!outline_.isNull()) setOutline(outline_);
    update();
}

void Shape::setOutline(const QRect& outline) {
    outline_ = outline;
    const int outside = borderWidth_ / 2;
    setGeometry(outline.adjusted(-outside, -outside, outside, outside));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle);
    const QColor border = border_.isValid() ? border_ : SystemColor(QPalette::WindowText);
    QPen pen(border, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(fill_ ? QBrush(fillColor_.isValid() ? fillColor_ : border) : Qt::NoBrush);
    // The border runs along the widget's edges, as wide as it is: centred on the outline.
    const qreal inset = borderWidth_ / 2.0;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
        case ShapeKind::Rectangle:
            painter.drawRect(area);
            break;
        case ShapeKind::RoundedRectangle: {
            const qreal radius = std::min(area.width(), area.height()) / 6.0;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
        case ShapeKind::Oval:
            painter.drawEllipse(area);
            break;
        case ShapeKind::Circle: {
            const qreal side = std::min(area.width(), area.height());
            painter.drawEllipse(QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
            break;
        }
    }
}

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setLine(QPoint from, QPoint to, int width, QColor color) {
    from_ = from;
    to_ = to;
    width_ = std::max(1, width);
    color_ = color;
    const int margin = width_;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, from_.x() != to_.x() && from_.y() != to_.y());
    painter.setPen(
        QPen(color_.isValid() ? color_ : SystemColor(QPalette::WindowText), width_, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = pos();
    painter.drawLine(from_ - origin, to_ - origin);
}

// --- Container -----------------------------------------------------------------------------------

Container::Container(QWidget* parent) : ClickableControl(parent) { InstallAccessibility(); }

void Container::setFrameStyle(bool isFrame, bool border, const QString& caption) {
    isFrame_ = isFrame;
    border_ = border;
    caption_ = caption;
    update();
    NameChanged(this);
}

void Container::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    update();
}

void Container::setBackColor(QColor color) {
    back_ = color;
    update();
}

void Container::setForeColor(QColor color) {
    fore_ = color;
    update();
}

void Container::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_.isValid() ? back_ : SystemColor(QPalette::Button));
    if (picture_) {
        QSize size = picture_->size();
        if (size.isEmpty()) size = this->size();
        picture_->draw(painter, QRect(QPoint(0, 0), size));
    }
    if (!border_) return;
    if (isFrame_) {
        // An etched edge with the caption set into its top line.
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect edge = rect().adjusted(0, top, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(edge);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(edge.adjusted(1, 1, 1, 1));
        if (!caption_.isEmpty()) {
            const int textWidth = metrics.horizontalAdvance(caption_) + 4;
            const bool rtl = layoutDirection() == Qt::RightToLeft;
            const QRect textRect(rtl ? width() - 8 - textWidth : 8, 0, textWidth, metrics.height());
            painter.fillRect(textRect, back_.isValid() ? back_ : SystemColor(QPalette::Button));
            painter.setPen(fore_.isValid() ? fore_ : SystemColor(QPalette::WindowText));
            painter.drawText(textRect, Qt::AlignCenter, caption_);
        }
    } else {
        // A picture box's sunken border.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// --- Text boxes ----------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextBox::setSunkenBorder(bool on) {
    sunken_ = on;
    // The edge is drawn by the box itself, two pixels wide, inside its area.
    setFrame(false);
    setTextMargins(on ? 2 : 0, on ? 2 : 0, on ? 2 : 0, on ? 2 : 0);
    update();
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!sunken_) return;
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QPalette& colours = QApplication::palette();
    auto edge = [&](const QRect& box, const QColor& upperLeft, const QColor& lowerRight) {
        painter.setPen(upperLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(lowerRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    edge(r, colours.color(QPalette::Mid), colours.color(QPalette::Light));
    edge(r.adjusted(1, 1, -1, -1), colours.color(QPalette::Shadow), colours.color(QPalette::Midlight));
}

namespace {

// The legacy boxes' scroll bars: raised arrow buttons and thumb on a dithered light grey trough.
// Qt's classic style draws them so; it is built into Qt, and one instance serves every box.
QStyle* ClassicScrollBarStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

// A text box's scroll bar, drawn in the system's colours as the legacy box's was, whatever the box's
// own. One palette for every bar: every palette given to a widget is a palette of its own, and a style
// keeps its cached drawings by palette.
class SystemScrollBar : public QScrollBar {
public:
    explicit SystemScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
        if (QStyle* classic = ClassicScrollBarStyle()) setStyle(classic);
    }

protected:
    void initStyleOption(QStyleOptionSlider* option) const override {
        static const QPalette system = QApplication::palette();
        QScrollBar::initStyleOption(option);
        option->palette = system;
    }
};

}  // namespace

MemoBox::MemoBox(QWidget* parent) : QTextEdit(parent) {
    setVerticalScrollBar(new SystemScrollBar(this));
    setAcceptRichText(false);
    setTabChangesFocus(true);  // the legacy multi-line box passes Tab on to the next control
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (updating_) return;
        // Read when asked, not on every keystroke: copying a long text costs as much as typing into it.
        edited_ = true;
        unread_ = true;
    });
}

QString MemoBox::text() const {
    if (unread_) {
        // What the user typed: the legacy edit control stored its line breaks as "\r\n".
        text_ = toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        unread_ = false;
    }
    return text_;
}

void MemoBox::setText(const QString& text) {
    // The same text again, shown as it was set and from its beginning, would be laid out anew for
    // nothing: a long result would block the window a second time.
    const QTextCursor cursor = textCursor();
    if (!edited_ && text == text_ && cursor.position() == 0 && !cursor.hasSelection() &&
        verticalScrollBar()->value() == 0 && horizontalScrollBar()->value() == 0) {
        applyAlignment();
        return;
    }
    text_ = text;
    unread_ = false;
    edited_ = false;
    updating_ = true;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    applyAlignment();
    updating_ = false;
}

void MemoBox::setTextAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    applyAlignment();
}

void MemoBox::applyAlignment() {
    QTextOption option = document()->defaultTextOption();
    // A new option lays the whole text out again, even an equal one: a long text would take it twice.
    if (option.alignment() == alignment_ && option.textDirection() == layoutDirection()) return;
    option.setAlignment(alignment_);
    option.setTextDirection(layoutDirection());
    document()->setDefaultTextOption(option);
}

// --- ComboBox ------------------------------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // The dropped-down list shows each wording as it stands, cut at its edge, never shortened with "…".
    view()->setTextElideMode(Qt::ElideNone);
    lineEdit()->installEventFilter(this);
    // Qt chooses the entry matching the typed text when the field loses the focus: typing chooses nothing.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // Choosing an entry, with the mouse in the list or with the arrow keys, is the list's click.
    connect(this, &QComboBox::activated, this, [this](int) {
        lineEdit()->setCursorPosition(0);  // show a long wording from its beginning
        Q_EMIT clicked();
    });
}

void ComboBox::setDesignText(const QString& text) {
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

void ComboBox::appendItem(const QString& text) {
    const bool noneChosen = currentIndex() < 0;
    const QString shown = currentText();
    addItem(text);
    // Adding the first entry must not choose it.
    if (noneChosen && currentIndex() >= 0) {
        setCurrentIndex(-1);
        setEditText(shown);
        lineEdit()->setCursorPosition(0);
    }
}

void ComboBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    // The drop button in the system's button colours, so that its arrow shows on any field. One palette
    // for every list: with a palette of each list's own the style would keep a cached drawing of its
    // button under a new name for every list ever made.
    static const QPalette button = [] {
        QPalette palette = QApplication::palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Button));
            palette.setColor(group, QPalette::Text, palette.color(group, QPalette::ButtonText));
        }
        return palette;
    }();
    option->palette = button;
}

void ComboBox::showPopup() {
    QComboBox::showPopup();
    if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Return in the text field would choose the entry matching the typed text: typing chooses nothing.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    // The wheel turns through the entries of the list that has the focus only.
    if (!hasFocus() && !lineEdit()->hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// --- CommandButton, HScrollBar, Timer ------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // Left to right in every window; a dragged thumb changes the value only when it is let go.
    setLayoutDirection(Qt::LeftToRight);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { Q_EMIT changed(); });
}

void HScrollBar::keyPressEvent(QKeyEvent* event) {
    // Qt's scroll bars invert the arrow keys; a legacy one steps toward the arrow pressed, Up and Down
    // as Left and Right.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        default:
            QScrollBar::keyPressEvent(event);
    }
}

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds) {
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == interval_) return;  // the countdown runs on
    interval_ = milliseconds;
    if (milliseconds == 0)
        timer_.stop();
    else
        timer_.start(milliseconds);
}

}  // namespace forms

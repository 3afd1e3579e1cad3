#pragma once
// Control kinds with the legacy semantics the windows were designed for.

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "windows/layout.h"
#include "windows/pictures.h"
#include "windows/twips.h"

class QTextLayout;

namespace forms {

// A self-drawn control that takes clicks as the legacy controls did: the left button pressed and released
// over the control; the second press of a double click is a double click, not another click.
class ClickableControl : public QWidget {
    Q_OBJECT
public:
    explicit ClickableControl(QWidget* parent = nullptr) : QWidget(parent) {}
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    bool pressed_ = false;
};

// A caption drawn on its container: wraps at spaces within its width, top-aligned, lines below its
// height cut off, reading order and alignment its own (never inherited). Opaque unless transparent.
// In a left-to-right label, a caption that begins with an Arabic letter still reads from the right on
// every line, so that its full stops, commas, brackets and Latin words keep beside the words they
// belong to wherever a line breaks; the caption's text stays as it was given.
class Label : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Label(QWidget* parent = nullptr);
    QString text() const { return caption_; }
    void setText(const QString& text);
    void setAlignment(Align align);
    void setReadingRightToLeft(bool rtl);
    bool readsRightToLeft() const { return rtl_; }
    void setTransparent(bool transparent);
    bool isTransparent() const { return transparent_; }
    void setBackColor(QColor color);
    void setForeColor(QColor color);
    // The caption's lines as they are drawn, each laid out in the label's own coordinates; valid until
    // the caption, font, size, reading order or alignment changes.
    std::vector<const QTextLayout*> captionLines() const;
    // Where each line of the caption stands in the label, a line's height high and as wide as its
    // letters advance, and the first line cut off below, if any: the room the caption needs.
    QList<QRectF> captionRoom() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const struct LaidOutCaption& laidOut() const;

    QString caption_;
    mutable std::shared_ptr<const LaidOutCaption> laidOut_;  // for the caption, size, font and order below
    Align align_ = Align::Left;
    bool rtl_ = false;
    bool transparent_ = false;
    QColor back_, fore_;
};

// An image control: shows a shared picture, stretched to the control or at the picture's own size
// (the control then takes the picture's size). The picture is decoded on first draw.
class Image : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(QString picturePath READ picturePath)
public:
    explicit Image(QWidget* parent = nullptr);
    PictureRef picture() const { return picture_; }
    void setPicture(PictureRef picture);  // shares it: no pixels are copied
    QString picturePath() const { return picture_ ? picture_->assetPath() : QString(); }
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
Q_SIGNALS:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    PictureRef picture_;
    bool stretch_ = false;
};

// Rectangle, rounded rectangle, oval or circle outline or fill. Takes no mouse input. A border wider
// than a pixel is centred on the outline, half of it outside, as the legacy solid border was: the
// widget stands that much larger than the outline.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setStyle(ShapeKind kind, int borderWidth, QColor border, bool fill, QColor fillColor);
    void setOutline(const QRect& outline);  // container pixels
    QRect outline() const { return outline_; }
    int borderWidth() const { return borderWidth_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect outline_;
    ShapeKind kind_ = ShapeKind::Rectangle;
    int borderWidth_ = 1;
    QColor border_, fillColor_;
    bool fill_ = false;
};

// A straight line between two points of its container. Takes no mouse input.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);
    void setLine(QPoint from, QPoint to, int width, QColor color);  // container pixels
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    int width_ = 1;
    QColor color_;
};

// A picture box or frame: a container with a back colour, optional picture drawn from the top left,
// optional border (a frame's border carries its caption).
class Container : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QString picturePath READ picturePath)
public:
    explicit Container(QWidget* parent = nullptr);
    void setFrameStyle(bool isFrame, bool border, const QString& caption);
    void setPicture(PictureRef picture);
    PictureRef picture() const { return picture_; }
    QString picturePath() const { return picture_ ? picture_->assetPath() : QString(); }
    void setBackColor(QColor color);
    // The caption's colour; kept to the container itself, so that its children keep their own colours.
    void setForeColor(QColor color);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureRef picture_;
    bool isFrame_ = false;
    bool border_ = false;
    QString caption_;
    QColor back_, fore_;
};

// A single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    // A text set by code shows from its beginning, as the legacy box did: a chick code wider than its
    // cell keeps its prefixes in view.
    void setText(const QString& text);
    // The legacy box's sunken edge: dark above and to the left, light below and to the right.
    void setSunkenBorder(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool sunken_ = false;
};

// A multi-line text box. text() gives back exactly what setText() was given, until the user edits;
// the user's line breaks read as "\r\n", as the legacy edit control stored them.
class MemoBox : public QTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    void setTextAlignment(Qt::Alignment alignment);

private:
    void applyAlignment();
    mutable QString text_;
    mutable bool unread_ = false;  // the user changed the text since text_ was last read
    bool edited_ = false;          // the user changed the text since setText()
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignAbsolute;
    bool updating_ = false;
};

// A drop-down combo box with an editable text field. The field shows its design text until an entry
// is chosen; typing chooses nothing; only choosing an entry (mouse or keys) emits clicked().
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setDesignText(const QString& text);
    void appendItem(const QString& text);  // keeps no entry chosen if none was
    int listIndex() const { return currentIndex(); }
    // With no entry chosen the opened list highlights none: Return chooses nothing and the first Down
    // highlights the first entry.
    void showPopup() override;
Q_SIGNALS:
    void clicked();

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A command button. A caption wider than the button wraps at spaces onto more lines, centred, as the
// legacy buttons did.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A horizontal scroll bar: left to right in every window, change on release of a drag, one step per
// track click, takes the keyboard focus. changed() follows every new value.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr);
Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A window timer. Interval 0 stops it; the interval it already has leaves its countdown running; any
// other interval restarts it. fireForTest() runs one tick at once.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isRunning() const { return timer_.isActive(); }
    int remainingTime() const { return timer_.remainingTime(); }
    void fireForTest() { Q_EMIT tick(); }
Q_SIGNALS:
    void tick();

private:
    QTimer timer_;
    int interval_ = 0;
};

}  // namespace forms

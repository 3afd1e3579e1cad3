#include "windows/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "windows/control_internals.h"
#include "windows/fonts.h"

namespace forms {

namespace {

Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
        case Align::Default:
            break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// Legacy captions break lines with "\r\n"; the text layout breaks them at the line separator.
QString WithLineSeparators(QString text) {
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

// A control whose layout sets no colour keeps the system colour of its kind, never its container's.
QColor SystemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }

}  // namespace

// --- Clicks ------------------------------------------------------------------------------------

void ClickTracker::press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

bool ClickTracker::release(const QWidget* control, const QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

// --- Label ---------------------------------------------------------------------------------------

Label::Label(QWidget* parent) : QWidget(parent) { InstallAccessibility(); }

void Label::setText(const QString& text) {
    if (caption_ == text) return;
    caption_ = text;
    update();
    NameChanged(this);
}

QStringList LabelLines(const QString& caption, const QFont& font, int width, qsizetype maxLines) {
    const QFontMetricsF metrics(font);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    if (maxLines == 0) return lines;
    for (const QString& paragraph : WithLineSeparators(caption).split(QChar::LineSeparator)) {
        // A caption breaks at spaces only; a word wider than the label stands on a line of its own.
        // Words are measured once each: letters never join across a space, so a line is as wide as its
        // words and spaces. Only a line that ends within a pixel of the edge is measured whole, and a
        // word alone in its paragraph not at all: a long text without spaces would be shaped twice.
        // A line grows in place: copied on every word, a long run of spaces would cost its length squared.
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line = words.first();
        qreal lineWidth = words.size() > 1 ? metrics.horizontalAdvance(line) : 0;
        bool blank = line.trimmed().isEmpty();  // a line of spaces takes the next word, however wide
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString& word = words[i];
            const qreal wordWidth = metrics.horizontalAdvance(word);
            qreal candidateWidth = lineWidth + space + wordWidth;
            if (std::abs(candidateWidth - width) <= 1.0)
                candidateWidth = metrics.horizontalAdvance(line + QLatin1Char(' ') + word);
            if (candidateWidth <= width || blank) {
                line += QLatin1Char(' ');
                line += word;
                lineWidth = candidateWidth;
                blank = blank && word.trimmed().isEmpty();
            } else {
                lines << line;
                if (lines.size() == maxLines) return lines;
                line = word;
                lineWidth = wordWidth;
                blank = word.trimmed().isEmpty();
            }
        }
        lines << line;
        if (lines.size() == maxLines) return lines;
    }
    return lines;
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

// A caption broken into its lines and laid out once for a width, font, reading order and alignment.
// The program's captions are fixed texts shown again and again, so the layouts are kept for the whole
// run and shared by every label that shows the same caption the same way; a window opened again draws
// its texts without shaping them anew.
struct LaidOutCaption {
    QString key;  // names the layout in the program's caches
    QString caption;
    QFont font;
    int width = 0;
    int height = 0;
    bool rtl = false;
    Align align = Align::Left;
    std::vector<std::unique_ptr<QTextLayout>> lines;  // each positioned in the label, top-aligned
    QList<QRectF> room;  // the room each line takes, those cut off below the label included
};

namespace {

// A line of Arabic in a left-to-right label. Each line is laid out on its own, and read left to right
// it would send a full stop or comma at its end, or a bracketed Latin word within it, to the wrong side
// of its Arabic words. Its words are embedded right to left; the spaces at its ends stay outside, where
// the label's own order puts them, since captions use them to move a word off the centre.
QString EmbeddedRightToLeft(const QString& line) {
    qsizetype first = 0, last = line.size();
    while (first < last && line[first] == QLatin1Char(' ')) ++first;
    while (last > first && line[last - 1] == QLatin1Char(' ')) --last;
    if (first == last) return line;
    constexpr QChar kRightToLeftEmbedding(0x202B), kPopDirectionalFormatting(0x202C);
    return line.left(first) + kRightToLeftEmbedding + line.mid(first, last - first) + kPopDirectionalFormatting +
           line.mid(last);
}

// A caption's lines in the font that draws them.
struct CaptionLines {
    QFont font;
    QStringList lines;
};

// Whether the lines fit a label of that size: its height holds them, to within a pixel (the last
// line's leading holds no letters), and no word stands wider than the label.
bool LinesFit(const CaptionLines& caption, QSize size) {
    if (caption.lines.size() * LineSpacing(caption.font) > size.height() + 1.0) return false;
    const QFontMetricsF metrics(caption.font);
    for (const QString& line : caption.lines)
        if (!line.trimmed().contains(QLatin1Char(' ')) &&
            metrics.horizontalAdvance(line.trimmed()) > size.width() + 0.5)
            return false;
    return true;
}

// The first `most` lines only (all with a negative `most`): the words of a long text far below the
// label are not measured.
CaptionLines LinesIn(const QString& caption, const QFont& font, int width, qsizetype most) {
    CaptionLines laid{font, LabelLines(caption, font, width, most)};
    // Blank lines at the end take no room; lines cut off at `most` are not the end.
    if (most < 0 || laid.lines.size() < most)
        while (laid.lines.size() > 1 && laid.lines.last().trimmed().isEmpty()) laid.lines.removeLast();
    return laid;
}

// The installed fonts that stand in for the legacy faces are wider than they were, by up to a sixth
// for the sans face's Latin letters. A caption that the label would hold in the legacy face but not
// in its stand-in is drawn condensed, in the widest of a few steps that holds it (a few steps, so that
// the condensed fonts are made once and shared); one that no such condensing holds keeps its font and
// loses its last lines, as it did then.
CaptionLines FitCaption(const QString& caption, const QFont& font, QSize size) {
    const qreal spacing = LineSpacing(font);
    const qreal held = spacing > 0 ? (size.height() + 1.0) / spacing : 0;
    // Enough lines to tell whether the caption fits, and to draw the label and the first line below it.
    const qsizetype most = spacing > 0 ? qsizetype(1.5 * held) + 3 : -1;
    CaptionLines laid = LinesIn(caption, font, size.width(), most);
    if (LinesFit(laid, size)) return laid;
    // Far more lines than the label holds: no condensing would hold them (a long text set by code).
    if (laid.lines.size() > 1.5 * held + 1) return laid;
    // Widths in percent of the stand-in's.
    constexpr int kNarrowest = 84;
    constexpr int kWider[] = {96, 92, 88};
    QFont narrowestFont = font;
    narrowestFont.setStretch(kNarrowest);
    CaptionLines narrowest = LinesIn(caption, narrowestFont, size.width(), most);
    if (!LinesFit(narrowest, size)) return laid;
    for (const int stretch : kWider) {
        QFont wider = font;
        wider.setStretch(stretch);
        CaptionLines attempt = LinesIn(caption, wider, size.width(), most);
        if (LinesFit(attempt, size)) return attempt;
    }
    return narrowest;
}

}  // namespace

// In a right-to-left line, the signs of a Latin code ("+" in "Dbl+", "*" in "D*") take the line's
// direction where no Latin letter follows them, at the line's end or before Arabic, and would stand at
// the code's far side. A left-to-right mark after a code's closing signs, before its opening ones, and
// after signs that stand alone after a code (the "+" of "bl +") keeps them with its letters; the
// punctuation of the sentence around the code keeps the sentence's direction. The marks take no room.
QString WithCodesHeldTogether(const QString& line) {
    constexpr QChar kLeftToRightMark(0x200E);
    auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('*'); };
    auto strongDirection = [](QChar c) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirL) return 1;
        if (direction == QChar::DirR || direction == QChar::DirAL) return -1;
        return 0;
    };
    QString shown;
    shown.reserve(line.size() + 8);
    bool afterCode = false;  // the last word with a letter in it ended in a Latin one
    qsizetype start = 0;
    while (start < line.size()) {
        if (line[start] == QLatin1Char(' ')) {
            shown += line[start++];
            continue;
        }
        qsizetype end = start;
        while (end < line.size() && line[end] != QLatin1Char(' ')) ++end;
        const QStringView word = QStringView(line).mid(start, end - start);
        qsizetype firstStrong = -1, lastStrong = -1;
        for (qsizetype i = 0; i < word.size(); ++i)
            if (strongDirection(word[i])) {
                if (firstStrong < 0) firstStrong = i;
                lastStrong = i;
            }
        if (firstStrong < 0) {
            // Signs alone go with the code before them.
            shown += word;
            if (afterCode && std::all_of(word.begin(), word.end(), isSign)) shown += kLeftToRightMark;
        } else {
            const bool latinStart = strongDirection(word[firstStrong]) == 1;
            const bool latinEnd = strongDirection(word[lastStrong]) == 1;
            qsizetype opening = 0;
            while (opening < firstStrong && isSign(word[opening])) ++opening;
            qsizetype closing = lastStrong + 1;
            while (closing < word.size() && isSign(word[closing])) ++closing;
            if (latinStart && opening == firstStrong && opening > 0) shown += kLeftToRightMark;
            if (latinEnd && closing > lastStrong + 1) {
                shown += word.first(closing);
                shown += kLeftToRightMark;
                shown += word.sliced(closing);
            } else {
                shown += word;
            }
            afterCode = latinEnd;
        }
        start = end;
    }
    return shown;
}

namespace {

std::shared_ptr<const LaidOutCaption> LayOutCaption(const QString& caption, const QFont& font, QSize size, bool rtl,
                                                    Align align) {
    static QHash<QString, std::shared_ptr<const LaidOutCaption>> kept;
    // The layouts hold fonts, which must go before the application does.
    static const bool cleared = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    (void)cleared;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|")
                            .arg(font.key())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(rtl)
                            .arg(static_cast<int>(align)) +
                        caption;
    if (auto found = kept.value(key)) return found;
    // A bound on what is kept, well above the program's own captions (some 600): the results written
    // into labels at run time come and go.
    if (kept.size() > 1500) kept.clear();

    auto laidOut = std::make_shared<LaidOutCaption>();
    laidOut->key = key;
    laidOut->caption = caption;
    laidOut->font = font;
    laidOut->width = size.width();
    laidOut->height = size.height();
    laidOut->rtl = rtl;
    laidOut->align = align;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(HorizontalAlignment(align));
    const bool arabicInLeftToRight = !rtl && caption.isRightToLeft();  // by its first letter
    // Lines follow each other at the label font's own spacing, whatever the fallback font that draws
    // the Arabic letters would ask for; top-aligned, and lines that start below the label are left out.
    const CaptionLines fitted = FitCaption(caption, font, size);
    const QFontMetricsF metrics(fitted.font);
    const qreal lineSpacing = LineSpacing(fitted.font);
    qreal top = 0;
    for (const QString& text : fitted.lines) {
        const QString shown = rtl                   ? WithCodesHeldTogether(text)
                              : arabicInLeftToRight ? EmbeddedRightToLeft(text)
                                                    : text;
        auto layout = std::make_unique<QTextLayout>(shown, fitted.font);
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            line.setLineWidth(size.width());
            line.setPosition(QPointF(0, top + metrics.ascent() - line.ascent()));
            // As wide as its letters advance, where the alignment puts it.
            laidOut->room << QRectF(line.naturalTextRect().left(), top, line.horizontalAdvance(), lineSpacing);
        }
        layout->endLayout();
        // The first line that starts below the label is measured for the room the caption needs, but
        // not drawn, and the lines after it are left alone.
        if (top >= size.height()) break;
        laidOut->lines.push_back(std::move(layout));
        top += lineSpacing;
    }
    kept.insert(key, laidOut);
    return laidOut;
}

}  // namespace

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
    const LaidOutCaption& laidOut = this->laidOut();
    const QColor pen = fore_.isValid() ? fore_ : SystemColor(QPalette::ButtonText);
    // A long text is drawn once into a picture of the label, which later paints only copy: drawing a
    // paragraph of Arabic glyph by glyph is the slowest part of opening a window of prose.
    constexpr qsizetype kLongCaption = 200;
    if (caption_.size() < kLongCaption) {
        painter.setPen(pen);
        for (const auto& line : laidOut.lines) line->draw(&painter, QPointF(0, 0));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QString key = laidOut.key + pen.name(QColor::HexArgb) + QString::number(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap((QSizeF(size()) * ratio).toSize());
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter text(&drawn);
        text.setPen(pen);
        for (const auto& line : laidOut.lines) line->draw(&text, QPointF(0, 0));
        text.end();
        QPixmapCache::insert(key, drawn);
    }
    painter.drawPixmap(0, 0, drawn);
}

void Label::mousePressEvent(QMouseEvent* event) { click_.press(event); }
void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) Q_EMIT clicked();
}
void Label::mouseDoubleClickEvent(QMouseEvent*) { click_.doubleClick(); }

// --- Image ---------------------------------------------------------------------------------------

Image::Image(QWidget* parent) : QWidget(parent) {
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

void Image::mousePressEvent(QMouseEvent* event) { click_.press(event); }
void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) Q_EMIT clicked();
}
void Image::mouseDoubleClickEvent(QMouseEvent*) { click_.doubleClick(); }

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

Container::Container(QWidget* parent) : QWidget(parent) { InstallAccessibility(); }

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

void Container::mousePressEvent(QMouseEvent* event) { click_.press(event); }
void Container::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) Q_EMIT clicked();
}
void Container::mouseDoubleClickEvent(QMouseEvent*) { click_.doubleClick(); }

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

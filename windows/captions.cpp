#include "windows/captions.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "windows/control_internals.h"
#include "windows/fonts.h"

namespace forms {

namespace {

// Legacy captions break lines with "\r\n"; the text layout breaks them at the line separator.
QString WithLineSeparators(QString text) {
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

}  // namespace

// --- Lines ---------------------------------------------------------------------------------------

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

// --- Layout and drawing, kept for the run --------------------------------------------------------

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

void DrawCaption(QPainter& painter, const LaidOutCaption& laidOut, QColor pen, qreal ratio) {
    // A long text is drawn once into a picture of the label, which later paints only copy: drawing a
    // paragraph of Arabic glyph by glyph is the slowest part of opening a window of prose.
    constexpr qsizetype kLongCaption = 200;
    if (laidOut.caption.size() < kLongCaption) {
        painter.setPen(pen);
        for (const auto& line : laidOut.lines) line->draw(&painter, QPointF(0, 0));
        return;
    }
    const QString key = laidOut.key + pen.name(QColor::HexArgb) + QString::number(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap((QSizeF(laidOut.width, laidOut.height) * ratio).toSize());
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

}  // namespace forms

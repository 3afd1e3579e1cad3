/*
 * Turns text into outlines and paints those, so letters can be scaled, rimmed and filled with
 * gradients like any other shape. ShapeLine lets Qt shape the text and gathers the glyphs into one
 * path with its baseline at y = 0; FitLine scales and places that path in a box; DrawTextPath
 * paints it. DrawTextLine runs the three in that order, and the paragraph and single-language
 * helpers go through it. Arabic text that fails the joining check is still drawn, but is noted in
 * a shared list that UnjoinedTexts returns.
 */
#include "kit/lettering.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

namespace assets {

namespace {

// One list for the whole program, created on first use and never emptied here. Text shaped twice
// is entered twice, and appending takes no lock, so keep shaping on one thread.
QStringList& Unjoined() {
    static QStringList list;
    return list;
}

bool HasArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

QFont PixelFont(const QStringList& families, double pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    // QFont wants a whole pixel size above zero: 12.4 becomes 12, and 0.3 is raised to 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    // Hinting would bend the outlines to the pixel grid of one size, which is wrong once FitLine
    // scales them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setKerning(true);
    return font;
}

}  // namespace

QFont ArabicFont(double pixelSize, bool bold) { return PixelFont({"Amiri"}, pixelSize, bold); }

QFont LatinFont(double pixelSize, bool bold, bool serif) {
    return PixelFont({serif ? "Liberation Serif" : "Liberation Sans"}, pixelSize, bold);
}

TextLine ShapeLine(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    TextLine result;
    if (HasArabic(text) && !ArabicIsJoined(text, font)) Unjoined().append(text);

    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    // Without AlignAbsolute Qt swaps left and right for right-to-left text, which would push
    // Arabic to the far end of the very wide line. FitLine expects the line to start at x = 0.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return result;
    }
    line.setLineWidth(100000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    const double baseline = line.ascent();
    for (const QGlyphRun& run : line.glyphRuns()) {
        // Each run is asked for its own font, because Qt may take some characters from a
        // substitute and glyph numbers mean nothing in another font.
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            result.path.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i] - QPointF(0, baseline)));
    }
    // Joined letters overlap where they connect; the odd-even rule would leave holes there.
    result.path.setFillRule(Qt::WindingFill);
    result.advance = line.naturalTextWidth();
    result.ascent = line.ascent();
    result.descent = line.descent();
    result.em = font.pixelSize();
    return result;
}

QPainterPath FitLine(const TextLine& line, const QRectF& box, Qt::Alignment alignment, double maxWidth) {
    const double limit = maxWidth > 0 ? maxWidth : box.width();
    // Lines are only ever shrunk: an advance of 300 in a limit of 200 gives 2/3, while one of 100
    // stays at 1.
    const double scale = line.advance > limit ? limit / line.advance : 1.0;
    const double width = line.advance * scale;
    // Vertical placement uses the ink, so that Arabic with its tall ascenders sits where the eye expects.
    const QRectF ink = line.path.boundingRect();
    const double inkTop = ink.top() * scale, inkBottom = ink.bottom() * scale;
    double x = box.left();
    if (alignment & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = box.right() - width;
    // Ink from -30 to 10 around a middle of 100 gives y = 110, so it covers 80 to 120.
    double y = box.center().y() - (inkTop + inkBottom) / 2;
    if (alignment & Qt::AlignTop)
        y = box.top() - inkTop;
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() - inkBottom;
    else if (alignment & Qt::AlignBaseline)
        y = box.center().y() + 0.2 * line.em * scale;
    QTransform transform;
    // Qt applies the later call first: the path is scaled, then moved. Swapped, x and y would be
    // scaled as well.
    transform.translate(x, y);
    transform.scale(scale, scale);
    return transform.map(line.path);
}

void DrawTextPath(QPainter& painter, const QPainterPath& path, const TextStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (style.shadow.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shadow);
        painter.drawPath(path.translated(style.shadowOffset));
    }
    if (style.outline.alpha() > 0 && style.outlineWidth > 0) {
        // The stroke lies half inside the letters, where the fill painted next covers it. A width
        // of 1.5 therefore needs a pen of 3.
        QPen pen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    painter.drawPath(path);
    painter.restore();
}

QPainterPath DrawTextLine(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                          Qt::Alignment alignment, const TextStyle& style, Qt::LayoutDirection direction) {
    const QPainterPath path = FitLine(ShapeLine(text, font, direction), box, alignment);
    DrawTextPath(painter, path, style);
    return path;
}

void DrawArabicLine(QPainter& painter, const QString& text, double pixelSize, const QRectF& box,
                    Qt::Alignment alignment, const QColor& colour, bool bold) {
    DrawTextLine(painter, text, ArabicFont(pixelSize, bold), box, alignment, {.fill = colour});
}

void DrawLatinLine(QPainter& painter, const QString& text, double pixelSize, const QRectF& box, Qt::Alignment alignment,
                   const QColor& colour, bool bold) {
    DrawTextLine(painter, text, LatinFont(pixelSize, bold), box, alignment, {.fill = colour}, Qt::LeftToRight);
}

// Fills each line with as many words as fit. A single word wider than width gets its own line,
// which FitLine later shrinks. Repeated spaces collapse, and empty text gives no lines.
QStringList WrapWords(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString wider = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(wider) > width) {
            lines.append(line);
            line = word;
        } else {
            line = wider;
        }
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

// Returns the y just below the last line, so another paragraph can follow: three lines of 30 from
// 10 give 100. The box's height is not read, so long text runs on past its bottom.
double DrawParagraph(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, double lineHeight,
                     const TextStyle& style, Qt::Alignment horizontal) {
    double y = box.top();
    for (const QString& line : WrapWords(text, font, box.width())) {
        DrawTextLine(painter, line, font, QRectF(box.left(), y, box.width(), lineHeight),
                     horizontal | Qt::AlignBaseline, style);
        y += lineHeight;
    }
    return y;
}

// One glyph in a joined form anywhere is enough for true, provided no Arabic run goes left to
// right. Text whose glyphs are all the plain ones gives false.
bool ArabicIsJoined(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();

    QString other;
    for (QChar c : text)
        if (c.script() != QChar::Script_Arabic) other.append(c);
    bool shaped = false;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> nominal = raw.glyphIndexesForString(text);
        const QList<quint32> nominalOther = raw.glyphIndexesForString(other);
        bool arabicRun = false;
        for (quint32 glyph : run.glyphIndexes()) {
            // A glyph that no character maps to by itself is a contextual form or a ligature.
            if (!nominal.contains(glyph)) shaped = true;
            // Numbers inside Arabic text form left-to-right runs of their own. Their glyphs belong
            // to the non-Arabic characters, so such a run is not taken for Arabic set the wrong
            // way.
            if (!nominalOther.contains(glyph)) arabicRun = true;
        }
        if (arabicRun && !run.isRightToLeft()) return false;
    }
    return shaped;
}

// Hands out a copy of the list as it stands, so ask after all the drawing is done.
QStringList UnjoinedTexts() { return Unjoined(); }

}  // namespace assets

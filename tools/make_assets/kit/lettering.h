#pragma once
// Text as outlines: every word in the pictures is drawn from glyph paths, so that bitmaps and metafiles
// show the same letters whatever fonts the reader's machine has.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace assets {

// Amiri for Arabic lettering, Liberation for Latin; sizes in pixels so output never depends on a screen.
QFont ArabicFont(double pixelSize, bool bold = false);
QFont LatinFont(double pixelSize, bool bold = false, bool serif = false);

// One line of text as a path with its baseline at y = 0, starting at x = 0 and running to its advance.
// Arabic text is shaped (joined) and laid out right to left when direction is RightToLeft.
struct TextLine {
    QPainterPath path;
    double advance = 0;
    double ascent = 0;
    double descent = 0;
    double em = 0;  // the font's pixel size
};
TextLine ShapeLine(const QString& text, const QFont& font, Qt::LayoutDirection direction = Qt::RightToLeft);

// The line scaled down if it is wider than maxWidth, placed in box by alignment (horizontal and vertical).
// Vertically the ink is centred, or with AlignBaseline the baseline is put where a typical line's ink
// would be centred, so that lines of a paragraph stand evenly whatever letters they hold.
QPainterPath FitLine(const TextLine& line, const QRectF& box, Qt::Alignment alignment, double maxWidth = 0);

// Draws path filled with brush; outline and shadow are optional (alpha 0 = none).
struct TextStyle {
    QBrush fill = QBrush(Qt::white);
    QColor outline = QColor(0, 0, 0, 0);
    double outlineWidth = 0;
    QColor shadow = QColor(0, 0, 0, 0);
    QPointF shadowOffset = QPointF(1, 1);
};
void DrawTextPath(QPainter& painter, const QPainterPath& path, const TextStyle& style);

// Convenience: shape, fit and draw one line in box.
QPainterPath DrawTextLine(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                          Qt::Alignment alignment, const TextStyle& style,
                          Qt::LayoutDirection direction = Qt::RightToLeft);

// One line in one colour, Arabic right to left or Latin left to right, at pixelSize.
void DrawArabicLine(QPainter& painter, const QString& text, double pixelSize, const QRectF& box,
                    Qt::Alignment alignment, const QColor& colour, bool bold = false);
void DrawLatinLine(QPainter& painter, const QString& text, double pixelSize, const QRectF& box, Qt::Alignment alignment,
                   const QColor& colour, bool bold = false);

// Words broken into lines no wider than width, at spaces; measured with the lettering's own font.
QStringList WrapWords(const QString& text, const QFont& font, double width);
// A paragraph: wrapped lines of lineHeight from the top of box, right-aligned (or as horizontal says);
// returns the y below it.
double DrawParagraph(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, double lineHeight,
                     const TextStyle& style, Qt::Alignment horizontal = Qt::AlignRight);

// True when Arabic text comes out joined and right to left: at least one glyph differs from the
// letter's isolated form and every run that holds Arabic runs right to left. The tool fails on false
// rather than write unjoined letters.
bool ArabicIsJoined(const QString& text, const QFont& font);

// Every Arabic text drawn so far failed the check above (empty = all good).
QStringList UnjoinedTexts();

}  // namespace assets

#pragma once
// Shared pieces of the program's pictures: button faces, small icons, the sex signs, frames, banners.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "kit/lettering.h"

namespace assets {

// A raised, glossy face with rounded corners; base is the face colour.
void DrawButtonFace(QPainter& painter, const QRectF& rect, const QColor& base, double radius);

// Small icons drawn to fit rect (square-ish), for the faces of the link buttons.
void DrawDocumentIcon(QPainter& painter, const QRectF& rect);  // a folded-corner sheet with lines
void DrawPageIcon(QPainter& painter, const QRectF& rect);      // an open book page
void DrawNotepadIcon(QPainter& painter, const QRectF& rect);   // a spiral-bound pad with a pencil
void DrawStrandIcon(QPainter& painter, const QRectF& rect);    // a twisted double strand
void DrawSexSignsIcon(QPainter& painter, const QRectF& rect);  // the male and female signs linked

// The sex signs on their own: circle with an arrow (male), circle with a cross (female).
void DrawMaleSign(QPainter& painter, const QRectF& rect, const QColor& circle, const QColor& arrow, double width);
void DrawFemaleSign(QPainter& painter, const QRectF& rect, const QColor& circle, const QColor& cross, double width);

// A thin double rule frame in gold with small diamonds at the corners.
void DrawOrnamentFrame(QPainter& painter, const QRectF& rect, const QColor& color, double width);
// A small eight-pointed star, the ornament of Arabic title lines.
void DrawStar(QPainter& painter, QPointF centre, double radius, const QColor& color);
// A horizontal gold gradient for lettering.
QBrush GoldBrush(const QRectF& rect);
// Gold lettering with a dark rim and a drop shadow, the look of the program's titles: the gold runs
// down band, the rim is rimWidth wide, the shadow of shadowAlpha lies offset pixels down and right.
TextStyle GoldLettering(const QRectF& band, const QColor& rim, double rimWidth, int shadowAlpha, double offset);
// The program's name on its title pictures, in heavy gold.
TextStyle NameLettering(const QRectF& band);
// A ribbon banner with folded ends across rect.
void DrawRibbon(QPainter& painter, const QRectF& rect, const QColor& base);
// The red ribbon at the foot of a title picture, words in bold gold Arabic of pixelSize along its band,
// inset from its ends.
void DrawLetteredRibbon(QPainter& painter, const QRectF& rect, const QString& words, double pixelSize, double inset);

}  // namespace assets

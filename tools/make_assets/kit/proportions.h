#pragma once
// Pictures drawn at a size of their own: a design size scaled to the picture, or the proportions of the
// control that stretches them.

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "picture_set.h"
#include "windows/layout.h"

namespace assets {

// The size of window's control, in pixels; empty when the window has no such control.
QSizeF ControlSize(forms::FormId window, const QString& control);
// The size, in pixels, that the control of window whose picture job is shows it at; the picture's own
// size when the window has no such control.
QSizeF ShownSize(const PictureJob& job, forms::FormId window);

// Scales painter so that a drawing made at design size fills job's picture, and returns the rect of that
// size to draw in.
QRectF ScaleFromDesign(QPainter& painter, const PictureJob& job, QSizeF design);

// Scales painter so that a drawing made in shown's proportions fills a picture of size, and returns the
// rect to make it in; an empty shown keeps the picture's own proportions.
QRectF WidenTo(QPainter& painter, QSize size, QSizeF shown);

// A stretched picture whose proportions differ from its control's would show squeezed birds: draw makes
// the drawing in the control's proportions, in the rect it is given, and it is scaled to the picture, so
// that it looks right where the user sees it.
void InShownProportions(QPainter& painter, const PictureJob& job, forms::FormId window,
                        const std::function<void(QPainter&, const QRectF&)>& draw);

}  // namespace assets

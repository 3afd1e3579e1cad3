#pragma once
// What lies behind the birds: grounds out of focus as behind a photographed bird, and the lens's
// darkened corners.

#include <QPainter>
#include <QRectF>

namespace assets {

// Corners darkened to alpha, as a lens does; clear out to clearTo of the way from the middle.
void DrawVignette(QPainter& painter, const QRectF& rect, int alpha, double clearTo = 0.6);

}  // namespace assets

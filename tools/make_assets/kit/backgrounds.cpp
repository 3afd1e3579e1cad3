#include "kit/backgrounds.h"

#include <QRadialGradient>
#include <cmath>

namespace assets {

void DrawVignette(QPainter& painter, const QRectF& rect, int alpha, double clearTo) {
    QRadialGradient vignette(rect.center(), std::hypot(rect.width(), rect.height()) * 0.6);
    vignette.setColorAt(clearTo, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, alpha));
    painter.fillRect(rect, vignette);
}

}  // namespace assets

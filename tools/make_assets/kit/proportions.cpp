/*
 * Looks up how large a window shows a picture and sets the painter's scale so that a drawing made
 * in those proportions, or at a design size, exactly covers the picture.
 */
#include "kit/proportions.h"

namespace assets {

QSizeF ControlSize(forms::FormId window, const QString& control) {
    // Layout units are divided by 15: a width of 3000 gives 200 pixels. The first control with the
    // name wins.
    if (const forms::FormLayout* layout = forms::FindLayout(window))
        for (const forms::ControlDesc& row : layout->controls)
            if (control == QString::fromUtf8(row.name)) return QSizeF(row.width / 15.0, row.height / 15.0);
    return {};
}

QSizeF ShownSize(const PictureJob& job, forms::FormId window) {
    const QSizeF shown = ControlSize(window, job.control);
    return shown.isEmpty() ? QSizeF(job.size) : shown;
}

QRectF ScaleFromDesign(QPainter& painter, const PictureJob& job, QSizeF design) {
    painter.scale(job.size.width() / design.width(), job.size.height() / design.height());
    return QRectF(QPointF(0, 0), design);
}

QRectF WidenTo(QPainter& painter, QSize size, QSizeF shown) {
    // A 200x100 picture shown at 100x100 gives 2: the drawing is made in a 100x100 rect and
    // stretched to 200 across.
    const double widen =
        shown.isEmpty() ? 1.0 : (size.width() / double(size.height())) / (shown.width() / shown.height());
    painter.scale(widen, 1);
    return QRectF(0, 0, size.width() / widen, size.height());
}

void InShownProportions(QPainter& painter, const PictureJob& job, forms::FormId window,
                        const std::function<void(QPainter&, const QRectF&)>& draw) {
    painter.save();
    draw(painter, WidenTo(painter, job.size, ShownSize(job, window)));
    painter.restore();
}

}  // namespace assets

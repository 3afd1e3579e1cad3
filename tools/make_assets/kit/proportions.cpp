#include "kit/proportions.h"

namespace assets {

QSizeF ShownSize(const PictureJob& job, forms::FormId window) {
    const forms::FormLayout* layout = forms::FindLayout(window);
    if (layout)
        for (const forms::ControlDesc& row : layout->controls)
            if (job.control == QString::fromUtf8(row.name)) return QSizeF(row.width / 15.0, row.height / 15.0);
    return QSizeF(job.size);
}

void InShownProportions(QPainter& painter, const PictureJob& job, forms::FormId window,
                        const std::function<void(QPainter&, const QRectF&)>& draw) {
    const QSizeF shown = ShownSize(job, window);
    const double width = shown.width() * job.size.height() / shown.height();
    painter.save();
    painter.scale(job.size.width() / width, 1.0);
    draw(painter, QRectF(0, 0, width, job.size.height()));
    painter.restore();
}

}  // namespace assets

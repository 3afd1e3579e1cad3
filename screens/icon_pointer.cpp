#include "screens/icon_pointer.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "windows/behaviour.h"
#include "windows/form.h"

namespace {

constexpr int kSize = 32;

QPixmap DrawIconPointer() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A white square with a black edge, wrapped in a thin white halo so that it shows on black screens
    // too, and a solid black square at its centre; the hot spot is the centre.
    const QRect outer(8, 8, 16, 16);
    painter.fillRect(outer.adjusted(-1, -1, 1, 1), Qt::white);
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(2, 2, -2, -2), Qt::white);
    painter.fillRect(QRect(13, 13, 6, 6), Qt::black);
    return pixmap;
}

}  // namespace

const QCursor& IconPointer() {
    // Never destroyed: a pixmap must not outlive the application object, and the cursor is wanted until
    // the very end.
    static const QCursor* const cursor = new QCursor(DrawIconPointer(), kSize / 2, kSize / 2);
    return *cursor;
}

void SetIconPointer(const forms::Form& form, std::span<const char* const> names) {
    for (const char* name : names)
        if (auto* control = forms::Find<QWidget>(form, name)) control->setCursor(IconPointer());
}

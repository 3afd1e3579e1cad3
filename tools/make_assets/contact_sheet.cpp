#include "contact_sheet.h"

#include <QPainter>
#include <QStringList>

#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "image_io.h"
#include "kit/lettering.h"
#include "picture_set.h"

namespace assets {

QImage ContactSheet() {
    // One cell per stock picture, in the order of the first row that shows it.
    QList<int> firstRows;
    QStringList seen;
    for (int row = 0; row < core::kVarietyCount; ++row) {
        const QString picture = StockPictureOf(row);
        if (picture.isEmpty() || seen.contains(picture)) continue;
        seen.append(picture);
        firstRows.append(row);
    }
    constexpr int kColumns = 8, kThumbW = 200, kThumbH = 170, kLabelH = 58, kGap = 8;
    const int rows = int((firstRows.size() + kColumns - 1) / kColumns);
    const QSize sheet(kColumns * (kThumbW + kGap) + kGap, rows * (kThumbH + kLabelH + kGap) + kGap + 30);
    return RenderImage(sheet, [&](QPainter& p, QSize size) {
        p.fillRect(QRect(QPoint(0, 0), size), QColor(40, 40, 46));
        DrawTextLine(p, QStringLiteral("%1 variety portraits").arg(firstRows.size()), LatinFont(16, true),
                     QRectF(kGap, 4, 600, 24), Qt::AlignLeft | Qt::AlignVCenter, {}, Qt::LeftToRight);
        for (qsizetype i = 0; i < firstRows.size(); ++i) {
            const int row = firstRows[i];
            const QPoint at(kGap + int(i % kColumns) * (kThumbW + kGap),
                            30 + kGap + int(i / kColumns) * (kThumbH + kLabelH + kGap));
            const QImage portrait =
                RenderImage(kStockPictureSize, [&](QPainter& q, QSize s) { DrawVarietyPortrait(q, s, row); });
            p.drawImage(QRect(at, QSize(kThumbW, kThumbH)), portrait);
            QStringList rowNames;
            for (int shown : RowsShowing(StockPictureOf(row))) rowNames.append(QString::number(shown));
            const QString head =
                QStringLiteral("%1  %2  %3")
                    .arg(rowNames.join(QLatin1Char('+')), StockPictureOf(row), VisualName(GenesOfRow(row)));
            DrawTextLine(p, head, LatinFont(11, true), QRectF(at.x(), at.y() + kThumbH + 2, kThumbW, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, {.fill = QColor(255, 230, 140)}, Qt::LeftToRight);
            DrawTextLine(p, WordingOf(row), ArabicFont(15), QRectF(at.x(), at.y() + kThumbH + 20, kThumbW, 34),
                         Qt::AlignRight | Qt::AlignVCenter, {});
        }
    });
}

}  // namespace assets

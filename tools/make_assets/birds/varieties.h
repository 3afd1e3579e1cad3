#pragma once
// The stock pictures of the 104 varieties: one portrait per picture control that the catalogue names.

#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>

#include "birds/genes.h"

namespace assets {

QString WordingOf(int row);                      // the male list wording
Genes GenesOfRow(int row);                       // from the cock's gamete codes
QString StockPictureOf(int row);                 // "" for the void rows
QList<int> RowsShowing(const QString& control);  // rows whose picture is control, in row order

// A variety's portrait: the bird on a perch before a soft background, posed a little differently per row.
void DrawVarietyPortrait(QPainter& painter, QSize size, int row);
// A bird so pale that it wants a deep background (kit/backgrounds.h).
bool IsLightBird(const Plumage& plumage);

}  // namespace assets

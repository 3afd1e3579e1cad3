#pragma once
// Mating diagrams and charts: the parents' portraits with a cross between them, arrows, and the chicks'
// portraits with their codes and names, all taken from the catalogue and the compute step.

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QRectF>

#include "mating_pairings.h"
#include "picture_set.h"

namespace assets {

struct DiagramStyle {
    QColor ground;           // behind everything
    QColor card;             // behind each bird's words
    QColor frame;            // card edges
    QColor words;            // names
    QColor codes;            // gene codes
    QColor arrows;           // the cross and the arrows
    bool photoLook = false;  // photographs in white mounts, as pasted on a chart
};

void DrawMatingPicture(QPainter& painter, const QRectF& rect, const MatingPicture& picture, const DiagramStyle& style);

// The table's mating pictures in window's folder ("Form10"), each with its painter in style.
QList<QPair<QString, Painter>> MatingPainters(std::string_view window, const DiagramStyle& style);

}  // namespace assets

#pragma once
// What the control kinds share with the accessibility factory and the caption layout behind them.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "windows/layout.h"

class QObject;
class QPainter;
class QTextLayout;

namespace forms {

// --- Accessibility (accessibility.cpp) -----------------------------------------------------------

// Lets screen readers and test tools see the self-drawn controls as Qt's own; installed once per run.
void InstallAccessibility();
// Tells screen readers that a control's caption changed.
void NameChanged(QObject* control);

// --- Caption layout (captions.cpp) ---------------------------------------------------------------

// A caption broken into its lines and laid out once for a width, font, reading order and alignment.
// The program's captions are fixed texts shown again and again, so the layouts are kept for the whole
// run and shared by every label that shows the same caption the same way; a window opened again draws
// its texts without shaping them anew.
struct LaidOutCaption {
    QString key;  // names the layout in the program's caches
    QString caption;
    QFont font;
    int width = 0;
    int height = 0;
    bool rtl = false;
    Align align = Align::Left;
    std::vector<std::unique_ptr<QTextLayout>> lines;  // each positioned in the label, top-aligned
    QList<QRectF> room;  // the room each line takes, those cut off below the label included
};

// The caption laid out for a label of that size: the layout kept from an earlier label that showed it
// so, or a new one, kept from now on.
std::shared_ptr<const LaidOutCaption> LayOutCaption(const QString& caption, const QFont& font, QSize size, bool rtl,
                                                    Align align);

// Draws the caption's lines from the label's top left in that pen, at the label's pixel ratio.
void DrawCaption(QPainter& painter, const LaidOutCaption& laidOut, QColor pen, qreal ratio);

}  // namespace forms

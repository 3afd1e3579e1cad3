#pragma once
// How a label breaks its caption into lines and shows each line.

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

// The lines a caption breaks into in a label of that width: at spaces only, and at line breaks. With
// maxLines of 0 or more, only that many first lines.
QStringList LabelLines(const QString& caption, const QFont& font, int width, qsizetype maxLines = -1);
// A line of a right-to-left label as it is drawn: left-to-right marks keep the signs of Latin codes
// ("+", "*") beside their letters.
QString WithCodesHeldTogether(const QString& line);

}  // namespace forms

#pragma once
// The pictures to make, read from the window layouts, and the painters that make them.

#include <QHash>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "windows/layout.h"

namespace assets {

struct PictureJob {
    QString path;            // below assets/pictures, e.g. "Form1/Image1.png"
    QString window;          // "Form1"
    QString control;         // "Image1"; "" for a window's own picture or the icon
    QStringList containers;  // the control's containers, innermost first
    QSize size;              // pixels
};

// The whole picture, in pixels from its top left corner.
inline QRectF Whole(const PictureJob& job) { return QRectF(QPointF(0, 0), job.size); }

using Painter = std::function<void(QPainter&, const PictureJob&)>;

// Each window's painter file adds the painters of the pictures in that window's folder ("Form3/...")
// and, if it paints the program's icon, of pictures in no folder. A path outside the file's folder, or
// added twice, is a problem that stops the tool, so that every picture has one painter in one place.
class PainterRegistry {
public:
    void add(const QString& path, Painter painter);
    // For a family of pictures (the store's spare pictures): the first rule whose test passes paints.
    // A rule sees only the pictures in its window's folder.
    void addRule(std::function<bool(const PictureJob&)> test, Painter painter);
    // A picture of one of the program's own windows: tools/make_screenshots makes it, this tool leaves
    // it alone.
    void addScreenshot(const QString& path);

    const Painter* find(const PictureJob& job) const;
    bool isScreenshot(const PictureJob& job) const { return screenshots_.contains(job.path); }
    const QStringList& problems() const { return problems_; }
    // Every path added, painted or shot.
    const QSet<QString>& paths() const { return claimed_; }

private:
    friend PainterRegistry AllPainters();
    bool claim(const QString& path);

    struct Rule {
        QString window;
        std::function<bool(const PictureJob&)> test;
        Painter painter;
    };
    QString window_;  // the window whose painter file is adding
    QHash<QString, Painter> exact_;
    QList<Rule> rules_;
    QSet<QString> screenshots_;
    QSet<QString> claimed_;
    QStringList problems_;
};

// The end of each window's painter file: the window, and the step that adds its painters.
//
//   const WindowPictures kForm13Pictures(forms::FormId::Form13, [](PainterRegistry& registry) {
//       registry.add("Form13/Image2.png", TitleBanner);
//   });
//
// The object adds itself to the tool's list when the program starts; the files are compiled into the
// tool itself, so none is left out.
class WindowPictures {
public:
    using Step = void (*)(PainterRegistry&);
    WindowPictures(forms::FormId window, Step step);
};

// The painters of every window, from the painter files.
PainterRegistry AllPainters();

// Every picture that a built window names, each once, in layout order. Problems (one path asked for
// at two sizes, a picture without a size) are appended to errors.
QList<PictureJob> CollectPictureJobs(QStringList& errors);

inline const QSize kStockPictureSize(322, 274);  // twice the 161 x 137 parent displays
inline const QString kIconPath = QStringLiteral("program.ico");

}  // namespace assets

#pragma once
// The pictures to make, read from the window layouts, and the painters that make them.

#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace assets {

struct PictureJob {
    QString path;            // below assets/pictures, e.g. "Form1/Image1.png"
    QString window;          // "Form1"
    QString control;         // "Image1"; "" for a window's own picture or the icon
    QStringList containers;  // the control's containers, innermost first
    QSize size;              // pixels
};

using Painter = std::function<void(QPainter&, const PictureJob&)>;

class PainterRegistry {
public:
    void add(const QString& path, Painter painter);
    // For a family of pictures (the store's spare pictures): the first rule whose test passes paints.
    void addRule(std::function<bool(const PictureJob&)> test, Painter painter);
    const Painter* find(const PictureJob& job) const;
    // A picture of one of the program's own windows: tools/make_screenshots makes it, this tool leaves
    // it alone.
    void addScreenshot(const QString& path) { screenshots_.append(path); }
    bool isScreenshot(const PictureJob& job) const { return screenshots_.contains(job.path); }

private:
    QList<QPair<QString, Painter>> exact_;
    QList<QPair<std::function<bool(const PictureJob&)>, Painter>> rules_;
    QStringList screenshots_;
};

// Every picture that a built window names, each once, in layout order. Problems (one path asked for
// at two sizes, a picture without a size) are appended to errors.
QList<PictureJob> CollectPictureJobs(QStringList& errors);

inline const QSize kStockPictureSize(322, 274);  // twice the 161 x 137 parent displays
inline const QString kIconPath = QStringLiteral("program.ico");

// One file of painters per window.
void RegisterForm1Pictures(PainterRegistry& registry);
void RegisterForm2Pictures(PainterRegistry& registry);
void RegisterForm3Pictures(PainterRegistry& registry);
void RegisterForm5Pictures(PainterRegistry& registry);
// The code reference windows: Form6, Form19 and Form22.
void RegisterForm7Pictures(PainterRegistry& registry);
void RegisterForm9Pictures(PainterRegistry& registry);
// The comparison of colours and mutations and the two classification screens (compare_pictures.cpp).
void RegisterForm10Pictures(PainterRegistry& registry);
void RegisterForm11Pictures(PainterRegistry& registry);
void RegisterForm12Pictures(PainterRegistry& registry);
void RegisterForm13Pictures(PainterRegistry& registry);
void RegisterForm14Pictures(PainterRegistry& registry);
void RegisterForm15Pictures(PainterRegistry& registry);
void RegisterForm16Pictures(PainterRegistry& registry);
void RegisterForm17Pictures(PainterRegistry& registry);
void RegisterForm18Pictures(PainterRegistry& registry);
void RegisterForm21Pictures(PainterRegistry& registry);
void RegisterForm23Pictures(PainterRegistry& registry);
void RegisterCodeReferencePictures(PainterRegistry& registry);
// The pictures that tools/make_screenshots makes (screenshot_paths.cpp).
void RegisterScreenshotPaths(PainterRegistry& registry);

}  // namespace assets

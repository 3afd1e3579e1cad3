// Writes every picture that the window layouts name, and the two sounds, into the assets folder.
//
//   make_assets [--out DIR] [--only TEXT] [--list] [--contact-sheet FILE.png] [--svg-preview IN.svg OUT.png]
//
// DIR defaults to the source tree's assets folder. --only makes just the pictures whose path holds
// TEXT, --list prints what would be made and at what size, --contact-sheet draws the variety portraits
// side by side with their rows and wordings (and makes nothing else), --svg-preview draws a metafile as
// the program's SVG reader does. The output is the same bytes on every run.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

#include "birds/varieties.h"
#include "catalogue/catalogue.h"
#include "contact_sheet.h"
#include "image_io.h"
#include "kit/lettering.h"
#include "picture_set.h"
#include "sounds.h"

namespace {

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

// Writes only when the bytes differ, so that unchanged files keep their times.
bool WriteFile(const QString& path, const QByteArray& bytes, int& written) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Err() << "cannot write " << path << "\n";
        return false;
    }
    ++written;
    return true;
}

QByteArray Encode(const assets::PictureJob& job, const assets::Painter& painter) {
    // A painter draws at the size in the job it is given: the icon is drawn twice, at 32 and 16 pixels.
    const assets::DrawFunction draw = [&](QPainter& p, QSize size) {
        assets::PictureJob sized = job;
        sized.size = size;
        painter(p, sized);
    };
    const QString suffix = QFileInfo(job.path).suffix().toLower();
    if (suffix == QLatin1String("png")) return assets::EncodePng(job.size, draw);
    if (suffix == QLatin1String("jpg")) return assets::EncodeJpeg(job.size, draw);
    if (suffix == QLatin1String("svg")) return assets::EncodeSvg(job.size, draw, job.path);
    if (suffix == QLatin1String("ico")) return assets::EncodeIco({QSize(32, 32), QSize(16, 16)}, draw);
    return {};
}

// Draws a metafile as the program's SVG reader does, on black, to see it as the window will.
bool SvgPreview(const QString& in, const QString& out) {
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        Err() << "not a readable SVG: " << in << "\n";
        return false;
    }
    Err() << in << ": " << renderer.defaultSize().width() << "x" << renderer.defaultSize().height() << "\n";
    const QImage image = assets::RenderImage(renderer.defaultSize(), [&](QPainter& p, QSize size) {
        p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
        renderer.render(&p, QRectF(QPointF(0, 0), size));
    });
    return image.save(out);
}

// Pictures that no layout names any more are left alone but named, for whoever cleans up.
void NameStrayPictures(const QString& folder, const QSet<QString>& produced) {
    const QDir pictures(folder);
    QStringList files;
    for (const QFileInfo& dir : pictures.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& file : QDir(dir.absoluteFilePath()).entryInfoList(QDir::Files))
            files.append(file.absoluteFilePath());
    for (const QFileInfo& file : pictures.entryInfoList(QDir::Files)) files.append(file.absoluteFilePath());
    for (const QString& file : files)
        if (!produced.contains(file)) Err() << "not named by any layout: " << file << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // No screen is needed, and none may change what is drawn.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString out = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../assets");
    QString only, sheet, svgIn, svgOut;
    bool list = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--out") && i + 1 < args.size())
            out = args[++i];
        else if (arg == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (arg == QLatin1String("--list"))
            list = true;
        else if (arg == QLatin1String("--contact-sheet") && i + 1 < args.size())
            sheet = args[++i];
        else if (arg == QLatin1String("--svg-preview") && i + 2 < args.size()) {
            svgIn = args[++i];
            svgOut = args[++i];
        } else {
            Err() << "usage: make_assets [--out DIR] [--only TEXT] [--list] [--contact-sheet FILE.png]"
                     " [--svg-preview IN.svg OUT.png]\n";
            return 2;
        }
    }
    out = QDir::cleanPath(out);

    bool ok = true;
    if (!svgIn.isEmpty()) return SvgPreview(svgIn, svgOut) ? 0 : 1;
    if (!sheet.isEmpty()) {
        int written = 0;
        ok = WriteFile(sheet, assets::EncodePng(assets::ContactSheet()), written);
        if (only.isEmpty()) return ok && assets::UnjoinedTexts().isEmpty() ? 0 : 1;
    }

    QStringList errors;
    // A code the gene reader does not know would silently give a wrong colour: refuse instead.
    for (int row = 0; row < core::kVarietyCount; ++row)
        if (assets::GenesOfRow(row).unreadable)
            errors.append(QStringLiteral("row %1: unknown symbol in its gamete codes").arg(row));
    const QList<assets::PictureJob> jobs = assets::CollectPictureJobs(errors);
    const assets::PainterRegistry registry = assets::AllPainters();
    errors.append(registry.problems());
    // A painter for a path no layout names is a misspelt path or a picture a window no longer shows.
    QSet<QString> named;
    for (const assets::PictureJob& job : jobs) named.insert(job.path);
    QStringList painted(registry.paths().begin(), registry.paths().end());
    painted.sort();
    for (const QString& path : painted)
        if (!named.contains(path)) errors.append(QStringLiteral("%1 has a painter, but no layout names it").arg(path));

    QStringList missing;
    for (const assets::PictureJob& job : jobs)
        if (!registry.find(job) && !registry.isScreenshot(job) && (only.isEmpty() || job.path.contains(only)))
            missing.append(job.path);
    if (!missing.isEmpty()) {
        Err() << "no painter for " << missing.size() << " picture(s) named in the layouts:\n";
        for (const QString& path : missing) Err() << "  " << path << "\n";
        return 1;
    }

    if (list) {
        QTextStream out(stdout);
        for (const assets::PictureJob& job : jobs)
            if (only.isEmpty() || job.path.contains(only))
                out << job.path << " " << job.size.width() << "x" << job.size.height() << "\n";
        return errors.isEmpty() ? 0 : 1;
    }

    int written = 0, made = 0;
    QSet<QString> produced;
    for (const assets::PictureJob& job : jobs) {
        if (!only.isEmpty() && !job.path.contains(only)) continue;
        if (registry.isScreenshot(job)) {
            produced.insert(QFileInfo(out + QStringLiteral("/pictures/") + job.path).absoluteFilePath());
            continue;
        }
        const QByteArray bytes = Encode(job, *registry.find(job));
        if (bytes.isEmpty()) {
            errors.append(QStringLiteral("cannot encode %1").arg(job.path));
            continue;
        }
        const QString path = out + QStringLiteral("/pictures/") + job.path;
        produced.insert(QFileInfo(path).absoluteFilePath());
        ok = WriteFile(path, bytes, written) && ok;
        ++made;
    }
    if (only.isEmpty() || QStringLiteral("sounds").contains(only)) {
        ok = WriteFile(out + QStringLiteral("/sounds/2.dll"), assets::StartChime(), written) && ok;
        ok = WriteFile(out + QStringLiteral("/sounds/1.DLL"), assets::SlideShowMusic(), written) && ok;
    }

    if (only.isEmpty()) NameStrayPictures(out + QStringLiteral("/pictures"), produced);

    const QStringList unjoined = assets::UnjoinedTexts();
    for (const QString& text : unjoined) errors.append(QStringLiteral("Arabic not joined: ") + text);
    for (const QString& error : errors) Err() << error << "\n";
    Err() << made << " pictures made, " << written << " files changed in " << out << "\n";
    Err().flush();
    return ok && errors.isEmpty() ? 0 : 1;
}

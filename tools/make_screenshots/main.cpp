// Makes the pictures that show the program's own windows, into the assets folder.
//
//   make_screenshots [--out DIR] [--only TEXT] [--list]
//
// Each shot builds its windows offscreen, drives them to the state the picture describes, grabs them
// and sets the grab, or the part of it the picture explains, undistorted at the picture's stated size.
// Rerun it whenever a window changes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>
#include <algorithm>

#include "app/program.h"
#include "shots.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace shots {

QImage Grab(forms::Form* form) {
    if (!form) return {};
    form->show();
    QCoreApplication::processEvents();
    return form->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

QImage Compose(const QImage& grab, const Shot& shot) {
    if (grab.isNull() || shot.size.isEmpty()) return {};
    const QRect crop = shot.crop.isEmpty() ? grab.rect() : shot.crop & grab.rect();
    QImage part = grab.copy(crop);
    const double scale =
        std::min({1.0, double(shot.size.width()) / part.width(), double(shot.size.height()) / part.height()});
    if (scale < 1)
        part = part.scaled(QSize(qRound(part.width() * scale), qRound(part.height() * scale)), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
    QImage picture(shot.size, QImage::Format_RGB888);
    picture.fill(shot.ground);
    QPainter painter(&picture);
    painter.drawImage(QPoint((shot.size.width() - part.width()) / 2, (shot.size.height() - part.height()) / 2), part);
    painter.end();
    return picture;
}

}  // namespace shots

namespace {

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

void CloseEverything() {
    forms::Registry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyProgramStyle();
    DefineProgramWindows();
    // Message boxes answer themselves: a shot never waits for a user.
    forms::SetMessageSeam([](const QString&, const QString&) {});

    QString out = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../assets");
    QString only;
    bool list = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--list"))
            list = true;
        else {
            Err() << "usage: make_screenshots [--out DIR] [--only TEXT] [--list]\n";
            return 2;
        }
    }

    QList<shots::Shot> all;
    shots::AddHelpShots(all);
    shots::AddAccuracyShots(all);

    bool ok = true;
    int made = 0;
    for (const shots::Shot& shot : all) {
        if (!only.isEmpty() && !shot.path.contains(only)) continue;
        if (list) {
            QTextStream(stdout) << shot.path << " " << shot.size.width() << "x" << shot.size.height() << "\n";
            continue;
        }
        const QImage grabbed = shot.make();
        CloseEverything();
        if (grabbed.isNull()) {
            // A window that is not built yet: its picture is made once it is.
            Err() << "skipped " << shot.path << ": its window is not built yet\n";
            continue;
        }
        const QImage image = shots::Compose(grabbed, shot);
        const QString path = QDir::cleanPath(out + QStringLiteral("/pictures/") + shot.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray format = path.endsWith(QLatin1String(".jpg")) ? "JPEG" : "PNG";
        if (image.isNull() || !image.save(path, format.constData(), format == "JPEG" ? 85 : -1)) {
            Err() << "cannot make " << shot.path << "\n";
            ok = false;
            continue;
        }
        ++made;
    }
    Err() << made << " screenshots made in " << out << "\n";
    return ok ? 0 : 1;
}

#include "screens/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

std::function<void(const QString&)>& SoundSeam() {
    static std::function<void(const QString&)> seam;
    return seam;
}

// Sound failures are silent. Qt Multimedia reports a missing audio device and an undecodable file as
// uncategorised warnings, so the category rules alone do not hold them back; everything else passes on.
QtMessageHandler previousHandler = nullptr;

void QuietMultimediaHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A sound server that goes away while a sound plays reports the broken stream, quoted.
    static const char* const kMultimediaNoise[] = {"PulseAudioService:", "No audio device detected",
                                                   "QSoundEffect(qaudio):", "Stream error:"};
    if (type == QtWarningMsg) {
        const QStringView text = QStringView(message).startsWith(u'"') ? QStringView(message).mid(1) : message;
        for (const char* prefix : kMultimediaNoise)
            if (text.startsWith(QLatin1String(prefix))) return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

void QuietenMultimedia() {
    static bool done = false;
    if (done) return;
    done = true;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
    previousHandler = qInstallMessageHandler(QuietMultimediaHandler);
}

// One player for the whole program, owned by no window: the studio's music goes on after the studio
// closes, and a new sound cuts off the one before.
QSoundEffect* Player() {
    static QPointer<QSoundEffect> player;
    if (!player) {
        QuietenMultimedia();
        player = new QSoundEffect(QCoreApplication::instance());
    }
    return player;
}

}  // namespace

void PlayProgramSound(const QString& name) {
    // The separator is always added; at the root the path then holds "//", which the system accepts.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (const auto& seam = SoundSeam()) {
        seam(path);
        return;
    }
    if (!QCoreApplication::instance()) return;
    QSoundEffect* player = Player();
    player->stop();
    // A missing file only silences the sound before it.
    if (!QFileInfo(path).isFile()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    if (player->audioDevice() != device) player->setAudioDevice(device);  // a device plugged in later
    player->setSource(QUrl::fromLocalFile(path));
    player->setLoopCount(1);
    player->play();
}

void SetSoundSeam(std::function<void(const QString& fullPath)> seam) { SoundSeam() = std::move(seam); }

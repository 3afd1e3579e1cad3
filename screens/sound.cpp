#include "screens/sound.h"
#include "screens/wave_file.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

// Sounds are read here and streamed to a QAudioSink on the user-interface thread. QSoundEffect is not
// used: its sample cache loads on a shared thread that waits for the rest of a file cut short, forever,
// and every later change of sound then waits for that thread.

namespace {

std::function<void(const QString&)>& SoundSeam() {
    static std::function<void(const QString&)> seam;
    return seam;
}

// Sound failures are silent. Qt Multimedia reports a missing audio device as an uncategorised warning,
// so the category rules alone do not hold it back; everything else passes on.
QtMessageHandler previousHandler = nullptr;

void QuietMultimediaHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A sound server that goes away while a sound plays reports the broken stream, quoted.
    static const char* const kMultimediaNoise[] = {"PulseAudioService:", "No audio device detected", "Stream error:"};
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

quint16 Le16(const char* bytes) { return qFromLittleEndian<quint16>(bytes); }
quint32 Le32(const char* bytes) { return qFromLittleEndian<quint32>(bytes); }

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;
constexpr qint64 kExtensibleFormatSize = 40;
// An extensible format names its sample kind by a GUID: the kind's tag, then these 14 bytes.
constexpr char kSubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
// A WAV holds a handful of chunks before its samples; a file with more is taken for no sound.
constexpr int kMaxChunks = 64;

// The sample layout that a "fmt " chunk describes, if it is one a sink can play.
std::optional<QAudioFormat> FormatOf(const QByteArray& chunk) {
    if (chunk.size() < 16) return std::nullopt;
    const char* fmt = chunk.constData();
    quint16 tag = Le16(fmt);
    const int channels = Le16(fmt + 2);
    const quint32 rate = Le32(fmt + 4);
    const int blockAlign = Le16(fmt + 12);
    const int bits = Le16(fmt + 14);
    if (tag == kExtensible) {
        if (chunk.size() < kExtensibleFormatSize ||
            std::memcmp(fmt + 26, kSubFormatTail, sizeof kSubFormatTail - 1) != 0)
            return std::nullopt;
        tag = Le16(fmt + 24);
    }
    QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Unknown;
    if (tag == kPcm && bits == 8) sampleFormat = QAudioFormat::UInt8;
    if (tag == kPcm && bits == 16) sampleFormat = QAudioFormat::Int16;
    if (tag == kPcm && bits == 32) sampleFormat = QAudioFormat::Int32;
    if (tag == kFloat && bits == 32) sampleFormat = QAudioFormat::Float;
    if (sampleFormat == QAudioFormat::Unknown || channels < 1 || rate < 1 || rate > INT_MAX ||
        blockAlign != channels * bits / 8)
        return std::nullopt;
    QAudioFormat format;
    format.setSampleFormat(sampleFormat);
    format.setChannelCount(channels);
    format.setSampleRate(static_cast<int>(rate));
    return format;
}

// The samples of one WAV file, read from the file as the sink asks for them: a long sound is neither
// read whole nor held in memory.
class WaveStream : public QIODevice {
public:
    WaveStream(std::unique_ptr<QFile> file, qint64 size, QObject* parent)
        : QIODevice(parent), file_(std::move(file)), remaining_(size) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return remaining_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 read = file_->read(data, qMin(maxSize, remaining_));
        // A file that shrank while it plays ends the sound there.
        remaining_ = read > 0 ? remaining_ - read : 0;
        return qMax<qint64>(read, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> file_;
    qint64 remaining_;
};

// The one sound of the program, owned by no window: the studio's music goes on after the studio
// closes, and a new sound cuts off the one before. An idle sink stays until the next sound, so the
// last of its samples still plays.
QPointer<QAudioSink>& CurrentSound() {
    static QPointer<QAudioSink> sink;
    return sink;
}

// The sink goes with its stream and file once the caller has returned: its destructor may run events,
// and this runs inside a click.
void StopSound() {
    if (QAudioSink* sink = std::exchange(CurrentSound(), nullptr)) {
        sink->stop();
        sink->deleteLater();
    }
}

}  // namespace

std::optional<WaveSamples> ReadWaveHeader(QIODevice& file) {
    const qint64 end = file.size();
    if (!file.seek(0)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE") return std::nullopt;
    std::optional<QAudioFormat> format;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMaxChunks && end - at >= 8; ++chunk) {
        if (!file.seek(at)) return std::nullopt;
        const QByteArray head = file.read(8);
        if (head.size() != 8) return std::nullopt;
        const qint64 body = at + 8;
        const qint64 size = Le32(head.constData() + 4);
        if (size > end - body) return std::nullopt;  // claims more than the file holds
        const QByteArray id = head.left(4);
        if (id == "fmt " && !format) {
            format = FormatOf(file.read(qMin(size, kExtensibleFormatSize)));
            if (!format) return std::nullopt;
        } else if (id == "data") {
            if (!format) return std::nullopt;  // samples before their layout
            const qint64 whole = size - size % format->bytesPerFrame();
            if (whole <= 0) return std::nullopt;
            return WaveSamples{*format, body, whole};
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

void PlayProgramSound(const QString& name) {
    // The separator is always added; at the root the path then holds "//", which the system accepts.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (const auto& seam = SoundSeam()) {
        seam(path);
        return;
    }
    if (!QCoreApplication::instance()) return;
    QuietenMultimedia();
    StopSound();
    // Only a regular file: a folder has nothing to play, and opening a pipe would wait for its writer.
    if (!QFileInfo(path).isFile()) return;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) return;
    const std::optional<WaveSamples> samples = ReadWaveHeader(*file);
    if (!samples || !file->seek(samples->offset)) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();  // a device plugged in later too
    if (device.isNull() || !device.isFormatSupported(samples->format)) return;
    auto* sink = new QAudioSink(device, samples->format, QCoreApplication::instance());
    CurrentSound() = sink;
    sink->start(new WaveStream(std::move(file), samples->size, sink));
}

void SetSoundSeam(std::function<void(const QString& fullPath)> seam) { SoundSeam() = std::move(seam); }

// The WAV header check that stands before every sound: what plays, from where, and which files give
// silence because they do not hold what they announce.

#include <QBuffer>
#include <QTest>
#include <QtEndian>

#include "screens/wave_file.h"

namespace {

QByteArray Le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
QByteArray Le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const char* id, const QByteArray& body) { return QByteArray(id, 4) + Le32(body.size()) + body; }

// A "fmt " chunk's body: tag, channels, rate, block align and bits as given.
QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int blockAlign = -1) {
    const quint16 align = blockAlign < 0 ? channels * bits / 8 : static_cast<quint16>(blockAlign);
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}
QByteArray Pcm16Mono() { return Fmt(1, 1, 8000, 16); }

// The extensible form: the same fields, then the sample kind's GUID.
QByteArray Extensible(quint16 kind, quint16 channels, quint32 rate, quint16 bits) {
    return Fmt(0xFFFE, channels, rate, bits) + Le16(22) + Le16(bits) + Le32(0) + Le16(kind) +
           QByteArray::fromHex("000000001000800000aa00389b71");
}

QByteArray Riff(const QByteArray& chunks) { return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks; }

// A data chunk header that announces `announced` bytes, followed by `held` bytes.
QByteArray Data(quint32 announced, int held) { return "data" + Le32(announced) + QByteArray(held, '\x11'); }

std::optional<WaveSamples> Read(QByteArray bytes) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadWaveHeader(file);
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playableHeaders_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        const int int16 = QAudioFormat::Int16;
        QTest::newRow("16-bit mono") << Riff(Chunk("fmt ", Pcm16Mono()) + Data(800, 800)) << int16 << 1 << 8000
                                     << qint64(44) << qint64(800);
        QTest::newRow("8-bit stereo, unsigned") << Riff(Chunk("fmt ", Fmt(1, 2, 22050, 8)) + Data(10, 10))
                                                << int(QAudioFormat::UInt8) << 2 << 22050 << qint64(44) << qint64(10);
        QTest::newRow("32-bit integers") << Riff(Chunk("fmt ", Fmt(1, 1, 44100, 32)) + Data(8, 8))
                                         << int(QAudioFormat::Int32) << 1 << 44100 << qint64(44) << qint64(8);
        QTest::newRow("32-bit float") << Riff(Chunk("fmt ", Fmt(3, 2, 48000, 32)) + Data(16, 16))
                                      << int(QAudioFormat::Float) << 2 << 48000 << qint64(44) << qint64(16);
        QTest::newRow("extensible, PCM") << Riff(Chunk("fmt ", Extensible(1, 2, 8000, 16)) + Data(8, 8)) << int16 << 2
                                         << 8000 << qint64(68) << qint64(8);
        QTest::newRow("extensible, float") << Riff(Chunk("fmt ", Extensible(3, 1, 8000, 32)) + Data(8, 8))
                                           << int(QAudioFormat::Float) << 1 << 8000 << qint64(68) << qint64(8);
        // An odd-sized chunk is followed by a pad byte; "fact" and "LIST" are stepped over.
        QTest::newRow("chunks around, padded") << Riff(Chunk("LIST", "abc") + '\0' + Chunk("fmt ", Pcm16Mono()) +
                                                       Chunk("fact", Le32(4)) + Data(4, 4) + Chunk("LIST", "tail"))
                                               << int16 << 1 << 8000 << qint64(12 + 12 + 24 + 12 + 8) << qint64(4);
        QTest::newRow("longer fmt chunk")
            << Riff(Chunk("fmt ", Pcm16Mono() + Le16(0)) + Data(2, 2)) << int16 << 1 << 8000 << qint64(46) << qint64(2);
        QTest::newRow("a part frame at the end")
            << Riff(Chunk("fmt ", Pcm16Mono()) + Data(7, 7)) << int16 << 1 << 8000 << qint64(44) << qint64(6);
        // The RIFF size is often wrong; only what the file holds counts.
        QByteArray wrongRiffSize = Riff(Chunk("fmt ", Pcm16Mono()) + Data(4, 4));
        wrongRiffSize.replace(4, 4, Le32(0));
        QTest::newRow("RIFF size 0") << wrongRiffSize << int16 << 1 << 8000 << qint64(44) << qint64(4);
    }
    void playableHeaders() {
        QFETCH(QByteArray, file);
        const std::optional<WaveSamples> samples = Read(file);
        QVERIFY(samples);
        QTEST(int(samples->format.sampleFormat()), "sampleFormat");
        QTEST(samples->format.channelCount(), "channels");
        QTEST(samples->format.sampleRate(), "rate");
        QTEST(samples->offset, "offset");
        QTEST(samples->size, "size");
    }

    void silentFiles_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray fmt = Chunk("fmt ", Pcm16Mono());
        const QByteArray good = Riff(fmt + Data(800, 800));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("R");
        QTest::newRow("RIFF and WAVE alone") << good.left(12);
        QTest::newRow("bare header") << good.left(44);
        QTest::newRow("cut short") << good.left(500);
        QTest::newRow("one byte short") << good.chopped(1);
        QTest::newRow("4 GB announced") << Riff(fmt + Data(0xFFFFFFFF, 100));
        QTest::newRow("no data chunk") << Riff(fmt + Chunk("LIST", "abcd"));
        QTest::newRow("no samples") << Riff(fmt + Data(0, 0));
        QTest::newRow("less than a frame") << Riff(fmt + Data(1, 1));
        QTest::newRow("data before fmt") << Riff(Data(4, 4) + fmt);
        QTest::newRow("fmt cut short") << Riff("fmt " + Le32(16) + Pcm16Mono().left(10));
        QTest::newRow("fmt too short") << Riff(Chunk("fmt ", Pcm16Mono().left(14)) + Data(4, 4));
        QTest::newRow("a chunk past the end before data") << Riff(fmt + "LIST" + Le32(1000) + Data(4, 4));
        QTest::newRow("ADPCM") << Riff(Chunk("fmt ", Fmt(2, 1, 8000, 4)) + Data(4, 4));
        QTest::newRow("24-bit") << Riff(Chunk("fmt ", Fmt(1, 1, 8000, 24)) + Data(6, 6));
        QTest::newRow("16-bit float") << Riff(Chunk("fmt ", Fmt(3, 1, 8000, 16)) + Data(4, 4));
        QTest::newRow("block align wrong") << Riff(Chunk("fmt ", Fmt(1, 2, 8000, 16, 2)) + Data(4, 4));
        QTest::newRow("no channels") << Riff(Chunk("fmt ", Fmt(1, 0, 8000, 16)) + Data(4, 4));
        QTest::newRow("rate 0") << Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Data(4, 4));
        QTest::newRow("extensible, short") << Riff(Chunk("fmt ", Extensible(1, 1, 8000, 16).left(30)) + Data(4, 4));
        QByteArray foreignGuid = Extensible(1, 1, 8000, 16);
        foreignGuid[39] = 'x';
        QTest::newRow("extensible, unknown kind") << Riff(Chunk("fmt ", foreignGuid) + Data(4, 4));
        QTest::newRow("big-endian RIFX") << QByteArray(good).replace(0, 4, "RIFX");
        QTest::newRow("not WAVE") << QByteArray(good).replace(8, 4, "AVI ");
    }
    void silentFiles() {
        QFETCH(QByteArray, file);
        QVERIFY(!Read(file));
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "sound_test.moc"

#include "image_io.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QtEndian>

namespace assets {

QImage RenderImage(QSize size, const DrawFunction& draw, QImage::Format format) {
    QImage image(size, format);
    image.fill(format == QImage::Format_ARGB32_Premultiplied ? Qt::transparent : Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, size);
    painter.end();
    return image;
}

namespace {
// 24-bit, at a fixed resolution so that no header field depends on the machine.
QByteArray Encode(const QImage& image, const char* format, int quality) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(rgb);
    return bytes;
}
}  // namespace

// Quality 0 is the smallest PNG file: zlib level 9.
QByteArray EncodePng(const QImage& image) { return Encode(image, "png", 0); }

QByteArray EncodePng(QSize size, const DrawFunction& draw) { return EncodePng(RenderImage(size, draw)); }

QByteArray EncodeJpeg(const QImage& image) { return Encode(image, "jpeg", 85); }

QByteArray EncodeJpeg(QSize size, const DrawFunction& draw) { return EncodeJpeg(RenderImage(size, draw)); }

QByteArray EncodeSvg(QSize size, const DrawFunction& draw, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Reshlan"));
    QPainter painter(&generator);
    painter.setRenderHints(QPainter::Antialiasing);
    draw(painter, size);
    painter.end();
    // The generator gives the size in millimetres; readers take pixels more reliably.
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression width(QStringLiteral("<svg([^>]*) width=\"[^\"]*\""));
    static const QRegularExpression height(QStringLiteral("<svg([^>]*) height=\"[^\"]*\""));
    text.replace(width, QStringLiteral("<svg\\1 width=\"%1\"").arg(size.width()));
    text.replace(height, QStringLiteral("<svg\\1 height=\"%1\"").arg(size.height()));
    return text.toUtf8();
}

QByteArray EncodeIco(const QList<QSize>& sizes, const DrawFunction& draw) {
    // The icon writer stores one image per file; the images are joined into one directory here.
    QList<QByteArray> entries, payloads;
    for (QSize size : sizes) {
        const QImage image =
            RenderImage(size, draw, QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32);
        QByteArray single;
        QBuffer buffer(&single);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "ico");
        if (!writer.write(image)) return {};
        // ICONDIR (6 bytes), one ICONDIRENTRY (16 bytes), then the image data.
        if (single.size() < 22) return {};
        const quint32 length = qFromLittleEndian<quint32>(single.constData() + 6 + 8);
        const quint32 offset = qFromLittleEndian<quint32>(single.constData() + 6 + 12);
        entries.append(single.mid(6, 16));
        QByteArray payload = single.mid(offset, length);
        // The writer leaves the row padding of the transparency mask unset; clear it so that every run
        // gives the same bytes. Payload: 40-byte header, 32-bit colour rows, then 1-bit mask rows.
        const int width = size.width(), height = size.height();
        const int maskRow = ((width + 31) / 32) * 4, used = (width + 7) / 8;
        const qsizetype maskStart = 40 + qsizetype(width) * height * 4;
        if (payload.size() >= maskStart + qsizetype(maskRow) * height)
            for (int y = 0; y < height; ++y)
                for (int x = used; x < maskRow; ++x) payload[maskStart + qsizetype(y) * maskRow + x] = 0;
        payloads.append(payload);
    }
    QByteArray out;
    char header[6];
    qToLittleEndian<quint16>(0, header);
    qToLittleEndian<quint16>(1, header + 2);
    qToLittleEndian<quint16>(quint16(entries.size()), header + 4);
    out.append(header, 6);
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QByteArray entry = entries[i];
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        out.append(entry);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& payload : payloads) out.append(payload);
    return out;
}

}  // namespace assets

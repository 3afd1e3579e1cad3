#pragma once
// Encoders for the three kinds of picture file, each giving the same bytes for the same drawing.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>

namespace assets {

using DrawFunction = std::function<void(QPainter&, QSize)>;

// A 24-bit PNG drawn at size.
QByteArray EncodePng(QSize size, const DrawFunction& draw);
QByteArray EncodePng(const QImage& image);
// A baseline JPEG at quality 85, for the drawn scenes the windows show as photographs.
QByteArray EncodeJpeg(QSize size, const DrawFunction& draw);
QByteArray EncodeJpeg(const QImage& image);
// A vector SVG whose viewBox is 0 0 width height and whose nominal size is size in pixels.
QByteArray EncodeSvg(QSize size, const DrawFunction& draw, const QString& title);
// An icon file holding one image per size (32-bit with alpha), largest first.
QByteArray EncodeIco(const QList<QSize>& sizes, const DrawFunction& draw);

// The drawing at size as an RGB32 image (for the contact sheet and for pictures composed of pictures).
QImage RenderImage(QSize size, const DrawFunction& draw, QImage::Format format = QImage::Format_RGB32);

}  // namespace assets

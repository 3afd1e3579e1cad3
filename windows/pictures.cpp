#include "windows/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPaintDevice>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWeakPointer>
#include <algorithm>
#include <list>
#include <optional>

namespace forms {

struct Picture::Data {
    std::optional<QPixmap> pixmap;
    std::unique_ptr<QSvgRenderer> svg;
    QPixmap svgDrawn;  // the metafile drawn at the size it was last shown at
    // The bitmap scaled smoothly to the sizes stretched controls show it at, a few sizes at most.
    std::vector<QPixmap> scaled;
    bool decoded = false;
    std::optional<QSize> size;
};

namespace {

bool IsVector(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

// Decoded bitmaps are kept up to this many bytes for the whole program; past it the picture drawn
// longest ago gives up its pixels and decodes again when it is next drawn. A slide show through a
// hundred photographs then holds a few dozen of them, not all.
constexpr qint64 kDecodedBudget = 40ll * 1024 * 1024;

struct DecodedPictures {
    std::list<const Picture*> order;  // most recently drawn first
    QHash<const Picture*, std::list<const Picture*>::iterator> places;
    qint64 bytes = 0;
};

DecodedPictures& Decoded() {
    static DecodedPictures decoded;
    return decoded;
}

qint64 BytesOf(const QPixmap& pixmap) {
    return static_cast<qint64>(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

qint64 BytesOf(const std::vector<QPixmap>& pixmaps) {
    qint64 bytes = 0;
    for (const QPixmap& pixmap : pixmaps) bytes += BytesOf(pixmap);
    return bytes;
}

}  // namespace

QString PictureResourcePath(const QString& assetPath) { return QStringLiteral(":/pictures/") + assetPath; }

Picture::Picture(QString assetPath) : path_(std::move(assetPath)) {}

Picture::~Picture() {
    DecodedPictures& decoded = Decoded();
    if (auto place = decoded.places.find(this); place != decoded.places.end()) {
        decoded.order.erase(*place);
        decoded.places.erase(place);
        if (data_ && data_->pixmap) decoded.bytes -= BytesOf(*data_->pixmap) + BytesOf(data_->scaled);
    }
}

bool Picture::exists() const { return QFile::exists(PictureResourcePath(path_)); }

QSize Picture::size() const {
    if (!data_) data_ = std::make_unique<Data>();
    if (!data_->size) {
        QSize size;
        if (exists()) {
            if (IsVector(path_)) {
                // A metafile's size is in its header too, but reading that means reading it: the
                // renderer is kept for the first draw.
                auto renderer = std::make_unique<QSvgRenderer>(PictureResourcePath(path_));
                size = renderer->defaultSize();
                if (renderer->isValid()) data_->svg = std::move(renderer);
            } else {
                // Reads the header only: the pixels are decoded when the picture is first drawn.
                QImageReader reader(PictureResourcePath(path_));
                size = reader.size();
            }
        }
        data_->size = size;
    }
    return *data_->size;
}

bool Picture::isDecoded() const { return data_ && data_->decoded; }

void Picture::keepDecoded(qint64 bytes) const {
    DecodedPictures& decoded = Decoded();
    if (!decoded.places.contains(this)) {
        decoded.order.push_front(this);
        decoded.places.insert(this, decoded.order.begin());
    }
    decoded.bytes += bytes;
    while (decoded.bytes > kDecodedBudget && decoded.order.size() > 1) {
        const Picture* oldest = decoded.order.back();
        decoded.order.pop_back();
        decoded.places.remove(oldest);
        if (oldest->data_ && oldest->data_->pixmap) {
            decoded.bytes -= BytesOf(*oldest->data_->pixmap) + BytesOf(oldest->data_->scaled);
            oldest->data_->pixmap.reset();
            oldest->data_->scaled.clear();
            oldest->data_->decoded = false;
        }
    }
}

void Picture::touch() const {
    DecodedPictures& decoded = Decoded();
    auto place = decoded.places.find(this);
    if (place == decoded.places.end() || *place == decoded.order.begin()) return;
    decoded.order.splice(decoded.order.begin(), decoded.order, *place);
}

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (!data_) data_ = std::make_unique<Data>();
    if (!data_->decoded) {
        data_->decoded = true;
        if (IsVector(path_)) {
            if (!data_->svg && exists()) {
                auto renderer = std::make_unique<QSvgRenderer>(PictureResourcePath(path_));
                if (renderer->isValid()) data_->svg = std::move(renderer);
            }
        } else if (exists()) {
            QPixmap pixmap(PictureResourcePath(path_));
            if (!pixmap.isNull()) {
                data_->pixmap = std::move(pixmap);
                keepDecoded(BytesOf(*data_->pixmap));
            }
        }
    } else if (data_->pixmap) {
        touch();
    }
    if (data_->svg) {
        // Drawn once at the size it is shown at, then copied: a metafile of many paths is slow to draw
        // on every paint.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
        if (data_->svgDrawn.size() != pixels && !pixels.isEmpty()) {
            data_->svgDrawn = QPixmap(pixels);
            data_->svgDrawn.fill(Qt::transparent);
            QPainter drawn(&data_->svgDrawn);
            drawn.setRenderHint(QPainter::Antialiasing);
            data_->svg->render(&drawn, QRectF(QPointF(0, 0), QSizeF(pixels)));
            data_->svgDrawn.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(target.topLeft(), data_->svgDrawn);
    } else if (data_->pixmap) {
        if (target.size() == data_->pixmap->size() || target.isEmpty()) {
            painter.drawPixmap(target.topLeft(), *data_->pixmap);
            return;
        }
        // Scaled once for each size it is shown at: smooth scaling on every paint is slow.
        auto& scaled = data_->scaled;
        auto found =
            std::find_if(scaled.begin(), scaled.end(), [&](const QPixmap& p) { return p.size() == target.size(); });
        if (found == scaled.end()) {
            // The scaled copies count against the budget with the picture they come from.
            qint64 change = 0;
            if (scaled.size() >= 4) {
                change -= BytesOf(scaled.front());
                scaled.erase(scaled.begin());
            }
            scaled.push_back(data_->pixmap->scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            change += BytesOf(scaled.back());
            const QPixmap drawn = scaled.back();  // the budget may take this picture's own copies
            keepDecoded(change);
            painter.drawPixmap(target.topLeft(), drawn);
            return;
        }
        painter.drawPixmap(target.topLeft(), *found);
    }
}

PictureRef LoadPicture(const QString& assetPath) {
    // One picture per asset for the whole run, shared by every control that shows it, so that a window
    // opened again finds its pictures still decoded (within the budget above). The pictures go before
    // the application does: their pixels cannot outlive it.
    static QHash<QString, PictureRef> cache;
    static const bool cleared = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    (void)cleared;
    if (assetPath.isEmpty()) return nullptr;
    if (PictureRef existing = cache.value(assetPath)) return existing;
    auto picture = std::make_shared<const Picture>(assetPath);
    cache.insert(assetPath, picture);
    return picture;
}

}  // namespace forms

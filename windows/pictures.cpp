#include "windows/pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWeakPointer>
#include <optional>

namespace forms {

struct Picture::Data {
    std::optional<QPixmap> pixmap;
    std::unique_ptr<QSvgRenderer> svg;
    bool decoded = false;
    std::optional<QSize> size;
};

namespace {
bool IsVector(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }
}  // namespace

QString PictureResourcePath(const QString& assetPath) { return QStringLiteral(":/pictures/") + assetPath; }

Picture::Picture(QString assetPath) : path_(std::move(assetPath)) {}
Picture::~Picture() = default;

bool Picture::exists() const { return QFile::exists(PictureResourcePath(path_)); }

QSize Picture::size() const {
    if (!data_) data_ = std::make_unique<Data>();
    if (!data_->size) {
        QSize size;
        if (exists()) {
            if (IsVector(path_)) {
                QSvgRenderer renderer(PictureResourcePath(path_));
                size = renderer.defaultSize();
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

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (!data_) data_ = std::make_unique<Data>();
    if (!data_->decoded) {
        data_->decoded = true;
        if (exists()) {
            if (IsVector(path_)) {
                auto renderer = std::make_unique<QSvgRenderer>(PictureResourcePath(path_));
                if (renderer->isValid()) data_->svg = std::move(renderer);
            } else {
                QPixmap pixmap(PictureResourcePath(path_));
                if (!pixmap.isNull()) data_->pixmap = std::move(pixmap);
            }
        }
    }
    if (data_->svg) {
        data_->svg->render(&painter, QRectF(target));
    } else if (data_->pixmap) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != data_->pixmap->size());
        painter.drawPixmap(target, *data_->pixmap);
    }
}

PictureRef LoadPicture(const QString& assetPath) {
    // Pictures stay alive while any control holds them; the cache only lets windows share them.
    static QHash<QString, std::weak_ptr<const Picture>> cache;
    if (assetPath.isEmpty()) return nullptr;
    if (auto existing = cache.value(assetPath).lock()) return existing;
    auto picture = std::make_shared<const Picture>(assetPath);
    cache.insert(assetPath, picture);
    return picture;
}

}  // namespace forms

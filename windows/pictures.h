#pragma once
// Pictures held by image controls, picture boxes and windows: loaded from the program's resources on
// first draw, shared between controls, never changed in place.

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

namespace forms {

class Picture {
public:
    explicit Picture(QString assetPath);  // below assets/pictures, e.g. "Form1/Image1.png"
    ~Picture();
    const QString& assetPath() const { return path_; }
    bool exists() const;
    QSize size() const;                                       // pixel size, read from the header; empty when missing
    void draw(QPainter& painter, const QRect& target) const;  // decodes on first use
    bool isDecoded() const;

private:
    void keepDecoded(qint64 bytes) const;  // counts the pixels against the program's budget
    void touch() const;                    // drawn again: the last to give up its pixels
    struct Data;
    QString path_;
    mutable std::unique_ptr<Data> data_;
};

using PictureRef = std::shared_ptr<const Picture>;

// One Picture per asset for the whole program, so that windows share what they show.
PictureRef LoadPicture(const QString& assetPath);
QString PictureResourcePath(const QString& assetPath);  // ":/pictures/" + assetPath

}  // namespace forms

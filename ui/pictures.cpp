#include "ui/pictures.h"

#include "ui/picture_file.h"

#include <QResource>

namespace vantrel {

namespace {

const QString kPictureFolder = QStringLiteral(":/pictures");

// The pictures are kept uncompressed in the program: shown where they lie.
QImage readPicture(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return pictureOverBytes(QByteArrayView(resource.data(), resource.size()));
}

// The resource folder's own list of its files: listing it as a directory would build
// file information for each and sort them, which took twice as long.
class PictureFolder : public QResource {
public:
    PictureFolder() : QResource(kPictureFolder) {}
    using QResource::children;
};

// The names of the picture files, listed once.
const QStringList& pictureFiles() {
    static const QStringList files = PictureFolder().children();
    return files;
}

// Each rendering of NAME (files NAME.WIDTHxHEIGHT), in no particular order.
QList<QImage> renderingsOf(const QString& name) {
    const QString prefix = name + QLatin1Char('.');
    QList<QImage> renderings;
    for (const QString& file : pictureFiles())
        if (file.startsWith(prefix))
            if (const QImage image = readPicture(kPictureFolder + QLatin1Char('/') + file);
                !image.isNull())
                renderings << image;
    return renderings;
}

} // namespace

QIcon pictureIcon(const QString& name) {
    QIcon icon;
    QList<QImage> renderings = renderingsOf(name);
    for (QImage& rendering : renderings)
        icon.addPixmap(QPixmap::fromImage(std::move(rendering)));
    return icon;
}

QPixmap picturePixmap(const QString& name) {
    QList<QImage> renderings = renderingsOf(name);
    return renderings.isEmpty() ? QPixmap() : QPixmap::fromImage(renderings.takeFirst());
}

} // namespace vantrel

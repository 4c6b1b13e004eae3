/*
 * Writes a QImage as a fixed header followed by raw 32-bit pixel rows, and reads such bytes back
 * as a QImage that refers to them where they lie. pictureFileBytes converts to premultiplied ARGB,
 * checks every alpha to choose the kind, then appends each scan line. pictureOverBytes checks the
 * header and the exact size through sharedPicture, and copies the pixels only when they are not
 * 4-byte aligned.
 */
#include "ui/picture_file.h"

#include <cstring>

namespace vantrel {

namespace {

// The value is stored in the header as it is; any other value read back makes the bytes count as
// damaged.
enum class PictureKind : quint32 { Premultiplied = 0, Opaque = 1 };

struct PictureHeader {
    quint32 width;
    quint32 height;
    PictureKind kind;
};

// Bounding each side keeps rowBytes * height at most 4096 * 4 * 4096 bytes before the size
// comparison.
constexpr quint32 kLargestSide = 4096;

QImage::Format formatOf(PictureKind kind) {
    return kind == PictureKind::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// Premultiplied pixels whose alpha is 0xff throughout are already 0xffRRGGBB.
bool isOpaque(const QImage& premultiplied) {
    for (int row = 0; row < premultiplied.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(row));
        for (int column = 0; column < premultiplied.width(); ++column)
            if (qAlpha(line[column]) != 0xff)
                return false;
    }
    return true;
}

// The picture the bytes hold, over them, or a null image when they are damaged.
QImage sharedPicture(QByteArrayView bytes) {
    PictureHeader header{};
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide ||
        header.height > kLargestSide ||
        (header.kind != PictureKind::Premultiplied && header.kind != PictureKind::Opaque))
        return {};
    // Rows are packed with no padding: a 10 by 3 picture must be exactly 12 + 40 * 3 = 132 bytes.
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (bytes.size() != qsizetype(sizeof header) + rowBytes * header.height)
        return {};
    // The image uses the bytes without copying them, with the row length given explicitly.
    return QImage(reinterpret_cast<const uchar*>(bytes.data()) + sizeof header, int(header.width),
                  int(header.height), rowBytes, formatOf(header.kind));
}

} // namespace

QByteArray pictureFileBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const PictureHeader header{quint32(pixels.width()), quint32(pixels.height()),
                               isOpaque(pixels) ? PictureKind::Opaque : PictureKind::Premultiplied};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // Each row is copied as exactly width * 4 bytes, so any line padding in the image is left out
    // of the file.
    for (int row = 0; row < pixels.height(); ++row)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)),
                     qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage pictureOverBytes(QByteArrayView bytes) {
    const QImage picture = sharedPicture(bytes);
    // A null image from damaged bytes has null bits, which pass this test, so it is returned
    // unchanged.
    const bool aligned = reinterpret_cast<quintptr>(picture.constBits()) % 4 == 0;
    return aligned ? picture : picture.copy();
}

} // namespace vantrel

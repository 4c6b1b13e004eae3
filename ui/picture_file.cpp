#include "ui/picture_file.h"

#include <cstring>

namespace vantrel {

namespace {

struct PictureHeader {
    quint32 width;
    quint32 height;
};

constexpr quint32 kLargestSide = 4096;

} // namespace

QByteArray pictureFileBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const PictureHeader header{quint32(pixels.width()), quint32(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int row = 0; row < pixels.height(); ++row)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)),
                     qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage pictureFromBytes(QByteArrayView bytes) {
    PictureHeader header{};
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide ||
        header.height > kLargestSide)
        return {};
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (bytes.size() != qsizetype(sizeof header) + rowBytes * header.height)
        return {};
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const char* pixels = bytes.data() + sizeof header;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(image.scanLine(row), pixels + row * rowBytes, size_t(rowBytes));
    return image;
}

} // namespace vantrel

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace vantrel {

// A picture as the program keeps it: its width and height (32-bit, this machine's byte
// order), then its premultiplied ARGB pixels row by row. The pictures are made when
// the program is built, on the machine it runs on, so they are read without decoding.
QByteArray pictureFileBytes(const QImage& image);

// The picture the bytes hold, or a null image unless they hold exactly the pixels
// their header announces.
QImage pictureFromBytes(QByteArrayView bytes);

} // namespace vantrel

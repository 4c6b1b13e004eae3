#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace vantrel {

// A picture as the program keeps it: its width, its height and its kind (32-bit each,
// this machine's byte order), then its pixels row by row, 32 bits each: premultiplied
// ARGB, or 0xffRRGGBB for a picture with no transparent pixel, which is what an opaque
// pixmap holds, so it is shown as it lies. The pictures are made when the program is
// built, on the machine it runs on, so they are read without decoding.
QByteArray pictureFileBytes(const QImage& image);

// The picture the bytes hold, or a null image unless they hold exactly the pixels their
// header announces. The bytes must stay as long as the picture (the program's
// resources do): it shares them where they lie at a 4-byte boundary, and copies them
// only elsewhere.
QImage pictureOverBytes(QByteArrayView bytes);

} // namespace vantrel

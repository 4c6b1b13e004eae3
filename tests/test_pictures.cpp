/*
 * Checks the pictures rendered at build time against their SVG sources, and the picture file
 * format that stores them. The helpers render a source drawing at an exact pixel size and reduce a
 * pixmap to bare pixels, so the two compare pixel for pixel. The tests compare icons and pixmaps
 * with their drawings and round-trip images through pictureFileBytes and pictureOverBytes. They
 * also check that aligned pixel data is used where it lies rather than copied, and that malformed
 * byte arrays yield a null image.
 */
#include "app/images/svg_drawing.h"
#include "ui/picture_file.h"
#include "ui/pictures.h"

#include <QResource>
#include <QtTest>

using namespace vantrel;

namespace {

// Renders the named SVG from the app's images folder, reached relative to the test data folder, at
// exactly the given pixel size; this is the reference a picture must equal.
QImage drawing(const QString& name, QSize size) {
    return drawSvg(QStringLiteral(VANTREL_TEST_DATA "/../../app/images/") + name +
                       QStringLiteral(".svg"),
                   size);
}

// The pixels alone, whatever the scale they are meant for.
QImage pixels(const QPixmap& pixmap) {
    // One common format lets pixmaps stored in any format be compared against the drawing.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A scale-2 pixmap carries ratio 2, while the drawing rendered at size times scale carries 1;
    // resetting the ratio leaves only the pixels to compare.
    image.setDevicePixelRatio(1);
    return image;
}

// Byte count before the pixels: the three 32-bit fields header() writes, so 12; the in-place tests
// expect the pixel pointer at this offset.
constexpr int kHeaderBytes = 12;

// Width, height and kind (0 premultiplied, 1 opaque).
QByteArray header(quint32 width, quint32 height, quint32 kind = 0) {
    // Written in host byte order with no padding, so sizeof fields is 3 × 4 = 12, matching
    // kHeaderBytes.
    const quint32 fields[] = {width, height, kind};
    return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

} // namespace

// The pictures rendered when the program is built, as the windows get them.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsItsDrawingAtTheSizeAsked_data();
    void pictureIsItsDrawingAtTheSizeAsked();
    void pictureFileKeepsEveryPixel();
    void opaquePictureIsShownWhereItLies();
    void damagedPictureFileIsRefused_data();
    void damagedPictureFileIsRefused();
};

void PicturesTest::pictureIsItsDrawingAtTheSizeAsked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("toolbar button") << QStringLiteral("toolbar_open") << QSize(30, 30) << 1.0;
    // A 30×30 request at scale 2 must give a 60×60 pixmap with ratio 2, equal to the SVG rendered
    // at 60×60.
    QTest::newRow("toolbar button, scale 2")
        << QStringLiteral("toolbar_open") << QSize(30, 30) << 2.0;
    QTest::newRow("power dialog") << QStringLiteral("toolbar_power") << QSize(48, 48) << 1.0;
    QTest::newRow("about box, scale 2") << QStringLiteral("radio") << QSize(44, 46) << 2.0;
    QTest::newRow("title bar icon") << QStringLiteral("vantrel") << QSize(16, 16) << 1.0;
    QTest::newRow("window system icon") << QStringLiteral("vantrel") << QSize(64, 64) << 1.0;
}

void PicturesTest::pictureIsItsDrawingAtTheSizeAsked() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    // The size is in device-independent pixels; the pixmap's real size is size times scale.
    const QPixmap pixmap = pictureIcon(name).pixmap(size, scale);
    QCOMPARE(pixmap.size(), size * scale);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QCOMPARE(pixels(pixmap), drawing(name, size * scale));
}

void PicturesTest::pictureFileKeepsEveryPixel() {
    // 603×448 is the size in the logo's resource name.
    const QImage logo = drawing(QStringLiteral("logo"), QSize(603, 448));
    QCOMPARE(pixels(picturePixmap(QStringLiteral("logo"))), logo);
    // A picture wider than high, in a format of its own, comes back premultiplied.
    QImage odd(3, 2, QImage::Format_ARGB32);
    odd.fill(QColor(10, 20, 30, 128));
    odd.setPixelColor(2, 1, QColor(200, 100, 50, 255));
    const QByteArray oddBytes = pictureFileBytes(odd);
    // A non-premultiplied ARGB32 source comes back converted to premultiplied ARGB32, and the 3×2
    // size shows width and height are not swapped.
    QCOMPARE(pictureOverBytes(oddBytes), odd.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // One with no transparent pixel comes back the same.
    QImage opaque(2, 3, QImage::Format_RGB32);
    opaque.fill(QColor(1, 2, 3));
    const QByteArray opaqueBytes = pictureFileBytes(opaque);
    // RGB32 in, the same RGB32 image out, format included.
    QCOMPARE(pictureOverBytes(opaqueBytes), opaque);
    // Unknown names give null results rather than an error.
    QVERIFY(pictureIcon(QStringLiteral("no such picture")).isNull());
    QVERIFY(picturePixmap(QStringLiteral("no such picture")).isNull());
}

// The logo, by far the largest picture, is neither copied nor blended when shown.
void PicturesTest::opaquePictureIsShownWhereItLies() {
    const QPixmap logo = picturePixmap(QStringLiteral("logo"));
    QVERIFY(!logo.hasAlphaChannel());
    QCOMPARE(logo.toImage().format(), QImage::Format_RGB32);
    const QResource file(QStringLiteral(":/pictures/logo.603x448"));
    // The image's pixels start right after the resource's header, so the image wraps the resource
    // memory itself.
    QCOMPARE(logo.toImage().constBits(), file.data() + kHeaderBytes);
    QImage over(2, 1, QImage::Format_ARGB32_Premultiplied);
    over.fill(QColor(9, 8, 7, 100));
    const QByteArray bytes = pictureFileBytes(over);
    // Premultiplied data in a byte array is wrapped the same way, so the array must outlive the
    // image.
    QCOMPARE(pictureOverBytes(bytes).constBits(),
             reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes);
    QCOMPARE(pictureOverBytes(bytes), over);
    // Off a 4-byte boundary the pixels are copied, as 32-bit pixels must be.
    const QByteArray shifted = '\0' + bytes;
    // Slicing off the prepended byte leaves the same file contents starting one byte later,
    // putting the pixels off a 4-byte boundary.
    const QImage copied = pictureOverBytes(QByteArrayView(shifted).sliced(1));
    QCOMPARE(copied, over);
    QCOMPARE_NE(copied.constBits(),
                reinterpret_cast<const uchar*>(shifted.constData()) + 1 + kHeaderBytes);
}

void PicturesTest::damagedPictureFileIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    // 2 × 2 pixels at 4 bytes each is 16 bytes, the exact length a 2×2 header requires.
    const QByteArray twoByTwo(2 * 2 * 4, '\x7f');
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("half a header") << header(2, 2).left(6);
    // Kind 2 is neither 0 (premultiplied) nor 1 (opaque).
    QTest::newRow("a kind unknown") << header(2, 2, 2) + twoByTwo;
    QTest::newRow("no pixels") << header(2, 2);
    // The pixel length must match exactly: one byte fewer here, one more in the next row.
    QTest::newRow("a byte short") << header(2, 2) + twoByTwo.chopped(1);
    QTest::newRow("a byte more") << header(2, 2) + twoByTwo + '\0';
    // Zero width with pixel bytes present is still refused.
    QTest::newRow("no width") << header(0, 2) + twoByTwo;
    QTest::newRow("sides past any picture")
        << header(0xFFFFFFFFu, 0xFFFFFFFFu) + QByteArray(16, '\0');
    // 0x40000001 × 1 × 4 is 0x100000004, which wraps to 4 in 32 bits, exactly the 4 bytes given;
    // the size check must not wrap.
    QTest::newRow("side overflowing the length") << header(0x40000001u, 1) + QByteArray(4, '\0');
}

void PicturesTest::damagedPictureFileIsRefused() {
    QFETCH(QByteArray, bytes);
    // Every damaged input yields a null image.
    QVERIFY(pictureOverBytes(bytes).isNull());
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"

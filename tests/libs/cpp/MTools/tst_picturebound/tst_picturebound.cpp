// The one bound on the pictures the program decodes: what a header promises is
// looked at before any pixel is decoded, including the canvases a GIF or an
// icon file hide behind the size Qt's reader tells.
#include "MTools/PictureBound.h"

#include "TestSupport/PromisingPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

// A JPEG whose frame header claims size; it holds the pixels of a 16 x 16
// picture only, which is all a test of the header needs.
QByteArray jpegClaiming(QSize const& size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG"))
        return {};
    int const frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (frame < 0)
        return {};
    // Marker, length, precision, then height and width, big-endian.
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height() & 0xff);
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width() & 0xff);
    return jpeg;
}

} // namespace

class TestPictureBound : public QObject
{
    Q_OBJECT
private slots:
    void sizeBound_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("within");
        QTest::newRow("a photo") << QSize(4000, 3000) << true;
        QTest::newRow("longest side") << QSize(16384, 3000) << true;
        QTest::newRow("side one longer") << QSize(16385, 1) << false;
        QTest::newRow("tall side one longer") << QSize(1, 16385) << false;
        QTest::newRow("most pixels") << QSize(10000, 5000) << true;
        QTest::newRow("one row more") << QSize(10000, 5001) << false;
        QTest::newRow("empty") << QSize(0, 0) << false;
        QTest::newRow("invalid") << QSize() << false;
    }
    void sizeBound()
    {
        QFETCH(QSize, size);
        QFETCH(bool, within);
        QCOMPARE(MTools::isPictureSizeWithinBound(size), within);
    }

    // The canvas Qt's decoder fills, which its reader's size() does not tell
    // for a GIF's screen or for a PNG inside an icon file.
    void canvasSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("told");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("png") << PromisingPictures::png(300, 200) << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("gif screen") << PromisingPictures::gifWithScreen(4000, 3000) << QSize(1, 1) << QSize(4000, 3000);
        QTest::newRow("gif screen as large as the frame")
            << PromisingPictures::gifWithScreen(1, 1) << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("png in an icon") << PromisingPictures::iconHolding(PromisingPictures::png(400, 300))
                                        << QSize(256, 256) << QSize(400, 300);
    }
    void canvasSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, told);
        QFETCH(QSize, canvas);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.size(), told);
        QCOMPARE(MTools::pictureCanvasSize(reader), canvas);
        // The decoder does fill that canvas, and looking did not move the reader.
        QCOMPARE(reader.read().size(), canvas);
    }

    // Only JPEG decodes at a reduced size (down to an eighth a side); every
    // other format is decoded whole, whatever it is scaled to.
    void readBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<bool>("within");
        QByteArray const bigPng = PromisingPictures::png(12000, 12000);
        QByteArray const wideJpeg = jpegClaiming(QSize(20000, 1000));
        QTest::newRow("png beyond, whole") << bigPng << QSize() << false;
        QTest::newRow("png beyond, for an icon") << bigPng << QSize(80, 80) << false;
        QTest::newRow("png within") << PromisingPictures::png(16384, 2) << QSize(80, 1) << true;
        QTest::newRow("gif screen beyond") << PromisingPictures::gifWithScreen(12000, 12000) << QSize(80, 80) << false;
        QTest::newRow("icon holding a png beyond") << PromisingPictures::iconHolding(bigPng) << QSize(80, 80) << false;
        QTest::newRow("jpeg beyond, whole") << wideJpeg << QSize() << false;
        QTest::newRow("jpeg beyond, for an icon: an eighth") << wideJpeg << QSize(80, 4) << true;
        QTest::newRow("jpeg beyond, at half size") << wideJpeg << QSize(10000, 500) << true;
        QTest::newRow("jpeg beyond, almost whole") << wideJpeg << QSize(15000, 750) << false;
        QTest::newRow("jpeg of the largest size, for an icon")
            << jpegClaiming(QSize(65500, 65500)) << QSize(80, 80) << false;
        QTest::newRow("scaled beyond") << PromisingPictures::png(100, 100) << QSize(20000, 20000) << false;
    }
    void readBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, scaled);
        QFETCH(bool, within);
        QVERIFY(!bytes.isEmpty());
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
        QCOMPARE(MTools::isPictureReadWithinBound(reader), within);
    }

    void unreadableIsRefused()
    {
        QByteArray bytes("not a picture, whatever its name says");
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QVERIFY(!MTools::isPictureReadWithinBound(reader));
        QVERIFY(!MTools::pictureCanvasSize(reader).isValid());
    }
};

QTEST_MAIN(TestPictureBound)

#include "tst_picturebound.moc"

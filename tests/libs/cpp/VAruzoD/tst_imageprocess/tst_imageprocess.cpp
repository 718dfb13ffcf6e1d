/*
 * Drives the picture classes for uchar, float and double samples through construction, pixel
 * access, copying, image and file loading, raw data loading and release, and compares what they
 * give back with fixed numbers or with QImage. Data functions fill rows of typed columns, and the
 * test of the same name fetches them by column name. Where a row names an element type, forElement
 * turns that runtime value into a compile-time class and calls the generic lambda with it.
 * pattern() supplies the source image and compareWithImage checks a picture against an image pixel
 * by pixel, alpha included.
 */
#include <QtTest>

#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <vector>

#include "VAruzoD/ImageProcess.h"

#include "TestSupport/ProcessMemory.h"
#include "TestSupport/PromisingPictures.h"

using VAruzoD::ImageProcess;
using VAruzoD::ImageProcessDouble;
using VAruzoD::ImageProcessFloat;
using VAruzoD::ImageProcessT;

namespace {

// The sample type as a runtime value, since a test data row can carry a value but not a C++ type.
enum class Element { UChar, Float, Double };

// Runs check with a picture of each element type made by make(T-typed class).
template <typename Check>
void forElement(Element element, Check check)
{
    // The pointers passed on are null and carry nothing but their type: check strips the pointer
    // with remove_pointer_t and must not dereference it. A new enumerator needs its own case here,
    // or its rows would run no checks and still pass.
    switch (element) {
    case Element::UChar:
        check(static_cast<ImageProcess*>(nullptr));
        break;
    case Element::Float:
        check(static_cast<ImageProcessFloat*>(nullptr));
        break;
    case Element::Double:
        check(static_cast<ImageProcessDouble*>(nullptr));
        break;
    }
}

// Adds one row per element type, named for example "8-bit float", and streams the element first.
// The element column therefore has to be the first one declared, and rest appends the values of
// the remaining columns in their order.
void addElementRows(const char* name, const std::function<void(QTestData&)>& rest)
{
    const std::pair<const char*, Element> elements[] = {
        {"uchar", Element::UChar}, {"float", Element::Float}, {"double", Element::Double}};
    for (const auto& e : elements)
        rest(QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(e.first))))
             << e.second);
}

// A picture with every pixel a different colour and alpha, of an odd width so
// that rows of 1-, 8-, 16- and 24-bit formats end in padding.
QImage pattern()
{
    // Seven pixels take 1, 7, 14 and 21 bytes at 1, 8, 16 and 24 bits, while QImage aligns rows to
    // 4 bytes, giving 4, 8, 16 and 24.
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 37 + y * 11, 255 - x * 29, y * 53 + 3, x == 0 ? 255 : 60 + x * 20 + y));
    return image;
}

// Expects a 24-bit picture with an alpha plane, whatever format the image has. A failing check
// returns from this function and not from the test that called it, so the caller's next lines
// still run.
template <typename P>
void compareWithImage(const P& picture, const QImage& image)
{
    QCOMPARE(picture.width(), image.width());
    QCOMPARE(picture.height(), image.height());
    QCOMPARE(picture.depth(), 24);
    QVERIFY(picture.alpha());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = image.pixel(x, y);
            // getPixel answers 0xRRGGBB without alpha, so the top byte of the QRgb is masked off
            // and alpha is compared on its own.
            QCOMPARE(picture.getPixel(x, y), int(expected & 0xFFFFFF));
            // The alpha plane has no row padding: the index is y * width + x even where the
            // image's rows are padded.
            QCOMPARE(int(picture.alpha()[y * image.width() + x]), qAlpha(expected));
        }
    }
}

} // namespace

// Needed at global scope and ahead of the first addColumn or QFETCH of the type, because both
// store the value in a QVariant-style metatype.
Q_DECLARE_METATYPE(Element)
Q_DECLARE_METATYPE(QImage::Format)

class TestImageProcess : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before the test it is named after, then runs that test
    // once for each row.
    void blankPicture_data();
    void blankPicture();
    void pixelsOutsideChangeNothing_data();
    void pixelsOutsideChangeNothing();
    void oneBitPixels();
    void copiesAreDeepAndFlagged_data();
    void copiesAreDeepAndFlagged();
    void everyImageFormatReadsBack_data();
    void everyImageFormatReadsBack();
    void paddedRowsReadBack();
    void shortColourTableReadsBack_data();
    void shortColourTableReadsBack();
    void pictureFile();
    void imageDataCountsPixels_data();
    void imageDataCountsPixels();
    void impossibleSizesGiveAnEmptyPicture_data();
    void impossibleSizesGiveAnEmptyPicture();
    void deInitEmpties();
};

void TestImageProcess::blankPicture_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("storedDepth");
    QTest::addColumn<int>("size"); // of 8 x 3 pixels

    // The size is 8 * 3 pixels * 3 planes = 72 bytes at 24 bits, 24 bytes at 8 bits and 24 / 8 = 3
    // bytes at 1 bit.
    addElementRows("24-bit", [](QTestData& row) { row << 24 << 0x12A4F6 << 0x12A4F6 << 24 << 72; });
    addElementRows("24-bit high byte ignored",
                   [](QTestData& row) { row << 24 << int(0xFF010203) << 0x010203 << 24 << 72; });
    addElementRows("1-bit set", [](QTestData& row) { row << 1 << 1 << 1 << 1 << 3; });
    addElementRows("1-bit clear", [](QTestData& row) { row << 1 << 0 << 0 << 1 << 3; });
    addElementRows("8-bit", [](QTestData& row) { row << 8 << 200 << 200 << 8 << 24; });
    // An unknown depth would keep three planes but answer only red.
    addElementRows("depth 32 made 24-bit", [](QTestData& row) { row << 32 << 0x102030 << 0x102030 << 24 << 72; });
    // Only 8-bit samples keep the low byte; the others the whole value.
    QTest::newRow("8-bit 300 uchar") << Element::UChar << 8 << 300 << 44 << 8 << 24;
    QTest::newRow("8-bit 300 float") << Element::Float << 8 << 300 << 300 << 8 << 24;
    QTest::newRow("8-bit 300 double") << Element::Double << 8 << 300 << 300 << 8 << 24;
}

void TestImageProcess::blankPicture()
{
    QFETCH(Element, element);
    QFETCH(int, depth);
    QFETCH(int, fill);
    QFETCH(int, expected);
    QFETCH(int, storedDepth);
    QFETCH(int, size);
    forElement(element, [&](auto* type) {
        using P = std::remove_pointer_t<decltype(type)>;
        // The arguments are depth, width, height and fill. A width of 8 makes a 1-bit row exactly
        // one byte, so the expected size involves no rounding.
        const P picture(depth, 8, 3, fill, nullptr);
        QCOMPARE(picture.depth(), storedDepth);
        QCOMPARE(picture.size(), size);
        QCOMPARE(int(picture.flags()), 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(picture.getPixel(x, y), expected);
        // An 8-bit picture keeps one plane of indexes, reached through red(), and three palettes
        // that start as the identity: entry 77 holds 77. There is no green plane.
        if (storedDepth == 8) {
            QVERIFY(picture.paletteRed() && picture.paletteGreen() && picture.paletteBlue());
            QCOMPARE(int(picture.paletteGreen()[77]), 77);
            QVERIFY(!picture.green());
        }
    });
}

void TestImageProcess::pixelsOutsideChangeNothing_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QPoint>("where");
    // One point past each edge of the 4 x 3 picture and one past a corner. Without a range check
    // (4, 0) would give index 4, which is pixel (0, 1), and (-1, 1) would give index 3, which is
    // pixel (3, 0); this is why the whole picture is compared afterwards.
    const QPoint outside[] = {{4, 0}, {0, 3}, {-1, 1}, {1, -1}, {4, 3}};
    for (const QPoint& p : outside)
        addElementRows(qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())), [p](QTestData& row) { row << p; });
}

void TestImageProcess::pixelsOutsideChangeNothing()
{
    QFETCH(Element, element);
    QFETCH(QPoint, where);
    forElement(element, [&](auto* type) {
        using P = std::remove_pointer_t<decltype(type)>;
        P picture(24, 4, 3, 0x010101, nullptr);
        const P before(picture);
        picture.putPixel(where.x(), where.y(), 0xFFFFFF);
        QCOMPARE(picture.getPixel(where.x(), where.y()), 0);
        QCOMPARE(picture.flags() & P::UnchangedCopy, 0); // never a copy
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(picture.getPixel(x, y), before.getPixel(x, y));
    });
}

void TestImageProcess::oneBitPixels()
{
    ImageProcessFloat picture(1, 3, 2, 1, nullptr);
    picture.putPixel(2, 1, 0);
    QCOMPARE(picture.getPixel(2, 1), 0);
    QCOMPARE(picture.getPixel(1, 1), 1);
    // The plane holds one sample per pixel, 0 or 255, even at 1 bit: pixel (2, 1) is at 1 * 3 + 2
    // = 5, and getPixel turns the 255 into 1.
    QCOMPARE(picture.red()[5], 0.0f);
    QCOMPARE(picture.red()[4], 255.0f);
    // Any non-zero colour sets the pixel only when its multiple of 255 has a
    // low byte of 128 or more: 2 gives 510, low byte 254.
    ImageProcess bytes(1, 2, 1, 0, nullptr);
    bytes.putPixel(0, 0, 2);
    QCOMPARE(bytes.getPixel(0, 0), 1);
    QCOMPARE(int(bytes.red()[0]), 254);
}

void TestImageProcess::copiesAreDeepAndFlagged_data()
{
    QTest::addColumn<bool>("assign");
    QTest::newRow("copy constructor") << false;
    QTest::newRow("assignment") << true;
}

void TestImageProcess::copiesAreDeepAndFlagged()
{
    QFETCH(bool, assign);
    // A picture read from an image keeps no byte size: the copy must size its
    // planes by width x height.
    ImageProcess original(pattern(), nullptr);
    // Read before the copy is written to, so that a plane shared by both would show as a changed
    // original.
    const int before = original.getPixel(6, 4);
    // Order matters here: the flag and the pixels are checked before putPixel, because that write
    // clears UnchangedCopy. The lambda leaves 0xABCDEF at (6, 4) of the copy, which the
    // self-assignment check below relies on.
    auto check = [&](ImageProcess& copy) {
        QCOMPARE(copy.width(), 7);
        QCOMPARE(copy.height(), 5);
        QCOMPARE(int(copy.flags()), int(ImageProcess::UnchangedCopy));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(copy.getPixel(x, y), original.getPixel(x, y));
        // Index 34 is 4 * 7 + 6, the last pixel (6, 4).
        QCOMPARE(int(copy.alpha()[34]), int(original.alpha()[34]));
        QVERIFY(copy.red() != original.red());
        copy.putPixel(6, 4, 0xABCDEF);
        QCOMPARE(int(copy.flags()), 0);
        QCOMPARE(copy.getPixel(6, 4), 0xABCDEF);
        QCOMPARE(original.getPixel(6, 4), before);
    };
    if (assign) {
        ImageProcess copy(8, 2, 2, 5, nullptr); // other size, depth and palettes
        copy = original;
        // Assigning a 24-bit picture has to drop the palettes of the 8-bit one that was there.
        QVERIFY(!copy.paletteRed());
        check(copy);
        copy = copy; // assigning to itself keeps the picture
        QCOMPARE(copy.getPixel(6, 4), 0xABCDEF);
        // An 8-bit picture assigned over a 24-bit one brings its palettes.
        const ImageProcess grey(8, 2, 2, 5, nullptr);
        copy = grey;
        QCOMPARE(copy.depth(), 8);
        // Different addresses show that the palettes were duplicated, not shared with grey; the
        // missing green plane below shows that the 24-bit planes are gone.
        QVERIFY(copy.paletteRed() && copy.paletteRed() != grey.paletteRed());
        QVERIFY(!copy.green());
        QCOMPARE(copy.getPixel(1, 1), 5);
    } else {
        ImageProcess copy(original);
        check(copy);
    }
}

void TestImageProcess::everyImageFormatReadsBack_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QImage::Format>("format");
    // Starts after Format_Invalid and ends at Qt's own format count, so formats added by a newer
    // Qt are tested without a change here.
    for (int f = QImage::Format_Mono; f < QImage::NImageFormats; ++f) {
        const auto format = QImage::Format(f);
        addElementRows(qPrintable(QStringLiteral("format %1").arg(f)), [format](QTestData& row) { row << format; });
    }
}

void TestImageProcess::everyImageFormatReadsBack()
{
    QFETCH(Element, element);
    QFETCH(QImage::Format, format);
    // The converted image is the reference, not pattern(), because many formats lose colour or
    // alpha: a 1-bit one keeps just two colours.
    const QImage image = pattern().convertToFormat(format);
    QVERIFY(!image.isNull());
    forElement(element, [&](auto* type) {
        using P = std::remove_pointer_t<decltype(type)>;
        const P picture(image, nullptr);
        compareWithImage(picture, image);
        QCOMPARE(picture.size(), 0);
    });
}

void TestImageProcess::paddedRowsReadBack()
{
    // 32-bit rows with 12 bytes of padding, in memory the picture does not own.
    const int width = 3, height = 4, stride = width * 4 + 12;
    // Each row is 3 * 4 + 12 = 24 bytes, 96 in all. Padding keeps the filler 0x5A, so code that
    // took rows as packed would find 0x5A5A5A at byte 12 where pixel (0, 1) should be.
    QByteArray memory(stride * height, char(0x5A));
    // QImage wraps this memory without copying it, so memory must outlive image, and the pixels
    // written below become visible through it.
    QImage image(reinterpret_cast<const uchar*>(memory.constData()), width, height, stride, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<QRgb*>(memory.data() + y * stride)[x] = qRgba(x * 80, y * 60, 7, 200);
    const ImageProcess picture(image, nullptr);
    compareWithImage(picture, image);
}

void TestImageProcess::shortColourTableReadsBack_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("1-bit") << QImage::Format_Mono;
    QTest::newRow("1-bit, low bit first") << QImage::Format_MonoLSB;
    QTest::newRow("8-bit") << QImage::Format_Indexed8;
}

void TestImageProcess::shortColourTableReadsBack()
{
    // A damaged file may use indexes its colour table does not have; they read
    // back as QImage::pixel gives them, not as a colour of the conversion's own.
    QFETCH(QImage::Format, format);
    QImage image(5, 2, format);
    // One entry means index 0 alone has a colour; index 1, set at two points below, lies past the
    // end of the table.
    image.setColorTable({qRgba(10, 20, 30, 255)});
    image.fill(0);
    for (const QPoint& p : {QPoint(1, 0), QPoint(4, 1)}) {
        if (format == QImage::Format_Indexed8)
            image.scanLine(p.y())[p.x()] = 1; // setPixel refuses the index
        else
            image.setPixel(p, 1);
    }
    // Confirms the premise first: QImage answers transparent black for the index without an entry,
    // and the picture must do the same in colour and alpha.
    QCOMPARE(image.pixel(1, 0), 0u);
    const ImageProcess picture(image, nullptr);
    QCOMPARE(picture.getPixel(0, 0), 0x0A141E);
    QCOMPARE(int(picture.alpha()[0]), 255);
    QCOMPARE(picture.getPixel(1, 0), 0);
    QCOMPARE(int(picture.alpha()[1]), 0);
    QCOMPARE(picture.getPixel(4, 1), 0);
    QCOMPARE(int(picture.alpha()[9]), 0);
}

void TestImageProcess::pictureFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("pattern.png");
    QVERIFY(pattern().save(png));
    // The constructor takes the file name as bytes, so the QString goes through encodeName. PNG is
    // lossless, which allows an exact comparison with the image read back from the same file.
    const ImageProcessDouble picture(QFile::encodeName(png).constData(), nullptr);
    compareWithImage(picture, QImage(png));

    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A valid PNG signature followed by text: the file is recognised as a PNG but fails to decode,
    // a different path from the missing file.
    file.write("\x89PNG\r\n\x1a\nnot really");
    file.close();
    for (const QString& name : {broken, dir.filePath("missing.png")}) {
        const ImageProcess unreadable(QFile::encodeName(name).constData(), nullptr);
        QCOMPARE(unreadable.width(), 0);
        QCOMPARE(unreadable.height(), 0);
        QCOMPARE(unreadable.getPixel(0, 0), 0);
    }
    // The cast selects the file name constructor; a null name gives an empty picture just as an
    // unreadable file does.
    const ImageProcess unnamed(static_cast<const char*>(nullptr), nullptr);
    QCOMPARE(unnamed.width(), 0);

    // A file whose header promises more pixels than the program decodes is
    // refused as an unreadable one, without decoding it.
    const QString huge = dir.filePath("huge.png");
    QFile hugeFile(huge);
    // 12000 x 12000 is 144 million pixels, about 549 MiB at four bytes each, far above the 100 MiB
    // of growth allowed below.
    const QByteArray promising = PromisingPictures::png(12000, 12000);
    QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.write(promising) == promising.size());
    hugeFile.close();
    // The peak has to be reset before the baseline is taken; otherwise an earlier, higher peak
    // could hide the memory used by this load.
    QVERIFY(ProcessMemory::resetPeak());
    const long before = ProcessMemory::peakResidentKiB();
    const ImageProcess refused(QFile::encodeName(huge).constData(), nullptr);
    const long growth = ProcessMemory::peakResidentKiB() - before;
    QCOMPARE(refused.width(), 0);
    QCOMPARE(refused.height(), 0);
    QVERIFY2(growth < 100 * 1024, qPrintable(QString("the peak grew by %1 MiB").arg(growth / 1024)));
}

void TestImageProcess::imageDataCountsPixels_data()
{
    QTest::addColumn<int>("count"); // pixels of four bytes at the data, exactly as many as given
    QTest::addColumn<QVector<int>>("expected");

    // A 2 x 2 picture given all four pixels reads all four.
    QTest::newRow("all pixels") << 4 << QVector<int>{0x030201, 0x070605, 0x0B0A09, 0x0F0E0D};
    // Fewer pixels than the picture has: the rest is 0, nothing past the data is read.
    QTest::newRow("two of four") << 2 << QVector<int>{0x030201, 0x070605, 0, 0};
    QTest::newRow("none") << 0 << QVector<int>{0, 0, 0, 0};
}

void TestImageProcess::imageDataCountsPixels()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, expected);
    // Exactly count pixels in a buffer of its own, so that a read past it shows.
    std::vector<unsigned char> data(size_t(count) * 4);
    // Bytes count up from 1, so the first pixel is 1, 2, 3, 4: blue, green, red, alpha, which
    // reads as 0x030201 with alpha 4.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i + 1);
    // Starts as an 8-bit picture so that loading has to change the depth to 24 while keeping the 2
    // x 2 size.
    ImageProcess picture(8, 2, 2, 0, nullptr);
    QVERIFY(picture.loadFromData(data.data(), count, "ignored"));
    QCOMPARE(picture.depth(), 24);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(picture.getPixel(i % 2, i / 2), expected[i]);
    if (count > 0)
        QCOMPARE(int(picture.alpha()[0]), 4);
    // Null data is accepted whatever the count says and clears the picture: the first pixel goes
    // from 0x030201 to 0 in the rows that had data.
    QVERIFY(picture.loadFromData(nullptr, 100, nullptr));
    QCOMPARE(picture.getPixel(0, 0), 0);
}

void TestImageProcess::impossibleSizesGiveAnEmptyPicture_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("negative width") << 24 << -3 << 4;
    QTest::newRow("negative height") << 8 << 3 << -4;
    // 40000 * 40000 = 1.6 billion pixels still fit an int, but three bytes for each make 4.8
    // billion, above 2147483647.
    QTest::newRow("byte size beyond int") << 24 << 40000 << 40000;
    // 2.5 billion pixels exceed an int although their 1-bit size, 312.5 million bytes, would fit;
    // the pixel count needs a check of its own.
    QTest::newRow("pixel count beyond int") << 1 << 50000 << 50000;
    // The product of two negative sizes is positive, so testing the product alone would let this
    // one through.
    QTest::newRow("both negative") << 24 << -70000 << -70000;
}

void TestImageProcess::impossibleSizesGiveAnEmptyPicture()
{
    QFETCH(int, depth);
    QFETCH(int, width);
    QFETCH(int, height);
    ImageProcess picture(depth, width, height, 1, nullptr);
    QCOMPARE(picture.width(), 0);
    QCOMPARE(picture.height(), 0);
    QCOMPARE(picture.size(), 0);
    QVERIFY(!picture.red());
    picture.putPixel(1, 1, 1);
    QCOMPARE(picture.getPixel(1, 1), 0);
    // Even without planes, brightness returns the picture itself, so chained calls keep working.
    QCOMPARE(&picture.brightness(10, nullptr), &picture);
}

void TestImageProcess::deInitEmpties()
{
    ImageProcess picture(8, 4, 4, 9, nullptr);
    picture.deInit();
    QVERIFY(!picture.red() && !picture.paletteRed());
    QCOMPARE(picture.getPixel(1, 1), 0);
    picture.putPixel(1, 1, 3);
    // A second deInit on an emptied picture must do no harm, and neither must the write before it
    // or the copy after it.
    picture.deInit();
    const ImageProcess copy(picture);
    QCOMPARE(copy.width(), 0);
    QVERIFY(!copy.red());
}

QTEST_APPLESS_MAIN(TestImageProcess)
#include "tst_imageprocess.moc"

#include "MTools/PictureBound.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace MTools {

namespace {

// Qt's JPEG reader decodes at a reduced scale only below this quality (a
// reader's quality is -1 unless set).
constexpr int kJpegReducedQualityBelow = 50;
// The largest reduction libjpeg decodes at: an eighth a side.
constexpr int kJpegLargestReduction = 8;

constexpr int kGifHeaderBytes = 10;
constexpr int kIconHeaderBytes = 6;
constexpr int kIconEntryBytes = 16;
// A PNG's signature and the start of its IHDR chunk, which holds the size.
constexpr int kPngHeaderBytes = 24;
QByteArray const kPngSignature("\x89PNG\r\n\x1a\n", 8);

QSize larger(QSize const& a, QSize const& b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return a.expandedTo(b);
}

// The bytes at offset, as many as there are up to count; the device's position
// is left where it was.
QByteArray bytesAt(QIODevice* device, qint64 offset, int count)
{
    qint64 const was = device->pos();
    QByteArray bytes;
    if (device->seek(offset))
        bytes = device->read(count);
    device->seek(was);
    return bytes;
}

quint16 little16(QByteArray const& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The logical screen of a GIF: the canvas every frame is drawn on.
QSize gifScreenSize(QByteArray const& header)
{
    if (header.size() < kGifHeaderBytes || !(header.startsWith("GIF87a") || header.startsWith("GIF89a")))
        return {};
    return QSize(little16(header, 6), little16(header, 8));
}

// The largest PNG held in an icon or cursor file; invalid when it holds none.
QSize iconPngSize(QIODevice* device, QByteArray const& header)
{
    if (header.size() < kIconHeaderBytes || little16(header, 0) != 0
        || (little16(header, 2) != 1 && little16(header, 2) != 2))
        return {};
    int const count = little16(header, 4);
    QByteArray const directory = bytesAt(device, kIconHeaderBytes, count * kIconEntryBytes);
    QSize largest;
    for (int entry = 0; entry + 1 <= directory.size() / kIconEntryBytes; ++entry) {
        quint32 const offset = qFromLittleEndian<quint32>(directory.constData() + entry * kIconEntryBytes + 12);
        QByteArray const png = bytesAt(device, offset, kPngHeaderBytes);
        if (png.size() < kPngHeaderBytes || !png.startsWith(kPngSignature))
            continue;
        quint32 const width = qFromBigEndian<quint32>(png.constData() + 16);
        quint32 const height = qFromBigEndian<quint32>(png.constData() + 20);
        // Sizes past what an int holds are certainly beyond the bound.
        QSize const size(int(std::min<quint32>(width, INT_MAX)), int(std::min<quint32>(height, INT_MAX)));
        largest = larger(largest, size);
    }
    return largest;
}

// The size the decoder allocates for a canvas of this size, read as the reader
// is set up: JPEG alone decodes at a reduced scale, chosen as Qt's reader
// chooses it (the largest of a half, a quarter and an eighth that is still no
// smaller than the scaled size); every other format decodes the whole canvas.
QSize decodedSize(QImageReader& reader, QSize const& canvas)
{
    QSize const scaled = reader.scaledSize();
    if (!scaled.isValid() || scaled.isEmpty() || scaled == canvas || reader.format() != "jpeg"
        || reader.quality() >= kJpegReducedQualityBelow)
        return canvas;
    int const ratio = std::min(canvas.width() / scaled.width(), canvas.height() / scaled.height());
    int reduction = 1;
    while (reduction * 2 <= std::min(ratio, kJpegLargestReduction))
        reduction *= 2;
    return QSize((canvas.width() + reduction - 1) / reduction, (canvas.height() + reduction - 1) / reduction);
}

} // namespace

bool isPictureSizeWithinBound(QSize const& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide
           && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

QSize hiddenCanvasSize(QIODevice* device)
{
    if (!device || !device->isOpen() || device->isSequential())
        return {};
    QByteArray const header = bytesAt(device, 0, kGifHeaderBytes);
    return larger(gifScreenSize(header), iconPngSize(device, header));
}

QSize pictureCanvasSize(QImageReader& reader)
{
    // size() opens the device and reads the header first.
    QSize const told = reader.size();
    if (!told.isValid())
        return told;
    return larger(told, hiddenCanvasSize(reader.device()));
}

bool isPictureReadWithinBound(QImageReader& reader)
{
    QSize const canvas = pictureCanvasSize(reader);
    if (!canvas.isValid())
        return false;
    QSize const scaled = reader.scaledSize();
    if (scaled.isValid() && !scaled.isEmpty() && !isPictureSizeWithinBound(scaled))
        return false;
    return isPictureSizeWithinBound(decodedSize(reader, canvas));
}

} // namespace MTools

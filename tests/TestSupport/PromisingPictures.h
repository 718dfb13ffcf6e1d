#pragma once
// Picture files whose headers promise far more pixels than the files hold, as
// a damaged or hostile file does: a PNG of any size whose rows are all zero
// (deflated as they are made, so neither the test nor the file holds them:
// 12 000 x 12 000 takes 140 kB), a GIF whose logical screen is huge around a
// 1 x 1 frame (35 bytes) and an icon file holding such a PNG. Tests that use
// them link zlib (ZLIB::ZLIB).

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

namespace PromisingPictures {

namespace Detail {

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

inline QByteArray pngChunk(char const* type, QByteArray const& data)
{
    QByteArray const typed = QByteArray(type, 4) + data;
    uLong const crc = crc32(0, reinterpret_cast<Bytef const*>(typed.constData()), uInt(typed.size()));
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(quint32(crc));
}

} // namespace Detail

// A grey PNG (8 bits a pixel) of width x height, every pixel black. Empty when
// zlib fails.
inline QByteArray png(int width, int height)
{
    QByteArray header = Detail::bigEndian32(quint32(width)) + Detail::bigEndian32(quint32(height));
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // depth 8, grey, deflate, no filter, no interlace
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return {};
    // One row: the filter byte and the pixels, fed again for every row.
    QByteArray row(1 + width, '\0');
    QByteArray deflated;
    char out[1 << 16];
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        int const flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return {};
            }
            deflated.append(out, int(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Detail::pngChunk("IHDR", header) + Detail::pngChunk("IDAT", deflated)
           + Detail::pngChunk("IEND", {});
}

// A GIF whose logical screen is width x height, holding one black 1 x 1 frame
// at its top left corner: 35 bytes.
inline QByteArray gifWithScreen(int width, int height)
{
    QByteArray gif("GIF89a");
    for (int side : {width, height}) {
        gif += char(side & 0xff);
        gif += char((side >> 8) & 0xff);
    }
    gif += QByteArray("\x80\x00\x00"                             // a colour table of two entries
                      "\x00\x00\x00\xff\xff\xff"                 // black and white
                      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00" // a 1 x 1 frame at 0, 0
                      "\x02\x02\x44\x01\x00"                     // its one pixel, black
                      "\x3b",                                    // the end
                      25);
    return gif;
}

// An icon file of one entry, which its directory calls 256 x 256, holding the
// PNG given.
inline QByteArray iconHolding(QByteArray const& png)
{
    QByteArray icon;
    QDataStream out(&icon, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1); // an icon file of one entry
    out << quint8(0) << quint8(0) << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(png.size())
        << quint32(22);
    return icon + png;
}

} // namespace PromisingPictures

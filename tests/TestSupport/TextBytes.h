#pragma once

// Text in an encoding, written out by hand from its code units, so that a test
// of a reader does not lean on the codecs under test.

#include <QByteArray>
#include <QString>

namespace TextBytes {

// UTF-16 without a byte-order mark, in either byte order.
inline QByteArray utf16(QString const& text, bool littleEndian)
{
    QByteArray bytes;
    for (QChar const c : text) {
        char const high = char(c.unicode() >> 8);
        char const low = char(c.unicode() & 0xff);
        bytes += littleEndian ? QByteArray{1, low} + QByteArray{1, high} : QByteArray{1, high} + QByteArray{1, low};
    }
    return bytes;
}

} // namespace TextBytes

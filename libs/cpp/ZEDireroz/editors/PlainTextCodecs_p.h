#pragma once
// The encodings of plain text, decoded and encoded by our own code in one pass
// that checks as it goes, for the plain-text reader and writer; not part of the
// library's interface.

#include "ZEDireroz/editors/PlainTextFile.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QTextCodec;

namespace ZEDireroz::plainText {

enum class Utf { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1, Windows1252, Other };

// The names the reader gives the 8-bit encodings it finds.
inline char const* const kLatin1 = "ISO-8859-1";
inline char const* const kWindows1252 = "windows-1252";

// The characters of the bytes 0x80 to 0x9F in Windows-1252; the five bytes
// that code leaves undefined stand for the control characters of the same
// value, as in Latin-1, so that every byte is read and written back.
inline constexpr char16_t kWindows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

// The characters the text box breaks lines at and cannot keep as characters:
// line ends in a file too.
inline bool isOwnLineBreak(char32_t c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == 0xfdd0 || c == 0xfdd1;
}

// The encoding of a codec name; Other for one only QTextCodec knows.
Utf utfOf(QByteArray const& codec);
// The byte-order mark of a Unicode encoding's name.
QByteArray markOf(QByteArray const& codec);

// Decoders that check as they go: false, or -1, where the bytes are not in
// the encoding (for UTF-16 and UTF-32: a surrogate outside a pair, a character
// above U+10FFFF, an odd length).
bool decodeUtf8(QByteArray const& bytes, QString* text);
// What decoding UTF-16 found on the way, for telling UTF-16 without a mark.
struct WideText
{
    // Code units below U+0100.
    int latin1 = 0;
    bool zeroUnit = false;
    // No CR and none of the text box's own line breaks.
    bool lineFeedsOnly = true;
};
bool decodeUtf16(QByteArray const& bytes, bool littleEndian, QString* text, WideText* wide = nullptr);
bool decodeUtf32(QByteArray const& bytes, bool littleEndian, QString* text);
// Decodes UTF-8 to out, which has room for a unit per byte: the units
// written, or -1 where the bytes are not UTF-8, and then *asciiFront is the
// number of bytes before the first that is not ASCII (written as they are).
// *ownLineBreak tells whether the text holds a line break of the text box's own.
long decodeUtf8(unsigned char const* p, unsigned char const* end, ushort* out, long* asciiFront, bool* ownLineBreak);
// The text when codec reads the bytes without loss and writes the same bytes
// again; false, with text untouched, where it does not.
bool decodeWithCodec(QTextCodec* codec, QByteArray const& bytes, QString* text);
// Windows-1252 to out, a unit per byte.
void decodeWindows1252(unsigned char const* p, unsigned char const* end, ushort* out);

// Bytes decoded, their line ends as they are.
struct Decoded
{
    QString text;
    QByteArray codec;
    bool byteOrderMark = false;
    // Every line end of the text is a LF (no CR and none of the text box's
    // own line breaks was found): the text needs no line-end pass.
    bool lineFeedsOnly = false;
    // The bytes hold a zero byte (looked for once, for the reader and for
    // telling text from binary data).
    bool zeroBytes = false;
};

// The encoding readPlainText finds, and the text in it.
Decoded decode(QByteArray const& bytes);
// The text of decoded bytes with "\n" for every line end, and their format.
PlainText withFormat(Decoded decoded);

// Appends text to encoded in a Unicode or 8-bit encoding of our own, each "\n"
// as the line end others or the style give it; false for a character the
// encoding cannot hold (a surrogate outside a pair is no character).
bool encodeText(Utf utf, QString const& text, LineEnd style, QVector<PlainTextFormat::OtherLineEnd> const& others,
                QByteArray* encoded);

// Appends text, its line ends put back likewise, through codec, checked by
// reading the bytes back.
bool encodeWithCodec(QTextCodec* codec, QString const& text, LineEnd style,
                     QVector<PlainTextFormat::OtherLineEnd> const& others, QByteArray* encoded);

} // namespace ZEDireroz::plainText

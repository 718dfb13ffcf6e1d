// Finding a file's encoding: by its byte-order mark, else by what its zero
// bytes say, else UTF-8 where the bytes are, else 8-bit text. An encoding is
// taken only when the bytes are exactly what it writes, so the text written
// back without an edit is the same bytes. Only a system 8-bit encoding other
// than Latin-1 and Windows-1252 goes through QTextCodec.
#include "ZEDireroz/editors/PlainTextCodecs_p.h"
#include "ZEDireroz/editors/PlainTextFile.h"

#include <QTextCodec>

#include <cstring>
#include <utility>

namespace ZEDireroz {

namespace plainText {

namespace {

struct ByteOrderMark
{
    char const* bytes;
    int size;
    char const* codec;
    Utf utf;
};

// UTF-32 LE first: its mark begins with the mark of UTF-16 LE.
ByteOrderMark const kMarks[] = {
    {"\xef\xbb\xbf", 3, "UTF-8", Utf::Utf8},           {"\xff\xfe\x00\x00", 4, "UTF-32LE", Utf::Utf32LE},
    {"\x00\x00\xfe\xff", 4, "UTF-32BE", Utf::Utf32BE}, {"\xff\xfe", 2, "UTF-16LE", Utf::Utf16LE},
    {"\xfe\xff", 2, "UTF-16BE", Utf::Utf16BE},
};

// UTF-32 without a mark: every code unit a character, none of them zero, and
// most of them in the first plane (as UTF-16 text read as UTF-32 is not).
bool plainlyUtf32(QString const& text)
{
    int outside = 0;
    for (QChar const c : text) {
        if (c.unicode() == 0)
            return false;
        if (c.isHighSurrogate())
            ++outside;
    }
    return !text.isEmpty() && 2 * outside <= text.size() - outside;
}

// A character of the first plane that text holds: no control character but
// the tab and the line ends, nothing unassigned, private or a noncharacter.
// Bytes of binary data read two by two seldom give only such characters.
bool isTextCharacter(ushort c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    if (c >= 0x7f && c < 0xa0)
        return false;
    if (QChar::isNonCharacter(c))
        return false;
    QChar::Category const category = QChar::category(uint(c));
    return category != QChar::Other_NotAssigned && category != QChar::Other_PrivateUse;
}

// UTF-16 without a mark (decoded with every surrogate in a pair), where the
// zero bytes are those of UTF-16 text and no zero character is among them.
// Text mostly in Latin-1 has a zero in every other byte, which no other text
// has. Text mostly outside it (Russian, Japanese) has its zeros in the high
// byte of its spaces and line ends, and now and then in the low byte of a
// letter (U+4E00, U+AC00): it is taken when it has a space or a line end and
// every other code unit is a character text holds. Read in the other byte
// order, its spaces and line ends are no such characters, and neither is
// 8-bit text with a stray zero read two bytes at a time.
bool plainlyUtf16(QString const& text, WideText const& wide)
{
    if (text.isEmpty() || wide.zeroUnit)
        return false;
    if (2 * wide.latin1 >= text.size())
        return true;
    bool spaced = false;
    for (QChar const c : text) {
        ushort const unit = c.unicode();
        if (!QChar::isSurrogate(unit) && !isTextCharacter(unit))
            return false;
        spaced = spaced || unit == ' ' || unit == '\n' || unit == '\r';
    }
    return spaced;
}

// The system's 8-bit encoding, where it is not one the reader knows better:
// none on a system whose encoding is UTF-8, Latin-1 or Windows-1252.
QTextCodec* systemEightBitCodec()
{
    constexpr int kUtf8Mib = 106;
    constexpr int kLatin1Mib = 4;
    constexpr int kWindows1252Mib = 2252;
    QTextCodec* codec = QTextCodec::codecForLocale();
    if (!codec || codec->name().startsWith("UTF-"))
        return nullptr;
    int const mib = codec->mibEnum();
    return mib == kUtf8Mib || mib == kLatin1Mib || mib == kWindows1252Mib ? nullptr : codec;
}

// By a byte-order mark, else UTF-32 or UTF-16 without one where zero bytes
// (zeroBytes: the bytes hold one) are theirs.
bool decodeUtf(QByteArray const& bytes, bool zeroBytes, Decoded* decoded)
{
    QString* const text = &decoded->text;
    WideText wide;
    for (ByteOrderMark const& mark : kMarks) {
        if (!bytes.startsWith(QByteArray::fromRawData(mark.bytes, mark.size)))
            continue;
        QByteArray const body = QByteArray::fromRawData(bytes.constData() + mark.size, bytes.size() - mark.size);
        bool const read = mark.utf == Utf::Utf8      ? decodeUtf8(body, text)
                          : mark.utf == Utf::Utf16LE ? decodeUtf16(body, true, text, &wide)
                          : mark.utf == Utf::Utf16BE ? decodeUtf16(body, false, text, &wide)
                                                     : decodeUtf32(body, mark.utf == Utf::Utf32LE, text);
        if (read) {
            decoded->codec = mark.codec;
            decoded->byteOrderMark = true;
            bool const utf16 = mark.utf == Utf::Utf16LE || mark.utf == Utf::Utf16BE;
            decoded->lineFeedsOnly = utf16 && wide.lineFeedsOnly;
            return true;
        }
    }
    // Zero bytes are rare in 8-bit text and in UTF-8, and common in UTF-16 and UTF-32.
    if (!zeroBytes)
        return false;
    for (bool const littleEndian : {true, false}) {
        if (decodeUtf32(bytes, littleEndian, text) && plainlyUtf32(*text)) {
            decoded->codec = littleEndian ? "UTF-32LE" : "UTF-32BE";
            return true;
        }
    }
    for (bool const littleEndian : {true, false}) {
        if (decodeUtf16(bytes, littleEndian, text, &wide) && plainlyUtf16(*text, wide)) {
            decoded->codec = littleEndian ? "UTF-16LE" : "UTF-16BE";
            decoded->lineFeedsOnly = wide.lineFeedsOnly;
            return true;
        }
    }
    text->clear();
    return false;
}

} // namespace

bool decodeWithCodec(QTextCodec* codec, QByteArray const& bytes, QString* text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString const decoded = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return false;
    QTextCodec::ConverterState back(QTextCodec::IgnoreHeader);
    if (codec->fromUnicode(decoded.constData(), decoded.size(), &back) != bytes || back.invalidChars != 0)
        return false;
    *text = decoded;
    return true;
}

Utf utfOf(QByteArray const& codec)
{
    for (ByteOrderMark const& mark : kMarks) {
        if (codec == mark.codec)
            return mark.utf;
    }
    if (codec == kLatin1 || codec == "ISO 8859-1" || codec == "latin1")
        return Utf::Latin1;
    if (codec.compare(kWindows1252, Qt::CaseInsensitive) == 0 || codec.compare("cp1252", Qt::CaseInsensitive) == 0)
        return Utf::Windows1252;
    return Utf::Other;
}

QByteArray markOf(QByteArray const& codec)
{
    for (ByteOrderMark const& mark : kMarks) {
        if (codec == mark.codec)
            return QByteArray(mark.bytes, mark.size);
    }
    return QByteArray();
}

Decoded decode(QByteArray const& bytes)
{
    Decoded decoded;
    // Looked for once and quickly: Qt 5.15's own search goes byte by byte.
    decoded.zeroBytes = std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
    if (decodeUtf(bytes, decoded.zeroBytes, &decoded))
        return decoded;
    // UTF-8 where the bytes are, else 8-bit text. Up to the first byte that is
    // not ASCII both read the same, so a late stray byte in a long file costs
    // no second decoding of all that comes before it.
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    QString text(bytes.size(), Qt::Uninitialized);
    auto* const out = reinterpret_cast<ushort*>(text.data());
    long asciiFront = 0;
    bool ownLineBreak = false;
    long const units = decodeUtf8(p, end, out, &asciiFront, &ownLineBreak);
    // Most files end their lines with LF alone, and then there is nothing to
    // put in place: the bytes are searched once for a CR, quicker than the text.
    bool const noCr = std::memchr(p, '\r', size_t(bytes.size())) == nullptr;
    if (units >= 0) {
        text.resize(int(units));
        decoded.text = std::move(text);
        decoded.codec = QByteArrayLiteral("UTF-8");
        decoded.lineFeedsOnly = noCr && !ownLineBreak;
        return decoded;
    }
    QTextCodec* const system = systemEightBitCodec();
    if (system && decodeWithCodec(system, bytes, &decoded.text)) {
        decoded.codec = system->name();
        return decoded;
    }
    decodeWindows1252(p + asciiFront, end, out + asciiFront);
    decoded.text = std::move(text);
    decoded.codec = kWindows1252;
    // None of the text box's own line breaks is in Windows-1252.
    decoded.lineFeedsOnly = noCr;
    return decoded;
}

} // namespace plainText

QString decodePlainText(QByteArray const& bytes)
{
    return plainText::decode(bytes).text;
}

} // namespace ZEDireroz

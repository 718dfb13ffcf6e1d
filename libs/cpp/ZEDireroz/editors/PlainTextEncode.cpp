// Encoding text with its line ends put back. The Unicode encodings and the
// 8-bit ones the reader finds are written by our own code, which refuses a
// character the encoding cannot hold rather than replace it; UTF-32 above all,
// since Qt 5.15's UTF-32 encoder puts an extra zero unit after every character
// above U+FFFF.
#include "ZEDireroz/editors/PlainTextCodecs_p.h"

#include <QTextCodec>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZEDireroz::plainText {

namespace {

QString lineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return QStringLiteral("\n");
    case LineEnd::CrLf:
        return QStringLiteral("\r\n");
    case LineEnd::Cr:
        return QStringLiteral("\r");
    case LineEnd::LineSeparator:
        return QString(QChar::LineSeparator);
    case LineEnd::ParagraphSeparator:
        return QString(QChar::ParagraphSeparator);
    case LineEnd::Fdd0:
        return QString(QChar(0xfdd0));
    case LineEnd::Fdd1:
        return QString(QChar(0xfdd1));
    }
    return QStringLiteral("\n");
}

bool isEightBit(Utf utf)
{
    return utf == Utf::Latin1 || utf == Utf::Windows1252;
}

// The byte of a character in an 8-bit encoding, or -1 where it has none.
int eightBitByte(Utf utf, char32_t c)
{
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return int(c);
    if (utf == Utf::Latin1)
        return c <= 0xff ? int(c) : -1;
    // Windows-1252 gives most of 0x80 to 0x9F to other characters; the control
    // characters it keeps are those of its five undefined bytes.
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Puts one character in the encoding at out; the caller has made room for it.
char* put(Utf utf, char32_t c, char* out)
{
    switch (utf) {
    case Utf::Utf8:
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xc0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            *out++ = char(0xe0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        } else {
            *out++ = char(0xf0 | c >> 18);
            *out++ = char(0x80 | (c >> 12 & 0x3f));
            *out++ = char(0x80 | (c >> 6 & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        }
        return out;
    case Utf::Utf16LE:
    case Utf::Utf16BE:
        if (c >= 0x10000) {
            out = put(utf, QChar::highSurrogate(c), out);
            return put(utf, QChar::lowSurrogate(c), out);
        }
        *out++ = char(utf == Utf::Utf16LE ? c & 0xff : c >> 8);
        *out++ = char(utf == Utf::Utf16LE ? c >> 8 : c & 0xff);
        return out;
    case Utf::Utf32LE:
        for (int shift = 0; shift < 32; shift += 8)
            *out++ = char(c >> shift & 0xff);
        return out;
    case Utf::Utf32BE:
        for (int shift = 24; shift >= 0; shift -= 8)
            *out++ = char(c >> shift & 0xff);
        return out;
    case Utf::Latin1:
    case Utf::Windows1252:
    case Utf::Other:
        *out++ = char(c);
        return out;
    }
    return out;
}

// The most bytes one UTF-16 code unit of the text can take, a "\n" written as
// CR LF included.
int mostBytesPerUnit(Utf utf)
{
    switch (utf) {
    case Utf::Utf8:
        return 3;
    case Utf::Utf16LE:
    case Utf::Utf16BE:
        return 4;
    case Utf::Utf32LE:
    case Utf::Utf32BE:
        return 8;
    case Utf::Latin1:
    case Utf::Windows1252:
    case Utf::Other:
        break;
    }
    return 2;
}

// Most text is ASCII, which UTF-8 and the 8-bit encodings write as it is: the
// ASCII units at the front of chars, as many as follow each other, narrowed to
// bytes at out (eight at a time where the processor can), "\n" among them only
// where it is written as LF; the number of them.
int narrowAscii(ushort const* chars, int size, bool lineFeeds, char* out)
{
    int done = 0;
#if defined(__SSE2__)
    __m128i const notAscii = _mm_set1_epi16(short(0xff80));
    __m128i const lf = _mm_set1_epi16('\n');
    __m128i const zero = _mm_setzero_si128();
    while (size - done >= 8) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(chars + done));
        __m128i stop = _mm_cmpeq_epi16(_mm_and_si128(eight, notAscii), zero);
        if (!lineFeeds)
            stop = _mm_andnot_si128(_mm_cmpeq_epi16(eight, lf), stop);
        if (_mm_movemask_epi8(stop) != 0xffff)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + done), _mm_packus_epi16(eight, eight));
        done += 8;
    }
#endif
    while (done < size && chars[done] < 0x80 && (lineFeeds || chars[done] != '\n')) {
        out[done] = char(chars[done]);
        ++done;
    }
    return done;
}

// UTF-16 writes most units as they are: the units at the front of chars up to
// the first "\n" or surrogate (looked for eight at a time where the processor
// can), put at out in the byte order asked for; the number of them.
int copyPlainUnits(ushort const* chars, int size, bool littleEndian, char* out)
{
    int done = 0;
#if defined(__SSE2__)
    __m128i const lf = _mm_set1_epi16('\n');
    __m128i const surrogateBits = _mm_set1_epi16(short(0xf800));
    __m128i const surrogates = _mm_set1_epi16(short(0xd800));
    while (size - done >= 8) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(chars + done));
        __m128i const stop =
            _mm_or_si128(_mm_cmpeq_epi16(eight, lf), _mm_cmpeq_epi16(_mm_and_si128(eight, surrogateBits), surrogates));
        int const mask = _mm_movemask_epi8(stop);
        int const plain = mask == 0 ? 8 : __builtin_ctz(unsigned(mask)) / 2;
        done += plain;
        if (plain < 8)
            break;
    }
#endif
    // Past the last eight, or at once where they stopped.
    while (done < size && chars[done] != '\n' && !QChar::isSurrogate(chars[done]))
        ++done;
    bool const sameOrder = (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) == littleEndian;
    if (sameOrder) {
        std::memcpy(out, chars, size_t(done) * 2);
        return done;
    }
    int i = 0;
#if defined(__SSE2__)
    for (; done - i >= 8; i += 8) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(chars + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i),
                         _mm_or_si128(_mm_slli_epi16(eight, 8), _mm_srli_epi16(eight, 8)));
    }
#endif
    for (; i < done; ++i) {
        out[2 * i] = char(chars[i] >> 8);
        out[2 * i + 1] = char(chars[i] & 0xff);
    }
    return done;
}

// The text with every "\n" put back as the line end it stands for.
QString withLineEndsWritten(QString const& text, LineEnd style, QVector<PlainTextFormat::OtherLineEnd> const& others)
{
    QString full;
    full.reserve(text.size() + text.size() / 8);
    int from = 0;
    int next = 0;
    for (int i = text.indexOf(QLatin1Char('\n')); i >= 0; i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        full.append(text.midRef(from, i - from));
        bool const other = next < others.size() && others.at(next).at == i;
        full.append(lineEndText(other ? others.at(next++).end : style));
        from = i + 1;
    }
    full.append(text.midRef(from));
    return full;
}

} // namespace

bool encodeText(Utf utf, QString const& text, LineEnd style, QVector<PlainTextFormat::OtherLineEnd> const& others,
                QByteArray* encoded)
{
    int const start = encoded->size();
    encoded->resize(start + text.size() * mostBytesPerUnit(utf));
    char* out = encoded->data() + start;
    auto const* chars = reinterpret_cast<ushort const*>(text.constData());
    int const size = text.size();
    bool const eightBit = isEightBit(utf);
    bool const asciiAsItIs = eightBit || utf == Utf::Utf8;
    bool const utf16 = utf == Utf::Utf16LE || utf == Utf::Utf16BE;
    int next = 0;
    for (int i = 0; i < size; ++i) {
        if (utf16) {
            int const plain = copyPlainUnits(chars + i, size - i, utf == Utf::Utf16LE, out);
            i += plain;
            out += 2 * plain;
            if (i == size)
                break;
        } else if (asciiAsItIs) {
            bool const lineFeeds = style == LineEnd::Lf && next == others.size();
            int const ascii = narrowAscii(chars + i, size - i, lineFeeds, out);
            i += ascii;
            out += ascii;
            if (i == size)
                break;
        }
        char32_t c = chars[i];
        if (c == '\n') {
            LineEnd const end = next < others.size() && others.at(next).at == i ? others.at(next++).end : style;
            if (end == LineEnd::CrLf || end == LineEnd::Cr)
                out = put(utf, '\r', out);
            if (end == LineEnd::CrLf || end == LineEnd::Lf) {
                out = put(utf, '\n', out);
            } else if (end != LineEnd::Cr) {
                ushort const unit = lineEndText(end).at(0).unicode();
                if (eightBit)
                    return false;
                out = put(utf, unit, out);
            }
            continue;
        }
        if (c >= 0x80 && eightBit) {
            int const byte = eightBitByte(utf, c);
            if (byte < 0)
                return false;
            c = char32_t(byte);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(chars[i + 1])) {
            c = QChar::surrogateToUcs4(ushort(c), chars[++i]);
        } else if (QChar::isSurrogate(c)) {
            return false;
        }
        out = put(utf, c, out);
    }
    encoded->resize(int(out - encoded->constData()));
    return true;
}

bool encodeWithCodec(QTextCodec* codec, QString const& text, LineEnd style,
                     QVector<PlainTextFormat::OtherLineEnd> const& others, QByteArray* encoded)
{
    QString const full = withLineEndsWritten(text, style, others);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray const bytes = codec->fromUnicode(full.constData(), full.size(), &state);
    QTextCodec::ConverterState back(QTextCodec::IgnoreHeader);
    if (state.invalidChars != 0 || codec->toUnicode(bytes.constData(), bytes.size(), &back) != full)
        return false;
    encoded->append(bytes);
    return true;
}

} // namespace ZEDireroz::plainText

// Decoding bytes in the encodings of Unicode and in Windows-1252, one pass
// each that checks as it goes: such text is written back as the same bytes.
// Most text is ASCII, which is widened sixteen bytes at a time where the
// processor can.
#include "ZEDireroz/editors/PlainTextCodecs_p.h"
#include "ZEDireroz/editors/PlainTextFile.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZEDireroz {

namespace plainText {

namespace {

char32_t const kLastCodePoint = 0x10ffff;

bool isSurrogate(char32_t c)
{
    return c >= 0xd800 && c <= 0xdfff;
}

// The character of an n-byte UTF-8 sequence at p, or -1 where it is not valid.
long utf8Sequence(unsigned char const* p, unsigned char const* end)
{
    unsigned char const lead = p[0];
    int size = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
        c = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        c = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    if (end - p < size)
        return -1;
    for (int i = 1; i < size; ++i) {
        if ((p[i] & 0xc0) != 0x80)
            return -1;
        c = (c << 6) | (p[i] & 0x3f);
    }
    if (c < least || c > kLastCodePoint || isSurrogate(c))
        return -1;
    return long(c) | (long(size) << 24);
}

quint64 const kHighBits = 0x8080808080808080ull;

quint64 loadEight(unsigned char const* p)
{
    quint64 eight;
    std::memcpy(&eight, p, sizeof eight);
    return eight;
}

// Most text is ASCII: the ASCII bytes at p, as many as follow each other,
// widened to UTF-16 at out (sixteen at a time where the processor can), both
// moved past them.
void widenAscii(unsigned char const*& p, unsigned char const* end, ushort*& out)
{
#if defined(__SSE2__)
    __m128i const zero = _mm_setzero_si128();
    while (end - p >= 16) {
        __m128i const sixteen = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        if (_mm_movemask_epi8(sixteen) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(sixteen, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(sixteen, zero));
        p += 16;
        out += 16;
    }
#endif
    while (end - p >= 8 && (loadEight(p) & kHighBits) == 0) {
        for (int i = 0; i < 8; ++i)
            out[i] = p[i];
        p += 8;
        out += 8;
    }
    while (p < end && *p < 0x80)
        *out++ = *p++;
}

void appendCodePoint(char32_t c, ushort*& out)
{
    if (c < 0x10000) {
        *out++ = ushort(c);
    } else {
        *out++ = QChar::highSurrogate(c);
        *out++ = QChar::lowSurrogate(c);
    }
}

} // namespace

long decodeUtf8(unsigned char const* p, unsigned char const* end, ushort* out, long* asciiFront, bool* ownLineBreak)
{
    unsigned char const* const begin = p;
    ushort* const start = out;
    unsigned char const* firstOther = nullptr;
    while (p < end) {
        if (*p < 0x80) {
            widenAscii(p, end, out);
            continue;
        }
        if (!firstOther)
            firstOther = p;
        long const sequence = utf8Sequence(p, end);
        if (sequence < 0) {
            *asciiFront = long(firstOther - begin);
            return -1;
        }
        char32_t const c = char32_t(sequence & 0x1fffff);
        if (ownLineBreak && isOwnLineBreak(c))
            *ownLineBreak = true;
        appendCodePoint(c, out);
        p += sequence >> 24;
    }
    return long(out - start);
}

bool decodeUtf8(QByteArray const& bytes, QString* text)
{
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    QString decoded(bytes.size(), Qt::Uninitialized);
    long asciiFront = 0;
    long const units = decodeUtf8(p, p + bytes.size(), reinterpret_cast<ushort*>(decoded.data()), &asciiFront, nullptr);
    if (units < 0)
        return false;
    decoded.resize(int(units));
    *text = decoded;
    return true;
}

void decodeWindows1252(unsigned char const* p, unsigned char const* end, ushort* out)
{
    while (p < end) {
        if (*p < 0x80) {
            widenAscii(p, end, out);
            continue;
        }
        *out++ = *p < 0xa0 ? ushort(kWindows1252High[*p - 0x80]) : ushort(*p);
        ++p;
    }
}

bool decodeUtf16(QByteArray const& bytes, bool littleEndian, QString* text)
{
    if (bytes.size() % 2 != 0)
        return false;
    int const units = bytes.size() / 2;
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    QString decoded(units, Qt::Uninitialized);
    auto* out = reinterpret_cast<ushort*>(decoded.data());
    for (int i = 0; i < units; ++i, p += 2)
        out[i] = littleEndian ? ushort(p[0] | p[1] << 8) : ushort(p[0] << 8 | p[1]);
    for (int i = 0; i < units; ++i) {
        if (QChar::isHighSurrogate(out[i]) && i + 1 < units && QChar::isLowSurrogate(out[i + 1]))
            ++i;
        else if (QChar::isSurrogate(out[i]))
            return false;
    }
    *text = decoded;
    return true;
}

bool decodeUtf32(QByteArray const& bytes, bool littleEndian, QString* text)
{
    if (bytes.size() % 4 != 0)
        return false;
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    QString decoded(bytes.size() / 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<ushort*>(decoded.data());
    ushort* const start = out;
    for (; p < end; p += 4) {
        char32_t const c = littleEndian
                               ? char32_t(p[0]) | char32_t(p[1]) << 8 | char32_t(p[2]) << 16 | char32_t(p[3]) << 24
                               : char32_t(p[3]) | char32_t(p[2]) << 8 | char32_t(p[1]) << 16 | char32_t(p[0]) << 24;
        if (c > kLastCodePoint || isSurrogate(c))
            return false;
        appendCodePoint(c, out);
    }
    decoded.resize(int(out - start));
    *text = decoded;
    return true;
}

} // namespace plainText

bool isUtf8(QByteArray const& bytes)
{
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            while (end - p >= 8 && (plainText::loadEight(p) & plainText::kHighBits) == 0)
                p += 8;
            if (p < end && *p < 0x80)
                ++p;
            continue;
        }
        long const sequence = plainText::utf8Sequence(p, end);
        if (sequence < 0)
            return false;
        p += sequence >> 24;
    }
    return true;
}

} // namespace ZEDireroz

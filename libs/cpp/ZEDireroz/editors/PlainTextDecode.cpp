// Decoding bytes in the encodings of Unicode and in Windows-1252, one pass
// each that checks as it goes: such text is written back as the same bytes.
// Most text is ASCII, which is widened sixteen bytes at a time where the
// processor can.
#include "ZEDireroz/editors/PlainTextCodecs_p.h"
#include "ZEDireroz/editors/PlainTextFile.h"

#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZEDireroz {

namespace plainText {

namespace {

// The upper limit both the UTF-8 and the UTF-32 decoder hold a character to; a larger one has no
// surrogate pair in UTF-16.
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
    // 0xC0 and 0xC1 could only begin a two-byte form of an ASCII character and 0xF5 upwards only
    // characters past U+10FFFF, so they fall to the last branch together with stray continuation
    // bytes. The lead is read before any length check, so p must be below end.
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
    // Checked before the continuation bytes are read: a sequence cut off by the end of the bytes
    // is invalid, not read past.
    if (end - p < size)
        return -1;
    for (int i = 1; i < size; ++i) {
        if ((p[i] & 0xc0) != 0x80)
            return -1;
        c = (c << 6) | (p[i] & 0x3f);
    }
    // The lead byte alone doesn't rule these out: E0 80 80 has the right shape but gives 0, below
    // the 0x800 a three-byte form starts at; F4 90 80 80 gives 0x110000; ED A0 80 gives the
    // surrogate 0xD800.
    if (c < least || c > kLastCodePoint || isSurrogate(c))
        return -1;
    // Character and length travel in one number, the length from bit 24 up: E2 82 AC returns
    // 0x030020AC, three bytes for U+20AC. The largest, 0x0410FFFF, stays positive in a 32-bit
    // long, so -1 can't be mistaken for a result.
    return long(c) | (long(size) << 24);
}

quint64 const kHighBits = 0x8080808080808080ull;

quint64 loadEight(unsigned char const* p)
{
    quint64 eight;
    // Copied rather than read through a cast pointer, since p may stand at any address. The byte
    // order doesn't matter to a test of every byte's high bit.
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
        // One bit for each byte's high bit: any set means a byte that is not ASCII, and the loops
        // below take the ASCII in front of it.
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

// Writes one unit or two and moves the caller's out along; the caller has made the room.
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
            // Moves p by at least one byte, since *p is ASCII here, so the loop can't stall.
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
        // Only ever set to true, so the caller must start it at false. ASCII needs no such test:
        // all four of these characters lie above it.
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
    // A unit per byte is enough: sequences of one to three bytes give one unit, and those of four
    // give two. The surplus is cut off once the count is known.
    QString decoded(bytes.size(), Qt::Uninitialized);
    long asciiFront = 0;
    long const units = decodeUtf8(p, p + bytes.size(), reinterpret_cast<ushort*>(decoded.data()), &asciiFront, nullptr);
    if (units < 0)
        return false;
    decoded.resize(int(units));
    *text = decoded;
    return true;
}

// Cannot fail, and out needs exactly end - p units: 0x80 becomes 0x20AC through the table, 0xE9
// stays 0x00E9.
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

namespace {

// What a pass over UTF-16 code units tells: where the first surrogate outside
// a pair stands (-1 for none), and the counts the reader asks about.
struct UnitScan
{
    int badSurrogate = -1;
    int latin1 = 0;
    bool zeroUnit = false;
    bool lineFeedsOnly = true;
};

void scanUnit(ushort const* units, int size, int& i, UnitScan& scan)
{
    ushort const unit = units[i];
    // Neither half of a pair touches the counts: both are above 0xFF, and neither is zero or a
    // line break.
    if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
        i += 2;
        return;
    }
    if (QChar::isSurrogate(unit) && scan.badSurrogate < 0)
        scan.badSurrogate = i;
    scan.latin1 += unit < 0x100 ? 1 : 0;
    scan.zeroUnit = scan.zeroUnit || unit == 0;
    scan.lineFeedsOnly = scan.lineFeedsOnly && unit != '\r' && !isOwnLineBreak(unit);
    ++i;
}

// One pass over the units, eight at a time where the processor can; it stops
// at the first surrogate outside a pair.
UnitScan scanUnits(ushort const* units, int size)
{
    UnitScan scan;
    int i = 0;
#if defined(__SSE2__)
    __m128i const zero = _mm_setzero_si128();
    __m128i const highByte = _mm_set1_epi16(short(0xff00));
    // The top five bits tell a surrogate: 0xD800 to 0xDFFF all become 0xD800 under this mask, and
    // no other unit does.
    __m128i const surrogateBits = _mm_set1_epi16(short(0xf800));
    __m128i const surrogates = _mm_set1_epi16(short(0xd800));
    __m128i const cr = _mm_set1_epi16('\r');
    // With the lowest bit cleared, U+2028 and U+2029 both compare equal to 0x2028, and 0xFDD0 and
    // 0xFDD1 to 0xFDD0, so one comparison serves two characters.
    __m128i const lowBitCleared = _mm_set1_epi16(short(0xfffe));
    __m128i const separators = _mm_set1_epi16(short(QChar::LineSeparator));
    __m128i const nonCharacters = _mm_set1_epi16(short(0xfdd0));
    __m128i zeros = zero;
    __m128i breaks = zero;
    while (size - i >= 8 && scan.badSurrogate < 0) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(eight, surrogateBits), surrogates)) != 0) {
            // A surrogate among them: unit by unit past them, pairs and all.
            for (int const stop = i + 8; i < stop && scan.badSurrogate < 0;)
                scanUnit(units, size, i, scan);
            // scanUnit is given the full size, not the end of the eight, so a pair lying across
            // that end is still seen whole. i may then be one past it, and the next eight never
            // begin inside a pair.
            continue;
        }
        // A matching unit sets both its bytes, and so two bits of the mask: three units below
        // 0x100 give six bits, halved to three.
        scan.latin1 +=
            __builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(eight, highByte), zero)))) / 2;
        __m128i const pairs = _mm_and_si128(eight, lowBitCleared);
        zeros = _mm_or_si128(zeros, _mm_cmpeq_epi16(eight, zero));
        breaks = _mm_or_si128(
            breaks, _mm_or_si128(_mm_cmpeq_epi16(eight, cr), _mm_or_si128(_mm_cmpeq_epi16(pairs, separators),
                                                                          _mm_cmpeq_epi16(pairs, nonCharacters))));
        i += 8;
    }
    // Joined with what is there already, since scanUnit may have set these fields for groups that
    // held surrogates.
    scan.zeroUnit = scan.zeroUnit || _mm_movemask_epi8(zeros) != 0;
    scan.lineFeedsOnly = scan.lineFeedsOnly && _mm_movemask_epi8(breaks) == 0;
#endif
    while (i < size && scan.badSurrogate < 0)
        scanUnit(units, size, i, scan);
    return scan;
}

// The bytes as UTF-16 code units of the given byte order.
void copyUnits(unsigned char const* p, int units, bool littleEndian, ushort* out)
{
    bool const sameOrder = (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) == littleEndian;
    if (sameOrder) {
        std::memcpy(out, p, size_t(units) * 2);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Shifting each unit both ways by eight and joining the halves swaps its bytes: 0x4100 becomes
    // 0x0041.
    for (; units - i >= 8; i += 8) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p + 2 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_slli_epi16(eight, 8), _mm_srli_epi16(eight, 8)));
    }
#endif
    for (; i < units; ++i)
        out[i] = ushort(p[2 * i] << 8 | p[2 * i + 1]);
}

} // namespace

bool decodeUtf16(QByteArray const& bytes, bool littleEndian, QString* text, WideText* wide)
{
    if (bytes.size() % 2 != 0)
        return false;
    int const units = bytes.size() / 2;
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    QString decoded(units, Qt::Uninitialized);
    auto* out = reinterpret_cast<ushort*>(decoded.data());
    copyUnits(p, units, littleEndian, out);
    UnitScan const scan = scanUnits(out, units);
    // The scan stopped early, so its counts cover only part of the text; text and wide are left as
    // they were.
    if (scan.badSurrogate >= 0)
        return false;
    if (wide) {
        wide->latin1 = scan.latin1;
        wide->zeroUnit = scan.zeroUnit;
        wide->lineFeedsOnly = scan.lineFeedsOnly;
    }
    *text = std::move(decoded);
    return true;
}

bool decodeUtf32(QByteArray const& bytes, bool littleEndian, QString* text)
{
    if (bytes.size() % 4 != 0)
        return false;
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    // Two units for every four bytes, the most a character can take.
    QString decoded(bytes.size() / 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<ushort*>(decoded.data());
    ushort* const start = out;
    for (; p < end; p += 4) {
        // Each byte is widened before the shift, as a byte of 0x80 or more shifted by 24 would not
        // fit a signed int. Little-endian 00 F6 01 00 gives 0x1F600, written as the pair D83D
        // DE00.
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

// Accepts exactly what decodeUtf8 does, through the same utf8Sequence, but writes no text; empty
// bytes count as UTF-8.
bool isUtf8(QByteArray const& bytes)
{
    auto const* p = reinterpret_cast<unsigned char const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            while (end - p >= 8 && (plainText::loadEight(p) & plainText::kHighBits) == 0)
                p += 8;
            // The steps of eight may have ended at end or on a byte that is not ASCII, so both are
            // tested again before a single step.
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

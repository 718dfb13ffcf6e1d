#include "ZEDireroz/editors/PlainTextFile.h"

#include "ZEDireroz/editors/PlainTextCodecs_p.h"

#include <QHash>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Line ends: every one is "\n" in the text, and the ones that differ from the
// file's style are remembered, so that the lines an edit leaves alone are
// written back with their own. The encodings are found and written in
// PlainTextDecode.cpp and PlainTextEncode.cpp.

namespace ZEDireroz {

namespace {

using plainText::isOwnLineBreak;
using plainText::Utf;

LineEnd ownLineBreak(ushort c)
{
    switch (c) {
    case QChar::LineSeparator:
        return LineEnd::LineSeparator;
    case QChar::ParagraphSeparator:
        return LineEnd::ParagraphSeparator;
    case 0xfdd0:
        return LineEnd::Fdd0;
    default:
        return LineEnd::Fdd1;
    }
}

// The place of the first line end at or after from, or size: "\n", "\r" or
// one of the text box's own line breaks, looked for eight units at a time
// where the processor can.
int nextLineBreak(ushort const* chars, int from, int size)
{
#if defined(__SSE2__)
    // U+2028 and U+2029, U+FDD0 and U+FDD1 differ only in their lowest bit.
    __m128i const lf = _mm_set1_epi16('\n');
    __m128i const cr = _mm_set1_epi16('\r');
    __m128i const separators = _mm_set1_epi16(short(QChar::LineSeparator));
    __m128i const nonCharacters = _mm_set1_epi16(short(0xfdd0));
    __m128i const lowBitCleared = _mm_set1_epi16(short(0xfffe));
    while (size - from >= 8) {
        __m128i const eight = _mm_loadu_si128(reinterpret_cast<__m128i const*>(chars + from));
        __m128i const pairs = _mm_and_si128(eight, lowBitCleared);
        __m128i const found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(eight, lf), _mm_cmpeq_epi16(eight, cr)),
                         _mm_or_si128(_mm_cmpeq_epi16(pairs, separators), _mm_cmpeq_epi16(pairs, nonCharacters)));
        int const mask = _mm_movemask_epi8(found);
        if (mask != 0)
            return from + __builtin_ctz(unsigned(mask)) / 2;
        from += 8;
    }
#endif
    while (from < size && chars[from] != '\n' && chars[from] != '\r' && !isOwnLineBreak(chars[from]))
        ++from;
    return from;
}

// Puts "\n" for every line end, in place, and notes each line end that is not
// the file's style. The text between line ends is moved in one piece.
PlainText withLineEnds(QString text, PlainTextFormat format)
{
    format.lineEnd = LineEnd::Lf;
    bool styleFound = false;
    int const size = text.size();
    auto* chars = reinterpret_cast<ushort*>(text.data());
    int to = 0;
    int from = 0;
    for (;;) {
        int const at = nextLineBreak(chars, from, size);
        if (to != from)
            std::memmove(chars + to, chars + from, size_t(at - from) * sizeof(ushort));
        to += at - from;
        if (at == size)
            break;
        ushort const c = chars[at];
        from = at + 1;
        LineEnd end = LineEnd::Lf;
        if (c == '\r') {
            end = from < size && chars[from] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
            if (end == LineEnd::CrLf)
                ++from;
        } else if (c != '\n') {
            end = ownLineBreak(c);
        }
        bool const ownStyle = end == LineEnd::Lf || end == LineEnd::CrLf || end == LineEnd::Cr;
        if (ownStyle && !styleFound) {
            format.lineEnd = end;
            styleFound = true;
        } else if (end != format.lineEnd || !styleFound) {
            format.otherLineEnds.append({to, end});
        }
        chars[to++] = '\n';
    }
    text.resize(to);
    if (!format.otherLineEnds.isEmpty())
        format.text = text;
    return PlainText{text, format};
}

// The line of text that the "\n" at position ends.
QStringRef lineEndingAt(QString const& text, int position)
{
    int const start = position > 0 ? text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1 : 0;
    return text.midRef(start, position - start);
}

// The line ends of the format that text still holds where it was read: the
// lines before the first change and after the last one keep theirs, and so do
// the lines in between: by their order when none was added or removed there,
// else by their text.
QVector<PlainTextFormat::OtherLineEnd> otherLineEndsIn(QString const& text, PlainTextFormat const& format)
{
    QVector<PlainTextFormat::OtherLineEnd> kept;
    if (format.otherLineEnds.isEmpty())
        return kept;
    QString const& old = format.text;
    int const shorter = std::min(old.size(), text.size());
    int prefix = 0;
    while (prefix < shorter && old.at(prefix) == text.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    int const oldMiddleEnd = old.size() - suffix;
    int const newMiddleEnd = text.size() - suffix;
    int const shift = text.size() - old.size();

    // The line ends of the changed middle, old and new, by their order there.
    QVector<int> oldBreaks;
    QVector<int> newBreaks;
    for (int i = prefix; i < oldMiddleEnd; ++i) {
        if (old.at(i) == QLatin1Char('\n'))
            oldBreaks.append(i);
    }
    for (int i = prefix; i < newMiddleEnd; ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            newBreaks.append(i);
    }
    // A line end there goes with the next line of the same text, in order, as
    // a line moved by lines added or removed above it; a line edited in place
    // keeps its line end where no line was added or removed.
    bool const sameCount = oldBreaks.size() == newBreaks.size();
    QHash<QStringRef, QVector<int>> newLines;
    for (int i = 0; i < newBreaks.size(); ++i)
        newLines[lineEndingAt(text, newBreaks.at(i))].append(i);
    int next = 0;
    for (PlainTextFormat::OtherLineEnd const& other : format.otherLineEnds) {
        if (other.at < prefix) {
            kept.append(other);
            continue;
        }
        if (other.at >= oldMiddleEnd) {
            kept.append({other.at + shift, other.end});
            continue;
        }
        int const index = int(std::lower_bound(oldBreaks.cbegin(), oldBreaks.cend(), other.at) - oldBreaks.cbegin());
        QStringRef const line = lineEndingAt(old, other.at);
        int target = -1;
        if (sameCount && index >= next && lineEndingAt(text, newBreaks.at(index)) == line) {
            target = index;
        } else {
            QVector<int> const candidates = newLines.value(line);
            auto const found = std::lower_bound(candidates.cbegin(), candidates.cend(), next);
            if (found != candidates.cend())
                target = *found;
            else if (sameCount && index >= next)
                target = index;
        }
        if (target >= 0) {
            kept.append({newBreaks.at(target), other.end});
            next = target + 1;
        }
    }
    return kept;
}

} // namespace

PlainText plainText::withFormat(Decoded decoded)
{
    PlainTextFormat format;
    format.codec = decoded.codec;
    format.byteOrderMark = decoded.byteOrderMark;
    if (decoded.lineFeedsOnly)
        return PlainText{std::move(decoded.text), format};
    return withLineEnds(std::move(decoded.text), format);
}

PlainText readPlainText(QByteArray const& bytes)
{
    return plainText::withFormat(plainText::decode(bytes));
}

bool writePlainText(QString const& text, PlainTextFormat const& format, QByteArray* bytes, PlainTextFormat* written)
{
    Utf const utf = plainText::utfOf(format.codec);
    QTextCodec* const codec = utf == Utf::Other ? QTextCodec::codecForName(format.codec) : nullptr;
    if (utf == Utf::Other && !codec)
        return false;
    QVector<PlainTextFormat::OtherLineEnd> const others = otherLineEndsIn(text, format);
    QByteArray encoded = format.byteOrderMark ? plainText::markOf(format.codec) : QByteArray();
    bool const done = utf == Utf::Other ? plainText::encodeWithCodec(codec, text, format.lineEnd, others, &encoded)
                                        : plainText::encodeText(utf, text, format.lineEnd, others, &encoded);
    if (!done)
        return false;
    *bytes = encoded;
    if (written) {
        *written = format;
        written->otherLineEnds = others;
        written->text = others.isEmpty() ? QString() : text;
    }
    return true;
}

} // namespace ZEDireroz

/*
 * Turns the bytes of an HTML page into text and back. For reading, decodePage() takes the charset
 * declared near the start of the page, maps that label to an encoding and decodes with it, unless
 * a byte order mark is present; if that gives no result, the page is read as plain text. For
 * writing, pageWriteEncoding() chooses the encoding from the one the page was read in, and
 * encodePage() applies it, writing characters an encoding lacks as numeric references.
 */
#include "ZEDireroz/editors/HtmlEncoding.h"

#include "ZEDireroz/editors/PlainTextCodecs_p.h"
#include "ZEDireroz/editors/PlainTextFile.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace ZEDireroz {

namespace {

using plainText::Utf;

// The labels browsers read as Windows-1252. x-user-defined is read so in a
// page's <meta> as well.
char const* const kWindows1252Labels[] = {
    "ansi_x3.4-1968", "ascii",        "cp1252",   "cp819",          "csisolatin1",     "ibm819", "iso-8859-1",
    "iso-ir-100",     "iso8859-1",    "iso88591", "iso_8859-1",     "iso_8859-1:1987", "l1",     "latin1",
    "us-ascii",       "windows-1252", "x-cp1252", "x-user-defined",
};

// The labels of UTF-8, and those of UTF-16, which a page found to declare
// them byte by byte is not in: browsers read such a page as UTF-8.
char const* const kUtf8Labels[] = {
    "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",   "utf-8",    "utf8",
    "x-unicode20utf8",   "csunicode",     "iso-10646-ucs-2", "ucs-2",    "unicode",
    "unicodefeff",       "unicodefffe",   "utf-16",          "utf-16be", "utf-16le",
};

template <std::size_t N>
bool isOneOf(QByteArray const& label, char const* const (&labels)[N])
{
    // An exact comparison, so the label must already be trimmed and in lower case.
    return std::any_of(std::begin(labels), std::end(labels), [&](char const* known) { return label == known; });
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The value of the first "charset" followed by "=" in a <meta> tag (the tag
// in lower case), as http-equiv's content and the charset attribute give it.
QByteArray charsetIn(QByteArray const& tag)
{
    // A "charset" without "=" behind it is passed over and the search goes on 7 bytes later, the
    // length of the word.
    for (int at = tag.indexOf("charset"); at >= 0; at = tag.indexOf("charset", at + 7)) {
        int p = at + 7;
        while (p < tag.size() && isSpace(tag.at(p)))
            ++p;
        if (p >= tag.size() || tag.at(p) != '=')
            continue;
        ++p;
        while (p < tag.size() && isSpace(tag.at(p)))
            ++p;
        // In content="text/html; charset=utf-8" no quote follows the "=", so the value is unquoted
        // and the attribute's closing quote ends it: utf-8. In charset="utf-8" the value runs to
        // the matching quote.
        char const quote = p < tag.size() && (tag.at(p) == '"' || tag.at(p) == '\'') ? tag.at(p) : '\0';
        if (quote)
            ++p;
        int end = p;
        while (end < tag.size()) {
            char const c = tag.at(end);
            if (quote ? c == quote : (isSpace(c) || c == ';' || c == '"' || c == '\'' || c == '/' || c == '>'))
                break;
            ++end;
        }
        // An empty value, as in charset="", does not count, and the search continues.
        if (end > p)
            return tag.mid(p, end - p);
    }
    return QByteArray();
}

bool startsWithMark(QByteArray const& bytes)
{
    // The little-endian UTF-32 mark needs no test of its own, as it begins with the UTF-16 one, ff
    // fe. The big-endian mark begins with zero bytes, so its length is given explicitly; as a C
    // string it would be empty.
    return bytes.startsWith("\xef\xbb\xbf") || bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")
           || bytes.startsWith(QByteArray::fromRawData("\0\0\xfe\xff", 4));
}

// Whether an 8-bit encoding of the reader's own holds c.
bool eightBitHolds(Utf utf, char32_t c)
{
    // Both encodings agree on these ranges. They differ from 0x80 to 0x9f, which Latin-1 maps to
    // the same code points and Windows-1252 fills from its table.
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return true;
    if (utf == Utf::Latin1)
        return c <= 0xff;
    return std::find(std::begin(plainText::kWindows1252High), std::end(plainText::kWindows1252High), c)
           != std::end(plainText::kWindows1252High);
}

// html with every character holds() refuses written as a character reference.
template <typename Holds>
QString withReferences(QString const& html, Holds holds)
{
    QString safe;
    safe.reserve(html.size());
    // Start of the stretch not yet copied to safe; unchanged characters are copied in whole runs.
    int from = 0;
    int const size = html.size();
    for (int i = 0; i < size; ++i) {
        char32_t c = html.at(i).unicode();
        // ASCII, and with it the markup, is kept without asking holds().
        if (c < 0x80)
            continue;
        int units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < size && html.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(html.at(i), html.at(i + 1));
            units = 2;
        }
        // A surrogate never passes this test, so a character above U+FFFF becomes a reference even
        // where the encoding could hold it: U+1F600 is written as &#128512;.
        if (units == 1 && !QChar::isSurrogate(c) && holds(c))
            continue;
        // For "a€b" in Latin-1, i is 1: "a" is copied, &#8364; is added and from becomes 2, which
        // leaves "b" for the end.
        safe.append(html.midRef(from, i - from));
        safe.append(QStringLiteral("&#%1;").arg(uint(c)));
        // Skips the second half of a surrogate pair.
        i += units - 1;
        from = i + 1;
    }
    // A replacement sets from to at least 1, so zero means that nothing was replaced.
    if (from == 0)
        return html;
    safe.append(html.midRef(from));
    return safe;
}

} // namespace

QByteArray encodingOfLabel(QByteArray const& label)
{
    QByteArray const name = label.trimmed().toLower();
    if (name.isEmpty())
        return QByteArray();
    // Tested before Qt is asked, so that "iso-8859-1" gives Windows-1252 and "utf-16" gives UTF-8,
    // not the codecs of those names.
    if (isOneOf(name, kWindows1252Labels))
        return plainText::kWindows1252;
    if (isOneOf(name, kUtf8Labels))
        return QByteArrayLiteral("UTF-8");
    QTextCodec* const codec = QTextCodec::codecForName(name);
    // An unknown label gives an empty result, like a missing one.
    return codec ? codec->name() : QByteArray();
}

QByteArray declaredCharset(QByteArray const& bytes)
{
    // Only the first 1024 bytes are searched, in lower case so that tags and attributes match
    // however they are written.
    QByteArray const head = bytes.left(1024).toLower();
    for (int at = head.indexOf('<'); at >= 0; at = head.indexOf('<', at + 1)) {
        if (head.mid(at, 4) == "<!--") {
            int const end = head.indexOf("-->", at + 4);
            // The comment does not end within the searched part, so nothing after it can count as
            // a declaration.
            if (end < 0)
                return QByteArray();
            // The ">" of the closer; the loop goes on right behind it. A <meta> inside a comment
            // is thus ignored.
            at = end + 2;
            continue;
        }
        // The character after the name must end it, or "<metadata" would be taken for a <meta>
        // tag.
        if (head.mid(at, 5) != "<meta" || at + 5 >= head.size()
            || !(isSpace(head.at(at + 5)) || head.at(at + 5) == '/'))
            continue;
        int end = head.indexOf('>', at);
        if (end < 0)
            end = head.size();
        QByteArray const charset = charsetIn(head.mid(at, end - at));
        if (!charset.isEmpty())
            return charset;
        at = end - 1;
    }
    return QByteArray();
}

PageText decodePage(QByteArray const& bytes)
{
    // A mark outranks the declaration: the encoding is left empty, and the mark is dealt with by
    // the plain-text reading.
    QByteArray const encoding = startsWithMark(bytes) ? QByteArray() : encodingOfLabel(declaredCharset(bytes));
    PageText page;
    Utf const utf = plainText::utfOf(encoding);
    if (utf == Utf::Windows1252) {
        // One byte gives one UTF-16 unit, so the size is known beforehand. Every byte decodes, so
        // this branch cannot fail.
        page.text = QString(bytes.size(), Qt::Uninitialized);
        auto const* const p = reinterpret_cast<unsigned char const*>(bytes.constData());
        plainText::decodeWindows1252(p, p + bytes.size(), reinterpret_cast<ushort*>(page.text.data()));
        page.codec = plainText::kWindows1252;
        return page;
    }
    // Bytes that are not valid UTF-8 fall through to the plain-text reading below, despite the
    // declaration.
    if (utf == Utf::Utf8 && plainText::decodeUtf8(bytes, &page.text)) {
        page.codec = encoding;
        return page;
    }
    if (utf == Utf::Other && !encoding.isEmpty()) {
        QTextCodec* const codec = QTextCodec::codecForName(encoding);
        if (codec && plainText::decodeWithCodec(codec, bytes, &page.text)) {
            page.codec = codec->name();
            return page;
        }
    }
    // No declared encoding, or bytes it does not hold: as plain text, whose
    // last resort, Windows-1252, holds every byte.
    plainText::Decoded decoded = plainText::decode(bytes);
    page.text = std::move(decoded.text);
    page.codec = decoded.codec;
    return page;
}

QByteArray pageWriteEncoding(QByteArray const& codec)
{
    switch (plainText::utfOf(codec)) {
    case Utf::Latin1:
    case Utf::Windows1252:
        return codec;
    case Utf::Other:
        // A codec that Qt cannot supply could not be written with, so UTF-8 takes its place.
        return QTextCodec::codecForName(codec) ? codec : QByteArrayLiteral("UTF-8");
    case Utf::Utf8:
    case Utf::Utf16LE:
    case Utf::Utf16BE:
    case Utf::Utf32LE:
    case Utf::Utf32BE:
        break;
    }
    // Pages read as UTF-16 or UTF-32 are written as UTF-8 as well.
    return QByteArrayLiteral("UTF-8");
}

bool encodePage(QString const& html, QByteArray const& codec, QByteArray* bytes)
{
    Utf const utf = plainText::utfOf(codec);
    QByteArray encoded;
    bool done = false;
    if (utf == Utf::Latin1 || utf == Utf::Windows1252) {
        // The references are put in first, so the encoder meets no character that the encoding
        // lacks.
        done = plainText::encodeText(utf, withReferences(html, [utf](char32_t c) { return eightBitHolds(utf, c); }),
                                     LineEnd::Lf, {}, &encoded);
    } else if (utf == Utf::Other) {
        QTextCodec* const textCodec = QTextCodec::codecForName(codec);
        // A missing codec leaves done false instead of being used.
        done = textCodec
               && plainText::encodeWithCodec(
                   textCodec,
                   withReferences(html,
                                  [textCodec](char32_t c) { return textCodec->canEncode(QString::fromUcs4(&c, 1)); }),
                   LineEnd::Lf, {}, &encoded);
    } else {
        // The Unicode encodings hold every character, so no references are needed.
        done = plainText::encodeText(utf, html, LineEnd::Lf, {}, &encoded);
    }
    // On failure the caller's bytes stay as they were.
    if (done)
        *bytes = encoded;
    return done;
}

} // namespace ZEDireroz

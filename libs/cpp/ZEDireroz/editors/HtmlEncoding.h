#pragma once
// A page's encoding, read as browsers read it, and the page written back in
// it. The labels iso-8859-1, latin1, us-ascii, ascii and their kin name
// Windows-1252 to every browser, since pages so labelled are full of the
// quotes, dashes and euro signs Windows writes in 0x80 to 0x9F; read as
// Latin-1 they would show as invisible control characters and be saved as
// such. No byte of a page is ever read as a replacement character: a page
// whose bytes are not in the encoding it declares is read as plain text is
// read, as UTF-8 where the bytes are, else as Windows-1252, which holds every
// byte.

#include <QByteArray>
#include <QString>

namespace ZEDireroz {

struct PageText
{
    QString text;
    // The name of the encoding the page is read in, as the plain-text reader
    // names it ("UTF-8", "windows-1252", "UTF-16LE", ...).
    QByteArray codec;
};

// The encoding a character-set label names, as browsers take it: each label
// of Windows-1252 (iso-8859-1, latin1, l1, us-ascii, ascii, cp819, ...)
// "windows-1252"; each label of UTF-8 "UTF-8", and so the labels of UTF-16,
// which a page whose markup can be read byte by byte cannot be in; any other
// label the name of the codec that has it; empty for a label no codec has.
QByteArray encodingOfLabel(QByteArray const& label);

// The character set a page declares in a <meta> element among its first
// 1024 bytes, as written there; empty when it declares none.
QByteArray declaredCharset(QByteArray const& bytes);

// A page's text: by its byte-order mark; else in the encoding it declares,
// where its bytes are exactly what that encoding writes; else as the
// plain-text reader decodes bytes that name no encoding.
PageText decodePage(QByteArray const& bytes);

// The page html (written for the encoding codec, as QTextDocument::toHtml
// declares it) in codec, as decodePage names it. Every character the
// encoding cannot hold is written as a character reference (&#322;), which
// a browser reads as that character: nothing is lost. An encoding other than
// the Unicode ones and the 8-bit encodings the reader knows goes through its
// codec, checked by reading the bytes back; false where it cannot be
// written so.
bool encodePage(QString const& html, QByteArray const& codec, QByteArray* bytes);

// The encoding a page read in codec is written back in: its own 8-bit
// encoding, else UTF-8 (a UTF-16 or UTF-32 page, whose declared character set
// cannot be read byte by byte, is written in UTF-8 and declares it).
QByteArray pageWriteEncoding(QByteArray const& codec);

} // namespace ZEDireroz

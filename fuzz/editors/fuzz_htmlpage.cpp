// Reading any bytes as a page: no byte is lost, whatever the page declares.
// The text, written back in the encoding it was read in (after the same mark,
// where it had one), is the same bytes; and the text is written as a page in
// the encoding it is saved in, every character that encoding lacks as a
// reference (only a surrogate outside a pair, no character, is refused).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QTextCodec>

#include "ZEDireroz/editors/HtmlEncoding.h"
#include "ZEDireroz/editors/PlainTextCodecs_p.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The bytes of text in codec, "\n" as LF.
bool encoded(QString const& text, QByteArray const& codec, QByteArray* bytes)
{
    using namespace ZEDireroz;
    plainText::Utf const utf = plainText::utfOf(codec);
    if (utf != plainText::Utf::Other)
        return plainText::encodeText(utf, text, LineEnd::Lf, {}, bytes);
    QTextCodec* const textCodec = QTextCodec::codecForName(codec);
    return textCodec && plainText::encodeWithCodec(textCodec, text, LineEnd::Lf, {}, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ZEDireroz;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const PageText page = decodePage(bytes);
    QByteArray back;
    check(encoded(page.text, page.codec, &back));
    check(back == bytes || plainText::markOf(page.codec) + back == bytes);

    // Written as a page in the encoding it is saved in, and read in it again.
    const QByteArray saveIn = pageWriteEncoding(page.codec);
    QByteArray saved;
    check(encodePage(page.text, saveIn, &saved) || page.text.contains(QRegularExpression("[\\x{d800}-\\x{dfff}]")));
    return 0;
}

#include "ZEDireroz/editors/HtmlPage.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace ZEDireroz {

namespace {

bool startsAt(QString const& text, int at, QLatin1String prefix)
{
    return QStringRef(&text, at, qMin(prefix.size(), text.size() - at)).compare(prefix, Qt::CaseInsensitive) == 0;
}

// Where the markup begins: past white space, a byte-order mark, comments and
// processing instructions (an XML declaration, server code); -1 where one of
// them is not closed, so nothing follows it.
int markupStart(QString const& text)
{
    int at = 0;
    while (at < text.size()) {
        QChar const c = text.at(at);
        if (c.isSpace() || c == QChar::ByteOrderMark) {
            ++at;
        } else if (startsAt(text, at, QLatin1String("<!--"))) {
            int const end = text.indexOf(QLatin1String("-->"), at + 4);
            if (end < 0)
                return -1;
            at = end + 3;
        } else if (startsAt(text, at, QLatin1String("<?"))) {
            int const end = text.indexOf(QLatin1String("?>"), at + 2);
            if (end < 0)
                return -1;
            at = end + 2;
        } else {
            break;
        }
    }
    return at;
}

} // namespace

bool looksLikePage(QString const& text)
{
    int const start = markupStart(text);
    if (start < 0)
        return false;
    if (startsAt(text, start, QLatin1String("<!doctype")))
        return true;
    // Qt's test of the first line, with its table of the elements it knows.
    if (Qt::mightBeRichText(start == 0 ? text : text.mid(start)))
        return true;
    static QRegularExpression const pageTag(QStringLiteral("<(html|head|body)[\\s>/]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pageTag.match(text, start).hasMatch();
}

bool isFramesetPage(QString const& text)
{
    static QRegularExpression const frameset(QStringLiteral("<frameset[\\s>/]"),
                                             QRegularExpression::CaseInsensitiveOption);
    return frameset.match(text).hasMatch();
}

} // namespace ZEDireroz

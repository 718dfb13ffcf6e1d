// Telling a page from text in a file named as HTML, without a widget: what may
// stand before a page's markup, and what keeps text from being taken for one;
// the character set a page declares, and the encoding browsers read for it.
#include "ZEDireroz/editors/HtmlEncoding.h"
#include "ZEDireroz/editors/HtmlPage.h"

#include <QtTest>

// Checks four functions that judge a page from its characters or bytes alone, with one table of
// inputs and expected answers for each test. looksLikePage() and isFramesetPage() take decoded
// text. declaredCharset() takes raw bytes, because the character set has to be known before they
// can be decoded, and its label is what encodingOfLabel() turns into the name of an encoding. Many
// rows come in near pairs, one accepted and one refused, which together mark where a rule ends.
class TestHtmlPage : public QObject
{
    Q_OBJECT
private slots:
    void looksLikePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("page");
        QString const body = QStringLiteral("<html><head><title>Konzert</title></head>"
                                            "<body><p>Probe am <b>Freitag</b></p></body></html>");

        // Before the markup.
        QTest::addRow("markup first") << body << true;
        QTest::addRow("a fragment") << "<p>Probe am <b>Freitag</b></p>" << true;
        // On the first line an ordinary tag such as <b> is enough, even after words. The row "a
        // tag on a later line" is the counterpart: there <p> no longer counts.
        QTest::addRow("words before a tag on the first line") << "Probe am <b>Freitag</b>" << true;
        QTest::addRow("white space") << "\n\t  \r\n" + body << true;
        QTest::addRow("byte-order mark") << QChar(QChar::ByteOrderMark) + body << true;
        QTest::addRow("saved-from comment") << "<!-- saved from url=(0022)http://example.org/ -->\n" + body << true;
        // The angle brackets in the comment's second line must not be taken for a tag or for the
        // end of the comment.
        QTest::addRow("licence comment over lines")
            << "<!--\n  Copyright 2019 <someone@example.org>\n  Licensed as it is.\n-->\n" + body << true;
        QTest::addRow("two comments") << "<!-- a -->\n<!-- b -->" + body << true;
        QTest::addRow("doctype") << "<!DOCTYPE html>\n" + body << true;
        // A doctype is enough by itself, in either case, with no element after it.
        QTest::addRow("doctype, lower case, after a comment") << "<!-- x -->\n<!doctype html>" << true;
        QTest::addRow("XML declaration") << "<?xml version=\"1.0\"?>\n" + body << true;
        QTest::addRow("server code") << "<?php include 'head.php'; ?>\n" + body << true;
        QTest::addRow("template code, then the page") << "{% extends \"base.html\" %}\n{% block x %}\n" + body << true;
        QTest::addRow("template tag, then the page") << "<%@ page language=\"java\" %>\n" + body << true;
        // Below the first line a tag that belongs to a page's frame, such as body or head, still
        // decides for a page. Case and attributes make no difference.
        QTest::addRow("words, then a body on another line") << "Probe\n<BODY bgcolor=white>\nx</BODY>" << true;
        QTest::addRow("a head tag closing itself") << "Probe\n<head/>" << true;

        // Text.
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("white space only") << " \n " << false;
        QTest::addRow("words") << "Probe am Freitag\nim Saal\n" << false;
        // The sign is followed by a space and not by a name, so it opens no tag.
        QTest::addRow("a less-than sign") << "x < 5 and y = 3\n" << false;
        QTest::addRow("an unknown element") << "<konzert>Freitag</konzert>" << false;
        QTest::addRow("a comment only") << "<!-- nothing else -->\n" << false;
        // Without its end the comment takes in the rest of the text, so the <p> inside does not
        // count. The next row does the same with server code.
        QTest::addRow("a comment that is not closed") << "<!-- <p>x</p>" << false;
        QTest::addRow("server code that is not closed") << "<?php echo '<p>x</p>';" << false;
        QTest::addRow("a tag on a later line") << "Probe\n<p>Freitag</p>" << false;
        // The whole name has to match. "header-note" starts with "head" but goes on, whereas the
        // slash in <head/> ends the name.
        QTest::addRow("a word that begins like a page tag") << "Probe\n<header-note>" << false;
        QTest::addRow("the word html") << "Probe\nhtml body head\n" << false;
    }
    void looksLikePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, page);
        QCOMPARE(ZEDireroz::looksLikePage(text), page);
    }

    // The <meta> forms a page declares its character set in, among the first
    // 1024 bytes and outside comments; the encoding each label names.
    void declaredCharset_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("encoding");
        // The label comes back in lower case, however the page writes it. The encoding is the one
        // browsers use for that label, so ISO-8859-1 gives windows-1252.
        QTest::addRow("charset attribute")
            << QByteArray("<meta charset=\"ISO-8859-1\">") << QByteArray("iso-8859-1") << QByteArray("windows-1252");
        QTest::addRow("single quotes, closing itself")
            << QByteArray("<META CHARSET='us-ascii'/>") << QByteArray("us-ascii") << QByteArray("windows-1252");
        QTest::addRow("unquoted") << QByteArray("<meta charset=latin1>") << QByteArray("latin1")
                                  << QByteArray("windows-1252");
        // Here the label sits inside the content attribute, behind the media type, with spaces
        // around its equals sign.
        QTest::addRow("http-equiv") << QByteArray("<meta http-equiv=\"Content-Type\" "
                                                  "content=\"text/html; charset = utf8\">")
                                    << QByteArray("utf8") << QByteArray("UTF-8");
        QTest::addRow("UTF-16, which a page read byte by byte is not")
            << QByteArray("<meta charset=\"utf-16\">") << QByteArray("utf-16") << QByteArray("UTF-8");
        QTest::addRow("another 8-bit encoding")
            << QByteArray("<meta charset=\"koi8-r\">") << QByteArray("koi8-r") << QByteArray("KOI8-R");
        // The two functions differ here: the label is reported as the page gives it, and the
        // lookup then finds no encoding for it.
        QTest::addRow("an unknown label")
            << QByteArray("<meta charset=\"x-nothing\">") << QByteArray("x-nothing") << QByteArray();
        QTest::addRow("in a comment") << QByteArray("<!-- <meta charset=\"latin1\"> -->") << QByteArray()
                                      << QByteArray();
        // The test puts "<html><head>", 12 bytes, in front of the 1024 spaces, so the <meta>
        // starts at offset 1036 and lies wholly outside the searched part.
        QTest::addRow("after 1024 bytes")
            << QByteArray(1024, ' ') + "<meta charset=\"latin1\">" << QByteArray() << QByteArray();
        // "charset" is the value of another attribute here, not an attribute name, so nothing is
        // declared.
        QTest::addRow("a meta without one")
            << QByteArray("<meta name=\"charset\" content=\"x\">") << QByteArray() << QByteArray();
    }
    void declaredCharset()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, encoding);
        QByteArray const page = "<html><head>" + head + "</head><body>x</body></html>";
        QCOMPARE(ZEDireroz::declaredCharset(page), charset);
        // Rows without a declaration pass an empty label on, and no encoding may come of it.
        QCOMPARE(ZEDireroz::encodingOfLabel(charset), encoding);
    }

    void isFramesetPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("frameset");
        QTest::addRow("frameset") << "<html><frameset cols=\"20%,80%\"><frame src=\"a.html\"></frameset></html>"
                                  << true;
        // A line break ends the tag name just as a space does, and the element needs no closing
        // tag to be recognised.
        QTest::addRow("upper case, on its own line") << "<HTML>\n<FRAMESET\nrows=\"*\">" << true;
        // The word stands between tags as plain text, so a search for the bare word would give the
        // wrong answer.
        QTest::addRow("a page of words") << "<html><body><p>frameset</p></body></html>" << false;
        // An <iframe> sits inside an ordinary body and does not make the page a frameset.
        QTest::addRow("an inline frame") << "<html><body><iframe src=\"a.html\"></iframe></body></html>" << false;
    }
    void isFramesetPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, frameset);
        QCOMPARE(ZEDireroz::isFramesetPage(text), frameset);
    }
};

QTEST_MAIN(TestHtmlPage)
#include "tst_htmlpage.moc"

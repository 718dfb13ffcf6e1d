// Telling a page from text in a file named as HTML, without a widget: what may
// stand before a page's markup, and what keeps text from being taken for one.
#include "ZEDireroz/editors/HtmlPage.h"

#include <QtTest>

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
        QTest::addRow("words before a tag on the first line") << "Probe am <b>Freitag</b>" << true;
        QTest::addRow("white space") << "\n\t  \r\n" + body << true;
        QTest::addRow("byte-order mark") << QChar(QChar::ByteOrderMark) + body << true;
        QTest::addRow("saved-from comment") << "<!-- saved from url=(0022)http://example.org/ -->\n" + body << true;
        QTest::addRow("licence comment over lines")
            << "<!--\n  Copyright 2019 <someone@example.org>\n  Licensed as it is.\n-->\n" + body << true;
        QTest::addRow("two comments") << "<!-- a -->\n<!-- b -->" + body << true;
        QTest::addRow("doctype") << "<!DOCTYPE html>\n" + body << true;
        QTest::addRow("doctype, lower case, after a comment") << "<!-- x -->\n<!doctype html>" << true;
        QTest::addRow("XML declaration") << "<?xml version=\"1.0\"?>\n" + body << true;
        QTest::addRow("server code") << "<?php include 'head.php'; ?>\n" + body << true;
        QTest::addRow("template code, then the page") << "{% extends \"base.html\" %}\n{% block x %}\n" + body << true;
        QTest::addRow("template tag, then the page") << "<%@ page language=\"java\" %>\n" + body << true;
        QTest::addRow("words, then a body on another line") << "Probe\n<BODY bgcolor=white>\nx</BODY>" << true;
        QTest::addRow("a head tag closing itself") << "Probe\n<head/>" << true;

        // Text.
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("white space only") << " \n " << false;
        QTest::addRow("words") << "Probe am Freitag\nim Saal\n" << false;
        QTest::addRow("a less-than sign") << "x < 5 and y = 3\n" << false;
        QTest::addRow("an unknown element") << "<konzert>Freitag</konzert>" << false;
        QTest::addRow("a comment only") << "<!-- nothing else -->\n" << false;
        QTest::addRow("a comment that is not closed") << "<!-- <p>x</p>" << false;
        QTest::addRow("server code that is not closed") << "<?php echo '<p>x</p>';" << false;
        QTest::addRow("a tag on a later line") << "Probe\n<p>Freitag</p>" << false;
        QTest::addRow("a word that begins like a page tag") << "Probe\n<header-note>" << false;
        QTest::addRow("the word html") << "Probe\nhtml body head\n" << false;
    }
    void looksLikePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, page);
        QCOMPARE(ZEDireroz::looksLikePage(text), page);
    }
};

QTEST_MAIN(TestHtmlPage)
#include "tst_htmlpage.moc"

// The rich-text window's pages: a file named as HTML read as the page it is
// (whatever stands before its markup, in whichever Unicode encoding) or else
// as plain text, and saved as it was read; the words and pictures after a
// horizontal rule kept in the saved page; a page's pictures found beside it
// and named there as before.
#include "TestSupport/FileBytes.h"
#include "ZEDireroz/editors/TextEdit.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

namespace {

// ASCII bytes in UTF-16 (width 2) or UTF-32 (width 4) without a mark, each
// character's byte at the low end of its code unit.
QByteArray wide(QByteArray const& ascii, int width, bool littleEndian)
{
    QByteArray bytes;
    for (char const c : ascii) {
        QByteArray unit(width, '\0');
        unit[littleEndian ? 0 : width - 1] = c;
        bytes += unit;
    }
    return bytes;
}

QByteArray const kKonzert = "<html><head><title>Konzert</title></head>"
                            "<body><p>Probe am <b>Freitag</b></p></body></html>";

// What the document shows, block by block in order: a block's text with each
// picture as [its name], and a rule as "----" below what its block holds.
QStringList shown(QTextDocument const* document)
{
    QStringList blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment const fragment = it.fragment();
            QTextImageFormat const image = fragment.charFormat().toImageFormat();
            if (image.isValid())
                text += QStringLiteral("[%1]").arg(image.name()).repeated(fragment.length());
            else
                text += fragment.text();
        }
        text = text.trimmed();
        if (!text.isEmpty())
            blocks << text;
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            blocks << QStringLiteral("----");
    }
    return blocks;
}

// What the window shows of the file at path once it opens it.
QStringList shownOfFile(QString const& path)
{
    TextEdit window(nullptr);
    if (!window.load(path))
        return {QStringLiteral("<not opened>")};
    return shown(window.textArea()->document());
}

QStringList shownOfHtml(QString const& html)
{
    QTextDocument document;
    document.setHtml(html);
    return shown(&document);
}

void writePicture(QString const& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(picture.save(path, "PNG"));
}

QSize pictureSize(TextEdit const& window, QString const& name)
{
    return window.textArea()->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().size();
}

} // namespace

class TestTextEditPages : public QObject
{
    Q_OBJECT
private slots:
    // A file named as HTML is a page when its markup comes after white space,
    // comments, a doctype or server and template code, and in UTF-16 or UTF-32
    // with or without a mark; it is saved as a page. Anything else in such a
    // file is shown as its text and saved as plain text: byte for byte
    // without an edit, with the edit as typed otherwise.
    void readAndSavedAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QString>("text");
        QString const probe = QStringLiteral("Probe am Freitag");
        QTest::addRow("saved-from comment first")
            << "<!-- saved from url=(0022)http://example.org/ -->\n" + kKonzert << true << probe;
        QTest::addRow("licence comment first") << "<!--\n  Licensed as it is.\n-->\r\n" + kKonzert << true << probe;
        QTest::addRow("doctype after white space") << "\n  <!DOCTYPE html>\n" + kKonzert << true << probe;
        QTest::addRow("server code first") << "<?php include 'head.php'; ?>\n" + kKonzert << true << probe;
        // Template code outside the markup is words of the page.
        QTest::addRow("template code first")
            << "{% extends \"base.html\" %}\n" + kKonzert << true << "{% extends \"base.html\" %} \n" + probe;
        QTest::addRow("UTF-16 LE without a mark") << wide(kKonzert, 2, true) << true << probe;
        QTest::addRow("UTF-16 BE without a mark") << wide(kKonzert, 2, false) << true << probe;
        QTest::addRow("UTF-16 LE with a mark, comment first")
            << "\xff\xfe" + wide("<!-- x -->\n" + kKonzert, 2, true) << true << probe;
        QTest::addRow("UTF-32 LE without a mark") << wide(kKonzert, 4, true) << true << probe;
        QTest::addRow("UTF-32 BE with a mark")
            << QByteArray("\0\0\xfe\xff", 4) + wide(kKonzert, 4, false) << true << probe;
        QTest::addRow("words") << QByteArray("Probe am Freitag\r\nim Saal\r\n") << false
                               << "Probe am Freitag\nim Saal\n";
        QTest::addRow("words with a tag on a later line, Latin-1")
            << QByteArray("K\xf6ln\n<p>Freitag</p>\n") << false << "K\u00f6ln\n<p>Freitag</p>\n";
        QTest::addRow("UTF-16 LE words") << wide("Probe am Freitag\n", 2, true) << false << "Probe am Freitag\n";
    }
    void readAndSavedAsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, page);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QString const file = dir.filePath(QStringLiteral("konzert.html"));
        writeFile(file, bytes);
        {
            TextEdit window(nullptr);
            QVERIFY(window.load(file));
            QCOMPARE(window.textArea()->toPlainText(), text);
            // A page is written anew once modified (untouched, its own bytes).
            window.textArea()->document()->setModified(page);
            QVERIFY(window.slotFileSave());
        }
        if (!page) {
            QCOMPARE(readFile(file).toHex(' '), bytes.toHex(' '));
            TextEdit window(nullptr);
            QVERIFY(window.load(file));
            window.textArea()->moveCursor(QTextCursor::End);
            window.textArea()->insertPlainText(QStringLiteral("<i>neu</i>"));
            QVERIFY(window.slotFileSave());
            QByteArray const typed = bytes.contains('\0') ? wide("<i>neu</i>", 2, true) : QByteArray("<i>neu</i>");
            QCOMPARE(readFile(file).toHex(' '), (bytes + typed).toHex(' '));
            return;
        }
        // Saved as a page: the title, the words and their bold come back.
        QByteArray const saved = readFile(file);
        QVERIFY2(saved.contains("<title>Konzert</title>"), saved.constData());
        TextEdit window(nullptr);
        QVERIFY(window.load(file));
        QCOMPARE(window.textArea()->toPlainText(), text);
        QTextCursor cursor(window.textArea()->document());
        cursor.setPosition(text.indexOf(QLatin1String("Freitag")) + 1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    }

    // A page's declared character set is read as browsers read it: the labels
    // of Latin-1 and ASCII name Windows-1252, whose quotes, dashes, euro sign
    // and ellipsis pages saved from Windows hold in 0x80 to 0x9F. A page
    // labelled UTF-8 whose bytes are not UTF-8 is read as Windows-1252, which
    // holds every byte. Untouched, the page is saved byte for byte; edited,
    // it is written in its own encoding, the quotes as the bytes they were,
    // and a letter that encoding lacks as a character reference.
    void declaredCharacterSet_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QByteArray>("quoted");
        QTest::addColumn<QByteArray>("savedQuoted");
        QByteArray const windows = "\x93Gr\xfc\xdf"
                                   "e\x94 \x96 5 \x80 \x85";
        QByteArray const utf8 = QStringLiteral("\u201cGr\u00fc\u00dfe\u201d \u2013 5 \u20ac \u2026").toUtf8();
        auto charset = [](QByteArray const& label) { return "<meta charset=\"" + label + "\">"; };
        for (char const* label : {"iso-8859-1", "ISO-8859-1", "latin1", "l1", "us-ascii", "ascii", "iso_8859-1",
                                  "cp819", "ibm819", "windows-1252"})
            QTest::addRow("%s", label) << charset(label) << windows << windows;
        QTest::addRow("http-equiv, iso-8859-1")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">") << windows
            << windows;
        QTest::addRow("utf-8, bytes not UTF-8") << charset("utf-8") << windows << windows;
        QTest::addRow("utf-8, bytes UTF-8") << charset("utf-8") << utf8 << utf8;
        QTest::addRow("no label, bytes not UTF-8") << QByteArray() << windows << windows;
    }
    void declaredCharacterSet()
    {
        QFETCH(QByteArray, meta);
        QFETCH(QByteArray, quoted);
        QFETCH(QByteArray, savedQuoted);
        QByteArray const bytes = "<!DOCTYPE html>\n<html><head>" + meta + "<title>Zitat</title></head>\n<body><p>"
                                 + quoted + "</p></body></html>\n";
        QString const words = QStringLiteral("\u201cGr\u00fc\u00dfe\u201d \u2013 5 \u20ac \u2026");
        QTemporaryDir dir;
        QString const file = dir.filePath(QStringLiteral("zitat.html"));
        writeFile(file, bytes);
        {
            TextEdit window(nullptr);
            QVERIFY(window.load(file));
            QCOMPARE(shown(window.textArea()->document()), QStringList{words});
            QVERIFY(window.slotFileSave());
            QCOMPARE(readFile(file).toHex(' '), bytes.toHex(' '));

            QTextCursor(window.textArea()->document()).insertText(QStringLiteral("!"));
            QVERIFY(window.slotFileSave());
        }
        QByteArray const saved = readFile(file);
        QVERIFY2(saved.contains('!' + savedQuoted), saved.mid(saved.indexOf("<body")).constData());
        QVERIFY2(!saved.contains("\xef\xbf\xbd"), saved.constData());
        QCOMPARE(shownOfFile(file), QStringList{'!' + words});

        // A letter the page's encoding cannot hold is kept as a reference.
        {
            TextEdit window(nullptr);
            QVERIFY(window.load(file));
            QTextCursor(window.textArea()->document()).insertText(QStringLiteral("\u0141\U0001F3B5"));
            QVERIFY(window.slotFileSave());
        }
        QVERIFY(readFile(file).contains('!' + savedQuoted));
        QCOMPARE(shownOfFile(file), QStringList{QStringLiteral("\u0141\U0001F3B5!") + words});
    }

    // A page of frames shows nothing in the text box: it is shown as its
    // source, and a letter typed into it is saved with every frame.
    void framesetShownAsSource()
    {
        QByteArray const bytes = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\n"
                                 "<html>\n<head><title>Overview</title></head>\n"
                                 "<FRAMESET cols=\"20%,80%\">\n"
                                 "<frame src=\"packages.html\" name=\"packageFrame\">\n"
                                 "<frame src=\"overview-summary.html\" name=\"classFrame\">\n"
                                 "<noframes><p>This page needs frames.</p></noframes>\n"
                                 "</FRAMESET>\n</html>\n";
        QTemporaryDir dir;
        QString const file = dir.filePath(QStringLiteral("index.html"));
        writeFile(file, bytes);
        TextEdit window(nullptr);
        QVERIFY(window.load(file));
        QCOMPARE(window.textArea()->toPlainText(), QString::fromLatin1(bytes));
        window.textArea()->moveCursor(QTextCursor::End);
        window.textArea()->insertPlainText(QStringLiteral("x"));
        QVERIFY(window.slotFileSave());
        QCOMPARE(readFile(file), bytes + "x");
    }

    // Qt's HTML reader puts a picture or an empty anchor that follows a rule,
    // and what comes after it, into the rule's block, which its writer writes
    // as a bare rule. The window shows each in a block of its own after the
    // rule, and the saved page, and the HTML the window gives its owner,
    // hold all of it in the same order.
    void ruleKeepsWhatFollows_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("blocks");
        QString const rule = QStringLiteral("----");
        QTest::addRow("picture and words after white space") << "<p>Intro</p>\n<hr>\n<img src=\"logo.png\"> Copyright"
                                                             << QStringList{"Intro", rule, "[logo.png] Copyright"};
        QTest::addRow("picture right after the rule") << "<p>Intro</p><hr><img src=\"logo.png\"><p>Impressum</p>"
                                                      << QStringList{"Intro", rule, "[logo.png]", "Impressum"};
        QTest::addRow("empty anchor, then a word")
            << "<hr>\n<a name=\"toc\"></a>Contents" << QStringList{rule, "Contents"};
        QTest::addRow("anchor around a picture")
            << "<p>a</p><hr>\n<a name=\"top\"><img src=\"up.png\"></a> top" << QStringList{"a", rule, "[up.png] top"};
        QTest::addRow("two rules, two pictures") << "<hr>\n<img src=\"a.png\">\n<hr>\n<img src=\"b.png\"> end"
                                                 << QStringList{rule, "[a.png]", rule, "[b.png] end"};
        QTest::addRow("in a table cell") << "<table><tr><td>cell<hr> <img src=\"c.png\"> more</td></tr></table>"
                                         << QStringList{"cell", rule, "[c.png] more"};
        QTest::addRow("words after the rule, as Qt reads them")
            << "<p>Intro</p><hr> Copyright" << QStringList{"Intro", rule, "Copyright"};
    }
    void ruleKeepsWhatFollows()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, blocks);
        QTemporaryDir dir;
        QString const file = dir.filePath(QStringLiteral("page.html"));
        writeFile(file, html.toUtf8());
        TextEdit window(nullptr);
        QVERIFY(window.load(file));
        QCOMPARE(shown(window.textArea()->document()), blocks);
        QVERIFY(!window.textArea()->document()->isModified());
        QVERIFY(!window.textArea()->document()->isUndoAvailable());
        // Written anew, as after an edit.
        window.textArea()->document()->setModified(true);
        QVERIFY(window.slotFileSave());
        QCOMPARE(shownOfFile(file), blocks);
        QCOMPARE(shownOfHtml(window.html()), blocks);

        // The same through the owner's setHtml.
        TextEdit owned(nullptr);
        owned.setHtml(html);
        QCOMPARE(shown(owned.textArea()->document()), blocks);
        QVERIFY(!owned.textArea()->document()->isModified());
    }

    // Words typed into a rule's block show above its line, and are saved there.
    void typedIntoARuleBlock()
    {
        QTemporaryDir dir;
        QString const file = dir.filePath(QStringLiteral("page.html"));
        writeFile(file, "<p>a</p><hr><p>b</p>");
        TextEdit window(nullptr);
        QVERIFY(window.load(file));
        QTextCursor cursor(window.textArea()->document()->findBlockByNumber(1));
        QVERIFY(cursor.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
        cursor.insertText(QStringLiteral("typed"));
        QStringList const blocks{"a", "typed", "----", "b"};
        QCOMPARE(shown(window.textArea()->document()), blocks);
        QVERIFY(window.slotFileSave());
        QCOMPARE(shownOfFile(file), blocks);
        QCOMPARE(shownOfHtml(window.html()), blocks);
        // Saving changed nothing in the window.
        QCOMPARE(shown(window.textArea()->document()), blocks);
        QVERIFY(window.textArea()->document()->isUndoAvailable());
    }

    // A page's pictures are found in its own folder (and the folders below it),
    // not in the program's working folder, which here holds a picture of the
    // same name; a page from another folder shows its own. Saved, the page
    // names them as it did.
    void picturesBesideThePage()
    {
        QTemporaryDir working;
        QTemporaryDir first;
        QTemporaryDir second;
        writePicture(working.filePath(QStringLiteral("logo.png")), QSize(3, 3));
        writePicture(first.filePath(QStringLiteral("logo.png")), QSize(10, 7));
        writePicture(first.filePath(QStringLiteral("bilder/saal.png")), QSize(4, 5));
        writePicture(second.filePath(QStringLiteral("logo.png")), QSize(6, 2));
        QByteArray const page = "<p><img src=\"logo.png\"> Konzert <img src=\"bilder/saal.png\"></p>";
        writeFile(first.filePath(QStringLiteral("konzert.html")), page);
        writeFile(second.filePath(QStringLiteral("probe.html")), page);
        QString const before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

        TextEdit window(nullptr);
        QVERIFY(window.load(first.filePath(QStringLiteral("konzert.html"))));
        QCOMPARE(pictureSize(window, QStringLiteral("logo.png")), QSize(10, 7));
        QCOMPARE(pictureSize(window, QStringLiteral("bilder/saal.png")), QSize(4, 5));
        window.textArea()->document()->setModified(true);
        QVERIFY(window.slotFileSave());
        QByteArray const saved = readFile(first.filePath(QStringLiteral("konzert.html")));
        QVERIFY2(saved.contains("src=\"logo.png\"") && saved.contains("src=\"bilder/saal.png\""), saved.constData());

        QVERIFY(window.load(second.filePath(QStringLiteral("probe.html"))));
        QCOMPARE(pictureSize(window, QStringLiteral("logo.png")), QSize(6, 2));
        QVERIFY(pictureSize(window, QStringLiteral("bilder/saal.png")).isEmpty());
    }
};

QTEST_MAIN(TestTextEditPages)
#include "tst_texteditpages.moc"

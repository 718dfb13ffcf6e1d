// The style-sheet document: its own look, and load, edit, save through the file
// dialogs (driven here as a user would); files too large refused, and failed
// saves shown with their reason.
#include "MTools/WholeFile.h"
#include "TestSupport/ChildNamespace.h"
#include "TestSupport/FileDialogDriver.h"
#include "TestSupport/ModalDriver.h"
#include "ZEDireroz/dialogs/MessageBox.h"
#include "ZEDireroz/editors/CssDoc.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

using ZEDireroz::CssDoc;

namespace {

// An unreadable file gives a marker, so it cannot pass for an empty one. The bytes are decoded as
// UTF-8, which loses sequences that are not valid; tests of other encodings use readBytes().
QString readFile(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

// The raw content, for tests where decoding would hide a difference between two files.
QByteArray readBytes(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The labels of a message box, joined.
QString boxText(QWidget* box)
{
    QString text;
    // Takes in nested labels too. Callers look for parts of the text only, so the order of the
    // labels does not matter.
    for (QLabel* label : box->findChildren<QLabel*>())
        text += label->text();
    return text;
}

void writeFile(QString const& path, QByteArray const& bytes)
{
    // Opened without the Text flag, so line ends reach the disk exactly as given. An existing file
    // is emptied first.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Records the text of every message box of the application shown while it
// lives and closes it; file dialogs are left alone.
struct MessageSeen
{
    int shown = 0;
    QString text;
    QTimer timer;
    // Must be created before the call that shows the message: that call blocks in the box's own
    // event loop, and this timer fires inside it. The lambda keeps this, which is fine because the
    // timer is a member and stops with the object.
    MessageSeen()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<ZEDireroz::MessageBox*>(QApplication::activeModalWidget());
            // A box that is not yet on screen, or has just been closed, is not counted.
            if (!box || !box->isVisible())
                return;
            // Texts of several boxes run together in text, so tests check shown as well to be sure
            // there was exactly one.
            ++shown;
            for (QLabel* label : box->findChildren<QLabel*>())
                text += label->text();
            // Ends the box's event loop, so that the blocked slot can return to the test.
            box->reject();
        });
        timer.start();
    }
};

// 64 bits wide, since 2560 * kMiB is 2684354560 and does not fit a 32-bit int.
constexpr qint64 kMiB = 1024 * 1024;

} // namespace

class TestCssDoc : public QObject
{
    Q_OBJECT
private:
    // Shared by the tests that use it, so each of them picks file names of its own. Tests with
    // data rows make a directory per row, because the rows reuse one name.
    QTemporaryDir m_dir;

    // Runs one of the document's slots with its dialog answered by typing the
    // path (accept) or by cancelling (empty path).
    void answerDialog(CssDoc& doc, void (CssDoc::*slot)(), QString const& path, QString* title = nullptr,
                      QFileDialog::AcceptMode* mode = nullptr)
    {
        // Set up before the slot is called, since the slot does not return while its dialog is
        // open. The captured references stay valid until then. Title and mode are read first,
        // before the dialog is closed.
        FileDialogDriver driver([&](QFileDialog* dialog) {
            if (title)
                *title = dialog->windowTitle();
            if (mode)
                *mode = dialog->acceptMode();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            typeFileNames(dialog, path);
            pressAccept(dialog);
        });
        (doc.*slot)();
        // Catches a slot that returned without asking. A failure here leaves this helper only; the
        // calling test goes on but is still marked as failed.
        QVERIFY2(driver.done(), "no file dialog was shown");
    }

private slots:
    void ownLook()
    {
        CssDoc doc;
        QFont const font = doc.document()->defaultFont();
        QCOMPARE(font.family(), QStringLiteral("Lucida Console"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), 50);
        QVERIFY(!font.italic());
        QCOMPARE(doc.styleSheet(), QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
        QCOMPARE(doc.fileName(), QString());
    }

    void loadEditSaveRoundTrip()
    {
        QString const path = m_dir.filePath(QStringLiteral("look.qss"));
        writeFile(path, QByteArray("QPushButton { color: red; }\n/* note */\n"));
        CssDoc doc;
        doc.show();
        doc.setPlainText(QStringLiteral("unsaved text, replaced without a question"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);

        answerDialog(doc, &CssDoc::slotLoad, path);
        QCOMPARE(doc.toPlainText(), QStringLiteral("QPushButton { color: red; }\n/* note */\n"));
        QCOMPARE(doc.fileName(), path);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0).at(0).toString(), path);
        // The loaded text is coloured: the comment line is dark grey throughout.
        QTextBlock const comment = doc.document()->findBlockByNumber(1);
        // Blocks count from 0, so block 1 is the second line. These formats are the extra ones
        // laid over the text, as a highlighter sets them, and plain text brings none. The list is
        // checked first because constFirst() needs an entry.
        QVERIFY(!comment.layout()->formats().isEmpty());
        QCOMPARE(comment.layout()->formats().constFirst().format.foreground().color(), QColor(Qt::darkGray));

        // Edited, then saved to the same file: shorter text leaves nothing of the old behind.
        doc.setPlainText(QStringLiteral("QLabel{}"));
        // Called without a dialog driver: the document is bound to the path, so no question may
        // come.
        doc.slotSave();
        // 8 bytes replace 39. A file that was not cut would still end in 31 old ones.
        QCOMPARE(readFile(path), QStringLiteral("QLabel{}"));
        QCOMPARE(titles.count(), 2);
        QCOMPARE(titles.at(1).at(0).toString(), path);
    }

    void loadCancelledChangesNothing()
    {
        CssDoc doc;
        doc.setPlainText(QStringLiteral("kept"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        // The empty path makes answerDialog() cancel.
        answerDialog(doc, &CssDoc::slotLoad, QString());
        QCOMPARE(doc.toPlainText(), QStringLiteral("kept"));
        QCOMPARE(doc.fileName(), QString());
        QCOMPARE(titles.count(), 0);
    }

    void saveOnANewDocumentAsksForAName()
    {
        CssDoc doc;
        // Set as HTML so that the document carries formatting, which the saved file must not show.
        doc.setHtml(QStringLiteral("<b>QLabel</b> { color: <i>blue</i>; }"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);

        // Cancelled: still bound to nothing, and the next Save asks again.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        // The mode starts as AcceptOpen, so finding AcceptSave afterwards proves that it was read
        // from the dialog.
        answerDialog(doc, &CssDoc::slotSave, QString(), nullptr, &mode);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(doc.fileName(), QString());
        QCOMPARE(titles.count(), 0);

        QString const path = m_dir.filePath(QStringLiteral("new.qss"));
        // The same slot again: the cancelled attempt left no name, so a dialog must appear once
        // more.
        answerDialog(doc, &CssDoc::slotSave, path);
        QCOMPARE(doc.fileName(), path);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0).at(0).toString(), path);
        // Plain text only: no markup reaches the file.
        QCOMPARE(readFile(path), QStringLiteral("QLabel { color: blue; }"));
    }

    void saveAsShowsTheCurrentNameAndRebinds()
    {
        QString const first = m_dir.filePath(QStringLiteral("first.qss"));
        QString const second = m_dir.filePath(QStringLiteral("second.qss"));
        CssDoc doc;
        doc.setPlainText(QStringLiteral("QWidget{}"));
        // The first call binds the document to a name; the second one has to show that name as its
        // dialog title.
        answerDialog(doc, &CssDoc::slotSaveAs, first);
        QString title;
        answerDialog(doc, &CssDoc::slotSaveAs, second, &title);
        QCOMPARE(title, first);
        QCOMPARE(doc.fileName(), second);
        QCOMPARE(readFile(second), QStringLiteral("QWidget{}"));
    }

    // A sheet from another program is shown as it is and saved back byte for
    // byte: its encoding, its mark and its line ends are kept.
    void sheetKeepsItsBytes_data()
    {
        // The bytes are both what is loaded and what must be on disk after saving. The shown text
        // has a plain \n for each line end, whatever the file uses.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addRow("8-bit, CR LF") << QByteArray("/* caf\xe9 */\r\nQLabel{}\r\n")
                                      << QStringLiteral("/* caf\u00e9 */\nQLabel{}\n");
        // Read as Windows-1252, its five undefined bytes as the control
        // characters of the same value: every byte comes back.
        QTest::addRow("Windows-1252, every byte above 0x7F")
            << QByteArray("/* \x80\x81\x8d\x8f\x90\x93\x94\x96\x9d\x9f\xe9\xff */")
            << QStringLiteral("/* \u20ac\u0081\u008d\u008f\u0090\u201c\u201d\u2013\u009d\u0178\u00e9\u00ff */");
        QTest::addRow("UTF-8 with mark, CR")
            << QByteArray("\xef\xbb\xbf/* caf\xc3\xa9 */\rQLabel{}") << QStringLiteral("/* caf\u00e9 */\nQLabel{}");
        // The length is given because the text contains zero bytes, at which a plain C string
        // would end: 2 for the mark and 5 characters of 2 bytes make 12. The literal is split
        // after \xfe since the following a would otherwise be read as another hex digit.
        QTest::addRow("UTF-16 LE with mark") << QByteArray("\xff\xfe"
                                                           "a\0{\0}\0\xe9\0\n\0",
                                                           12)
                                             << QStringLiteral("a{}\u00e9\n");
        // Four kinds of line end in one sheet, all shown as \n. Saving has to know which one stood
        // where, so a single remembered style would not be enough.
        QTest::addRow("mixed line ends, line separator")
            << QByteArray("a{}\nb{}\r\n/* \xe2\x80\xa8 */\r") << QStringLiteral("a{}\nb{}\n/* \n */\n");
    }
    void sheetKeepsItsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QString const path = dir.filePath(QStringLiteral("sheet.qss"));
        writeFile(path, bytes);
        CssDoc doc;
        answerDialog(doc, &CssDoc::slotLoad, path);
        QCOMPARE(doc.toPlainText(), shown);
        // No question is expected. If one came it would be cancelled and reported by seen(),
        // instead of blocking the test.
        ModalAnswer box([](QDialog* dialog) { dialog->reject(); });
        doc.slotSave();
        QVERIFY(!box.seen());
        // Compared as hex, so that a failure prints readable bytes.
        QCOMPARE(readBytes(path).toHex(' '), bytes.toHex(' '));
    }

    // An edit the sheet's encoding cannot hold: UTF-8 only when the user agrees.
    void charactersTheEncodingCannotHold_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("saved"); // empty: the file stays as it was
        // After Yes the whole sheet changes its encoding, not just the new character: the old \xe9
        // becomes \xc3\xa9. The CR LF line ends stay.
        QTest::addRow("yes") << "Yes" << QByteArray("/* caf\xc3\xa9 */\r\nQLabel{}\r\n\xc5\x81");
        QTest::addRow("no") << "No" << QByteArray();
    }
    void charactersTheEncodingCannotHold()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        QString const path = dir.filePath(QStringLiteral("sheet.qss"));
        QByteArray const bytes("/* caf\xe9 */\r\nQLabel{}\r\n");
        writeFile(path, bytes);
        CssDoc doc;
        answerDialog(doc, &CssDoc::slotLoad, path);
        doc.moveCursor(QTextCursor::End);
        // Inserted at the end and not set as a new text, so the rest of the loaded sheet is left
        // as it was.
        doc.insertPlainText(QStringLiteral("\u0141"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        QString text;
        ModalAnswer box([&](QDialog* dialog) {
            // Read before the click, which closes the box.
            text = boxText(dialog);
            ModalDriver::buttonWithText(dialog, answer)->click();
        });
        doc.slotSave();
        QVERIFY(box.seen());
        QCOMPARE(box.seenClass(), QStringLiteral("ZEDireroz::MessageBox"));
        QVERIFY2(text.contains(QStringLiteral("sheet.qss")) && text.contains(QStringLiteral("UTF-8")),
                 qPrintable(text));
        QCOMPARE(readBytes(path).toHex(' '), (saved.isEmpty() ? bytes : saved).toHex(' '));
        // A refused question counts as not saved: the old bytes stay and no title signal is sent.
        QCOMPARE(titles.count(), saved.isEmpty() ? 0 : 1);
    }

    void failedWriteEmitsNothing()
    {
        QString const folder = m_dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(folder));
        QString const path = folder + QStringLiteral("/sheet.qss");
        CssDoc doc;
        doc.setPlainText(QStringLiteral("a{}"));
        answerDialog(doc, &CssDoc::slotSaveAs, path);
        // Removed only after the document has been bound to the path. The next Save then goes
        // straight to writing, without a dialog, and fails there.
        QVERIFY(QDir(folder).removeRecursively());

        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        MessageSeen message;
        doc.slotSave();
        QCOMPARE(message.shown, 1);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path))
                     && message.text.contains(QStringLiteral("The folder does not exist.")),
                 qPrintable(message.text));
        QCOMPARE(titles.count(), 0);
        // The failed save keeps the binding, so the user can try again under the same name.
        QCOMPARE(doc.fileName(), path);
        QVERIFY(!QFile::exists(path));
    }

    // A sheet too large for the text area is refused before it is read, named
    // with its size (sparse files: nothing is read).
    void loadRefusesFilesTooLarge_data()
    {
        QTest::addColumn<qint64>("size");
        // One byte over 128 MiB, 134217729, checks the bound itself; the second size is past what
        // a signed 32-bit number can hold.
        QTest::addRow("just above the bound") << 128 * kMiB + 1;
        QTest::addRow("over 2 GB") << 2560 * kMiB;
    }
    void loadRefusesFilesTooLarge()
    {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        QString const path = dir.filePath(QStringLiteral("huge.qss"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sets the length without writing data. The inner scope closes the file before it is
            // loaded.
            QVERIFY(file.resize(size));
        }
        CssDoc doc;
        doc.setPlainText(QStringLiteral("kept"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        // Covers the box that follows the file dialog within the same slotLoad() call, which
        // answerDialog() does not answer.
        MessageSeen message;
        answerDialog(doc, &CssDoc::slotLoad, path);
        QCOMPARE(message.shown, 1);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path))
                     && message.text.contains(MTools::fileSizeText(size)),
                 qPrintable(message.text));
        QCOMPARE(doc.toPlainText(), QStringLiteral("kept"));
        QCOMPARE(doc.fileName(), QString());
        QCOMPARE(titles.count(), 0);
    }

    // On a full disk the message names the reason and the old sheet stays whole.
    void fullDiskIsNamed()
    {
        TW_RUN_IN_CHILD_NAMESPACE(ChildNamespace::OwnMounts);
        QTemporaryDir dir;
        // An empty result means mounted; otherwise it is the reason, passed on as the skip text.
        QString const mounted = ChildNamespace::mountSmallDisk(dir.path(), 64);
        if (!mounted.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no tmpfs: ") + mounted));
        QString const path = dir.filePath(QStringLiteral("sheet.qss"));
        CssDoc doc;
        doc.setPlainText(QStringLiteral("QLabel{}"));
        // Saved once while there is room, so that an old sheet exists and the later Save needs no
        // dialog.
        answerDialog(doc, &CssDoc::slotSaveAs, path);
        QCOMPARE(readFile(path), QStringLiteral("QLabel{}"));
        {
            QFile fill(dir.filePath(QStringLiteral("fill")));
            // Unbuffered, so that each write reports what the disk really took; a buffer would
            // accept blocks that no longer fit. The loop stops at the first block not written in
            // full.
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QByteArray const block(4096, 'x');
            while (fill.write(block) == block.size()) { }
        }
        doc.setPlainText(QStringLiteral("QLabel{ color: red; }"));
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        MessageSeen message;
        doc.slotSave();
        QCOMPARE(message.shown, 1);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path))
                     && message.text.contains(QStringLiteral("There is no space left on the device.")),
                 qPrintable(message.text));
        QCOMPARE(titles.count(), 0);
        // Holds only if saving does not cut the old sheet before the new text is stored.
        QCOMPARE(readFile(path), QStringLiteral("QLabel{}"));
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up. The list is sorted by name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("fill"), QStringLiteral("sheet.qss")}));
        // Unmounted before the QTemporaryDir removes its folder. This fails while a file on the
        // disk is still open, so it also shows that saving has closed its files.
        QVERIFY(::umount(QFile::encodeName(dir.path()).constData()) == 0);
    }
};

QTEST_MAIN(TestCssDoc)
#include "tst_cssdoc.moc"

// The preview area: loading a picture file, keeping the previous one when a file
// does not load, and the requests of its mouse and menu.
#include "QMViewer/PreviewArea.h"

#include "TestSupport/ProcessMemory.h"
#include "TestSupport/PromisingPictures.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using QMViewer::PreviewArea;

namespace {

// Returns an empty string when the picture cannot be saved. The suffix of the name picks the
// format, since save is given none.
QString writePicture(QTemporaryDir const& dir, QString const& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QString const path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// Writes the bytes as they are, so the content need not match the suffix. The file is closed as
// the function returns, so the bytes are written out before a caller loads the path.
QString writeFile(QTemporaryDir const& dir, QString const& name, QByteArray const& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

// Searches the menu's child objects, nested ones too, for an exact text, ampersand included. Gives
// null when nothing matches.
QAction* findAction(QMenu* menu, QString const& text)
{
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// Each test builds its own area, so no picture or path carries over from one to the next. A slot
// ending in _data fills the rows for the slot of the same name, which runs once for each row.
class TestPreviewArea : public QObject
{
    Q_OBJECT
private slots:
    void showsAPictureFittedToTheWidget()
    {
        QTemporaryDir dir;
        QString const path = writePicture(dir, "wide.png", QSize(200, 100), Qt::red);
        PreviewArea area;
        area.resize(100, 100);
        area.displayItem(path);
        QCOMPARE(area.itemPath(), path);
        QImage const shown = area.pixmap().toImage();
        // The 200 x 100 picture becomes 100 x 50 here, leaving 25 rows of ground above and below:
        // rows 10 and 90 are grey, row 50 is red.
        QCOMPARE(shown.size(), QSize(100, 100));
        QCOMPARE(shown.pixelColor(50, 10), QColor(Qt::darkGray));
        QCOMPARE(shown.pixelColor(50, 50), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(50, 90), QColor(Qt::darkGray));

        // Painting refits the picture to a new size.
        area.resize(60, 120);
        // The grab has to come before the size check, as it is what paints this widget that is
        // never shown. At 60 x 120 the picture is 60 x 30 and starts at row 45, so row 60 is red
        // and row 20 grey.
        QImage const painted = area.grab().toImage();
        QCOMPARE(area.pixmap().size(), QSize(60, 120));
        QCOMPARE(painted.pixelColor(30, 60), QColor(Qt::red));
        QCOMPARE(painted.pixelColor(30, 20), QColor(Qt::darkGray));
    }

    void aFailedLoadKeepsThePreviousPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // A null array, unlike an empty one, tells the test to write no file and only make up a
        // path.
        QTest::newRow("missing") << "missing.png" << QByteArray();
        QTest::newRow("not a picture") << "notes.txt" << QByteArray("a line of notes\n");
        // The length is given because the bytes hold zeros: without it the array would end at the
        // first one, after 8 bytes instead of 16.
        QTest::newRow("damaged") << "damaged.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void aFailedLoadKeepsThePreviousPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString const good = writePicture(dir, "good.png", QSize(50, 50), Qt::green);
        QString const bad = content.isNull() ? dir.filePath(name) : writeFile(dir, name, content);
        PreviewArea area;
        area.resize(80, 80);
        area.displayItem(good);
        QImage const before = area.pixmap().toImage();

        // Has to be set before the load. It also checks the message: the test fails if exactly
        // this text does not arrive.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Cannot load %1.").arg(bad)));
        area.displayItem(bad);
        QCOMPARE(area.itemPath(), good);
        QCOMPARE(area.pixmap().toImage(), before);
        QCOMPARE(area.grab().toImage().pixelColor(40, 40), QColor(Qt::green));
    }

    // A file whose header promises more pixels than the program decodes is
    // treated as a damaged one, without decoding it; a picture just within the
    // bound shows.
    void picturesBeyondTheBoundAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        QTest::newRow("png 12000 x 12000") << "huge.png" << PromisingPictures::png(12000, 12000) << false;
        QTest::newRow("gif with a 12000 x 12000 screen")
            << "huge.gif" << PromisingPictures::gifWithScreen(12000, 12000) << false;
        // Long but only two rows high, so it tries the limit on a side while holding just 32768
        // pixels.
        QTest::newRow("png of the longest side") << "line.png" << PromisingPictures::png(16384, 2) << true;
    }
    void picturesBeyondTheBoundAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QString const good = writePicture(dir, "good.png", QSize(50, 50), Qt::green);
        QString const promising = writeFile(dir, name, content);
        PreviewArea area;
        area.resize(80, 80);
        area.displayItem(good);
        QImage const before = area.pixmap().toImage();

        // Expected for refused rows only, since an announced message that never comes fails the
        // test.
        if (!shown)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Cannot load %1.").arg(promising)));
        // Reset right before the load, so that writing the files and showing the good picture do
        // not count. The growth is taken before the checks below, which make images of their own.
        QVERIFY(ProcessMemory::resetPeak());
        long const peakBefore = ProcessMemory::peakResidentKiB();
        area.displayItem(promising);
        long const growth = ProcessMemory::peakResidentKiB() - peakBefore;
        QCOMPARE(area.itemPath(), shown ? promising : good);
        QCOMPARE(area.pixmap().toImage() == before, !shown);
        // At one byte a pixel, 12000 x 12000 already takes 137 MiB, so decoding the picture whole
        // would pass this limit of 100 MiB.
        QVERIFY2(growth < 100 * 1024, qPrintable(QString("the peak grew by %1 MiB").arg(growth / 1024)));
    }

    void displayPixmapKeepsThePath()
    {
        QTemporaryDir dir;
        QString const path = writePicture(dir, "x.png", QSize(10, 10), Qt::red);
        PreviewArea area;
        area.resize(40, 40);
        area.displayItem(path);
        QPixmap blue(20, 20);
        blue.fill(Qt::blue);
        area.displayPixmap(blue);
        // The path still names the file although another picture is shown, so itemPath does not
        // tell what the pixmap holds.
        QCOMPARE(area.itemPath(), path);
        QCOMPARE(area.pixmap().toImage().pixelColor(20, 20), QColor(Qt::blue));
    }

    void menuEntriesEmitRequests_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("rotate") << "&Rotate";
        QTest::newRow("negate") << "&Negate";
        // The text is both the key to find the entry and the expected second argument of the
        // signal, so it has to match the menu letter for letter.
        QTest::newRow("contrast") << "&Contrast/Brightnes/Intensity";
    }
    void menuEntriesEmitRequests()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        QString const path = writePicture(dir, "x.png", QSize(10, 10), Qt::red);
        PreviewArea area;
        area.displayItem(path);
        auto* menu = area.findChild<QMenu*>();
        QVERIFY(menu);
        // The spies record only what is emitted after they are made, so they come before the
        // trigger.
        QSignalSpy operate(&area, &PreviewArea::operateItem);
        QSignalSpy edit(&area, &PreviewArea::editItem);
        QAction* action = findAction(menu, entry);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(operate.count(), 1);
        QCOMPARE(operate.at(0).at(0).toString(), path);
        QCOMPARE(operate.at(0).at(1).toString(), entry);

        findAction(menu, "&Edit")->trigger();
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toString(), path);
    }

    void editBeforeAnyPictureEmitsAnEmptyPath()
    {
        PreviewArea area;
        QSignalSpy edit(&area, &PreviewArea::editItem);
        // With nothing loaded the request is still sent, so receivers of editItem have to expect
        // an empty path.
        area.slotEditItem();
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toString(), QString());
        // Called directly rather than by a menu entry: nothing to report.
        QSignalSpy operate(&area, &PreviewArea::operateItem);
        area.slotOperateItem();
        QCOMPARE(operate.count(), 0);
    }

    void doubleClickAsksToShowTheItem_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("requests");
        QTest::newRow("left") << int(Qt::LeftButton) << 1;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    }
    void doubleClickAsksToShowTheItem()
    {
        QFETCH(int, button);
        QFETCH(int, requests);
        QTemporaryDir dir;
        QString const path = writePicture(dir, "x.png", QSize(10, 10), Qt::red);
        PreviewArea area;
        area.displayItem(path);
        QSignalSpy show(&area, &PreviewArea::showItem);
        QTest::mouseDClick(&area, Qt::MouseButton(button));
        QCOMPARE(show.count(), requests);
        // Without a request the spy is empty, and reading its first entry would be out of range.
        if (requests)
            QCOMPARE(show.at(0).at(0).toString(), path);
    }
};

QTEST_MAIN(TestPreviewArea)
#include "tst_previewarea.moc"

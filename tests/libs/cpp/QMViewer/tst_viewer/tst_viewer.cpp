// The viewer's ring of pictures: stepping by keys and by the slide show, on a
// list of three, on an empty list and from a picture not in the list; and the
// bare viewer that stretches its picture.
#include "QMViewer/SimpleViewer.h"
#include "QMViewer/Viewer.h"

#include "TestSupport/ProcessMemory.h"
#include "TestSupport/PromisingPictures.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using QMViewer::SimpleViewer;
using QMViewer::Viewer;

namespace {

// Three pictures a, b and c, each of its own colour.
struct Ring
{
    // Removes the files when the ring goes out of scope, so the ring has to live as long as a
    // viewer may still load from it.
    QTemporaryDir dir;
    // Holds only the pictures that were saved, in the order a, b, c that the steps follow.
    QStringList paths;

    Ring()
    {
        QList<QColor> const colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QImage image(20, 20, QImage::Format_RGB32);
            image.fill(colours.at(i));
            QString const path = dir.filePath(QString("%1.png").arg(QChar('a' + i)));
            if (image.save(path))
                paths << path;
        }
    }
    // Reduces a path to the letter the rows use, such as "b" for a path ending in b.png. An empty
    // path gives an empty name.
    QString name(QString const& path) const { return path.isEmpty() ? QString() : QFileInfo(path).baseName(); }
};

} // namespace

// The tests drive a viewer that is never shown, through its slots, its menu and simulated input,
// and read the result from itemPath, from its signals or from a grab. The ring tests share one
// direction rule: next moves towards c and wraps to a, while previous and the slide show move
// towards a and wrap to c.
class TestViewer : public QObject
{
    Q_OBJECT
private slots:
    // Each step starts from c shown (or from a, for the rows starting there).
    void stepsRoundTheRing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("page up from the last goes to the first") << "c"
                                                                 << "PageUp"
                                                                 << "a";
        QTest::newRow("page down goes back") << "c"
                                             << "PageDown"
                                             << "b";
        QTest::newRow("space goes back") << "c"
                                         << "Space"
                                         << "b";
        QTest::newRow("page up goes forward") << "a"
                                              << "PageUp"
                                              << "b";
        // From position 0 a step back wraps to position 2, the last of three.
        QTest::newRow("space from the first goes to the last") << "a"
                                                               << "Space"
                                                               << "c";
        QTest::newRow("the slide show runs backward") << "a"
                                                      << "timeout"
                                                      << "c";
        QTest::newRow("the slide show steps one back") << "c"
                                                       << "timeout"
                                                       << "b";
    }
    void stepsRoundTheRing()
    {
        QFETCH(QString, start);
        QFETCH(QString, step);
        QFETCH(QString, shown);
        Ring ring;
        // A picture that could not be saved would shorten the ring and shift the expected
        // neighbours.
        QCOMPARE(ring.paths.size(), 3);
        Viewer viewer;
        viewer.resize(40, 40);
        // The picture is shown before the list is set, so the viewer has to find its position in
        // the list by the path. Both paths are built by the same directory's filePath and so are
        // equal as strings.
        viewer.displayItem(ring.dir.filePath(start + ".png"));
        viewer.slotSetItems(ring.paths);
        // The slot is called directly, which spares the test the wait for the timer.
        if (step == "timeout")
            viewer.slotTimeOut();
        else
            QTest::keyClick(&viewer, step == "PageUp"     ? Qt::Key_PageUp
                                     : step == "PageDown" ? Qt::Key_PageDown
                                                          : Qt::Key_Space);
        QCOMPARE(ring.name(viewer.itemPath()), shown);
    }

    void aFullTurnComesBack()
    {
        Ring ring;
        Viewer viewer;
        viewer.displayItem(ring.paths.at(1));
        viewer.slotSetItems(ring.paths);
        QStringList forward, backward;
        for (int i = 0; i < 3; ++i) {
            viewer.slotShowNext();
            forward << ring.name(viewer.itemPath());
        }
        for (int i = 0; i < 3; ++i) {
            viewer.slotShowPrevious();
            backward << ring.name(viewer.itemPath());
        }
        // The steps forward from b end on b again, so the steps backward start from the same place
        // and give the other order.
        QCOMPARE(forward, QStringList({"c", "a", "b"}));
        QCOMPARE(backward, QStringList({"a", "c", "b"}));
    }

    // Stepping an empty list, or from a picture that is not in the list, must
    // not read outside the list.
    void stepsWithoutACurrentPicture_data()
    {
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<QString>("step");
        // The picture expected at the very end, after the third step. The two steps before it are
        // checked against a value of their own.
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty: next") << true << "next"
                                     << "x";
        QTest::newRow("empty: previous") << true << "previous"
                                         << "x";
        QTest::newRow("empty: slide show") << true << "timeout"
                                           << "x";
        QTest::newRow("not listed: next starts at the first") << false << "next"
                                                              << "a";
        QTest::newRow("not listed: previous starts at the last") << false << "previous"
                                                                 << "c";
        QTest::newRow("not listed: slide show starts at the last") << false << "timeout"
                                                                   << "c";
    }
    void stepsWithoutACurrentPicture()
    {
        QFETCH(bool, emptyList);
        QFETCH(QString, step);
        QFETCH(QString, shown);
        Ring ring;
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(Qt::yellow);
        // Lies in the same directory as the ring but is not in its paths, so the viewer shows a
        // picture it cannot find in the list.
        QString const x = ring.dir.filePath("x.png");
        QVERIFY(other.save(x));
        Viewer viewer;
        viewer.displayItem(x);
        viewer.slotSetItems(emptyList ? QStringList() : ring.paths);
        for (int i = 0; i < 2; ++i) {
            if (step == "next")
                viewer.slotShowNext();
            else if (step == "previous")
                viewer.slotShowPrevious();
            else
                viewer.slotTimeOut();
        }
        // Two steps: the first finds the ring, the second moves on it.
        QString const second = emptyList ? "x" : "b";
        QCOMPARE(ring.name(viewer.itemPath()), second);
        if (emptyList) {
            // The keys are tried on the empty list as well, and x has to stay.
            QTest::keyClick(&viewer, Qt::Key_PageUp);
            QTest::keyClick(&viewer, Qt::Key_Space);
            QTest::keyClick(&viewer, Qt::Key_PageDown);
        } else {
            // With only a and c left, next has to start over at a and previous at c. Had the old
            // position 1 been kept, next would wrap to a as well, but previous would also give a,
            // not c.
            viewer.slotSetItems(QStringList() << ring.paths.at(0) << ring.paths.at(2));
            // b is no longer listed: the position is none again.
            step == "next" ? viewer.slotShowNext() : viewer.slotShowPrevious();
        }
        QString const expected = emptyList ? "x" : shown;
        QCOMPARE(ring.name(viewer.itemPath()), expected);
    }

    void slideShowStartsStopsAndEndsOnInput_data()
    {
        QTest::addColumn<QString>("input");
        // How often hideMe is expected. Each input ends the slide show, but only escape and the
        // double click also ask to hide the viewer.
        QTest::addColumn<int>("hides");
        QTest::newRow("escape") << "escape" << 1;
        QTest::newRow("another key") << "key" << 0;
        QTest::newRow("double click") << "double" << 1;
        QTest::newRow("slide show again") << "menu" << 0;
    }
    void slideShowStartsStopsAndEndsOnInput()
    {
        QFETCH(QString, input);
        QFETCH(int, hides);
        Viewer viewer;
        QSignalSpy hide(&viewer, &Viewer::hideMe);
        auto* menu = viewer.findChild<QMenu*>();
        QVERIFY(menu);
        // With a single entry in the menu, the first action used below is sure to be the slide
        // show.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->text(), QString("&Slide show"));
        menu->actions().at(0)->trigger();
        QVERIFY(viewer.isSlideShowRunning());
        auto* timer = viewer.findChild<QTimer*>();
        QVERIFY(timer);
        // In milliseconds: the slide show moves on every five seconds.
        QCOMPARE(timer->interval(), 5000);
        if (input == "escape")
            QTest::keyClick(&viewer, Qt::Key_Escape);
        else if (input == "key")
            QTest::keyClick(&viewer, Qt::Key_A);
        else if (input == "double")
            QTest::mouseDClick(&viewer, Qt::MiddleButton);
        else
            menu->actions().at(0)->trigger();
        QVERIFY(!viewer.isSlideShowRunning());
        QCOMPARE(hide.count(), hides);
    }

    void simpleViewerStretchesItsPicture()
    {
        QTemporaryDir dir;
        // Left half red, right half blue: stretched, the halves keep to the
        // widget's halves whatever its shape.
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 100; ++y)
            for (int x = 200; x < 400; ++x)
                image.setPixelColor(x, y, Qt::blue);
        QString const path = dir.filePath("halves.png");
        QVERIFY(image.save(path));

        SimpleViewer viewer;
        viewer.resize(60, 90);
        // Grabbed before a picture is set, to show that the bare ground is dark grey.
        QImage blank = viewer.grab().toImage();
        QCOMPARE(blank.pixelColor(30, 45), QColor(Qt::darkGray));
        viewer.slotSetItem(path);
        QImage const shown = viewer.grab().toImage();
        // Stretched to 60 x 90, the halves meet at column 30, so column 5 is red and column 55
        // blue. Rows 5 and 85 tell stretching from fitting: with its ratio kept the picture would
        // be only 60 x 15, and both rows would be ground.
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(5, 85), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(55, 85), QColor(Qt::blue));

        // Unlike the preview area, this viewer does not keep the previous picture when a file
        // fails to load.
        viewer.slotSetItem(dir.filePath("missing.png"));
        QCOMPARE(viewer.grab().toImage().pixelColor(30, 45), QColor(Qt::darkGray));
    }

    // A file whose header promises more pixels than the program decodes leaves
    // the bare viewer dark grey, as a damaged one does, without decoding it.
    void simpleViewerRefusesPicturesBeyondTheBound()
    {
        QTemporaryDir dir;
        QByteArray const bytes = PromisingPictures::png(12000, 12000);
        QString const path = dir.filePath("huge.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closed before the viewer reads the path, since bytes may still wait in the file's buffer
        // until then.
        file.close();

        SimpleViewer viewer;
        viewer.resize(60, 90);
        viewer.slotSetItem(path);
        // The reset comes after slotSetItem, so the growth measured is that of painting alone.
        QVERIFY(ProcessMemory::resetPeak());
        long const before = ProcessMemory::peakResidentKiB();
        QImage const shown = viewer.grab().toImage();
        long const growth = ProcessMemory::peakResidentKiB() - before;
        // The picture is black: shown, it would cover the ground.
        QCOMPARE(shown.pixelColor(30, 45), QColor(Qt::darkGray));
        QVERIFY2(growth < 100 * 1024, qPrintable(QString("the peak grew by %1 MiB").arg(growth / 1024)));
    }
};

// Makes the application object that widgets and pixmaps need, then runs the tests. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"

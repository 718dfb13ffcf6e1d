// The image-note editor on two pictures that look like screen shots, through
// synthesized mouse events, each figure printed beside its aim.
//
// 3840 x 2160, the work area alone: freehand strokes of 200 points against
// painting the same strokes straight onto a picture with QPainter (no undo, no
// widget), what undo keeps, the peak memory, and composing and saving the PNG
// against encoding the bare picture, with all strokes and with ten.
//
// 8000 x 8000, in the editor window (1920 x 1080, so that each change also
// updates its drag preview): 50 strokes of 200 points, thickness 5, across the
// picture; each stroke (from the press to the paint after the release), undo
// and redo; a move with its paint during a drag of each tool; what undo keeps
// against its bound; and composing and saving.
//
// Encodings and paints during drags run three times and count their fastest
// round, since the machine may be shared.
//
//   bench_imagenotes [strokes]      (1000 strokes on 3840 x 2160 when not given)
#include "ZEDireroz/imagenotes/ImageNoteEditor.h"
#include "ZEDireroz/imagenotes/ImageNoteWorkArea.h"

#include "TestSupport/ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using ZEDireroz::ImageNoteEditor;
using ZEDireroz::ImageNoteWorkArea;

namespace {

int const kPoints = 200;
double const kStrokeAimMs = 50;
double const kPaintAimMs = 16;
double const kSaveAim = 1.3;
int const kLargeStrokes = 50;

// A short wavy stroke somewhere on a 3840 x 2160 picture.
QPoint shortStrokePoint(int stroke, int i)
{
    double const t = double(i) / (kPoints - 1);
    int const x = int(100 + (stroke * 37) % 3400 + 300 * t);
    int const y = int(100 + (stroke * 53) % 1800 + 120 * std::sin(t * 6.28 + stroke));
    return QPoint(x, y);
}

// A stroke from the left edge to the right one in a wave, each a little lower.
QPoint acrossPoint(QSize const& picture, int stroke, int i)
{
    double const t = double(i) / (kPoints - 1);
    int const rows = picture.height() - 800;
    return QPoint(int(200 + (picture.width() - 400) * t),
                  int(400 + rows * stroke / kLargeStrokes + 300 * std::sin(t * 12.6 + stroke)));
}

// Something like a screen shot: bands of colour, a gradient and lines of text,
// so that it compresses neither like a flat picture nor like noise.
QPixmap screenShot(QSize const& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 70, 120));
    gradient.setColorAt(1, QColor(200, 210, 230));
    painter.fillRect(image.rect(), gradient);
    for (int y = 0; y < size.height(); y += 400)
        painter.fillRect(QRect(0, y, size.width(), 60), QColor(230, 230, 235));
    painter.setPen(Qt::black);
    for (int y = 90; y < size.height(); y += 22)
        painter.drawText(
            QPoint(40 + (y % 7) * 13, y),
            QStringLiteral("Tempo %1 bpm, bar %2: accent on beats one and three, swing off").arg(y % 240).arg(y));
    painter.end();
    return QPixmap::fromImage(image);
}

void send(QWidget* widget, QEvent::Type type, QPoint const& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void drag(QWidget* widget, int points, std::function<QPoint(int)> const& point)
{
    send(widget, QEvent::MouseButtonPress, point(0), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < points; ++i)
        send(widget, QEvent::MouseMove, point(i), Qt::NoButton, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, point(points - 1), Qt::LeftButton, Qt::NoButton);
}

double msSince(QElapsedTimer const& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

struct Spread
{
    double mean = 0;
    double max = 0;
    void add(double ms, int count)
    {
        mean += ms / count;
        max = std::max(max, ms);
    }
};

char const* verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

void printTime(char const* what, Spread const& spread, double aimMs)
{
    std::printf("  %-34s mean %7.2f ms, max %7.2f ms   aim <= %.0f ms: %s\n", what, spread.mean, spread.max, aimMs,
                verdict(spread.max <= aimMs));
}

bool writePng(QPixmap const& picture, QString const& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

// The machine is shared, so each encoding runs kRounds times, taking turns
// with the other, and the fastest round counts.
int const kRounds = 3;

// Composing the annotated picture and writing it as a PNG file, as saving does,
// against writing the bare picture with the same settings. Composing runs once
// (after it nothing is left to compose) and is also shown alone.
void printSave(ImageNoteWorkArea& area, QPixmap const& bare, QString const& folder, bool aimed)
{
    QElapsedTimer clock;
    clock.start();
    area.pixContent();
    double const composeMs = msSince(clock);
    double encodeMs = 1e12;
    double bareMs = 1e12;
    bool saved = true;
    for (int round = 0; round < kRounds; ++round) {
        clock.restart();
        saved = writePng(area.pixContent(), folder + QStringLiteral("/annotated.png")) && saved;
        encodeMs = std::min(encodeMs, msSince(clock));
        clock.restart();
        saved = writePng(bare, folder + QStringLiteral("/bare.png")) && saved;
        bareMs = std::min(bareMs, msSince(clock));
    }
    double const saveMs = composeMs + encodeMs;
    std::printf("  compose and save PNG:              %.0f ms%s (composing %.0f ms); bare picture %.0f ms; ratio %.2f",
                saveMs, saved ? "" : " (failed)", composeMs, bareMs, saveMs / bareMs);
    if (aimed)
        std::printf("   aim <= %.1f: %s", kSaveAim, verdict(saveMs / bareMs <= kSaveAim));
    std::printf("\n");
}

void printUndo(ImageNoteWorkArea const& area, int strokes)
{
    std::printf("  undo kept:                         %d of %d steps, %.0f MiB of the %.0f MiB bound\n",
                area.undoCount(), strokes, area.undoMemory() / 1048576.0,
                ImageNoteWorkArea::kDefaultUndoMemory / 1048576.0);
}

void benchScreen(int strokes, QString const& folder)
{
    QSize const size(3840, 2160);
    QPixmap const base = screenShot(size);
    ImageNoteWorkArea area;
    area.slotSetPixmap(base);
    area.slotSetThikness(3);
    long const before = ProcessMemory::peakResidentKiB();

    QElapsedTimer clock;
    clock.start();
    for (int s = 0; s < strokes; ++s)
        drag(&area, kPoints, [s](int i) { return shortStrokePoint(s, i); });
    double const areaMs = msSince(clock) / strokes;

    QImage plain(size, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    clock.restart();
    for (int s = 0; s < strokes; ++s) {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        for (int i = 1; i < kPoints; ++i)
            painter.drawLine(shortStrokePoint(s, i - 1), shortStrokePoint(s, i));
    }
    double const plainMs = msSince(clock) / strokes;

    std::printf("%d x %d, work area alone, %d strokes of %d points, thickness 3\n", size.width(), size.height(),
                strokes, kPoints);
    std::printf("  stroke:                            %.2f ms; plain QPainter %.2f ms; ratio %.2f (no aim)\n", areaMs,
                plainMs, areaMs / plainMs);
    printUndo(area, strokes);
    std::printf("  peak memory:                       %.0f MiB (%.0f MiB before drawing)\n",
                ProcessMemory::peakResidentKiB() / 1024.0, before / 1024.0);
    std::printf("  with all %d strokes (no aim: their pixels compress less well than the bare picture):\n", strokes);
    printSave(area, base, folder, false);
    // A note of ten strokes, as a screen shot usually gets.
    ImageNoteWorkArea note;
    note.slotSetPixmap(base);
    note.slotSetThikness(3);
    for (int s = 0; s < 10; ++s)
        drag(&note, kPoints, [s](int i) { return shortStrokePoint(s, i); });
    std::printf("  with ten strokes:\n");
    printSave(note, base, folder, true);
}

// A drag of a tool in the visible part of the picture, with the paint after
// every move, run kRounds times (each undone after it); a move counts with its
// fastest round, and the slowest move is returned.
double slowestPaint(ImageNoteWorkArea* area, int mode, int points, std::function<QPoint(int)> const& point)
{
    area->slotSetMode(mode);
    std::vector<double> fastest(size_t(points), 1e12);
    QElapsedTimer clock;
    for (int round = 0; round < kRounds; ++round) {
        send(area, QEvent::MouseButtonPress, point(0), Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        for (int i = 1; i < points; ++i) {
            clock.start();
            send(area, QEvent::MouseMove, point(i), Qt::NoButton, Qt::LeftButton);
            QCoreApplication::processEvents();
            fastest[size_t(i)] = std::min(fastest[size_t(i)], msSince(clock));
        }
        send(area, QEvent::MouseButtonRelease, point(points - 1), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        area->slotUndo();
    }
    fastest[0] = 0;
    return *std::max_element(fastest.begin(), fastest.end());
}

void benchLarge(QString const& folder)
{
    QSize const size(8000, 8000);
    QPixmap const base = screenShot(size);
    ImageNoteEditor editor;
    editor.setScreenMetrics([] { return 1.0; }, [] { return QSize(2880, 1620); });
    editor.slotSetPixmap(base);
    editor.show();
    QCoreApplication::processEvents();
    ImageNoteWorkArea* area = editor.workArea();
    area->slotSetThikness(5);

    // Each stroke from its press to the paint that follows its release.
    Spread stroke;
    QElapsedTimer clock;
    for (int s = 0; s < kLargeStrokes; ++s) {
        clock.start();
        drag(area, kPoints, [&](int i) { return acrossPoint(size, s, i); });
        QCoreApplication::processEvents();
        stroke.add(msSince(clock), kLargeStrokes);
    }
    int const kept = area->undoCount();
    qint64 const keptBytes = area->undoMemory();
    qint64 undoneBytes = 0;
    int undoneSteps = 0;

    Spread undo;
    Spread redo;
    for (Spread* spread : {&undo, &redo})
        for (int s = 0; s < kept; ++s) {
            clock.start();
            if (spread == &undo)
                area->slotUndo();
            else
                area->slotRedo();
            QCoreApplication::processEvents();
            spread->add(msSince(clock), kept);
            if (spread == &undo) {
                undoneBytes = area->undoMemory();
                undoneSteps = area->redoCount();
            }
        }

    std::printf("%d x %d in the editor (window %d x %d), %d strokes of %d points across it, thickness 5\n",
                size.width(), size.height(), editor.width(), editor.height(), kLargeStrokes, kPoints);
    printTime("stroke (press to paint after release)", stroke, kStrokeAimMs);
    printTime("undo of a stroke", undo, kStrokeAimMs);
    printTime("redo of a stroke", redo, kStrokeAimMs);
    std::printf(
        "  undo kept:                         %d of %d steps, %.1f MiB of the %.0f MiB bound   aim all %d: %s\n", kept,
        kLargeStrokes, keptBytes / 1048576.0, ImageNoteWorkArea::kDefaultUndoMemory / 1048576.0, kLargeStrokes,
        verdict(kept == kLargeStrokes && keptBytes <= ImageNoteWorkArea::kDefaultUndoMemory));
    // Once undone, each step holds the inked tiles of its stroke, as a stroke
    // over earlier ink does.
    std::printf(
        "  all undone, kept for redo:         %d steps, %.0f MiB (%.1f MiB a stroke)   aim within the bound: %s\n",
        undoneSteps, undoneBytes / 1048576.0, undoneBytes / 1048576.0 / std::max(1, kept),
        verdict(undoneSteps == kept && undoneBytes <= ImageNoteWorkArea::kDefaultUndoMemory));

    // A stroke, a highlight and an erasure in the window's view, and shapes
    // and a blur growing to 700 x 400 there.
    auto wave = [](int i) { return QPoint(60 + i * 8, int(300 + 200 * std::sin(i / 15.0))); };
    auto grow = [](int i) { return QPoint(100 + i * 14, 100 + i * 8); };
    struct ToolDrag
    {
        char const* name;
        int mode;
        int points;
        std::function<QPoint(int)> point;
    };
    ToolDrag const drags[] = {
        {"pen", ImageNoteWorkArea::Pen, kPoints, wave},
        {"highlighter", ImageNoteWorkArea::Highlighter, kPoints, wave},
        {"eraser", ImageNoteWorkArea::Eraser, kPoints, wave},
        {"rectangle", ImageNoteWorkArea::Rectangle, 51, grow},
        {"filled oval", ImageNoteWorkArea::FilledOval, 51, grow},
        {"arrow", ImageNoteWorkArea::Arrow, 51, grow},
        {"blur", ImageNoteWorkArea::Blur, 51, grow},
    };
    std::printf("  one paint during a drag (the move and the paint it causes):\n");
    for (ToolDrag const& tool : drags) {
        Spread paint;
        paint.add(slowestPaint(area, tool.mode, tool.points, tool.point), 1);
        std::printf("    %-12s max %6.2f ms   aim <= %.0f ms: %s\n", tool.name, paint.max, kPaintAimMs,
                    verdict(paint.max <= kPaintAimMs));
    }
    std::printf("  peak memory of the process:        %.0f MiB\n", ProcessMemory::peakResidentKiB() / 1024.0);
    printSave(*area, base, folder, true);
}

double loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').first().toDouble() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int const strokes = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    QTemporaryDir folder;
    std::printf("load average at the start: %.2f\n", loadAverage());
    benchScreen(strokes, folder.path());
    benchLarge(folder.path());
    std::printf("load average at the end: %.2f\n", loadAverage());
    return 0;
}

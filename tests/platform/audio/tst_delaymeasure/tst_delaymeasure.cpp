// The device's delay as a new stream's first second measures it: how far the
// stream's clock lies ahead of the frame the server plays, the median over
// the fills, each paired with the server's last timing report. Reports a
// starved server sent late put the frame played behind; on a loaded machine
// two of four such reports (sent 4.1 and 2.8 ms late, 3.4 and 2.5 ms behind)
// moved the median 2.5 ms, and the lamps with it.
#include "platform/audio/DelayMeasure.h"

#include <QtTest>

using TickwrenAudio::PlayedFrame;
using TickwrenAudio::StreamClock;

namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kMs = 1000000;
// The delay measured where every report tells the truth: 270 ms.
constexpr std::int64_t kAheadFrames = 12960;
// As the engine asks of a measure.
constexpr std::size_t kLeastFills = 5;

StreamClock streamsLine()
{
    StreamClock clock;
    clock.valid = true;
    clock.rate = kRate;
    clock.offsetFrames = 5000.0;
    return clock;
}

} // namespace

class TestDelayMeasure : public QObject
{
    Q_OBJECT
private slots:
    // One report every 50 ms, three fills paired with each: `transportUs`
    // how late each report came (negative: not told), `behindFrames` how far
    // short of the frame played it puts it.
    void takesTheReportsThatCamePromptly_data()
    {
        QTest::addColumn<QList<int>>("transportUs");
        QTest::addColumn<QList<int>>("behindFrames");
        QTest::addColumn<int>("expected"); // frames over kAheadFrames; -1: none

        QTest::newRow("every report prompt") << QList<int>{300, 400, 200, 500} << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("two of four sent late, as on the loaded machine")
            << QList<int>{4132, 389, 74, 2795} << QList<int>{163, 0, 0, 120} << 0;
        QTest::newRow("three of five sent late")
            << QList<int>{3000, 200, 5000, 300, 9800} << QList<int>{100, 0, 200, 0, 260} << 0;
        // Every report as late as the next: none is left out for it.
        QTest::newRow("all sent equally late") << QList<int>{3000, 3200, 3100, 3300} << QList<int>{0, 0, 0, 0} << 0;
        // A prompt report off the others is not one to leave out: the
        // median still holds against it.
        QTest::newRow("one prompt report off")
            << QList<int>{300, 400, 200, 500, 300} << QList<int>{0, 0, 90, 0, 0} << 0;
        QTest::newRow("lateness not told") << QList<int>{-1, -1, -1, -1, -1} << QList<int>{0, 150, 0, 0, 0} << 0;
        // Only one report came promptly: its three fills are fewer than five.
        QTest::newRow("too few prompt") << QList<int>{4000, 300, 5000, 6000} << QList<int>{150, 0, 200, 250} << -1;
    }
    void takesTheReportsThatCamePromptly()
    {
        QFETCH(QList<int>, transportUs);
        QFETCH(QList<int>, behindFrames);
        QFETCH(int, expected);
        QCOMPARE(transportUs.size(), behindFrames.size());
        StreamClock const clock = streamsLine();
        std::vector<PlayedFrame> fills;
        std::int64_t at = 300 * kMs;
        for (int r = 0; r < transportUs.size(); ++r) {
            for (int f = 0; f < 3; ++f, at += 17 * kMs) {
                std::int64_t const played = std::llround(clock.frameAt(at)) - kAheadFrames - behindFrames[r];
                fills.push_back({at, played, transportUs[r] < 0 ? -1 : std::int64_t(transportUs[r]) * 1000});
            }
        }
        std::optional<std::int64_t> const ahead = TickwrenAudio::aheadOfPlayedFrames(fills, clock, kLeastFills);
        if (expected < 0) {
            QVERIFY2(!ahead, qPrintable(QString("measured %1 frames from too few reports").arg(ahead.value_or(0))));
            return;
        }
        QVERIFY(ahead);
        QCOMPARE(*ahead, kAheadFrames + expected);
    }
};

QTEST_GUILESS_MAIN(TestDelayMeasure)
#include "tst_delaymeasure.moc"

// The stream clock's estimate, fed a simulated output: blocks written every
// 5 ms by a thread that sometimes wakes late, against a sound card whose
// clock drifts from the steady clock or whose stream moves. It keeps to the
// card within a frame or two while the drift is within its slew, follows a
// larger drift by jumps of at most a millisecond, and follows a moved stream
// at once.
#include "platform/audio/ClockEstimator.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using TickwrenAudio::ClockEstimator;

namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kBlockNs = 5 * kMs;

// The output as the engine sees it: by a moment t, the frames rendered are
// those the card's clock reached at the moment the writer woke, t - late.
struct Output
{
    std::function<double(std::int64_t)> trueOffset; // frames, by steady time
    std::int64_t lateMaxNs = 0;
    std::mt19937 random{7};

    std::int64_t late()
    {
        // Most wake-ups are prompt; the rest late by up to lateMaxNs.
        std::uniform_int_distribution<std::int64_t> any(0, lateMaxNs);
        return random() % 4 == 0 ? 0 : any(random);
    }
    std::int64_t renderedBy(std::int64_t ns, std::int64_t lateNs) const
    {
        std::int64_t const woke = ns - lateNs;
        return std::int64_t(std::floor(double(woke) * kRate / 1e9 + trueOffset(woke)));
    }
};

// Runs the estimate from 0 to endNs; calls check(ns, estimate error in frames) after settling.
void run(Output& output, std::int64_t endNs, std::function<void(std::int64_t, double)> const& check,
         bool holding = false)
{
    ClockEstimator clock(kRate, 0);
    clock.setHolding(holding);
    for (std::int64_t ns = kBlockNs; ns <= endNs; ns += kBlockNs) {
        std::int64_t const late = output.late();
        TickwrenAudio::StreamClock const& c = clock.observe(ns, output.renderedBy(ns, late));
        QVERIFY(c.valid);
        if (ns >= ClockEstimator::kSettleNs) {
            double const truth = double(ns) * kRate / 1e9 + output.trueOffset(ns);
            check(ns, c.frameAt(ns) - truth);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace

class TestClockEstimator : public QObject
{
    Q_OBJECT
private slots:
    void keepsToADriftingCard_data()
    {
        QTest::addColumn<double>("ppm");
        QTest::addColumn<int>("lateMaxMs");
        QTest::addColumn<double>("boundFrames");
        QTest::newRow("steady, prompt writes") << 0.0 << 0 << 1.0;
        QTest::newRow("steady, writes up to 3 ms late") << 0.0 << 3 << 1.0;
        QTest::newRow("card 50 ppm fast") << 50.0 << 3 << 2.0;
        QTest::newRow("card 100 ppm fast") << 100.0 << 3 << 2.0;
        QTest::newRow("card 30 ppm slow") << -30.0 << 3 << 3.0;
        // Beyond the slew: followed by jumps, never more than a millisecond
        // off (and a frame of rounding); a slower card also by what it loses
        // while the highest observations of the last second are kept.
        double const jump = ClockEstimator::kJumpSeconds * kRate + 1.5;
        QTest::newRow("card 400 ppm fast") << 400.0 << 3 << jump;
        QTest::newRow("card 400 ppm slow")
            << -400.0 << 3 << jump + 400e-6 * kRate * 2 * ClockEstimator::kBucketNs / 1e9;
    }
    void keepsToADriftingCard()
    {
        QFETCH(double, ppm);
        QFETCH(int, lateMaxMs);
        QFETCH(double, boundFrames);
        Output output;
        output.trueOffset = [ppm](std::int64_t ns) { return 900.0 + ppm * 1e-6 * kRate * double(ns) / 1e9; };
        output.lateMaxNs = lateMaxMs * kMs;
        double worst = 0.0;
        run(output, 20000 * kMs, [&](std::int64_t, double error) { worst = std::max(worst, std::fabs(error)); });
        QVERIFY2(worst <= boundFrames, qPrintable(QString("%1 frames off").arg(worst)));
    }

    // A difference under a millisecond is taken as drift and followed at the
    // slew's pace; a larger one as a moved stream, followed at once when the
    // stream moved ahead and within the second the highest observations are
    // kept when it moved back.
    void followsAMovedStream_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("afterOneSecond");
        QTest::addColumn<std::int64_t>("settledWithinNs");
        QTest::newRow("20 frames ahead") << 20.0 << ClockEstimator::kSlewFramesPerSecond
                                         << std::int64_t(20.0 / ClockEstimator::kSlewFramesPerSecond * 1e9 + 1e8);
        QTest::newRow("2 ms ahead") << 96.0 << 96.0 << kBlockNs;
        QTest::newRow("2 ms back") << -96.0 << -96.0 << 2 * ClockEstimator::kBucketNs + kBlockNs;
    }
    void followsAMovedStream()
    {
        QFETCH(double, step);
        QFETCH(double, afterOneSecond);
        QFETCH(std::int64_t, settledWithinNs);
        std::int64_t const stepNs = 3000 * kMs;
        Output output;
        output.trueOffset = [=](std::int64_t ns) { return ns < stepNs ? 0.0 : step; };
        std::int64_t settledAt = -1;
        double moved = 0.0;
        run(output, 10000 * kMs, [&](std::int64_t ns, double error) {
            double const estimateMoved = error + (ns < stepNs ? 0.0 : step);
            if (ns < stepNs) {
                QVERIFY2(std::fabs(error) <= 1.0, qPrintable(QString::number(error)));
                return;
            }
            if (ns == stepNs + 1000 * kMs)
                moved = estimateMoved;
            if (settledAt < 0 && std::fabs(error) <= 1.0)
                settledAt = ns;
        });
        QVERIFY(settledAt >= 0);
        QVERIFY2(settledAt - stepNs <= settledWithinNs,
                 qPrintable(QString("after %1 ms").arg((settledAt - stepNs) / kMs)));
        QVERIFY2(std::fabs(moved - afterOneSecond) <= 1.0, qPrintable(QString("moved %1 frames").arg(moved)));
    }

    // On a server that does not keep a stalled stream's time, a step beyond
    // a few milliseconds is the server's time lost or gained, which the mix
    // is moved on to: the estimate holds. A step of more than kFollowSeconds
    // is another output's latency, followed at once.
    void holdsTheServersOwnTime_data()
    {
        QTest::addColumn<double>("stepMs");
        QTest::addColumn<bool>("followed");
        QTest::newRow("10 ms back") << -10.0 << false;
        QTest::newRow("10 ms ahead") << 10.0 << false;
        // Such a server's requests waver by a millisecond or two: a step that
        // small is only slewed to (ClockEstimator::kSlewFramesPerSecond).
        QTest::newRow("2 ms ahead, slewed to") << 2.0 << false;
        QTest::newRow("80 ms ahead, another output") << 80.0 << true;
        QTest::newRow("80 ms back, another output") << -80.0 << true;
    }
    void holdsTheServersOwnTime()
    {
        QFETCH(double, stepMs);
        QFETCH(bool, followed);
        double const step = stepMs * kRate / 1000.0;
        std::int64_t const stepNs = 3000 * kMs;
        Output output;
        output.trueOffset = [=](std::int64_t ns) { return ns < stepNs ? 0.0 : step; };
        double last = 0.0;
        run(
            output, 6000 * kMs, [&](std::int64_t ns, double error) { last = error + (ns < stepNs ? 0.0 : step); },
            true);
        // Where the estimate ended: moved with the step, or where it was (a
        // small step slewed to for the 3 s after it).
        double const slewed =
            std::fabs(stepMs) < ClockEstimator::kHoldSeconds * 1000 ? ClockEstimator::kSlewFramesPerSecond * 3.0 : 0.0;
        QVERIFY2(std::fabs(last - (followed ? step : slewed)) <= 1.0,
                 qPrintable(QString("the estimate moved %1 frames for a step of %2").arg(last).arg(step)));
    }

    // A server that keeps its stream's time asks further ahead, or less far,
    // as its sink's latency moves (another program's stream joins the sink
    // or leaves it), while the frame it plays stays on the card's clock.
    // Told that frame, the estimate keeps its line through such a step of
    // the requests, though the frame told wavers by a third of a millisecond;
    // a stream that really moved (both step) is followed at once; where the
    // server tells no frame played, a step of the requests is followed, as
    // it always was.
    void keepsItsLineWhereOnlyTheSinksLatencyMoved_data()
    {
        QTest::addColumn<double>("requestsMs");
        QTest::addColumn<double>("heardMs");
        QTest::addColumn<bool>("heardTold");
        QTest::addColumn<double>("lineMoves");
        QTest::newRow("the sink's latency 12 ms shorter") << -12.0 << 0.0 << true << 0.0;
        QTest::newRow("the sink's latency 8 ms longer") << 8.0 << 0.0 << true << 0.0;
        QTest::newRow("the stream moved 2 ms ahead") << 2.0 << 2.0 << true << 96.0;
        QTest::newRow("the stream moved 2 ms back") << -2.0 << -2.0 << true << -96.0;
        QTest::newRow("no frame played told") << -12.0 << 0.0 << false << -576.0;
    }
    void keepsItsLineWhereOnlyTheSinksLatencyMoved()
    {
        QFETCH(double, requestsMs);
        QFETCH(double, heardMs);
        QFETCH(bool, heardTold);
        QFETCH(double, lineMoves);
        std::int64_t const stepNs = 3000 * kMs;
        auto const after = [=](std::int64_t ns, double ms) { return ns < stepNs ? 0.0 : ms * kRate / 1000.0; };
        Output output;
        output.trueOffset = [=](std::int64_t ns) { return 900.0 + after(ns, requestsMs); };
        output.lateMaxNs = 3 * kMs;
        ClockEstimator clock(kRate, 0);
        double moved = 0.0;
        for (std::int64_t ns = kBlockNs; ns <= 8000 * kMs; ns += kBlockNs) {
            // A quarter of a second queued, and a slow wavering of 15 frames.
            double const heard = double(ns) * kRate / 1e9 + 900.0 - 12000.0 + after(ns, heardMs)
                                 + 15.0 * std::sin(double(ns) / 1e9 * 2.0);
            TickwrenAudio::StreamClock const& c = clock.observe(
                ns, output.renderedBy(ns, output.late()), heardTold ? heard : std::numeric_limits<double>::quiet_NaN());
            moved = c.frameAt(ns) - (double(ns) * kRate / 1e9 + 900.0);
            if (ns >= ClockEstimator::kSettleNs && ns < stepNs)
                QVERIFY2(std::fabs(moved) <= 1.0, qPrintable(QString("%1 frames off before the step").arg(moved)));
        }
        QVERIFY2(std::fabs(moved - lineMoves) <= 1.5,
                 qPrintable(QString("the line moved %1 frames, where %2 were due").arg(moved).arg(lineMoves)));
    }

    // A program stopped (a loaded machine, a debugger) observes nothing for
    // as long, and the few fills it made just before, held up, were late;
    // after it, it catches up, late again, then fills promptly. Nothing moved:
    // the server kept its time. The frame played, told just after such a
    // stop, is off by tens of frames. Before, the estimate took the late
    // fills before the stop, on their own in their stretch, for a step of
    // the sink's latency, then the prompt ones after it for a step of the
    // clock (or, told no frame played, followed both), and every lamp after
    // the stop lit 1 to 3.7 ms off.
    void keepsItsLineThroughAStopOfTheProgram_data()
    {
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<double>("lateMs");
        QTest::addColumn<double>("heardOff");
        double const notTold = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("half a second, its last fills 1.5 ms late") << 600 << 1.5 << 40.0;
        QTest::newRow("two and a half seconds, its last fills 3.7 ms late") << 2500 << 3.7 << 100.0;
        QTest::newRow("half a second, no frame played told") << 600 << 1.5 << notTold;
    }
    void keepsItsLineThroughAStopOfTheProgram()
    {
        QFETCH(int, stopMs);
        QFETCH(double, lateMs);
        QFETCH(double, heardOff);
        Output output;
        output.trueOffset = [](std::int64_t) { return 900.0; };
        ClockEstimator clock(kRate, 0);
        std::int64_t const late = std::int64_t(lateMs * kMs);
        std::int64_t const stoppedAt = 3100 * kMs;
        std::int64_t const continuedAt = stoppedAt + stopMs * kMs;
        auto const observe = [&](std::int64_t ns, std::int64_t lateNs, double off) {
            double const heard = double(ns) * kRate / 1e9 + 900.0 - 12000.0 + off;
            return clock.observe(ns, output.renderedBy(ns, lateNs), heard).frameAt(ns)
                   - (double(ns) * kRate / 1e9 + 900.0);
        };
        std::int64_t ns = kBlockNs;
        for (; ns <= 3000 * kMs; ns += kBlockNs)
            observe(ns, 0, 0.0);
        // The last fills before the stop, a new stretch of observations
        // begun with them.
        for (; ns <= stoppedAt; ns += 20 * kMs)
            observe(ns, late, 0.0);
        double worst = 0.0;
        for (ns = continuedAt; ns <= continuedAt + 2000 * kMs; ns += kBlockNs) {
            bool const catchingUp = ns < continuedAt + 50 * kMs;
            double const moved = observe(ns, catchingUp ? late : 0, heardOff);
            if (std::fabs(moved) > std::fabs(worst))
                worst = moved;
        }
        QVERIFY2(std::fabs(worst) <= 2.0, qPrintable(QString("the line moved %1 frames after the stop").arg(worst)));
    }
};

QTEST_GUILESS_MAIN(TestClockEstimator)
#include "tst_clockestimator.moc"

// Whether a sound server keeps its time, told from what it asks for: a
// simulated server that takes a graph quantum every 21.3 ms and asks for as
// much, answered by a thread that wakes up to a few milliseconds late. One
// that stands still and goes on where it was, misses a cycle, or takes more
// than its time is put back on its line by the mix moving on by as much, to
// within a millisecond; one that keeps its time is never moved, however late
// the wake-ups. The engine judges every request while the server keeps
// its time on PulseAudio, and on PipeWire only some, about 90 ms apart
// (every fourth graph cycle here), unless the server was seen far off it.
#include "platform/audio/ServerPace.h"

#include <QtTest>

#include <random>

using TickwrenAudio::ServerPace;
using TickwrenAudio::StreamClock;

namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kQuantumFrames = 1024;
constexpr std::int64_t kBufferFrames = 12000;

// The line the simulated server's requests lie on while it keeps its time.
StreamClock serversLine()
{
    StreamClock clock;
    clock.valid = true;
    clock.rate = kRate;
    clock.offsetFrames = double(kBufferFrames);
    return clock;
}

// A simulated server whose graph runs `cycle`-frame cycles for 10 s, left
// out of those from `stoppedAt` for `stillNs` (the stream plays a cycle later
// for each), its requests `above(ns)` frames above the line: what the mix
// moved on by, and what the server lost.
struct Stall
{
    std::int64_t moved = 0;
    std::int64_t lost = 0;
};
template <typename Above>
Stall runStall(ServerPace& pace, std::int64_t cycle, std::int64_t stoppedAt, std::int64_t stillNs, Above above)
{
    StreamClock const clock = serversLine();
    Stall run;
    for (std::int64_t n = 1;; ++n) {
        std::int64_t const cycleNs = n * cycle * 1000000000 / kRate;
        if (cycleNs > 10000 * kMs)
            break;
        if (cycleNs >= stoppedAt && cycleNs < stoppedAt + stillNs) {
            run.lost += cycle;
            continue;
        }
        run.moved += pace.observe(clock, cycleNs, n * cycle - run.lost + kBufferFrames + above(cycleNs) + run.moved);
    }
    return run;
}

} // namespace

class TestServerPace : public QObject
{
    Q_OBJECT
private slots:
    // `changeFrames`: what the server loses at 5 s (negative: takes more);
    // `stillMs`: how long it asks for nothing then; `everyCycles`: of how
    // many of its requests one is judged.
    void putsTheMixBackOnTheServersTime_data()
    {
        QTest::addColumn<std::int64_t>("changeFrames");
        QTest::addColumn<int>("stillMs");
        QTest::addColumn<int>("lateMaxUs");
        QTest::addColumn<std::int64_t>("withinNs");
        QTest::addColumn<int>("everyCycles");
        for (int every : {1, 4}) {
            auto const row = [every](char const* name) {
                return &QTest::newRow(qPrintable(
                    QString("%1, %2").arg(name, every == 1 ? "each request judged" : "one request in four")));
            };
            *row("keeps its time, prompt wake-ups") << std::int64_t(0) << 0 << 200 << std::int64_t(0) << every;
            *row("keeps its time, wake-ups up to 3 ms late")
                << std::int64_t(0) << 0 << 3000 << std::int64_t(0) << every;
            *row("one graph cycle missed") << kQuantumFrames << 0 << 3000 << 3 * ServerPace::kSteadyNs << every;
            // Another output, whose graph cycles come 8.6 ms after the old
            // one's: the stream's frames are heard that much later.
            *row("moved to an output that runs later")
                << std::int64_t(413) << 0 << 500 << 3 * ServerPace::kSteadyNs << every;
            // Judged at once from the few requests after it: to within a
            // millisecond where the engine's thread wakes promptly, as a
            // real-time thread does.
            *row("stood still 0.3 s") << std::int64_t(14400) << 300 << 500 << ServerPace::kQuickNs + 50 * kMs << every;
            *row("stood still 0.1 s") << std::int64_t(4800) << 100 << 500 << ServerPace::kQuickNs + 50 * kMs << every;
            *row("stood still 3 s") << std::int64_t(144000) << 3000 << 500 << ServerPace::kQuickNs + 50 * kMs << every;
            *row("took 10 ms more") << std::int64_t(-480) << 0 << 200 << 3 * ServerPace::kSteadyNs << every;
            // Moved to an output whose cycles come 5 ms sooner: only the
            // requests answered at once show it; those answered late fall
            // back to the line or below it.
            *row("took 5 ms more, wake-ups up to 3 ms late")
                << std::int64_t(-240) << 0 << 3000 << 3 * ServerPace::kSteadyNs << every;
        }
    }
    void putsTheMixBackOnTheServersTime()
    {
        QFETCH(std::int64_t, changeFrames);
        QFETCH(int, stillMs);
        QFETCH(int, lateMaxUs);
        QFETCH(std::int64_t, withinNs);
        QFETCH(int, everyCycles);
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        std::mt19937 random(11);
        std::uniform_int_distribution<std::int64_t> late(0, std::int64_t(lateMaxUs) * 1000);
        std::int64_t const changeAt = 5000 * kMs;
        std::int64_t moved = 0;
        std::int64_t lastMoveNs = -1;
        int moves = 0;
        // The server's cycles: it takes a quantum at each and asks for it.
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 20000 * kMs)
                break;
            bool const after = cycleNs >= changeAt;
            if (after && cycleNs < changeAt + stillMs * kMs)
                continue; // standing still: no request
            // What it has taken by this cycle, on its own count: behind the
            // steady clock by what it lost.
            std::int64_t const taken = cycle * kQuantumFrames - (after ? changeFrames : 0);
            std::int64_t const ns = cycleNs + late(random);
            if (cycle % everyCycles != 0 && !pace.watching())
                continue;
            std::int64_t const move = pace.observe(clock, ns, taken + kBufferFrames + moved);
            if (move != 0) {
                moved += move;
                lastMoveNs = ns;
                ++moves;
            }
        }
        if (changeFrames == 0) {
            QVERIFY2(moves == 0, qPrintable(QString("moved %1 times, by %2 frames in all").arg(moves).arg(moved)));
            return;
        }
        QVERIFY2(qAbs(moved - changeFrames) <= kRate / 1000,
                 qPrintable(QString("moved by %1 frames where %2 were lost").arg(moved).arg(changeFrames)));
        // Judged from fewer requests, it is told later: by up to one request
        // judged after a stall, and by one per stretch (three) otherwise.
        std::int64_t const judgedEveryNs = everyCycles * kQuantumFrames * 1000000000 / kRate;
        if (everyCycles > 1)
            withinNs += (stillMs > 0 ? 1 : 3) * judgedEveryNs;
        std::int64_t const wentOnNs = changeAt + stillMs * kMs;
        QVERIFY2(lastMoveNs - wentOnNs <= withinNs,
                 qPrintable(QString("back on its time %1 ms after it went on").arg((lastMoveNs - wentOnNs) / 1e6)));
        QVERIFY(moves <= 2);
    }

    // The engine's own thread stood still 0.5 s (the program was stopped),
    // and the server ran dry meanwhile. One that kept its time asks for the
    // first frames after it a quantum at a time, 85 ms below its line for
    // four cycles, and is not moved; one that lost the time as well is
    // moved, over steady stretches. One that lost a cycle just before, seen
    // over one steady stretch then, is moved over the first one after it:
    // the stand-still took nothing of what it lost, and every beat stays
    // that much late until the move (before, what was seen was forgotten,
    // and beats were heard a cycle late for two seconds and more).
    void engineStoodStill_data()
    {
        QTest::addColumn<std::int64_t>("lostFrames");
        QTest::addColumn<std::int64_t>("lostAtMs");
        QTest::addColumn<std::int64_t>("backWithinNs");
        QTest::newRow("the server kept its time") << std::int64_t(0) << std::int64_t(5500) << std::int64_t(0);
        QTest::newRow("the server lost 85 ms too")
            << std::int64_t(4096) << std::int64_t(5500) << 3 * ServerPace::kSteadyNs;
        QTest::newRow("the server lost a cycle before, seen once")
            << kQuantumFrames << std::int64_t(4400) << 2 * ServerPace::kSteadyNs;
    }
    void engineStoodStill()
    {
        QFETCH(std::int64_t, lostFrames);
        QFETCH(std::int64_t, lostAtMs);
        QFETCH(std::int64_t, backWithinNs);
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        std::int64_t moved = 0;
        int moves = 0;
        std::int64_t lastMoveNs = -1;
        std::int64_t const stoppedAt = 5000 * kMs;
        std::int64_t const continuedAt = 5500 * kMs;
        bool told = false;
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 10000 * kMs)
                break;
            if (cycleNs >= stoppedAt && cycleNs < continuedAt)
                continue;
            if (cycleNs >= continuedAt && !std::exchange(told, true))
                pace.engineStoodStill();
            bool const takingUp =
                cycleNs >= continuedAt && cycle < (continuedAt * kRate / 1000000000) / kQuantumFrames + 5;
            std::int64_t const lost = cycleNs >= lostAtMs * kMs ? lostFrames : 0;
            std::int64_t const behind = takingUp ? 4096 : lost;
            std::int64_t const move =
                pace.observe(clock, cycleNs, cycle * kQuantumFrames - behind + kBufferFrames + moved);
            if (move != 0) {
                moved += move;
                lastMoveNs = cycleNs;
                ++moves;
            }
        }
        QVERIFY2(moved == lostFrames,
                 qPrintable(QString("moved by %1 frames where %2 were lost").arg(moved).arg(lostFrames)));
        QVERIFY(moves <= 1);
        if (lostFrames != 0)
            QVERIFY2(
                lastMoveNs - continuedAt <= backWithinNs,
                qPrintable(QString("back on its time %1 ms after it went on").arg((lastMoveNs - continuedAt) / 1e6)));
    }

    // A server whose graph left the stream out of whole cycles while it
    // stood still plays it whole quanta late; the engine's line lies a few
    // frames off the requests (here they sit 15 frames above it). Told the
    // quantum, the mix moves on by exactly the quanta lost; not told it, by
    // what the requests show against the line.
    void stallMovesByWholeQuanta_data()
    {
        QTest::addColumn<int>("stillMs");
        QTest::addColumn<bool>("quantumKnown");
        QTest::newRow("0.3 s, the quantum known") << 300 << true;
        QTest::newRow("3 s, the quantum known") << 3000 << true;
        QTest::newRow("0.3 s, the quantum not known") << 300 << false;
    }
    void stallMovesByWholeQuanta()
    {
        QFETCH(int, stillMs);
        QFETCH(bool, quantumKnown);
        constexpr std::int64_t kAboveTheLine = 15;
        ServerPace pace(kRate);
        pace.setStep(quantumKnown ? kQuantumFrames : 0);
        auto const [moved, lost] =
            runStall(pace, kQuantumFrames, 5000 * kMs, stillMs * kMs, [](std::int64_t) { return kAboveTheLine; });
        QVERIFY(lost >= stillMs * kRate / 1000 - kQuantumFrames);
        QCOMPARE(moved, quantumKnown ? lost : lost - kAboveTheLine);
    }

    // A server on a graph of 512-frame cycles stood still for 3 s, and its
    // first requests after it came `lateFrames` late (it catches up on what
    // waited for it), those of the stretch after `soonerFrames` above the
    // line: the stall's move is judged from the first, and may be off by
    // more than a quarter of a cycle, yet what is left lies within the
    // tolerance. The mix still moves on by exactly the cycles lost, so that
    // the beat is back on its grid, and not for requests that merely waver.
    void stallToldLateAtFirstEndsInWholeCycles_data()
    {
        QTest::addColumn<std::int64_t>("lateFrames");
        QTest::addColumn<std::int64_t>("soonerFrames");
        QTest::newRow("the first requests 138 frames late") << std::int64_t(138) << std::int64_t(0);
        QTest::newRow("138 frames late, then 40 above the line") << std::int64_t(138) << std::int64_t(40);
        QTest::newRow("100 frames late") << std::int64_t(100) << std::int64_t(0);
        QTest::newRow("300 frames late") << std::int64_t(300) << std::int64_t(0);
        QTest::newRow("on time, then 100 above the line") << std::int64_t(0) << std::int64_t(100);
    }
    void stallToldLateAtFirstEndsInWholeCycles()
    {
        QFETCH(std::int64_t, lateFrames);
        QFETCH(std::int64_t, soonerFrames);
        constexpr std::int64_t kCycle = 512;
        ServerPace pace(kRate);
        pace.setStep(kCycle);
        std::int64_t const wentOnAt = 8000 * kMs;
        auto const [moved, lost] = runStall(pace, kCycle, 5000 * kMs, 3000 * kMs, [&](std::int64_t ns) {
            return ns < wentOnAt ? 0 : ns < wentOnAt + 100 * kMs ? -lateFrames : soonerFrames;
        });
        QCOMPARE(lost % kCycle, std::int64_t(0));
        QCOMPARE(moved, lost);
    }

    // The requests came to lie 532 frames below the line (the graph's cycles
    // run at another moment on the same output) and that was taken as the
    // line: they are on time from there, and a stall of 0.1 s after it is
    // judged from them, not from the old line.
    void judgedFromTheLineTaken()
    {
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        constexpr std::int64_t kShift = 532;
        std::int64_t moved = 0;
        bool taken = false;
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 12000 * kMs)
                break;
            bool const shifted = cycleNs >= 3000 * kMs;
            bool const stood = cycleNs >= 8000 * kMs;
            if (cycleNs >= 8000 * kMs && cycleNs < 8100 * kMs)
                continue;
            std::int64_t const askedFor = cycle * kQuantumFrames - (shifted ? kShift : 0) - (stood ? 4800 : 0);
            std::int64_t const move = pace.observe(clock, cycleNs, askedFor + kBufferFrames + moved);
            if (move == 0)
                continue;
            if (!taken && !stood) {
                QCOMPARE(move, kShift);
                pace.takeAsLine(move);
                taken = true;
                continue;
            }
            moved += move;
        }
        QVERIFY(taken);
        QVERIFY2(qAbs(moved - 4800) <= kRate / 1000,
                 qPrintable(QString("moved by %1 frames where 4800 were lost").arg(moved)));
    }

    // A stream taken on again after it stood still with its server, whose
    // graph caught up all but `lostFrames` of what it owed (pipewire itself
    // stopped): its requests lie that far below the line from the first.
    // The first steady stretch tells it, and it is moved on as the rest of
    // the stall, not taken for a graph whose cycles run at another moment.
    void partOfAStallCaughtUp_data()
    {
        QTest::addColumn<std::int64_t>("lostFrames");
        QTest::newRow("caught up all of it") << std::int64_t(0);
        QTest::newRow("a quantum short") << kQuantumFrames;
        QTest::newRow("a quantum ahead") << -kQuantumFrames;
    }
    void partOfAStallCaughtUp()
    {
        QFETCH(std::int64_t, lostFrames);
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        pace.setStep(kQuantumFrames);
        pace.afterStall();
        std::int64_t moved = 0;
        std::int64_t movedAtNs = -1;
        bool forStall = false;
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 3000 * kMs)
                break;
            std::int64_t const move =
                pace.observe(clock, cycleNs, cycle * kQuantumFrames - lostFrames + kBufferFrames + moved);
            if (move != 0) {
                forStall = pace.restOfAStall() && !pace.stoodStill();
                movedAtNs = cycleNs;
                moved += move;
            }
        }
        QCOMPARE(moved, lostFrames);
        if (lostFrames != 0) {
            QVERIFY(forStall);
            QVERIFY2(movedAtNs <= ServerPace::kSteadyNs + 2 * kQuantumFrames * 1000000000 / kRate,
                     qPrintable(QString("moved %1 ms after it went on").arg(movedAtNs / 1e6)));
        }
    }

    // Requests that come to lie `laterFrames` below the line at 5 s, the
    // server never standing still: whole graph cycles later are cycles the
    // graph left the stream out of, which every frame after them is heard
    // later for; sooner, or by a part of a cycle, are cycles that run at
    // another moment. Either is moved by as much, and told apart; missed
    // cycles over the first steady stretch after them, so that the beats
    // are not heard a cycle late for long.
    void missedCyclesToldFromAnotherMoment_data()
    {
        QTest::addColumn<std::int64_t>("laterFrames");
        QTest::addColumn<bool>("stepKnown");
        QTest::addColumn<bool>("missed");
        QTest::addColumn<int>("fifthLateUs");
        QTest::newRow("one cycle missed") << kQuantumFrames << true << true << 0;
        // The service's requests waver by a few frames about the line.
        QTest::newRow("one cycle missed, asked a little sooner") << kQuantumFrames - 9 << true << true << 0;
        // A late wake-up only lowers a request.
        QTest::newRow("one cycle missed, every fifth wake-up 12 ms late") << kQuantumFrames << true << true << 12000;
        QTest::newRow("a part of a cycle later") << std::int64_t(413) << true << false << 0;
        QTest::newRow("a cycle sooner") << -kQuantumFrames << true << false << 0;
        QTest::newRow("one cycle later, the quantum not known") << kQuantumFrames << false << false << 0;
    }
    void missedCyclesToldFromAnotherMoment()
    {
        QFETCH(std::int64_t, laterFrames);
        QFETCH(bool, stepKnown);
        QFETCH(bool, missed);
        QFETCH(int, fifthLateUs);
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        if (stepKnown)
            pace.setStep(kQuantumFrames);
        std::int64_t moved = 0;
        int moves = 0;
        bool toldMissed = false;
        std::int64_t movedAtNs = -1;
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 10000 * kMs)
                break;
            std::int64_t const later = cycleNs >= 5000 * kMs ? laterFrames : 0;
            std::int64_t const ns = cycleNs + (cycle % 5 == 0 ? fifthLateUs * std::int64_t(1000) : 0);
            std::int64_t const move = pace.observe(clock, ns, cycle * kQuantumFrames - later + kBufferFrames + moved);
            if (move != 0) {
                QVERIFY(!pace.stoodStill());
                toldMissed = pace.missedCycles();
                moved += move;
                movedAtNs = ns;
                ++moves;
            }
        }
        // Missed cycles are whole quanta long, whatever the requests told.
        QCOMPARE(moved, missed ? kQuantumFrames : laterFrames);
        QCOMPARE(moves, 1);
        QCOMPARE(toldMissed, missed);
        if (missed)
            QVERIFY2(movedAtNs - 5000 * kMs <= ServerPace::kSteadyNs + 3 * kQuantumFrames * 1000000000 / kRate,
                     qPrintable(QString("moved %1 ms after the cycle was missed").arg((movedAtNs - 5000 * kMs) / 1e6)));
    }

    // The stream's clock jumped by 100 ms at 3 s, the requests with it (the
    // stream moved to a sink that keeps that much more of it queued), and at
    // 6 s the graph left the stream out of a cycle. The quantum told as the
    // stream settled still holds after the jump: the cycle is told as
    // missed, and the mix moves on by it. Had the jump forgotten the
    // quantum, the cycle would be taken for a server that asks later, and
    // every beat after it would stay a cycle late.
    void missedCycleToldAfterTheClockJumped()
    {
        StreamClock clock = serversLine();
        ServerPace pace(kRate);
        pace.setStep(kQuantumFrames);
        constexpr std::int64_t kJumpFrames = 4800;
        std::int64_t moved = 0;
        int moves = 0;
        bool toldMissed = false;
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 10000 * kMs)
                break;
            bool const jumped = cycleNs >= 3000 * kMs;
            if (jumped && clock.offsetFrames == double(kBufferFrames)) {
                clock.offsetFrames += double(kJumpFrames);
                pace.clockJumped();
            }
            std::int64_t const later = cycleNs >= 6000 * kMs ? kQuantumFrames : 0;
            std::int64_t const given =
                cycle * kQuantumFrames - later + kBufferFrames + (jumped ? kJumpFrames : 0) + moved;
            std::int64_t const move = pace.observe(clock, cycleNs, given);
            if (move != 0) {
                toldMissed = pace.missedCycles();
                moved += move;
                ++moves;
            }
        }
        QCOMPARE(moved, kQuantumFrames);
        QCOMPARE(moves, 1);
        QVERIFY(toldMissed);
    }

    // A server whose requests come late for a while (its main thread held up
    // on a loaded machine) while it keeps its time is not moved: not for
    // 8 ms late for longer than a steady stretch, nor for a whole cycle late
    // for less than one.
    void requestsHeldUpForAWhile_data()
    {
        QTest::addColumn<int>("lateUs");
        QTest::addColumn<int>("forMs");
        QTest::addColumn<bool>("stepKnown");
        QTest::newRow("8 ms late for 0.45 s") << 8000 << 450 << false;
        QTest::newRow("8 ms late for 0.45 s, the quantum known") << 8000 << 450 << true;
        QTest::newRow("a cycle late for 0.25 s, the quantum known") << 21333 << 250 << true;
    }
    void requestsHeldUpForAWhile()
    {
        QFETCH(int, lateUs);
        QFETCH(int, forMs);
        QFETCH(bool, stepKnown);
        StreamClock const clock = serversLine();
        ServerPace pace(kRate);
        if (stepKnown)
            pace.setStep(kQuantumFrames);
        for (std::int64_t cycle = 1;; ++cycle) {
            std::int64_t const cycleNs = cycle * kQuantumFrames * 1000000000 / kRate;
            if (cycleNs > 10000 * kMs)
                break;
            bool const heldUp = cycleNs >= 5000 * kMs && cycleNs < (5000 + forMs) * kMs;
            std::int64_t const ns = cycleNs + (heldUp ? lateUs * 1000 : 0);
            QCOMPARE(pace.observe(clock, ns, cycle * kQuantumFrames + kBufferFrames), std::int64_t(0));
        }
    }
};

QTEST_GUILESS_MAIN(TestServerPace)
#include "tst_serverpace.moc"

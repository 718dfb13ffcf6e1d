#pragma once
// Whether the sound server keeps its time: what it has asked for by each
// moment, against the stream's clock. A server asks for as much sound as it
// has taken, so the frames given to it by a moment lie on one line of the
// stream's clock, up to the wait of the engine's thread (below the line, never
// above it). A server that stood still (stopped, hung, or one graph cycle
// missed on a loaded machine) and then goes on where it was has lost that
// time: every frame after it would be heard that much later, and the beat
// would move off its grid. PulseAudio plays such a time as silence and asks
// for it; PipeWire's PulseAudio service does not. The mix then moves on by
// what was lost (AudioEngine::moveMixOn), so that the frames given next lie on
// the line again, and the beat keeps its grid on the server's clock. A server
// that takes a little more than its time for a while (it asks ahead after
// such a stall) gets as much silence, for the same reason.
//
// The line is the stream's clock the engine keeps (ClockEstimator), which
// follows a sound card's slow drift, and a jump of more than
// ClockEstimator::kFollowSeconds (a sink that keeps more of the stream
// queued: another output): such a change is the clock's, and nothing is
// corrected for it.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClockEstimator.h"

#include <cstdint>

namespace TickwrenAudio {

class ServerPace
{
public:
    explicit ServerPace(int rate = 48000);

    // Forgets what was seen (a stream taken back, the mix moved on).
    void reset();
    // A new stream, on a line of its own: forgets the line taken up and the
    // step too.
    void newLine();
    // The stream's clock jumped (it follows a sink that keeps more of the
    // stream queued, as another output): the line is taken afresh, the step
    // kept. The stream is the same, and nothing tells the graph's quantum
    // again once it has settled; forgotten, cycles the graph left the stream
    // out of from then on would be taken for a server that asks later, and
    // every beat after them would stay that much late.
    void clockJumped();
    // The requests lie `frames` further below the line from here on (above
    // it, negative), and the mix does not move for it: a graph whose cycles
    // came to run at another moment on the same output (a node joined or
    // left it), whose frames the output plays on without a gap. What the
    // server asks for is judged against the line so moved.
    void takeAsLine(std::int64_t frames);
    // After the server's request was filled at `ns`: `givenEnd` is the end of
    // the mix given to the server by then, `clock` the stream's clock as it
    // stands. Returns the frames the mix must move on by: positive, the
    // server lost that much time (the mix skips it); negative, it took that
    // much more (the mix gets as much silence); 0 while it keeps its time.
    std::int64_t observe(StreamClock const& clock, std::int64_t ns, std::int64_t givenEnd);
    // A stream that stood still with its server is taken on again: the first
    // steady stretch judged from here tells the rest of the time the server
    // lost (a graph that caught up only part of what it owed, a cycle at a
    // time, or a judgment made from the few requests after it), and is acted
    // on alone, as the rest of a stall (restOfAStall()), rather than taken
    // for a graph whose cycles run at another moment. `moved`: what the mix
    // was moved on by for the stall, from this class's own judgment (0: none,
    // or another's).
    void afterStall(std::int64_t moved = 0);
    // The engine's own thread stood still (the program was stopped): the
    // server ran dry meanwhile, playing on, and takes up what it is given
    // again a quantum at a time, its requests far below the line for a
    // moment though it kept its time. What it asks for from here is judged
    // over a steady stretch, not taken for a server that stood still; what
    // the stretch before the stand-still saw off the line is kept for it.
    void engineStoodStill();
    // The step in which such a server loses time (its graph's quantum: a
    // stream it left out of some cycles plays whole quanta late); 0 while
    // unknown, as after newLine(). What a stall is judged to have cost,
    // within a quarter of a step of a whole number of steps, is taken as
    // that whole number: the line the requests are judged against is known
    // only to a few frames, more on a loaded machine.
    void setStep(std::int64_t frames) { m_iStep = frames; }
    // The last request lay far below the line (the server stood still):
    // each request is best taken as soon as it comes, until it is judged.
    bool watching() const { return m_bOff; }
    // The move observe() just gave was for a server that stood still (the
    // beats of the time it lost are gone by), not for one that runs on
    // another moment.
    bool stoodStill() const { return m_lastMove == Move::Stall; }
    // The move observe() just gave was told over the first steady stretch
    // after a stall: the rest of the time the server lost then. The beats
    // sound meanwhile, so it is best made where no sound begins.
    bool restOfAStall() const { return m_lastMove == Move::RestOfAStall; }
    // The move observe() just gave, told over steady stretches, is whole
    // graph cycles by which the server asks later than its line: cycles its
    // graph left the stream out of (its frames are heard that much later
    // from then on), not cycles that run at another moment, which ask sooner
    // or by a part of a cycle.
    bool missedCycles() const { return m_lastMove == Move::MissedCycles; }

    // Off the line by less than this, the server keeps its time (the
    // engine's thread woken a little late, a sound card's drift, which the
    // clock follows); the clock holds beyond it.
    static constexpr std::int64_t kToleranceNs = std::int64_t(ClockEstimator::kHoldSeconds * 1e9);
    // Every request off by more than this for kQuickNs: the server stood
    // still, and the beat is put back on its grid at once.
    static constexpr std::int64_t kStoodStillNs = 40000000;
    static constexpr std::int64_t kQuickNs = 60000000;
    // Less than that (a graph cycle missed): judged over this long, so that
    // the highest of the requests shows the line however late some
    // wake-ups, and acted on when two such stretches in a row agree (or at
    // once, where every request of one lay whole cycles below: kRunRequests).
    static constexpr std::int64_t kSteadyNs = 300000000;
    // Every request for kSteadyNs, and at least this many, the same whole
    // graph cycles below the line (to within a quarter of one): cycles the
    // graph left the stream out of, acted on at once.
    static constexpr int kRunRequests = 4;
    // No request for this long, or one far below the line after those near
    // it: the server (or the engine's thread) stood still; what it asks for
    // after that is judged afresh. Longer than the engine leaves between the
    // fills it has judged while the server keeps its time (it fills a
    // stream that asks at every graph cycle only now and then, and judges
    // every other fill, 60 to 80 ms apart).
    static constexpr std::int64_t kGapNs = 200000000;

private:
    int m_iRate;
    // The highest of the requests since m_iSinceNs.
    std::int64_t m_iSinceNs = -1;
    std::int64_t m_iLastNs = -1;
    double m_fHighest = 0.0;
    // What the stretch before saw off the line (0: nothing).
    std::int64_t m_iSeen = 0;
    bool m_bOff = false;
    // Where the requests lie against the stream's clock while the server
    // keeps its time (takeAsLine).
    double m_fLine = 0.0;
    // Since the engine's thread stood still, until a steady stretch is judged.
    bool m_bEngineStill = false;
    // Since a stall, until a steady stretch is judged.
    bool m_bAfterStall = false;
    // What the mix was moved on by for that stall, as judged here (0: not).
    std::int64_t m_iStallMoved = 0;
    // What the move observe() gave last was for: a server whose cycles run
    // at another moment (or none), a stall, the rest of one, missed cycles.
    enum class Move { Steady, Stall, RestOfAStall, MissedCycles };
    Move m_lastMove = Move::Steady;
    std::int64_t m_iStep = 0;
    // The requests in a row since m_iRunSinceNs, m_nRun of them, that lay
    // m_iRunFrames (whole steps) below the line; 0: the last did not.
    std::int64_t m_iRunFrames = 0;
    std::int64_t m_iRunSinceNs = -1;
    int m_nRun = 0;
    // Follows that run with a request `off` frames off the line; `broken`:
    // after a gap, or far below the line.
    void followRun(std::int64_t ns, double off, bool broken);
    // `frames` as a whole number of steps, where it is that to within a
    // quarter of a step.
    std::int64_t inSteps(std::int64_t frames) const;
    // The rest of a stall, where the first steady stretch after it lies
    // `off` frames off the line: `seen` as observe() would take it, unless
    // the stall's move and `off` come together to whole steps.
    std::int64_t restOfAStall(std::int64_t off, std::int64_t seen) const;
};

} // namespace TickwrenAudio

#include "platform/audio/ServerPace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TickwrenAudio {

ServerPace::ServerPace(int rate)
    : m_iRate(rate)
{
}

void ServerPace::reset()
{
    m_iSinceNs = -1;
    m_iLastNs = -1;
    m_iSeen = 0;
    m_bOff = false;
    m_bAfterStall = false;
    m_iStallMoved = 0;
    m_lastMove = Move::Steady;
    m_bEngineStill = false;
    m_iRunFrames = 0;
}

void ServerPace::newLine()
{
    reset();
    m_fLine = 0.0;
    m_iStep = 0;
}

void ServerPace::clockJumped()
{
    std::int64_t const step = m_iStep;
    newLine();
    m_iStep = step;
}

void ServerPace::takeAsLine(std::int64_t frames)
{
    reset();
    m_fLine -= double(frames);
}

void ServerPace::afterStall(std::int64_t moved)
{
    reset();
    m_bAfterStall = true;
    m_iStallMoved = moved;
}

void ServerPace::engineStoodStill()
{
    // What the last steady stretch saw off the line stands: the server
    // played the stream that much late before the stand-still, and goes on
    // with it as late after it, so the first steady stretch after it that
    // sees as much moves the mix. Forgotten, it took another stretch, and
    // the beats stayed late the while.
    std::int64_t const seen = m_iSeen;
    reset();
    m_iSeen = seen;
    m_bEngineStill = true;
}

std::int64_t ServerPace::observe(StreamClock const& clock, std::int64_t ns, std::int64_t givenEnd)
{
    if (!clock.valid)
        return 0;
    double const off = double(givenEnd) - clock.frameAt(ns) - m_fLine;
    auto const frames = [this](std::int64_t t) { return double(t) * m_iRate / 1e9; };
    bool const farBelow = off < -frames(kStoodStillNs);
    if (m_iSinceNs < 0 || ns - m_iLastNs > kGapNs || (farBelow && !m_bOff)) {
        m_iSinceNs = ns;
        m_fHighest = off;
    } else {
        m_fHighest = std::max(m_fHighest, off);
    }
    bool const gap = m_iLastNs >= 0 && ns - m_iLastNs > kGapNs;
    m_iLastNs = ns;
    m_bOff = farBelow;
    followRun(ns, off, gap || farBelow);
    std::int64_t const span = ns - m_iSinceNs;
    std::int64_t move = 0;
    if (m_fHighest < -frames(kStoodStillNs) && span >= kQuickNs && !m_bEngineStill) {
        // Far below the line every time: the server stood still and went on
        // where it was. A late wake-up only lowers a request, so the highest
        // tells what it lost.
        move = inSteps(std::llround(-m_fHighest));
        m_iSeen = 0;
        m_bAfterStall = true;
        m_iStallMoved = move;
        m_lastMove = Move::Stall;
    } else if (m_iRunFrames > 0 && m_nRun >= kRunRequests && ns - m_iRunSinceNs >= kSteadyNs) {
        // Every request for a steady stretch lay the same whole cycles below
        // the line: cycles the graph left the stream out of. Told over the
        // first steady stretch after them, rather than over the next two
        // that begin after them (up to 0.9 s, the beats a cycle late all the
        // while). A server whose requests merely come late does not keep
        // them whole cycles late, to a quarter of one, request after
        // request.
        move = m_iRunFrames;
        m_iSeen = 0;
        m_lastMove = Move::MissedCycles;
    } else if (span >= kSteadyNs) {
        double const tolerance = frames(kToleranceNs);
        // The highest request, which no late wake-up lowered, shows by how
        // much the server is off its line: below it, it lost time; above it,
        // it asked for frames sooner than its time. A server asks at each of
        // its graph's cycles for a quantum, so only the highest of its
        // requests touches the line.
        std::int64_t const seen = std::fabs(m_fHighest) > tolerance ? -std::llround(m_fHighest) : 0;
        // Seen over two stretches in a row, by the nearer of the two: a
        // server whose requests come late for a moment (its main thread held
        // up on a loaded machine) has lost no time.
        // Right after a stall, one stretch: what the first requests after
        // it told was only near.
        m_lastMove = Move::Steady;
        if (m_bAfterStall) {
            move = restOfAStall(-std::llround(m_fHighest), seen);
            m_lastMove = Move::RestOfAStall;
        } else if (seen != 0 && m_iSeen != 0 && (seen > 0) == (m_iSeen > 0)) {
            move = seen > 0 ? std::min(seen, m_iSeen) : std::max(seen, m_iSeen);
            // Later by whole cycles, to within a quarter of one: cycles the
            // graph left the stream out of, which are exactly that long.
            if (move > 0 && m_iStep > 0 && inSteps(move) % m_iStep == 0) {
                move = inSteps(move);
                m_lastMove = Move::MissedCycles;
            }
        }
        m_iSeen = move != 0 ? 0 : seen;
        m_bAfterStall = false;
        m_iStallMoved = 0;
        m_bEngineStill = false;
    } else {
        return 0;
    }
    m_iSinceNs = -1;
    m_bOff = false;
    if (move != 0)
        m_iRunFrames = 0;
    return move;
}

void ServerPace::followRun(std::int64_t ns, double off, bool broken)
{
    // Only while the server keeps its time but for cycles it may miss: a
    // stall and a stand-still of the engine's thread are judged their own way.
    if (m_iStep <= 0 || broken || m_bAfterStall || m_bEngineStill) {
        m_iRunFrames = 0;
        return;
    }
    // A late wake-up only lowers a request: one further below than the run
    // neither ends it nor counts in it.
    if (m_iRunFrames > 0 && -off > double(m_iRunFrames) + double(m_iStep) / 4)
        return;
    std::int64_t const below = inSteps(std::llround(-off));
    if (below <= 0 || below % m_iStep != 0) {
        m_iRunFrames = 0;
        return;
    }
    if (below != m_iRunFrames) {
        m_iRunFrames = below;
        m_iRunSinceNs = ns;
        m_nRun = 0;
    }
    ++m_nRun;
}

std::int64_t ServerPace::inSteps(std::int64_t frames) const
{
    if (m_iStep <= 0 || frames == 0)
        return frames;
    std::int64_t const whole = std::llround(double(frames) / double(m_iStep)) * m_iStep;
    return whole != 0 && std::abs(frames - whole) <= m_iStep / 4 ? whole : frames;
}

std::int64_t ServerPace::restOfAStall(std::int64_t off, std::int64_t seen) const
{
    // A server that stood still lost whole steps (its graph left the stream
    // out of whole cycles). The stall's move was judged from the few
    // requests after it, which may all come late while the server catches up
    // on what waited for it: off by more than a quarter of a step, it was not
    // taken as whole steps, and the rest may lie within the tolerance, yet
    // every beat after it would stay that much off its grid. Together they
    // tell the whole steps lost.
    if (m_iStep > 0 && m_iStallMoved > 0) {
        std::int64_t const total = m_iStallMoved + off;
        std::int64_t const whole = std::llround(double(total) / double(m_iStep)) * m_iStep;
        if (whole > 0 && std::abs(total - whole) <= m_iStep / 4)
            return whole - m_iStallMoved;
    }
    return inSteps(seen);
}

} // namespace TickwrenAudio

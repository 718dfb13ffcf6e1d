#include "platform/audio/ServerPace.h"

#include <algorithm>
#include <cmath>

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
    m_bEngineStill = false;
}

void ServerPace::engineStoodStill()
{
    reset();
    m_bEngineStill = true;
}

std::int64_t ServerPace::observe(StreamClock const& clock, std::int64_t ns, std::int64_t givenEnd)
{
    if (!clock.valid)
        return 0;
    double const off = double(givenEnd) - clock.frameAt(ns);
    auto const frames = [this](std::int64_t t) { return double(t) * m_iRate / 1e9; };
    if (m_iSinceNs < 0 || ns - m_iLastNs > kGapNs) {
        m_iSinceNs = ns;
        m_fHighest = off;
        m_fLowest = off;
    } else {
        m_fHighest = std::max(m_fHighest, off);
        m_fLowest = std::min(m_fLowest, off);
    }
    m_iLastNs = ns;
    m_bOff = off < -frames(kStoodStillNs);
    std::int64_t const span = ns - m_iSinceNs;
    std::int64_t move = 0;
    if (m_fHighest < -frames(kStoodStillNs) && span >= kQuickNs && !m_bEngineStill) {
        // Far below the line every time: the server stood still and went on
        // where it was. A late wake-up only lowers a request, so the highest
        // tells what it lost.
        move = std::llround(-m_fHighest);
        m_iSeen = 0;
        m_bAfterStall = true;
    } else if (span >= kSteadyNs) {
        double const tolerance = frames(kToleranceNs);
        std::int64_t seen = 0;
        if (m_fHighest < -tolerance)
            // Below the line: the highest request, which no late wake-up
            // lowered, shows by how much.
            seen = std::llround(-m_fHighest);
        else if (m_fLowest > tolerance)
            // Above the line every time (a wake-up never raises a request):
            // the server took more than its time.
            seen = -std::llround(m_fLowest);
        // Seen over two stretches in a row, by the nearer of the two: a
        // server whose requests come late for a moment (its main thread held
        // up on a loaded machine) has lost no time.
        // Right after a stall, one stretch: what the first requests after
        // it told was only near.
        if (m_bAfterStall)
            move = seen;
        else if (seen != 0 && m_iSeen != 0 && (seen > 0) == (m_iSeen > 0))
            move = seen > 0 ? std::min(seen, m_iSeen) : std::max(seen, m_iSeen);
        m_iSeen = move != 0 ? 0 : seen;
        m_bAfterStall = false;
        m_bEngineStill = false;
    } else {
        return 0;
    }
    m_iSinceNs = -1;
    m_bOff = false;
    return move;
}

} // namespace TickwrenAudio

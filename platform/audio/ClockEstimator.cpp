#include "platform/audio/ClockEstimator.h"

#include <algorithm>
#include <cmath>

namespace TickwrenAudio {

ClockEstimator::ClockEstimator(int rate, std::int64_t openedNs, std::uint64_t generation)
    : m_iOpenedNs(openedNs)
{
    m_clock.rate = rate;
    m_clock.epochNs = openedNs;
    m_clock.generation = generation;
}

ClockEstimator::ClockEstimator(StreamClock const& from, std::int64_t openedNs, double frameNow)
    : m_iOpenedNs(openedNs)
{
    m_clock = from;
    m_clock.valid = true;
    m_clock.epochNs = openedNs;
    m_clock.offsetFrames = frameNow;
    m_iBucketStartNs = openedNs;
    m_fCurrentMax = frameNow;
    m_fPreviousMax = frameNow;
}

StreamClock const& ClockEstimator::observe(std::int64_t ns, std::int64_t renderedEnd, double heardFrame)
{
    double const elapsedFrames = double(ns - m_clock.epochNs) * m_clock.rate / 1e9;
    double const o = double(renderedEnd) + m_fRequestShift - elapsedFrames;
    // Nothing seen for a while: the engine's thread, or the whole program,
    // was stopped. The stretch before the stop may have seen only a few
    // fills, late as the machine held them up: no measure of the line to
    // judge the first ones after it by (each such a step of the requests,
    // then one back, which the frame played, told roughly just after a stop,
    // did not tell apart from a step of the clock). The line stands for it.
    if (m_iLastNs >= 0 && ns - m_iLastNs > kUnobservedNs)
        hold();
    if (ns - m_iBucketStartNs >= kBucketNs || m_iBucketStartNs < 0) {
        m_fPreviousMax = m_iBucketStartNs < 0 ? o : m_fCurrentMax;
        m_fCurrentMax = o;
        m_iBucketStartNs = ns;
    } else {
        m_fCurrentMax = std::max(m_fCurrentMax, o);
    }
    double const target = std::max(m_fCurrentMax, m_fPreviousMax);
    bool const settling = ns - m_iOpenedNs < kSettleNs;
    double const diff = std::fabs(target - m_clock.offsetFrames);
    bool const holding = m_bHolding && !settling;
    bool const held = holding && diff > m_clock.rate * kHoldSeconds && diff <= m_clock.rate * kFollowSeconds;
    if (held) {
        // Not drift, and not another output: the server's own time, which the
        // mix is moved on to (ServerPace).
    } else if (!m_clock.valid || settling || diff > m_clock.rate * (holding ? kFollowSeconds : kJumpSeconds)) {
        // How far the frame played says the clock moved meanwhile; NaN
        // where the server does not tell it or it is not learnt yet, and the
        // step is then followed, as a step of the requests always was.
        double const step = target - m_clock.offsetFrames;
        double const heardStep = heardFrame - elapsedFrames + m_fHeardLead - m_clock.offsetFrames;
        if (!settling && !holding && std::fabs(heardStep - step) > std::fabs(step) / 2) {
            // The sink's latency moved, not its clock: the line stays.
            m_fRequestShift -= step;
            m_iLatencyMovedNs = ns;
            hold();
        } else {
            m_clock.offsetFrames = target;
        }
    } else if (m_iLatencyMovedNs >= 0 && ns - m_iLatencyMovedNs < 2 * kBucketNs && target > m_clock.offsetFrames) {
        // The rest of a step up of the sink's latency, which its first
        // requests after it, come late, showed only in part.
        m_fRequestShift -= target - m_clock.offsetFrames;
        hold();
    } else {
        double const elapsed = m_iLastNs > 0 ? double(ns - m_iLastNs) / 1e9 : 0.0;
        double const up = kSlewFramesPerSecond * elapsed;
        double const down = kSlewDownFramesPerSecond * elapsed;
        m_clock.offsetFrames += std::clamp(target - m_clock.offsetFrames, -down, up);
    }
    // Learnt until the stream settles, while the line follows the requests
    // at once; forgotten where the server stops telling the frame played.
    if (std::isnan(heardFrame))
        m_fHeardLead = std::numeric_limits<double>::quiet_NaN();
    else if (settling)
        m_fHeardLead = m_clock.offsetFrames - (heardFrame - elapsedFrames);
    m_clock.valid = true;
    m_iLastNs = ns;
    return m_clock;
}

void ClockEstimator::hold()
{
    m_fCurrentMax = m_clock.offsetFrames;
    m_fPreviousMax = m_clock.offsetFrames;
}

void ClockEstimator::shift(double frames)
{
    m_clock.offsetFrames += frames;
    hold();
}

} // namespace TickwrenAudio

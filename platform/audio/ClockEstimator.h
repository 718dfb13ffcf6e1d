#pragma once
// The stream's clock, estimated from the output's pace. Rendering runs ahead
// of what the server has played by at most the server's buffer plus one
// block, so the frames rendered by a moment lie on or below a line of slope
// `rate` whose height is the most ever seen; writes that wake late fall
// below it. The estimate follows the highest observation of the last second
// or so: slowly while the two differ by less than a millisecond (drift
// between the sound card's clock and the steady clock), at once when they
// differ by more (a card drifting faster than the slew). On a server that
// does not keep a stalled stream's time (holding(), PulseOutput::
// keepsStalledTime()), once the stream has settled, a difference of more than
// kHoldSeconds is the server's own time:
// a server that lost or gained a moment of it is put back on this line by the
// mix moving on (ServerPace), not the line moved to it, so that the beat keeps
// its grid. Only a difference beyond kFollowSeconds (a sink that keeps more
// or less of the stream queued: another output) is followed at once then;
// a smaller one than kHoldSeconds only at the slew (such a server's requests
// waver by a millisecond or two, as its service is woken).
//
// A server that keeps its stream's time also tells the frame it is playing.
// How far ahead of that frame it asks for sound follows the sink's own
// latency, which moves by up to a dozen milliseconds whenever another
// program's stream joins or leaves the sink (a recording of it, too): once
// the stream has settled, a step of the requests that the frame played did
// not take too is taken as such a move, and the requests are read that much
// the other way from then on, so that the line, and every sound placed on
// it, stays where it was. (The frame played is not followed itself: as the
// server tells it, it wavers by a third of a millisecond over seconds.)

#include "platform/audio/AudioMixer.h"

#include <cstdint>
#include <limits>

namespace TickwrenAudio {

class ClockEstimator
{
public:
    // `generation` tells this stream's frames from those of the streams
    // before it (StreamClock::generation).
    ClockEstimator(int rate, std::int64_t openedNs, std::uint64_t generation = 0);
    // Carries on `from` (its generation, so that frames counted on it keep
    // their meaning) from the moment `openedNs`, where `frameNow` is the frame
    // being rendered: the estimate starts there, and follows observations
    // above it at once while the stream settles.
    ClockEstimator(StreamClock const& from, std::int64_t openedNs, double frameNow);

    // Takes in that by `ns` (steady clock) the output had been given
    // `renderedEnd` frames, and, where the server tells it (not NaN), that
    // frame `heardFrame` was being played then; gives the estimate that
    // follows.
    StreamClock const& observe(std::int64_t ns, std::int64_t renderedEnd,
                               double heardFrame = std::numeric_limits<double>::quiet_NaN());
    StreamClock const& clock() const { return m_clock; }

    // The estimate follows the observations at once for this long after the
    // stream opens, while the server fills its buffer.
    static constexpr std::int64_t kSettleNs = 1000 * 1000000LL;
    bool settled(std::int64_t ns) const { return ns - m_iOpenedNs >= kSettleNs; }
    // Whether differences beyond kHoldSeconds are held (see above); off by
    // default.
    void setHolding(bool on) { m_bHolding = on; }
    // The mix was moved on to the line (ServerPace): what was seen off it
    // before is forgotten.
    void hold();
    // The mix was moved by `frames` against the stream's frames (silence put
    // in where negative) with the line where the server takes it: the line
    // goes with it, and what was seen before is forgotten.
    void shift(double frames);
    // The highest observation is kept per stretch of this length, over the
    // current stretch and the one before.
    static constexpr std::int64_t kBucketNs = 500 * 1000000LL;
    // Longer than this without an observation, the line is held (hold())
    // before the next is taken: the engine observes the stream at least
    // every other fill, 120 ms apart.
    static constexpr std::int64_t kUnobservedNs = 250 * 1000000LL;
    // A difference larger than this is followed at once.
    static constexpr double kJumpSeconds = 0.001;
    // Once settled, a difference between these two is held, and left to
    // ServerPace; a larger one is followed at once.
    static constexpr double kHoldSeconds = 0.004;
    static constexpr double kFollowSeconds = 0.05;
    // 100 ppm up, 40 ppm down: about what sound cards drift, and at most
    // 1.5 frames over a beat of 288 ms while it moves. A card drifting
    // faster than that is followed by jumps of a millisecond now and then.
    // A lower maximum is mostly a stretch without a prompt write, so the
    // estimate comes down more slowly than it goes up.
    static constexpr double kSlewFramesPerSecond = 5.0;
    static constexpr double kSlewDownFramesPerSecond = 2.0;

private:
    StreamClock m_clock;
    std::int64_t m_iOpenedNs;
    std::int64_t m_iLastNs = -1;
    std::int64_t m_iBucketStartNs = -1;
    double m_fCurrentMax = 0.0;
    double m_fPreviousMax = 0.0;
    bool m_bHolding = false;
    // How far the line lies ahead of the frame played, as the stream settled;
    // and how far the requests are read the other way for the sink's moves.
    double m_fHeardLead = std::numeric_limits<double>::quiet_NaN();
    double m_fRequestShift = 0.0;
    std::int64_t m_iLatencyMovedNs = -1;
};

} // namespace TickwrenAudio

/*
 * Finds how far a stream's clock runs ahead of the frames reported as played, as a median that
 * leaves out fills with late reports.
 */
#include "platform/audio/DelayMeasure.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace TickwrenAudio {

std::optional<std::int64_t> aheadOfPlayedFrames(std::vector<PlayedFrame> const& fills, StreamClock const& clock,
                                                std::size_t least)
{
    std::int64_t prompt = INT64_MAX;
    for (PlayedFrame const& p : fills)
        if (p.transportNs >= 0)
            prompt = std::min(prompt, p.transportNs);
    std::vector<std::int64_t> ahead;
    ahead.reserve(fills.size());
    // When no delay is known, prompt stays INT64_MAX; testing for a negative delay first keeps the
    // sum from overflowing.
    for (PlayedFrame const& p : fills)
        if (p.transportNs < 0 || p.transportNs <= prompt + kLateReportNs)
            ahead.push_back(std::llround(clock.frameAt(p.atNs)) - p.frame);
    if (ahead.empty() || ahead.size() < least)
        return std::nullopt;
    // An even count takes the upper middle value: of four, the third smallest.
    auto const middle = ahead.begin() + std::ptrdiff_t(ahead.size() / 2);
    std::nth_element(ahead.begin(), middle, ahead.end());
    return *middle;
}

} // namespace TickwrenAudio

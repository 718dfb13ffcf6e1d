#pragma once
// How far a new stream's clock lies ahead of the frame its server plays, as
// the server's timing reports tell it over the stream's first second: the
// device's delay, by which every sound is known to be heard (AudioEngine::
// measureDeviceDelay). Each fill of the stream is paired with the frame the
// last report says was played by then.
//
// A report the server sent late lies behind: its process waited for a
// processor, the sink's thread as well, and what the server says of the frame
// played then falls short of it (a sink that renders by a timer reads a
// latency of 0 where it has fallen below). On a loaded machine every report
// found more than a millisecond off the others had come more than a
// millisecond later than the promptest (32 of 1250, some 5 ms off), and two
// such reports of four moved the median by 2.5 ms. Only the fills whose report
// came within kLateReportNs of the promptest are taken.

#include "platform/audio/AudioMixer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace TickwrenAudio {

struct PlayedFrame
{
    std::int64_t atNs;  // steady clock
    std::int64_t frame; // the frame played then, in the mix's count
    // How late the report it rests on came (PulseOutput::reportTransportNs());
    // negative where not known, which counts as prompt.
    std::int64_t transportNs;
};

constexpr std::int64_t kLateReportNs = 1000000;

// The median of how far `clock` lies ahead of the frame played at each of
// `fills` whose report came promptly; none where fewer than `least` did.
std::optional<std::int64_t> aheadOfPlayedFrames(std::vector<PlayedFrame> const& fills, StreamClock const& clock,
                                                std::size_t least);

} // namespace TickwrenAudio

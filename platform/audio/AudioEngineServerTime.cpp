// Waiting on the server while the stream takes sound, and taking a stalled
// stream back once its server answers again.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"

#include <algorithm>
#include <chrono>

namespace TickwrenAudio {

using namespace EngineTiming;

void AudioEngine::awaitServer(PulseOutput& output, bool written)
{
    // PipeWire's service asks at each cycle of its graph, whatever the least
    // the stream asked to be asked for (up to a hundred times a second), and
    // PulseAudio, carrying the sound in shared memory as a desktop's does,
    // tells the stream of each write it is done with besides each request
    // (its main loop woke the thread 155 times a second so): as the stream
    // holds a quarter of a second queued, the thread sleeps kFillEveryNs
    // from one fill to the next and then takes what the server sent
    // meanwhile in one go. A player's change, or the end, wakes it at once.
    // Each request is taken as it comes while the server is seen off its
    // time (to tell by how much) and while the device's delay is measured
    // (from the queue as each request is filled).
    // Every kPromptFillEvery-th fill (every other one) is still made as a
    // request comes, so that the stream's clock and the server's time are
    // told from fills made as the server asked. It is counted in fills, not
    // in waits: a wait that ends on a message short of a block's room is
    // waited again.
    bool const spaced = written && !m_pace.watching() && m_iFilledAtNs >= 0 && m_iDelayMeasuredUntilNs < 0
                        && nowNs() < m_iFilledAtNs + kFillEveryNs && m_nFills % kPromptFillEvery != 0;
    m_bFillSpaced = false;
    if (spaced) {
        // What was just written goes to the server now: libpulse sends it
        // from its main loop, and held back over the sleep it would be so
        // much less of a margin, or never reach the server at all before a
        // stop of the program (the beats in it lost).
        output.pump(0);
        {
            std::unique_lock<std::mutex> lock(m_mixer.mutex());
            auto const until =
                std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_iFilledAtNs + kFillEveryNs));
            m_wake.wait_until(lock, until, [this] {
                return m_bQuit.load() || m_bForceSilent.load() || m_mixer.rewindRequestedLocked();
            });
        }
        output.pump(0);
        if (output.roomFrames() >= PulseOutput::kBlockFrames) {
            m_bFillSpaced = true;
            return;
        }
    }
    // Asleep until the server asks for sound, or until it has kept silent
    // long enough for the stream to count as stalled. Each wait is kept short
    // of the stall's length, so that a stop of the program in the middle of
    // one (which then lasts far longer than it was meant to) is not taken for
    // a silent server.
    output.pump(written && output.roomFrames() < PulseOutput::kBlockFrames
                    ? std::min(kStallNs - output.unansweredNs(), kLongestWaitNs)
                    : 0);
}

bool AudioEngine::takeBackStalledStream(PulseOutput& output, std::int64_t leftAtFrame)
{
    // While the server stood still, the silent clock consumed the frames the
    // stream was not given. A server that kept its sink's time meanwhile has
    // played on through them (as silence), and asks for them now: given
    // them as silence, the stream's next frame is the mix's next, heard
    // where its clock puts it. A server that asks for less has let its sink
    // stop; the stream's frames no longer tell the time, and a new stream
    // takes over instead.
    std::int64_t const gap = [&] {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        return m_mixer.renderedFramesLocked() - leftAtFrame;
    }();
    if (output.roomFrames() < gap + PulseOutput::kBlockFrames)
        return false;
    return output.writeSilence(gap);
}

} // namespace TickwrenAudio

// The silent clock: while no device's stream takes sound, the mix is
// consumed in real time on the same timeline, so positions advance, sounds
// end and beats are stepped as on a sound card.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"

#include <algorithm>
#include <cmath>

namespace TickwrenAudio {

using namespace EngineTiming;

void AudioEngine::startSilentClock(StreamClock const* from)
{
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    StreamClock clock;
    if (from && from->valid) {
        // The device's own timeline, carried on: the beats keep their frames
        // and the moments they are heard, and sounds are placed on it as on
        // the device, rendered as far ahead of being heard as there.
        clock = *from;
        m_iSilentBehindNs = std::max<std::int64_t>(0, m_mixer.heardDelayNsLocked() - deviceBufferNs());
    } else {
        clock.valid = true;
        clock.rate = m_mixer.outputRate();
        clock.epochNs = nowNs();
        clock.offsetFrames = double(m_mixer.renderedFramesLocked());
        clock.generation = ++m_uStreams;
        m_iSilentBehindNs = 0;
        m_mixer.setLatencyNsLocked(kPlacementLatencyNs);
        // While a device is wanted, the beats are heard when the device would
        // play them, so that its lamps keep one grid through an outage.
        m_mixer.setHeardDelayNsLocked(silentOnly() ? 0 : deviceBufferNs());
    }
    m_mixer.setClockLocked(clock);
    m_mixer.setLossLeadNsLocked(-1);
    m_mixer.setRewindableLocked(false);
    m_bSilentNow = true;
}

void AudioEngine::renderSilently(std::vector<float>& scratch, std::int64_t behindNs, bool unheard)
{
    std::int64_t due = 0;
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        due = std::int64_t(std::floor(m_mixer.clockLocked().frameAt(nowNs() - behindNs)))
              - m_mixer.renderedFramesLocked();
    }
    if (due > kSilentCatchUpNs / 1000 * m_mixer.outputRate() / 1000000) {
        // Back from a long stop of the program (a suspended laptop): not
        // hours of frames, but a clock from now, on which every series goes
        // on on its own grid; the beats it missed are stepped as it goes.
        startSilentClock(nullptr);
        return;
    }
    if (unheard)
        renderUnheard(scratch, due);
    else
        renderAway(scratch, due);
}

void AudioEngine::renderAway(std::vector<float>& scratch, std::int64_t frames)
{
    for (std::int64_t left = frames; left > 0;) {
        int const n = int(std::min<std::int64_t>(left, 2048));
        scratch.resize(std::size_t(n) * 2);
        renderBlock(scratch.data(), n);
        left -= n;
    }
}

void AudioEngine::renderUnheard(std::vector<float>& scratch, std::int64_t frames)
{
    if (frames <= 0)
        return;
    std::int64_t lossLead = 0;
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        lossLead = m_mixer.lossLeadNsLocked();
        m_mixer.setLossLeadNsLocked(INT64_MAX / 4);
    }
    renderAway(scratch, frames);
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    m_mixer.setLossLeadNsLocked(lossLead);
}

void AudioEngine::renderPcm(std::int16_t* pcm, std::int64_t frames, bool held)
{
    constexpr int kBlock = PulseOutput::kBlockFrames;
    OutputFormat const format{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
    m_deviceMix.resize(std::size_t(kBlock) * 2);
    for (std::int64_t done = 0; done < frames; done += kBlock) {
        int const n = int(std::min<std::int64_t>(kBlock, frames - done));
        if (held)
            m_mixer.renderHeld(m_deviceMix.data(), n);
        else
            renderBlock(m_deviceMix.data(), n);
        AudioMixer::convert(m_deviceMix.data(), n, format,
                            reinterpret_cast<char*>(pcm + done * PulseOutput::kChannels));
    }
}

std::int64_t AudioEngine::behindNs()
{
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    StreamClock const clock = m_mixer.clockLocked();
    return clock.valid ? nowNs() - clock.nsAt(double(m_mixer.renderedFramesLocked())) : 0;
}

void AudioEngine::renderBlock(float* stereo, int frames)
{
    int restarts = 0;
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        restarts = m_mixer.seriesRestartsLocked();
    }
    m_mixer.render(stereo, frames);
    logSeriesRestart(restarts);
}

} // namespace TickwrenAudio

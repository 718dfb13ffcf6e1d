// The stream's pump: the engine's thread feeds the sound server's stream
// while it takes sound, and hands the beat to the silent clock whenever it
// does not (no server yet, one being connected to, one that has stalled or
// gone).
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"
#include "platform/audio/ClockEstimator.h"

#include <chrono>
#include <utility>

namespace TickwrenAudio {

using namespace EngineTiming;

bool AudioEngine::primeDevice(PulseOutput& output)
{
    // The server's buffer filled with silence first: the writes that fill it
    // return at once, and a clock estimated from them would put the first
    // sounds of the stream a buffer early against all that follow.
    std::vector<std::int16_t> const silence(std::size_t(PulseOutput::kRate * PulseOutput::kBufferMs / 1000)
                                            * PulseOutput::kChannels);
    return output.write(silence.data(), int(silence.size()) / PulseOutput::kChannels);
}

void AudioEngine::startDevice(std::unique_ptr<ClockEstimator>& estimator)
{
    if (m_bFailureReported) {
        qCInfo(lcAudio).noquote() << "Sound is back on" << PulseOutput::serverName();
        m_bFailureReported = false;
    }
    m_iFailedAtNs = -1;
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        m_format = OutputFormat{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
        m_sDeviceName = PulseOutput::serverName();
    }
    estimator = std::make_unique<ClockEstimator>(PulseOutput::kRate, nowNs(), ++m_uStreams);
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    m_mixer.setHeardDelayNsLocked(deviceBufferNs());
    m_mixer.setLossLeadNsLocked(kLossLeadNs);
    m_bCatchingUp = false;
    m_bSilentNow = false;
}

bool AudioEngine::renderToDevice(PulseOutput& output, ClockEstimator& estimator, std::int64_t& idleSince)
{
    constexpr int kBlock = PulseOutput::kBlockFrames;
    OutputFormat const format{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
    m_deviceMix.resize(std::size_t(kBlock) * 2);
    m_devicePcm.resize(std::size_t(kBlock) * PulseOutput::kChannels);
    // As many blocks as the server has room for, so that it wakes the engine
    // once a block at the most.
    while (output.roomFrames() >= kBlock) {
        std::int64_t const now = nowNs();
        {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            if (m_bQuit || m_bForceSilent)
                return true;
            if (m_mixer.busyLocked() || std::exchange(m_bPrepare, false))
                idleSince = -1;
            else if (idleSince < 0)
                idleSince = now;
            StreamClock const& clock = estimator.observe(now, m_mixer.renderedFramesLocked() + kBlock);
            m_mixer.setClockLocked(clock);
            // Behind by more than the stream's buffer (the engine's thread,
            // or the whole program, was stopped): the server has played on
            // without the frames it was not given, and takes those it asks
            // for now a block at a time, so the stream is caught up with a
            // margin before a beat sounds again. Back on time, a beat that
            // reaches the server a block before it is played is heard whole.
            std::int64_t const behind = now - clock.nsAt(double(m_mixer.renderedFramesLocked()));
            if (behind > std::int64_t(PulseOutput::kBufferMs) * kMs)
                m_bCatchingUp = true;
            else if (behind <= 0)
                m_bCatchingUp = false;
            m_mixer.setLossLeadNsLocked(m_bCatchingUp ? kCatchUpLossLeadNs : kLossLeadNs);
        }
        renderBlock(m_deviceMix.data(), kBlock);
        AudioMixer::convert(m_deviceMix.data(), kBlock, format, reinterpret_cast<char*>(m_devicePcm.data()));
        if (!output.write(m_devicePcm.data(), kBlock))
            return false;
    }
    return true;
}

void AudioEngine::runOutput()
{
    // The beat never waits on the server. The device's stream drives the
    // rendering while it takes sound; whenever it does not (no server, one
    // being connected to, one that has stalled or gone), the silent clock
    // renders on in real time on the same timeline, and the connection is
    // run in short slices between its steps.
    std::unique_ptr<PulseOutput> output;
    std::unique_ptr<ClockEstimator> estimator;
    // The stream stalled and the silent clock carried on without it: once
    // its server answers again, the sound goes on in a stream of its own.
    bool stale = false;
    // The stream is ready and given its first silence; it takes over at the
    // server's first request for sound.
    bool primed = false;
    bool onDevice = false;
    // Nothing rendered while sounds played once wait for a stream.
    bool held = false;
    std::int64_t idleSince = -1;
    int underflows = 0;
    std::vector<float> scratch;
    auto const dropOutput = [&] {
        setOutput(nullptr);
        output.reset();
        estimator.reset();
        stale = false;
        primed = false;
    };
    auto const leaveDevice = [&] {
        onDevice = false;
        StreamClock const clock = [&] {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            return m_mixer.clockLocked();
        }();
        startSilentClock(&clock);
    };
    startSilentClock(nullptr);

    while (!m_bQuit.load()) {
        if (output && silentOnly()) {
            if (onDevice)
                leaveDevice();
            dropOutput();
        }
        std::int64_t const now = nowNs();
        {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            if (m_mixer.busyLocked() || std::exchange(m_bPrepare, false))
                idleSince = -1;
            else if (idleSince < 0)
                idleSince = now;
        }
        // Nothing sounds: the device is closed after a while; the silent
        // clock rests at once, unless a stream is on its way.
        if (idleSince >= 0) {
            if (onDevice ? now - idleSince >= kDeviceIdleCloseNs : !output || stale)
                break;
        }
        if (!output && deviceWanted()) {
            output = std::make_unique<PulseOutput>();
            setOutput(output.get());
            if (!output->begin()) {
                noteDeviceFailure(output->error());
                dropOutput();
            }
        }

        if (onDevice && behindNs() > kSilentCatchUpNs) {
            // Back from a long stop of the program (a suspended laptop): the
            // server would take what it missed a block at a time for long
            // after; a new stream takes the beat on at once, on its grid.
            leaveDevice();
            dropOutput();
            continue;
        }
        if (onDevice) {
            bool const written = renderToDevice(*output, *estimator, idleSince);
            output->pump(written && output->roomFrames() < PulseOutput::kBlockFrames ? kPumpSliceNs : 0);
            if (output->underflows() != underflows) {
                m_uUnderflows.fetch_add(std::uint64_t(output->underflows() - underflows));
                underflows = output->underflows();
                // The server ran out of sound: the engine's thread was held
                // up for longer than the buffer (an overloaded machine), or
                // the server itself was.
                qCDebug(lcAudio) << "The sound server ran out of sound" << underflows << "times on this stream";
            }
            if (m_bQuit.load())
                break;
            if (!written || output->state() == PulseOutput::State::Failed) {
                if (!silentOnly())
                    noteDeviceFailure(output->error());
                leaveDevice();
                dropOutput();
            } else if (output->unansweredNs() >= kStallNs) {
                // The server has stopped asking for sound (hung, stopped):
                // the silent clock carries the beat on from here.
                qCDebug(lcAudio) << "The sound server asked for no sound for" << output->unansweredNs() / kMs
                                 << "ms: the silent clock carries the beat";
                leaveDevice();
                stale = true;
            }
            continue;
        }

        // A stream on its way is waited for by sounds played once, which it
        // then plays from their start, however late (the engine's first
        // stream, a server back after an outage); beats that keep time go on
        // meanwhile on the silent clock.
        bool const holdForStream = output && !stale && [&] {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            return !m_mixer.tracksRunningLocked();
        }();
        if (holdForStream) {
            held = true;
        } else {
            if (std::exchange(held, false))
                startSilentClock(nullptr);
            renderSilently(scratch);
        }
        std::int64_t const nextStep = nowNs() + kSilentStepNs;
        if (!output) {
            std::unique_lock<std::mutex> lock(m_mixer.mutex());
            // Woken early only to quit; the frames keep to the clock.
            auto const until = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nextStep));
            m_wake.wait_until(lock, until, [this] { return m_bQuit.load(); });
            continue;
        }
        output->pump(nextStep - nowNs());
        if (m_bQuit.load())
            break;
        if (output->state() == PulseOutput::State::Failed) {
            if (!silentOnly())
                noteDeviceFailure(output->error());
            dropOutput();
        } else if (stale) {
            // The stalled stream answers again: its frames are behind the
            // beat, so the sound goes on in a new one, at once.
            if (output->roomFrames() >= PulseOutput::kBlockFrames) {
                dropOutput();
                m_iFailedAtNs = -1;
            }
        } else if (output->state() == PulseOutput::State::Ready && !primed) {
            primed = primeDevice(*output);
            if (!primed) {
                noteDeviceFailure(output->error());
                dropOutput();
            }
        } else if (primed && output->roomFrames() >= PulseOutput::kBlockFrames) {
            // The server asks for sound: the stream takes the beat over.
            startDevice(estimator);
            onDevice = true;
            underflows = 0;
        }
    }
    dropOutput();
    m_bSilentNow = true;
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    m_mixer.setClockLocked(StreamClock{});
    m_mixer.setHeardDelayNsLocked(0);
    m_mixer.setLossLeadNsLocked(-1);
}

} // namespace TickwrenAudio

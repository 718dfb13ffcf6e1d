// The stream's pump: the engine's thread feeds the sound server's stream
// while it takes sound, and hands the beat to the silent clock whenever it
// does not (no server yet, one being connected to, one that has stalled or
// gone).
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"
#include "platform/audio/ClockEstimator.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace TickwrenAudio {

using namespace EngineTiming;

std::int64_t AudioEngine::primeFrames()
{
    // As much as is heard before a sound's place, less what the sink itself
    // holds (the device's delay beyond the stream's buffer, as last measured).
    std::int64_t const sinkNs =
        std::max<std::int64_t>(0, deviceDelayNs() - std::int64_t(PulseOutput::kStreamBufferMs) * kMs);
    return std::max<std::int64_t>(0, deviceBufferNs() - sinkNs) * PulseOutput::kRate / 1000000000;
}

bool AudioEngine::primeDevice(PulseOutput& output)
{
    // The stream starts with the silence that is heard before the first frame
    // of the mix it will be given, so that the beat goes on on the timeline it
    // had (the silent clock's, placed that far ahead of being heard); the rest
    // of its buffer is the mix's, written when it takes the beat over.
    return output.writeSilence(primeFrames());
}

void AudioEngine::startDevice(std::unique_ptr<ClockEstimator>& estimator)
{
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        m_format = OutputFormat{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
        m_sDeviceName = PulseOutput::serverName();
    }
    std::int64_t const now = nowNs();
    {
        // The beat goes on on the timeline it had: the frame the mix goes on
        // from is heard deviceBufferNs() from now (the silence before it is
        // made up to that, the server having played some of it by now), as
        // the silent clock counted it, so the series keep their frames and
        // the moments they are heard.
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        StreamClock const clock = m_mixer.clockLocked();
        double const frameNow = double(m_mixer.renderedFramesLocked())
                                + double(deviceDelayNs() - deviceBufferNs()) * PulseOutput::kRate / 1e9;
        estimator = clock.valid ? std::make_unique<ClockEstimator>(clock, now, frameNow)
                                : std::make_unique<ClockEstimator>(PulseOutput::kRate, now, ++m_uStreams);
    }
    m_iTakenBackAtNs = -1;
    m_iDelayMeasuredUntilNs = nowNs() + ClockEstimator::kSettleNs;
    m_iDelayFramesSum = 0;
    m_nDelaySamples = 0;
    m_bDelayKnown = false;
    resumeDevice();
}

void AudioEngine::resumeDevice()
{
    if (m_bFailureReported) {
        qCInfo(lcAudio).noquote() << "Sound is back on" << PulseOutput::serverName();
        m_bFailureReported = false;
    }
    m_iFailedAtNs = -1;
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    setDeviceTimingLocked();
    m_mixer.setLossLeadNsLocked(kLossLeadNs);
    m_bCatchingUp = false;
    m_bSilentNow = false;
}

bool AudioEngine::rewindDevice(PulseOutput& output, std::int64_t wanted)
{
    // The server's own timing of the stream tells what it has played: the
    // mix is rendered again only where it has surely not taken the frames
    // yet. Without it (not told yet), the change is heard after the queue.
    std::int64_t const queued = output.queuedFrames();
    if (queued < 0)
        return true;
    constexpr int kBlock = PulseOutput::kBlockFrames;
    std::int64_t end = 0;
    std::int64_t from = 0;
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        end = m_mixer.renderedFramesLocked();
        std::int64_t const earliest = end - queued + kRewindMarginNs * PulseOutput::kRate / 1000000000;
        // From the block the change falls in, where the server has not taken it yet.
        std::int64_t const first = m_mixer.rewindableFrameLocked(earliest);
        from = std::max(first, m_mixer.lastRewindableFrameLocked(wanted));
        if (first < 0 || from >= end || (end - from) % kBlock != 0 || !m_mixer.rewindLocked(from)) {
            qCDebug(lcAudio) << "Cannot render again from" << wanted << "queued" << queued << "end" << end << "first"
                             << first;
            return true;
        }
    }
    std::int64_t const frames = end - from;
    OutputFormat const format{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
    m_deviceMix.resize(std::size_t(kBlock) * 2);
    m_rewritePcm.resize(std::size_t(frames) * PulseOutput::kChannels);
    for (std::int64_t done = 0; done < frames; done += kBlock) {
        renderBlock(m_deviceMix.data(), kBlock);
        AudioMixer::convert(m_deviceMix.data(), kBlock, format,
                            reinterpret_cast<char*>(m_rewritePcm.data() + done * PulseOutput::kChannels));
    }
    // The server played on while the frames were rendered (a loaded
    // machine): the first of them it may have taken by now keep what they
    // had, and the change is heard from the next block on.
    std::int64_t const queuedNow = output.queuedFrames();
    std::int64_t const taken =
        queuedNow < 0
            ? 0
            : std::max<std::int64_t>(0, end - queuedNow + kRewindMarginNs * PulseOutput::kRate / 1000000000 - from);
    std::int64_t const kept = std::min(frames, (taken + kBlock - 1) / kBlock * kBlock);
    if (kept >= frames)
        return true;
    return output.rewrite(m_rewritePcm.data() + kept * PulseOutput::kChannels, int(frames - kept));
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

bool AudioEngine::renderToDevice(PulseOutput& output, ClockEstimator& estimator, std::int64_t& idleSince)
{
    constexpr int kBlock = PulseOutput::kBlockFrames;
    OutputFormat const format{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
    m_deviceMix.resize(std::size_t(kBlock) * 2);
    m_devicePcm.resize(std::size_t(kBlock) * PulseOutput::kChannels);
    // As many blocks as the server has room for, so that the engine wakes
    // once for each of its requests.
    bool wrote = false;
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
            // Not so just after a stalled stream was taken back: its server
            // is then the one catching up, and takes each frame as soon as
            // it is given, at its place.
            std::int64_t const behind = now - clock.nsAt(double(m_mixer.renderedFramesLocked()));
            bool const serverCatchingUp = m_iTakenBackAtNs >= 0 && now - m_iTakenBackAtNs < kTakeBackSettleNs;
            if (behind > kCatchUpBehindNs && !serverCatchingUp)
                m_bCatchingUp = true;
            else if (behind <= 0)
                m_bCatchingUp = false;
            m_mixer.setLossLeadNsLocked(m_bCatchingUp ? kCatchUpLossLeadNs : kLossLeadNs);
        }
        renderBlock(m_deviceMix.data(), kBlock);
        AudioMixer::convert(m_deviceMix.data(), kBlock, format, reinterpret_cast<char*>(m_devicePcm.data()));
        if (!output.write(m_devicePcm.data(), kBlock))
            return false;
        wrote = true;
    }
    if (wrote)
        measureDeviceDelay(output);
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
    // The stream stalled and the silent clock carried on without it from
    // frame `leftAt`: once its server answers again, the stream takes the
    // beat back (or, where it cannot, a stream of its own goes on).
    bool stale = false;
    std::int64_t leftAt = 0;
    std::int64_t answeredAt = -1;
    std::int64_t outputSince = 0;
    // The stream is ready and given its first silence; it takes over at the
    // server's first request for sound.
    bool primed = false;
    bool onDevice = false;
    std::int64_t idleSince = -1;
    int underflows = 0;
    std::vector<float> scratch;
    std::int64_t const streamFrames = std::int64_t(PulseOutput::kRate) * PulseOutput::kStreamBufferMs / 1000;
    auto const dropOutput = [&] {
        setOutput(nullptr);
        output.reset();
        estimator.reset();
        stale = false;
        answeredAt = -1;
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
            outputSince = now;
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
            // A player's change first, into what the stream holds queued;
            // not while the stream is caught up after a stop, when nothing
            // queued lies ahead of what the server plays.
            std::int64_t const wanted = [&] {
                std::lock_guard<std::mutex> lock(m_mixer.mutex());
                return m_mixer.takeRewindRequestLocked();
            }();
            bool const rewritten = wanted == INT64_MAX || m_bCatchingUp || rewindDevice(*output, wanted);
            bool const written = rewritten && renderToDevice(*output, *estimator, idleSince);
            // Asleep until the server asks for sound, or until it has kept
            // silent long enough for the stream to count as stalled.
            // Each wait is kept short of the stall's length, so that a stop of
            // the program in the middle of one (which then lasts far longer
            // than it was meant to) is not taken for a silent server.
            output->pump(written && output->roomFrames() < PulseOutput::kBlockFrames
                             ? std::min(kStallNs - output->unansweredNs(), kLongestWaitNs)
                             : 0);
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
                std::lock_guard<std::mutex> lock(m_mixer.mutex());
                leftAt = m_mixer.renderedFramesLocked();
            }
            continue;
        }

        // A new stream on its way is waited for by sounds played once, so
        // that a note pressed as the program starts is heard from its start:
        // a stream whose server has answered its connection (its sink may
        // take a moment to ask for sound), for as long as a server has to ask
        // at the most; and before any outage, a connection for the moment a
        // server that is there takes to answer it. Not a connection to a
        // server that hangs or is known to be out, which may never answer;
        // not while a stalled stream may come back; and never beats that keep
        // time.
        bool const serverThere =
            output && (output->answered() || (m_iFailedAtNs.load() < 0 && nowNs() - outputSince < kHoldForAnswerNs));
        bool const holdForStream = output && !stale && serverThere && nowNs() - outputSince < kHoldForStreamNs && [&] {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            return !m_mixer.tracksRunningLocked();
        }();
        // Otherwise every sound keeps its time on the silent clock (a wait
        // that ran out is caught up at once): a sound played once while the
        // stream cannot take sound ends when it would have ended, and nothing
        // of it is heard later. While a stalled stream may come back, the
        // clock keeps to the frames heard by now rather than those the stream
        // would be given, so that the stream, back, takes the mix on from what
        // it plays next.
        if (!holdForStream)
            renderSilently(scratch, stale ? kResumeLeadNs : m_iSilentBehindNs);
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
            if (output->unansweredNs() >= std::int64_t(PulseOutput::kAnswerMs) * kMs && !silentOnly())
                noteDeviceFailure(QStringLiteral("the server took no sound for two seconds"));
            if (output->roomFrames() >= PulseOutput::kBlockFrames) {
                // The stalled stream answers again.
                if (answeredAt < 0)
                    answeredAt = nowNs();
                if (takeBackStalledStream(*output, leftAt)) {
                    resumeDevice();
                    m_iTakenBackAtNs = nowNs();
                    onDevice = true;
                    stale = false;
                    answeredAt = -1;
                } else if (output->state() == PulseOutput::State::Failed || nowNs() - answeredAt >= kStallNs) {
                    dropOutput();
                    m_iFailedAtNs = -1;
                }
            }
        } else if (output->unansweredNs() >= std::int64_t(PulseOutput::kAnswerMs) * kMs) {
            // A new stream the server never asks for sound.
            noteDeviceFailure(QStringLiteral("the server took no sound for two seconds"));
            dropOutput();
        } else if (output->state() == PulseOutput::State::Ready && !primed) {
            primed = primeDevice(*output);
            if (!primed) {
                noteDeviceFailure(output->error());
                dropOutput();
            }
        } else if (primed && output->roomFrames() >= streamFrames - primeFrames() + PulseOutput::kBlockFrames) {
            // The server has begun to play the silence: the stream takes the
            // beat over, its silence made up to what is heard before the mix.
            std::int64_t const played = output->roomFrames() - (streamFrames - primeFrames());
            if (!output->writeSilence(std::min(played, primeFrames()))) {
                noteDeviceFailure(output->error());
                dropOutput();
                continue;
            }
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
    m_mixer.setLatencyNsLocked(kPlacementLatencyNs);
    m_mixer.setRewindableLocked(false);
}

} // namespace TickwrenAudio

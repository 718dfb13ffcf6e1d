// The stream's pump: the engine's thread feeds the sound server's stream
// while it takes sound, and hands the beat to the silent clock whenever it
// does not (no server yet, one being connected to, one that has stalled or
// gone).
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"
#include "platform/audio/ClockEstimator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace TickwrenAudio {

using namespace EngineTiming;

namespace {

// What the sink holds of its own, beyond the stream's buffer: the device's
// delay past it, as last measured (on PulseAudio the latency the sink keeps,
// on PipeWire the device's latency and the quantum the graph reads ahead).
std::int64_t sinkHoldsNs()
{
    return AudioEngine::deviceDelayNs() - std::int64_t(PulseOutput::kStreamBufferMs) * kMs;
}

// How long before it is heard a beat must reach the server to be sounded
// while the stream catches up, `sentFrames` of the mix sent to catch up
// before it: what the sink takes of the stream ahead of playing it, the time
// the server's thread may be kept waiting, and the time it takes to take in
// what was sent.
std::int64_t catchUpLossLeadNs(std::int64_t sentFrames)
{
    return kCatchUpLossLeadNs + sentFrames * kCatchUpTakeInNsPerSecond / PulseOutput::kRate
           + std::max<std::int64_t>(0, sinkHoldsNs());
}

} // namespace

std::int64_t AudioEngine::primeFrames()
{
    // As much as is heard before a sound's place, less what the sink itself
    // holds (the device's delay beyond the stream's buffer, as last measured).
    // A delay measured short of the stream's buffer (the server's timing
    // reports off while it was measured) counts as much less: the frame the
    // new stream goes on from is put on the line by the same measure, and
    // the two must agree, or every beat of the new stream is heard that much
    // early.
    std::int64_t const frames = (deviceBufferNs() - sinkHoldsNs()) * PulseOutput::kRate / 1000000000;
    return std::clamp<std::int64_t>(frames, 0, PulseOutput::kStreamFrames - 2 * PulseOutput::kBlockFrames);
}

bool AudioEngine::primeDevice(PulseOutput& output)
{
    // The stream starts with the silence that is heard before the first frame
    // of the mix it will be given, so that the beat goes on on the timeline it
    // had (the silent clock's, placed that far ahead of being heard); the rest
    // of its buffer is the mix's, written when it takes the beat over.
    takeReckonedDelay(output);
    return output.writeSilence(primeFrames());
}

std::int64_t AudioEngine::mixAheadOfSilentClock(std::int64_t atNs)
{
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    StreamClock const clock = m_mixer.clockLocked();
    if (!clock.valid)
        return 0;
    double const due = std::ceil(clock.frameAt(atNs - m_iSilentBehindNs));
    return m_mixer.renderedFramesLocked() - std::int64_t(due);
}

void AudioEngine::startDevice(std::unique_ptr<ClockEstimator>& estimator, std::int64_t aheadFrames,
                              std::int64_t placedAtNs)
{
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        m_format = OutputFormat{PulseOutput::kRate, PulseOutput::kChannels, OutputFormat::Int16};
        m_sDeviceName = PulseOutput::serverName();
    }
    std::int64_t const now = placedAtNs;
    {
        // The beat goes on on the timeline it had: the frame the mix goes on
        // from is heard deviceBufferNs() from now (the silence before it is
        // made up to that, the server having played some of it by now), as
        // the silent clock counted it, so the series keep their frames and
        // the moments they are heard.
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        StreamClock const clock = m_mixer.clockLocked();
        double const frameNow = double(m_mixer.renderedFramesLocked() - aheadFrames)
                                + double(deviceDelayNs() - deviceBufferNs()) * PulseOutput::kRate / 1e9;
        estimator = clock.valid ? std::make_unique<ClockEstimator>(clock, now, frameNow)
                                : std::make_unique<ClockEstimator>(PulseOutput::kRate, now, ++m_uStreams);
        m_fStartLine = clock.valid ? frameNow : std::numeric_limits<double>::quiet_NaN();
    }
    m_iTakenBackAtNs = -1;
    m_pace.newLine();
    m_iPendingMove = 0;
    m_iDelayMeasuredUntilNs = nowNs() + ClockEstimator::kSettleNs;
    m_lPlayedFrames.clear();
    m_lPlayedFrames.reserve(128);
    m_bDelayKnown = false;
    m_bDelayBySink = false;
    m_bDelaySpoiled = false;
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
    m_iStreamFullAtNs = -1;
    m_bSilentNow = false;
}

StreamClock const& AudioEngine::observeOutputLocked(PulseOutput& output, ClockEstimator& estimator, std::int64_t now,
                                                    std::int64_t unwritten)
{
    std::int64_t const rendered = m_mixer.renderedFramesLocked();
    // A server that keeps its stream's time tells the frame it plays as
    // well, which the estimate weighs a step of the requests against.
    std::int64_t queued = 0;
    double const heard = output.keepsStalledTime() && output.reportedQueuedFrames(queued)
                             ? double(rendered - unwritten - queued)
                             : std::numeric_limits<double>::quiet_NaN();
    return estimator.observe(now, rendered + PulseOutput::kBlockFrames, heard);
}

bool AudioEngine::renderToDevice(PulseOutput& output, ClockEstimator& estimator, std::int64_t& idleSince)
{
    constexpr int kBlock = PulseOutput::kBlockFrames;
    // As many blocks as the server has room for, so that the engine wakes
    // once for each of its requests. They go to the server in one write:
    // PulseAudio, carrying the sound in shared memory, tells the stream of
    // each piece written once it is done with it, and every such message
    // that comes while the engine waits for a request wakes its thread.
    if (!moveMixOnWhenQuiet(output, estimator))
        return false;
    int const room = output.roomFrames();
    int staged = 0;
    m_devicePcm.resize(std::size_t(std::max(room, kBlock)) * PulseOutput::kChannels);
    auto const writeStaged = [&] { return staged == 0 || output.write(m_devicePcm.data(), staged); };
    std::int64_t filledAt = 0;
    double const lineBefore = estimator.clock().offsetFrames;
    while (room - staged >= kBlock) {
        std::int64_t const now = nowNs();
        {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            if (m_bQuit || m_bForceSilent)
                return writeStaged();
            if (m_mixer.busyLocked() || std::exchange(m_bPrepare, false))
                idleSince = -1;
            else if (idleSince < 0)
                idleSince = now;
            // Only a fill made as the server's request came tells its clock
            // (one taken up to kFillEveryNs later would pull the line down).
            StreamClock const& clock =
                m_bFillSpaced ? estimator.clock() : observeOutputLocked(output, estimator, now, staged);
            m_mixer.setClockLocked(clock);
            // Behind by more than the stream's buffer (the engine's thread,
            // or the whole program, was stopped): the server has played on
            // without the frames it was not given, and takes those it asks
            // for now a block at a time, so the stream is caught up with a
            // margin before a beat sounds again. Back on time, a beat that
            // reaches the server a block before it is played is heard whole.
            // Not so just after a stalled stream was taken back: its server
            // is then the one catching up, and takes each frame as soon as
            // it is given, at its place. Caught up, the frames given lie on
            // the line again but for what a fill leaves short of it (never
            // on it: the line is the highest of the requests, each asking a
            // block past the frames given), and a player's change is written
            // into what is queued again.
            std::int64_t const rendered = m_mixer.renderedFramesLocked();
            std::int64_t const behind = now - clock.nsAt(double(rendered));
            // Only the engine's own absence is caught up so: a server that
            // asked for nothing while the engine looked on (PulseAudio,
            // moving the stream to an output that had rendered ahead, drops
            // as much of what the stream held queued and then asks for a
            // whole buffer at once, as the output plays it) takes what it is
            // given as it plays it, and a beat given a block ahead is heard.
            bool const engineWasAway = m_iStreamFullAtNs < 0 || now - m_iStreamFullAtNs > kCatchUpBehindNs;
            bool const serverCatchingUp = m_iTakenBackAtNs >= 0 && now - m_iTakenBackAtNs < kTakeBackSettleNs;
            if (behind > kCatchUpBehindNs && !serverCatchingUp && (m_bCatchingUp || engineWasAway)) {
                if (!m_bCatchingUp)
                    m_iCatchUpFromFrame = rendered;
                m_bCatchingUp = true;
            } else if (behind <= kCaughtUpNs) {
                m_bCatchingUp = false;
            }
            m_mixer.setLossLeadNsLocked(m_bCatchingUp ? catchUpLossLeadNs(rendered - m_iCatchUpFromFrame)
                                                      : kLossLeadNs);
        }
        renderPcm(m_devicePcm.data() + std::size_t(staged) * PulseOutput::kChannels, kBlock);
        staged += kBlock;
        filledAt = now;
    }
    if (!writeStaged())
        return false;
    // Whether it asked for nothing or was given all it asked for, the
    // stream now holds what its server wants; after the engine's own
    // absence, only once it was given something.
    bool const wrote = staged > 0;
    if (wrote || m_iStreamFullAtNs >= 0)
        m_iStreamFullAtNs = nowNs();
    if (std::fabs(estimator.clock().offsetFrames - lineBefore) > ClockEstimator::kHoldSeconds * PulseOutput::kRate * 2)
        m_pace.clockJumped();
    if (!wrote)
        return true;
    m_iFilledAtNs = filledAt;
    ++m_nFills;
    measureDeviceDelay(output, estimator.clock());
    if (!std::isnan(m_fStartLine) && estimator.settled(filledAt)) {
        // The line a new stream was put on rests on the moment its server
        // asked for sound first; its first second tells how much sooner it
        // takes the stream up as a rule (its service may ask late, as on a
        // busy machine). Where sooner by more than the line's own wavering,
        // every beat of the stream would be heard that much early: the mix
        // moves back by as much, where nothing sounds.
        double const rise = estimator.clock().offsetFrames - m_fStartLine;
        m_fStartLine = std::numeric_limits<double>::quiet_NaN();
        if (!output.keepsStalledTime() && rise > kStartLineRiseFrames && m_iPendingMove == 0) {
            qCDebug(lcAudio) << "The server takes the new stream up" << rise * 1000 / PulseOutput::kRate
                             << "ms sooner than it was placed";
            m_iPendingMove = -std::llround(rise);
            m_iPendingMoveSinceNs = filledAt;
            m_bPendingMoveTakesLine = true;
        }
    }
    if (output.keepsStalledTime() || m_bFillSpaced || !estimator.settled(filledAt) || m_iPendingMove != 0)
        return true;
    // Whether the server kept its time while it was given those frames: one
    // that stood still and goes on where it was has the mix moved on by the
    // time it lost, so that every beat after it keeps its grid.
    std::int64_t const move = [&] {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        // What the server asked for by then, to the frame: the mix given,
        // and the room left short of a block.
        return m_pace.observe(estimator.clock(), filledAt, m_mixer.renderedFramesLocked() + output.roomFrames());
    }();
    if (move == 0)
        return true;
    if (!m_pace.stoodStill() && !m_pace.restOfAStall() && !m_pace.missedCycles()
        && (output.movedAtNs() < 0 || filledAt - output.movedAtNs() > kMovedJudgedNs)) {
        // The same output, asking sooner or by a part of a cycle: its
        // graph's cycles run at another moment (another program's stream
        // set a longer quantum), it plays the stream's frames on without a
        // gap, and the beat keeps its frames.
        qCDebug(lcAudio) << "The sound server asks" << qAbs(move) * 1000 / PulseOutput::kRate << "ms"
                         << (move > 0 ? "later" : "sooner") << "than before";
        m_pace.takeAsLine(move);
        return true;
    }
    if (!m_pace.stoodStill()) {
        // Another output, whose cycles run at another moment; cycles the
        // graph left the stream out of (as another stream joins it, or on a
        // loaded machine), which every frame after them is heard later for;
        // or the rest of the time a server lost as it stood still. The beats
        // go on: moved on where no sound begins (time gained: at once, what
        // sounds held on through it), so that none of them is lost for it.
        m_iPendingMove = move;
        m_iPendingMoveSinceNs = filledAt;
        m_bPendingMoveTakesLine = false;
        return true;
    }
    // From the first frame past what the server may have taken, or, where a
    // sound begins in what would be left out there, from the first stretch
    // after it long enough in which none begins (what rings through it is
    // held): that sound is heard late by the time the server lost (as the
    // ones it held queued are) rather than lost or cut. Where no stretch is
    // long enough (the server stood still longer than the time between the
    // mix's sounds), at once all the same.
    std::int64_t const quietFrom = quietMoveFrom(output, move);
    qCDebug(lcAudio) << "The sound server" << (move > 0 ? "lost" : "gained") << qAbs(move) * 1000 / PulseOutput::kRate
                     << "ms of its time: the mix moves on by as much"
                     << (quietFrom >= 0 ? "where no sound begins" : "");
    MoveMade const made = moveMixOn(output, move, -1, quietFrom);
    if (made == MoveMade::No) {
        // The server is judged again from its next requests, which still
        // show the time it lost.
        m_pace.reset();
        return true;
    }
    estimator.hold();
    if (made == MoveMade::Yes)
        noteMove(move, quietFrom >= 0 || move < 0);
    return made == MoveMade::Yes;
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
    std::int64_t primedFrames = 0;
    bool onDevice = false;
    std::int64_t idleSince = -1;
    std::int64_t turnAt = -1;
    int underflows = 0;
    // Since when the stream has been fed while its server said it ran dry.
    std::int64_t fedDryFrom = -1;
    std::int64_t fedDryWritten = 0;
    // The mix's line on the clock when the stream was last heard (or the
    // silent clock's).
    StreamClock heardLine;
    std::vector<float> scratch;
    std::int64_t const streamFrames = PulseOutput::kStreamFrames;
    // New streams the server played past the first silence of before they
    // took the beat over, in a row.
    int overrun = 0;
    auto const dropOutput = [&] {
        setOutput(nullptr);
        output.reset();
        estimator.reset();
        stale = false;
        answeredAt = -1;
        primed = false;
        fedDryFrom = -1;
    };
    // A stream given up for a new one to take the beat on: the new one is
    // made whether or not anything sounds yet, as a prepared engine's is
    // (else the engine would rest on the silent clock until something
    // sounded, and the first beats after be stepped unheard while the new
    // stream was on its way).
    auto const replaceOutput = [&] {
        dropOutput();
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        m_bPrepare = true;
    };
    auto const leaveDevice = [&] {
        onDevice = false;
        fedDryFrom = -1;
        StreamClock const clock = [&] {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            return m_mixer.clockLocked();
        }();
        startSilentClock(&clock);
    };
    startSilentClock(nullptr);

    while (!m_bQuit.load()) {
        // The environment was read when the stream was opened; a turn looks
        // only at the switch (getenv on every turn is a good part of the
        // thread's processor time).
        if (output && m_bForceSilent.load()) {
            if (onDevice)
                leaveDevice();
            dropOutput();
        }
        std::int64_t const now = nowNs();
        if (onDevice && turnAt >= 0 && now - turnAt > kEngineStoodStillNs) {
            m_pace.engineStoodStill();
            // Its last look at the stream (no room wanted, say) is as old as
            // the stand-still, which may have come just after it: the stream
            // ran dry meanwhile, and counts as full again only once filled.
            m_iStreamFullAtNs = -1;
        }
        turnAt = now;
        {
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            if (m_mixer.busyLocked() || std::exchange(m_bPrepare, false))
                idleSince = -1;
            else if (idleSince < 0)
                idleSince = now;
            if (!onDevice || fedDryFrom < 0)
                heardLine = m_mixer.clockLocked();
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
            awaitServer(*output, written);
            if (output->underflows() != underflows) {
                m_uUnderflows.fetch_add(std::uint64_t(output->underflows() - underflows));
                underflows = output->underflows();
                // The server ran out of sound: the engine's thread was held
                // up for longer than the buffer (an overloaded machine), or
                // the server itself was.
                qCDebug(lcAudio) << "The sound server ran out of sound" << underflows << "times on this stream";
            }
            // Fed, a stream that ran out plays again within a graph cycle or
            // two. PipeWire's service can lose its place in a stream (its own
            // account of what it read falls behind when its main thread is
            // starved, as when pipewire itself goes on after a long
            // stand-still on a busy machine): the stream then runs dry for
            // good, however it is fed, and nothing written to it is heard
            // again. One that has taken a while of sound since it said it ran
            // dry, and has not said it plays again, is left: a new stream
            // takes the beat on, on its grid. (One that takes nothing has
            // stalled, which the silent clock carries.)
            std::int64_t const dryAt = output->dryAtNs();
            if (dryAt < 0) {
                if (fedDryFrom >= 0)
                    qCDebug(lcAudio) << "The sound server plays the stream again" << (nowNs() - fedDryFrom) / kMs
                                     << "ms after it was fed";
                fedDryFrom = -1;
            } else if (fedDryFrom < 0) {
                fedDryFrom = nowNs();
                fedDryWritten = output->writtenFrames();
            } else if (nowNs() - fedDryFrom >= kFedDryNs
                       && output->writtenFrames() - fedDryWritten >= kFedDryNs / 2 * PulseOutput::kRate / 1000000000) {
                qCWarning(lcAudio) << "The sound server lost its place in the stream: it has run dry for"
                                   << (nowNs() - fedDryFrom) / kMs << "ms though fed - a new stream takes over";
                // What the server asked for meanwhile told nothing of its
                // time: the beat goes on on the line it had when last heard.
                {
                    std::lock_guard<std::mutex> lock(m_mixer.mutex());
                    m_mixer.setClockLocked(heardLine);
                }
                leaveDevice();
                replaceOutput();
                continue;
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
        // What the silent clock renders while a new stream is on its way is
        // heard by no stream: the stream starts with the silence heard before
        // the frame the mix goes on from when it takes the beat over, all the
        // silent clock has rendered by then. Its beats are stepped, not
        // counted as sounded, and no sound of them goes on into the stream
        // cut short. Through an outage, only once the server has answered
        // again: the attempts before keep the beat's time silently.
        bool const onItsWay = output && !stale && (output->answered() || m_iFailedAtNs.load() < 0);
        if (!holdForStream)
            renderSilently(scratch, stale ? kResumeLeadNs : m_iSilentBehindNs, onItsWay);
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
                if (answeredAt < 0) {
                    answeredAt = nowNs();
                    m_pace.reset();
                    m_iPendingMove = 0;
                }
                if (takeBackStalledStream(*output, leftAt)) {
                    // It played through the time it stood still, and asks
                    // for it; or it caught up only part of it (PipeWire's
                    // graph, when pipewire itself stood still), which its
                    // requests tell from here.
                    resumeDevice();
                    m_pace.afterStall();
                    m_iTakenBackAtNs = nowNs();
                    onDevice = true;
                    stale = false;
                    answeredAt = -1;
                } else if (output->state() == PulseOutput::State::Failed) {
                    dropOutput();
                    m_iFailedAtNs = -1;
                } else if (output->keepsStalledTime()) {
                    // Its sink stopped meanwhile: the stream's frames no
                    // longer tell the time, and a new stream takes over.
                    if (nowNs() - answeredAt >= kStallNs) {
                        dropOutput();
                        m_iFailedAtNs = -1;
                    }
                } else {
                    // A server that goes on where it stood still (PipeWire's
                    // service) plays what it holds queued late, and asks for
                    // no more than it played. What it asks for over a moment
                    // tells how much of its time it lost (ServerPace), while
                    // the silent clock carries the beat on; then it takes the
                    // beat back with the mix moved on by that much, and what
                    // it holds queued from before written over.
                    std::int64_t const move = [&] {
                        std::lock_guard<std::mutex> lock(m_mixer.mutex());
                        return m_pace.observe(m_mixer.clockLocked(), nowNs(), leftAt + output->roomFrames());
                    }();
                    if (move > 0 || nowNs() - answeredAt >= kStallNs) {
                        qCDebug(lcAudio) << "The sound server went on where it stood still: the mix moves on by"
                                         << move * 1000 / PulseOutput::kRate << "ms";
                        resumeDevice();
                        MoveMade const made = move <= 0 ? MoveMade::No : moveMixOn(*output, move, leftAt);
                        if (made == MoveMade::Yes)
                            noteMove(move, false);
                        estimator->hold();
                        // A move not made is judged as the rest of the stall.
                        m_pace.afterStall(made == MoveMade::Yes ? move : 0);
                        bool const moved = made != MoveMade::WriteFailed;
                        m_iPendingMove = 0;
                        if (!moved) {
                            noteDeviceFailure(output->error());
                            leaveDevice();
                            dropOutput();
                            continue;
                        }
                        onDevice = true;
                        stale = false;
                        answeredAt = -1;
                    }
                }
            }
        } else if (output->unansweredNs() >= std::int64_t(PulseOutput::kAnswerMs) * kMs) {
            // A new stream the server never asks for sound.
            noteDeviceFailure(QStringLiteral("the server took no sound for two seconds"));
            dropOutput();
        } else if (output->state() == PulseOutput::State::Ready && !primed) {
            primed = primeDevice(*output);
            primedFrames = primeFrames();
            if (!primed) {
                noteDeviceFailure(output->error());
                dropOutput();
            }
        } else if (primed && output->roomFrames() >= streamFrames - primedFrames + PulseOutput::kBlockFrames) {
            // The server has begun to play the silence: the stream takes the
            // beat over, its silence made up to what is heard before the mix.
            // The silent clock catches up first where it keeps the beat's
            // time (the program may have been stopped since it last
            // rendered; sounds played once that wait for the stream are not
            // rendered away), so that the mix goes on from the frame due now
            // and little time passes between asking the server how far it
            // has read and writing to it. Where the program was stopped
            // meanwhile (a loaded machine, a debugger), the server played on
            // past the silence and drops as much of what it is given next;
            // its requests lag its reading and tell that only roughly, and
            // every beat would be heard early by what they miss. A new
            // stream then takes the beat on, on its grid; a second time in a
            // row, this one does, its silence made up to what the server
            // read. A server that does not answer in time is taken at its
            // requests.
            std::int64_t const judgedFrom = nowNs();
            if (!holdForStream)
                renderSilently(scratch, m_iSilentBehindNs, onItsWay);
            output->pump(0);
            std::int64_t const past =
                output->state() == PulseOutput::State::Ready ? output->readPastWrittenFrames(kReadPastAnswerNs) : -1;
            if (output->state() == PulseOutput::State::Failed) {
                noteDeviceFailure(output->error());
                dropOutput();
                continue;
            }
            std::int64_t const requested = output->roomFrames() - (streamFrames - primedFrames);
            // Judged over a longer time than the server is given to answer,
            // the program was stopped meanwhile, and what it judged by is
            // stale.
            bool const stoppedMeanwhile = nowNs() - judgedFrom > kReadPastAnswerNs + kTakeOverSlackNs;
            std::int64_t readPast = 0;
            if (stoppedMeanwhile || past > 0 || requested > primedFrames + PulseOutput::kBlockFrames) {
                readPast = std::max<std::int64_t>(0, std::max(past, requested - primedFrames));
                if (stoppedMeanwhile)
                    qCDebug(lcAudio) << "The program was stopped as the new stream took the beat over";
                else
                    qCDebug(lcAudio) << "The sound server played" << readPast * 1000 / PulseOutput::kRate
                                     << "ms past the silence the new stream was given";
                if (++overrun < 2) {
                    replaceOutput();
                    continue;
                }
            }
            overrun = 0;
            // The silence played is made up, and what the server read past
            // it; and where the server told since the stream was given its
            // first silence what the device's delay will be reckoned by (the
            // delay the first fill sets, which the stream's line must agree
            // with, or a series the silent clock began is heard off its grid
            // by the difference: 10 ms on either server), the silence ahead
            // of the mix is made up to it.
            //
            // What the server has played is taken, where it answered, from
            // where its timing report puts its reading, less what the sink
            // holds of it: its requests lag its reading by up to a request
            // (20 ms), and every beat of the new stream would be heard early
            // by what they miss. A server that runs on through a stall keeps
            // its reading exact across it; one that does not is taken at its
            // requests, its line measured over the stream's first second. The
            // mix is placed, and the stream's line drawn, from the moment the
            // reading is carried on to.
            takeReckonedDelay(*output);
            std::int64_t const placedAt = nowNs();
            std::int64_t played = std::min(requested, primedFrames) + readPast;
            std::int64_t read = 0;
            if (past >= 0 && output->keepsStalledTime() && output->reportedReadFrames(read))
                played = read - output->sinkLatencyFrames() + sinkHoldsNs() * PulseOutput::kRate / 1000000000;
            std::int64_t const more = primeFrames() - primedFrames;
            // Behind its line by then (the server took a while to answer,
            // on a busy machine), the mix starts with as much less silence,
            // so that every frame is heard when the silent clock counted it;
            // held for the stream, it starts with it.
            std::int64_t ahead = mixAheadOfSilentClock(placedAt);
            if (holdForStream)
                ahead = std::max<std::int64_t>(0, ahead);
            if (ahead > 0)
                qCDebug(lcAudio) << "The new stream starts" << ahead * 1000 / PulseOutput::kRate
                                 << "ms later: the mix had been rendered that far ahead of its line";
            if (!output->writeSilence(std::max<std::int64_t>(0, played + more + ahead))) {
                noteDeviceFailure(output->error());
                dropOutput();
                continue;
            }
            startDevice(estimator, ahead, placedAt);
            estimator->setHolding(!output->keepsStalledTime());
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

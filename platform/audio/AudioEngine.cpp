// The engine itself: its one instance, its thread and the switches that
// tell where the mix goes. The stream's pump, the silent clock and the voices
// have files of their own (AudioEngineStream, AudioEngineSilentClock,
// AudioVoice).
#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioEngine_p.h"
#include "platform/audio/ClockEstimator.h"
#include "platform/audio/PulseOutput_p.h"
#include "platform/audio/RealtimeRequest.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

#include <pthread.h>
#include <time.h>

namespace TickwrenAudio {

using namespace EngineTiming;

namespace {

std::atomic<AudioEngine*> s_engine{nullptr};
std::mutex s_engineMutex;
bool s_postRoutineAdded = false;

} // namespace

// Warnings by default; QT_LOGGING_RULES="tickwren.audio.debug=true" shows more.
Q_LOGGING_CATEGORY(lcAudio, "tickwren.audio", QtInfoMsg)

AudioEngine::AudioEngine()
{
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    m_mixer.setLatencyNsLocked(kPlacementLatencyNs);
}

AudioEngine::~AudioEngine()
{
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        m_bQuit = true;
    }
    m_wake.notify_all();
    interruptOutput();
    if (m_thread.joinable())
        m_thread.join();
}

AudioEngine& AudioEngine::instance()
{
    if (AudioEngine* e = s_engine.load())
        return *e;
    std::lock_guard<std::mutex> lock(s_engineMutex);
    if (!s_engine.load()) {
        s_engine = new AudioEngine;
        if (QCoreApplication::instance() && !s_postRoutineAdded) {
            qAddPostRoutine(&AudioEngine::shutdown);
            s_postRoutineAdded = true;
        }
    }
    return *s_engine.load();
}

AudioEngine* AudioEngine::existing()
{
    return s_engine.load();
}

namespace {

// The stream's buffer and the sink's request, until a stream tells more.
constexpr std::int64_t kAssumedDeviceDelayNs =
    std::int64_t(PulseOutput::kStreamBufferMs + 10 * PulseOutput::kRequestBlocks) * kMs;
std::atomic<std::int64_t> s_deviceDelayNs{kAssumedDeviceDelayNs};
// Whether a stream's first second has told it.
std::atomic<bool> s_bDelayMeasured{false};

// What is queued ahead of a sound on PipeWire, the quantum the graph plays
// at not counted: the stream's buffer as granted, which the engine keeps
// full, and the device's latency the service tells.
std::int64_t queuedAheadOfTheGraph(PulseOutput const& output)
{
    return output.bufferFrames() + output.sinkLatencyFrames();
}

} // namespace

void AudioEngine::shutdown()
{
    std::lock_guard<std::mutex> lock(s_engineMutex);
    delete s_engine.exchange(nullptr);
    s_postRoutineAdded = false;
    // A new engine measures the device afresh, as a new program does.
    s_deviceDelayNs = kAssumedDeviceDelayNs;
    s_bDelayMeasured = false;
}

std::int64_t AudioEngine::deviceDelayNs()
{
    return s_deviceDelayNs.load();
}

void AudioEngine::setDeviceTimingLocked()
{
    std::int64_t const delay = s_deviceDelayNs.load();
    m_mixer.setHeardDelayNsLocked(delay);
    m_mixer.setLatencyNsLocked(kPlacementLatencyNs + deviceBufferNs() - delay);
    m_mixer.setRewindableLocked(true);
}

void AudioEngine::measureDeviceDelay(PulseOutput& output, StreamClock const& clock)
{
    if (m_iDelayMeasuredUntilNs < 0)
        return;
    bool const settled = nowNs() >= m_iDelayMeasuredUntilNs;
    std::int64_t quantum = 0;
    std::int64_t frames = 0;
    if (!settled) {
        // PulseAudio's reports, which the measure rests on, come every 50 ms
        // meanwhile: one in a few may come late (DelayMeasure.h), and five a
        // second left the median to as few as three.
        if (output.keepsStalledTime())
            output.setTimingEvery(kDelayTimingEveryNs);
        // Once the server was held up, what it says of the stream lies short
        // for seconds (by 2000 frames after its main thread stood still for
        // 0.3 s): the measure ends there, and the median is taken of what came
        // before.
        if (!m_bDelaySpoiled && output.timingHeldUp()) {
            m_bDelaySpoiled = true;
            qCDebug(lcAudio) << "The server was held up while the delay was measured: the measure ends with"
                             << m_lPlayedFrames.size() << "fills measured";
        }
        // PipeWire's service reports from some moment of its graph's cycle,
        // and its first report lay 3 to 17 ms short of the sound (once 7 ms
        // over) on a new engine's first stream; a series placed by it keeps
        // that error for good, its beats keeping their frames. The
        // first sounds are placed as they are once the stream is read
        // (below), by the quantum the graph runs the stream at unless
        // another program asks for a shorter one; that needs no report the
        // server may have held up.
        std::int64_t const longest = graphQuantumFrames(output);
        bool const byQuantum = longest > 0;
        if (m_bDelaySpoiled && !byQuantum)
            return;
        std::int64_t const queued = output.queuedFrames();
        if (queued <= 0)
            return;
        // The stream's clock stands where the frames given would with its
        // buffer full (ClockEstimator follows the highest of them), and a
        // fill leaves up to a block of room (PipeWire's service asks for
        // whole graph quanta, which blocks do not divide): the last frame
        // written lies that much below the clock, and the frame on the clock
        // is heard that much later than the server says of the last one.
        int const room = output.roomFrames();
        frames = queued + room;
        // Until the server's timing has shown the stream being read (two of
        // its reports apart), what it says rests on a report from before the
        // stream played, up to 10 ms off (more on a loaded machine): the
        // measure is taken from then on, of what the reports themselves say
        // (libpulse's smoothing of them came up to 10 ms short through the
        // first second, and a series placed by it kept that error for good).
        std::int64_t const reported = output.reportedQueuedFrames();
        if (!m_bDelaySpoiled && output.readStepFrames() > 0 && reported > 0) {
            std::int64_t const at = nowNs();
            std::lock_guard<std::mutex> lock(m_mixer.mutex());
            m_lPlayedFrames.push_back({at, m_mixer.renderedFramesLocked() - reported, output.reportTransportNs()});
        }

        // The first report places the stream's first sounds, unless a
        // reckoning below serves better; the median of the first second then
        // refines it. A delay measured on an earlier stream is kept for the
        // first sounds instead: the lamps do not move by what the first
        // report is off.
        // PulseAudio's first report is made before its sink has taken up
        // the latency the stream asks of it, and lay 2 to 10 ms short of the
        // median of the first second on an idle sink; a series placed by it
        // kept that error for good. The latency the sink keeps once the
        // stream plays on it, which its server tells when asked as the
        // stream starts (before the first fill as a rule, and long before a
        // track started with the stream places its first beat), and the
        // stream's buffer, which the engine keeps full, lay within 0.7 ms of
        // that median, alone or beside a stream that holds the sink at less.
        bool const bySink = delayBySinkFrames(output) >= 0;
        if (m_bDelayKnown && (m_bDelayBySink || !bySink))
            return;
        bool const first = !m_bDelayKnown;
        m_bDelayKnown = true;
        m_bDelayBySink = bySink;
        if (s_bDelayMeasured.load())
            return;
        if (byQuantum || bySink) {
            frames = reckonedDelayFrames(output);
        } else if (!first) {
            return;
        }
    } else {
        m_iDelayMeasuredUntilNs = -1;
        output.setTimingEvery(PulseOutput::kTimingEveryNs);
        // The graph's quantum, as the first second's timing reports tell it:
        // a stall of PipeWire's service costs whole quanta (ServerPace).
        std::int64_t const step = output.readStepFrames();
        quantum = !output.keepsStalledTime() && step >= kLeastGraphQuantum && step <= kMostGraphQuantum ? step : 0;
        m_pace.setStep(quantum);
        if (quantum > 0) {
            // PipeWire's service moves its account of what a stream has
            // played a graph quantum at a time, and libpulse interpolates
            // from reports taken at one moment of the cycle: the mean of a
            // stream's first second lay up to 11 ms either side of the sound
            // (the lamps as far off), one stream to the next, and one the
            // server was held up through came out up to 60 ms short. What is
            // queued ahead of a sound is the stream's buffer, which the
            // engine keeps full; with the device's latency the service
            // tells, and the quantum the graph plays at, it comes within
            // 1.2 ms of what the sound shows, on every stream alike.
            frames = queuedAheadOfTheGraph(output);
        } else if (m_lPlayedFrames.size() >= 10) {
            // Every sound is placed on the stream's clock, and heard when the
            // server plays its frame: the delay is how far the clock lies
            // ahead of the frame played, taken against the clock as it now
            // stands. What a fill leaves as room, which the clock follows
            // the highest of, tells it only where the fill came just as the
            // server asked: on a loaded machine (its requests late, or the
            // engine's fills) the room after each fill came up to a block
            // short of the clock for a whole stream, and the lamps lit up to
            // 10 ms before the sound for as long as it lasted. A report the
            // server was slow to send lies short of the frame it plays: the
            // median is taken, which such reports do not move, of those
            // that came promptly (DelayMeasure.h).
            std::optional<std::int64_t> const ahead = aheadOfPlayedFrames(m_lPlayedFrames, clock, kLeastPromptFills);
            if (!ahead) {
                qCDebug(lcAudio) << "Too few of the server's reports came promptly as the delay was measured: it "
                                    "is kept at"
                                 << deviceDelayNs() / kMs << "ms";
                return;
            }
            frames = *ahead;
        } else {
            // Too little to go by: the delay measured before is kept.
            if (m_bDelaySpoiled)
                qCDebug(lcAudio) << "The server was held up as the delay was measured: it is kept at"
                                 << deviceDelayNs() / kMs << "ms";
            return;
        }
    }
    // PipeWire's service tells a stream's delay from the start of its
    // graph's cycle, with the quantum that cycle plays already read: each
    // sound is heard about a quantum later than it says (measured against a
    // recording from the graph: 10.3 ms with a quantum of 512 frames, which
    // lasts 10.7 ms), and the lamps would light that much early.
    std::int64_t const delay = (frames + quantum) * 1000000000 / PulseOutput::kRate;
    s_deviceDelayNs = delay;
    if (settled)
        s_bDelayMeasured = true;
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    setDeviceTimingLocked();
    if (settled)
        qCDebug(lcAudio).noquote() << "The sound is heard" << delay / kMs << "ms after it is written"
                                   << (quantum > 0
                                           ? QStringLiteral("(a graph quantum of %1 frames included)").arg(quantum)
                                           : QString());
}

std::int64_t AudioEngine::delayBySinkFrames(PulseOutput const& output)
{
    if (!output.keepsStalledTime() || output.sinkConfiguredLatencyFrames() < 0)
        return -1;
    return output.bufferFrames() + output.sinkConfiguredLatencyFrames();
}

std::int64_t AudioEngine::graphQuantumFrames(PulseOutput const& output)
{
    std::int64_t const longest = output.longestReadStepFrames();
    return !output.keepsStalledTime() && longest >= kLeastGraphQuantum && longest <= kMostGraphQuantum ? longest : 0;
}

std::int64_t AudioEngine::reckonedDelayFrames(PulseOutput const& output)
{
    std::int64_t const quantum = graphQuantumFrames(output);
    return quantum > 0 ? queuedAheadOfTheGraph(output) + quantum : delayBySinkFrames(output);
}

void AudioEngine::takeReckonedDelay(PulseOutput const& output)
{
    // On PipeWire the device's latency comes with the server's timing of
    // the stream, which it may not have told yet.
    if (s_bDelayMeasured.load() || (graphQuantumFrames(output) > 0 && output.reportedQueuedFrames() < 0))
        return;
    std::int64_t const frames = reckonedDelayFrames(output);
    if (frames > 0)
        s_deviceDelayNs = frames * 1000000000 / PulseOutput::kRate;
}

bool AudioEngine::silentByEnvironment()
{
    QByteArray const v = qgetenv("TICKWREN_SILENT_AUDIO");
    return !v.isEmpty() && v != "0";
}

void AudioEngine::startThreadLocked()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void AudioEngine::voiceActivatedLocked()
{
    startThreadLocked();
    m_wake.notify_all();
    // A wait on the server ends too: the change may have to be written into
    // what the stream holds queued.
    std::lock_guard<std::mutex> lock(m_outputMutex);
    if (m_pOutput)
        m_pOutput->wake();
}

void AudioEngine::prepare()
{
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        m_bPrepare = true;
        startThreadLocked();
    }
    m_wake.notify_all();
}

void AudioEngine::setForceSilent(bool on)
{
    m_bForceSilent = on;
    if (on) {
        m_bSilentNow = true;
        interruptOutput();
    }
    m_wake.notify_all();
}

void AudioEngine::interruptOutput()
{
    std::lock_guard<std::mutex> lock(m_outputMutex);
    if (m_pOutput)
        m_pOutput->interrupt();
}

OutputFormat AudioEngine::outputFormat() const
{
    std::lock_guard<std::mutex> lock(m_formatMutex);
    return m_format;
}

QString AudioEngine::deviceName() const
{
    std::lock_guard<std::mutex> lock(m_formatMutex);
    return m_sDeviceName;
}

std::int64_t AudioEngine::threadCpuNs() const
{
    if (!m_thread.joinable())
        return 0;
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(const_cast<std::thread&>(m_thread).native_handle(), &clock) != 0
        || clock_gettime(clock, &ts) != 0)
        return 0;
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool AudioEngine::deviceWanted() const
{
    if (m_bForceSilent || silentByEnvironment())
        return false;
    std::int64_t const failed = m_iFailedAtNs.load();
    return failed < 0 || nowNs() - failed >= kDeviceRetryNs;
}

void AudioEngine::noteDeviceFailure(QString const& why)
{
    m_iFailedAtNs = nowNs();
    if (!m_bFailureReported) {
        // Once per outage: the retries that follow fail the same way.
        qCWarning(lcAudio).noquote() << "No sound from" << PulseOutput::serverName() << "(" + why + ")"
                                     << "- sounds keep their time silently until it answers again.";
        m_bFailureReported = true;
    }
}

void AudioEngine::run()
{
    pthread_setname_np(pthread_self(), "TickwrenAudio");
    // Asked for by a thread of its own: the first beat and the quit never wait on the system bus.
    RealtimeRequest const realtime;
    std::unique_lock<std::mutex> lock(m_mixer.mutex());
    while (!m_bQuit) {
        m_wake.wait(lock, [this] { return m_bQuit.load() || m_bPrepare || m_mixer.busyLocked(); });
        if (m_bQuit)
            break;
        lock.unlock();
        runOutput();
        lock.lock();
        m_bPrepare = false;
    }
}

bool AudioEngine::silentOnly() const
{
    return m_bForceSilent.load() || silentByEnvironment();
}

void AudioEngine::setOutput(PulseOutput* output)
{
    std::lock_guard<std::mutex> lock(m_outputMutex);
    m_pOutput = output;
    // Asked to quit (or to go silent) before the output existed.
    if (output && (m_bQuit.load() || m_bForceSilent.load()))
        output->interrupt();
}

void AudioEngine::logSeriesRestart(int restartsBefore)
{
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        if (m_mixer.seriesRestartsLocked() == restartsBefore)
            return;
    }
    // Only a stream that really started anew; the beat's frames are counted
    // on through any drift of the clocks. The outage itself is told once
    // when it starts and once when the sound is back.
    qCDebug(lcAudio) << "A new sound stream: the beat goes on on its own grid.";
}

std::int64_t AudioEngine::heardAtNs(BeatSeries const& series, std::int64_t beat)
{
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    std::int64_t const latency = m_mixer.latencyNsLocked();
    StreamClock const clock = m_mixer.clockLocked();
    if (!clock.valid)
        return series.dueNs(beat) + latency + (silentOnly() ? 0 : deviceBufferNs());
    return clock.nsAt(series.frameOf(beat, clock, latency)) + m_mixer.heardDelayNsLocked();
}

} // namespace TickwrenAudio

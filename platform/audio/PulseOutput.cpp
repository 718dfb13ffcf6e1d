#include "platform/audio/PulseOutput_p.h"

#include "platform/audio/AudioMixer.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <vector>

namespace TickwrenAudio {

namespace {

constexpr std::size_t kFrameBytes = std::size_t(PulseOutput::kChannels) * 2;
constexpr std::size_t kBlockBytes = std::size_t(PulseOutput::kBlockFrames) * kFrameBytes;

// How long ago a timing report's moment was (0 for one stamped later than
// now, as the server's clock may be a little ahead).
std::int64_t reportAgeNs(pa_timing_info const& timing)
{
    timeval now{};
    pa_gettimeofday(&now);
    if (pa_timeval_cmp(&now, &timing.timestamp) <= 0)
        return 0;
    return std::int64_t(pa_timeval_diff(&now, &timing.timestamp)) * 1000;
}

} // namespace

void PulseOutput::fail(char const* what)
{
    if (m_bInterrupted.load())
        m_sError = QStringLiteral("interrupted");
    else if (m_pContext && pa_context_errno(m_pContext) != PA_OK)
        m_sError = QString::fromUtf8(pa_strerror(pa_context_errno(m_pContext)));
    else
        m_sError = QString::fromLatin1(what);
    close();
    m_state = State::Failed;
}

bool PulseOutput::begin()
{
    close();
    m_iUnansweredNs = 0;
    m_iTimingAskedNs = -1;
    m_iTimingEveryNs = kTimingEveryNs;
    m_bTimingAsked = false;
    m_iTimingWaitedNs = 0;
    m_iLastReadIndex = -1;
    m_iReadStep = 0;
    m_state = State::Connecting;
    {
        std::lock_guard<std::mutex> lock(m_loopMutex);
        m_pLoop = pa_mainloop_new();
    }
    if (!m_pLoop) {
        fail("no main loop");
        return false;
    }
    QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (name.isEmpty())
        name = "Tickwren";
    m_pContext = pa_context_new(pa_mainloop_get_api(m_pLoop), name.constData());
    if (!m_pContext || pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        fail("no connection");
        return false;
    }
    return true;
}

bool PulseOutput::openStream()
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = kRate;
    spec.channels = kChannels;
    m_pStream = pa_stream_new(m_pContext, "Sounds", &spec, nullptr);
    if (!m_pStream) {
        fail("no stream");
        return false;
    }
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(kStreamFrames * kFrameBytes);
    // No start threshold: a stream the engine could not feed in time plays
    // silence meanwhile and keeps to real time, so the beats after it stay
    // on their frames rather than all coming that much later.
    attr.prebuf = 0;
    // The server asks for two blocks at the least, as soon as they are
    // free: the engine's thread wakes at most 50 times a second, however
    // short the pieces its sink takes.
    attr.minreq = std::uint32_t(kRequestBlocks * kBlockBytes);
    attr.fragsize = std::uint32_t(-1);
    pa_stream_set_underflow_callback(
        m_pStream,
        [](pa_stream*, void* self) {
            auto* const out = static_cast<PulseOutput*>(self);
            ++out->m_nUnderflows;
            out->m_iDryAtNs = AudioMixer::nowNs();
        },
        this);
    pa_stream_set_started_callback(
        m_pStream,
        [](pa_stream*, void* self) { static_cast<PulseOutput*>(self)->m_iStartedAtNs = AudioMixer::nowNs(); }, this);
    pa_stream_set_moved_callback(
        m_pStream, [](pa_stream*, void* self) { static_cast<PulseOutput*>(self)->m_iMovedAtNs = AudioMixer::nowNs(); },
        this);
    // Early requests: the sink keeps only a request's worth of latency of its
    // own, and the buffer asked for is the stream's. The server's timing of
    // the stream (what it has played, and when) is carried on between its
    // reports, which pump() asks for a few times a second: the engine tells
    // from it how far ahead of the sound it may still rewrite. (Asked for by
    // libpulse itself, a report would follow every write.)
    auto const flags = pa_stream_flags_t(PA_STREAM_EARLY_REQUESTS | PA_STREAM_INTERPOLATE_TIMING);
    if (pa_stream_connect_playback(m_pStream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        fail("the stream was refused");
        return false;
    }
    return true;
}

void PulseOutput::pump(std::int64_t maxWaitNs)
{
    if (!m_pLoop || m_state == State::Failed || m_state == State::Closed)
        return;
    if (m_bInterrupted.load()) {
        fail("interrupted");
        return;
    }
    maxWaitNs = std::max<std::int64_t>(0, maxWaitNs);
    std::int64_t const before = AudioMixer::nowNs();
    int const timeoutUs = int(std::min<std::int64_t>(maxWaitNs / 1000, INT_MAX));
    int dispatched = 0;
    if (pa_mainloop_prepare(m_pLoop, timeoutUs) < 0 || pa_mainloop_poll(m_pLoop) < 0
        || (dispatched = pa_mainloop_dispatch(m_pLoop)) < 0) {
        fail("the main loop failed");
        return;
    }
    // Without a wait, everything the server has sent by now is taken (a
    // message at a time otherwise).
    for (int more = 0; maxWaitNs == 0 && dispatched > 0 && more < kMostPendingMessages; ++more) {
        if (pa_mainloop_prepare(m_pLoop, 0) < 0 || pa_mainloop_poll(m_pLoop) < 0
            || (dispatched = pa_mainloop_dispatch(m_pLoop)) < 0) {
            fail("the main loop failed");
            return;
        }
    }
    // A wait counts for what it lasted (and a little for a thread woken
    // late). One that took far longer than it was meant to had the program
    // stopped (a debugger, a suspend): the server may not have been heard
    // from yet since, so that wait counts as a short one, however long it
    // was meant to last.
    std::int64_t const kWakeSlackNs = 5000000;
    std::int64_t const kStoppedWaitNs = 10000000;
    std::int64_t const waited = AudioMixer::nowNs() - before;
    step(waited <= maxWaitNs + kWakeSlackNs ? waited : std::min(maxWaitNs, kStoppedWaitNs));
    askForTiming();
}

void PulseOutput::askForTiming()
{
    if (m_state != State::Ready || !m_pStream)
        return;
    std::int64_t const now = AudioMixer::nowNs();
    if (m_iTimingAskedNs >= 0 && now - m_iTimingAskedNs < m_iTimingEveryNs)
        return;
    m_iTimingAskedNs = now;
    // A question still unanswered goes on counting.
    if (!m_bTimingAsked)
        m_iTimingWaitedNs = 0;
    m_bTimingAsked = true;
    pa_operation* const op = pa_stream_update_timing_info(
        m_pStream,
        [](pa_stream*, int success, void* self) {
            static_cast<PulseOutput*>(self)->m_bTimingAsked = false;
            if (success)
                static_cast<PulseOutput*>(self)->noteReadIndex();
        },
        this);
    if (op)
        pa_operation_unref(op);
}

void PulseOutput::askForSinkLatency()
{
    constexpr pa_usec_t kMostSinkLatencyUs = 2000000;
    pa_operation* const op = pa_context_get_sink_info_by_index(
        m_pContext, pa_stream_get_device_index(m_pStream),
        [](pa_context*, pa_sink_info const* info, int eol, void* self) {
            // A sink of a fixed latency has none configured (0, or unset),
            // and the first report then goes on placing the first sounds.
            if (eol == 0 && info && info->configured_latency > 0 && info->configured_latency <= kMostSinkLatencyUs)
                static_cast<PulseOutput*>(self)->m_iSinkConfiguredFrames =
                    std::int64_t(info->configured_latency) * kRate / 1000000;
        },
        this);
    if (op)
        pa_operation_unref(op);
}

std::int64_t PulseOutput::longestReadStepFrames() const
{
    pa_buffer_attr const* attr = m_pStream && m_state == State::Ready ? pa_stream_get_buffer_attr(m_pStream) : nullptr;
    if (!attr || attr->minreq < kFrameBytes)
        return 0;
    std::int64_t longest = 1;
    while (longest * 2 <= std::int64_t(attr->minreq / kFrameBytes))
        longest *= 2;
    return longest;
}

std::int64_t PulseOutput::readStepFrames() const
{
    std::int64_t const longest = longestReadStepFrames();
    if (m_iReadStep <= 0 || longest <= 0)
        return 0;
    return std::gcd(m_iReadStep, longest);
}

void PulseOutput::noteReadIndex()
{
    pa_timing_info const* timing = m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    if (!timing || timing->read_index_corrupt)
        return;
    std::int64_t const index = timing->read_index / kFrameBytes;
    if (m_iLastReadIndex >= 0 && index > m_iLastReadIndex)
        m_iReadStep = std::gcd(m_iReadStep, index - m_iLastReadIndex);
    m_iLastReadIndex = index;
}

void PulseOutput::step(std::int64_t waitedNs)
{
    if (m_bInterrupted.load()) {
        fail("interrupted");
        return;
    }
    if (m_bTimingAsked)
        m_iTimingWaitedNs += waitedNs;
    bool answered = false;
    if (m_state == State::Connecting && !m_pStream) {
        pa_context_state_t const c = pa_context_get_state(m_pContext);
        if (!PA_CONTEXT_IS_GOOD(c)) {
            fail("the server did not answer");
            return;
        }
        if (c == PA_CONTEXT_READY) {
            // PipeWire's PulseAudio service names itself so.
            pa_operation* info = pa_context_get_server_info(
                m_pContext,
                [](pa_context*, pa_server_info const* i, void* self) {
                    if (i && i->server_name && std::strstr(i->server_name, "PipeWire"))
                        static_cast<PulseOutput*>(self)->m_bKeepsStalledTime = false;
                },
                this);
            if (info)
                pa_operation_unref(info);
            if (!openStream())
                return;
            answered = true;
        }
    } else if (m_state == State::Connecting) {
        pa_stream_state_t const st = pa_stream_get_state(m_pStream);
        if (!PA_STREAM_IS_GOOD(st)) {
            fail("the stream did not start");
            return;
        }
        if (st == PA_STREAM_READY) {
            m_state = State::Ready;
            answered = true;
            // PulseAudio alone is asked: on PipeWire's service the graph's
            // own reckoning places the first sounds
            // (AudioEngine::measureDeviceDelay), and its main thread, which
            // may be held up as the stream starts, is spared the request.
            if (m_bKeepsStalledTime)
                askForSinkLatency();
        }
    } else if (m_state == State::Ready) {
        if (pa_stream_get_state(m_pStream) != PA_STREAM_READY) {
            fail("the stream ended");
            return;
        }
        answered = roomFrames() >= kBlockFrames;
    }
    if (answered) {
        m_iUnansweredNs = 0;
        return;
    }
    m_iUnansweredNs += waitedNs;
    // A stream that has stopped asking for sound is the engine's to judge:
    // its server may only be held up, and the stream then goes on.
    if (m_state != State::Ready && m_iUnansweredNs >= std::int64_t(kAnswerMs) * 1000000)
        fail("the server did not answer");
}

void PulseOutput::close()
{
    // Nothing here waits for the server: a stopped one only finds its
    // connection closed when it runs again.
    if (m_pStream) {
        pa_stream_disconnect(m_pStream);
        pa_stream_unref(m_pStream);
        m_pStream = nullptr;
    }
    if (m_pContext) {
        pa_context_disconnect(m_pContext);
        pa_context_unref(m_pContext);
        m_pContext = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_loopMutex);
    if (m_pLoop) {
        pa_mainloop_free(m_pLoop);
        m_pLoop = nullptr;
    }
    m_state = State::Closed;
}

int PulseOutput::roomFrames() const
{
    if (m_state != State::Ready || !m_pStream)
        return 0;
    std::size_t const bytes = pa_stream_writable_size(m_pStream);
    if (bytes == std::size_t(-1))
        return 0;
    return int(std::min<std::size_t>(bytes / kFrameBytes, INT_MAX));
}

bool PulseOutput::write(std::int16_t const* interleaved, int frames)
{
    if (!m_pStream)
        return false;
    if (pa_stream_write(m_pStream, interleaved, std::size_t(frames) * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        fail("the write was refused");
        return false;
    }
    m_iWrittenFrames += frames;
    return true;
}

bool PulseOutput::rewrite(std::int16_t const* interleaved, int frames)
{
    if (!m_pStream || frames <= 0)
        return frames == 0;
    std::size_t const bytes = std::size_t(frames) * kFrameBytes;
    if (pa_stream_write(m_pStream, interleaved, bytes, nullptr, -std::int64_t(bytes), PA_SEEK_RELATIVE) < 0) {
        fail("the write was refused");
        return false;
    }
    return true;
}

std::int64_t PulseOutput::queuedFrames() const
{
    std::int64_t frames = 0;
    if (!queuedFrames(frames))
        return -1;
    return std::max<std::int64_t>(0, frames);
}

bool PulseOutput::queuedFrames(std::int64_t& frames) const
{
    if (m_state != State::Ready || !m_pStream)
        return false;
    pa_usec_t usec = 0;
    int negative = 0;
    if (pa_stream_get_latency(m_pStream, &usec, &negative) < 0)
        return false;
    // Negative: the server has played past the last frame written.
    frames = (negative ? -1 : 1) * std::int64_t(usec) * kRate / 1000000;
    return true;
}

bool PulseOutput::reportedReadFrames(std::int64_t& frames) const
{
    pa_timing_info const* timing =
        m_state == State::Ready && m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    if (!timing || timing->read_index_corrupt)
        return false;
    std::int64_t const readSince = timing->playing ? reportAgeNs(*timing) * kRate / 1000000000 : 0;
    frames = timing->read_index / std::int64_t(kFrameBytes) + readSince;
    return true;
}

bool PulseOutput::reportedUnreadFrames(std::int64_t& frames) const
{
    pa_timing_info const* timing =
        m_state == State::Ready && m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    std::int64_t read = 0;
    if (!timing || timing->write_index_corrupt || !reportedReadFrames(read))
        return false;
    // libpulse keeps the write index up to date with every write since the
    // report; the read index is the server's, as of the report's moment.
    // Negative where the server has read past the last frame written: the
    // division is a signed one, or such a count would come out vast.
    frames = timing->write_index / std::int64_t(kFrameBytes) - read;
    return true;
}

std::int64_t PulseOutput::reportedQueuedFrames() const
{
    std::int64_t frames = 0;
    if (!reportedQueuedFrames(frames))
        return -1;
    return std::max<std::int64_t>(0, frames);
}

bool PulseOutput::reportedQueuedFrames(std::int64_t& frames) const
{
    std::int64_t unread = 0;
    if (!reportedUnreadFrames(unread))
        return false;
    // The sink's latency, as of the report: what it has read and not played.
    frames = unread + sinkLatencyFrames();
    return true;
}

std::int64_t PulseOutput::readPastWrittenFrames(std::int64_t maxWaitNs)
{
    if (m_state != State::Ready || !m_pStream)
        return -1;
    bool answered = false;
    pa_operation* const op = pa_stream_update_timing_info(
        m_pStream, [](pa_stream*, int success, void* flag) { *static_cast<bool*>(flag) = success != 0; }, &answered);
    if (!op)
        return -1;
    std::int64_t const until = AudioMixer::nowNs() + maxWaitNs;
    for (std::int64_t left = maxWaitNs; !answered && left > 0 && m_state == State::Ready;
         left = until - AudioMixer::nowNs())
        pump(left);
    // Not answered in time: the answer, if it comes, is not taken (its flag
    // is gone by then).
    if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    std::int64_t unread = 0;
    if (!answered || !reportedUnreadFrames(unread))
        return -1;
    return std::max<std::int64_t>(0, -unread);
}

std::int64_t PulseOutput::reportTransportNs() const
{
    pa_timing_info const* timing =
        m_state == State::Ready && m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    return timing ? std::int64_t(timing->transport_usec) * 1000 : -1;
}

bool PulseOutput::timingHeldUp() const
{
    pa_timing_info const* timing =
        m_state == State::Ready && m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    if (!timing)
        return false;
    return std::int64_t(timing->transport_usec) * 1000 > kLateTimingNs
           || (m_bTimingAsked && m_iTimingWaitedNs > kUnansweredTimingNs);
}

std::int64_t PulseOutput::unreadFrames() const
{
    if (m_state != State::Ready || !m_pStream)
        return -1;
    return std::max<std::int64_t>(0, bufferFrames() - roomFrames());
}

std::int64_t PulseOutput::bufferFrames() const
{
    pa_buffer_attr const* attr = m_state == State::Ready && m_pStream ? pa_stream_get_buffer_attr(m_pStream) : nullptr;
    if (!attr || attr->tlength < kFrameBytes)
        return kStreamFrames;
    return std::int64_t(attr->tlength / kFrameBytes);
}

std::int64_t PulseOutput::sinkLatencyFrames() const
{
    pa_timing_info const* timing =
        m_state == State::Ready && m_pStream ? pa_stream_get_timing_info(m_pStream) : nullptr;
    return timing ? std::int64_t(timing->sink_usec) * kRate / 1000000 : 0;
}

void PulseOutput::wake()
{
    std::lock_guard<std::mutex> lock(m_loopMutex);
    if (m_pLoop)
        pa_mainloop_wakeup(m_pLoop);
}

bool PulseOutput::writeSilence(std::int64_t frames)
{
    static std::vector<std::int16_t> const s_second(std::size_t(kRate) * kChannels);
    for (std::int64_t left = frames; left > 0;) {
        int const n = int(std::min<std::int64_t>(left, kRate));
        if (!write(s_second.data(), n))
            return false;
        left -= n;
    }
    return true;
}

void PulseOutput::interrupt()
{
    m_bInterrupted = true;
    std::lock_guard<std::mutex> lock(m_loopMutex);
    if (m_pLoop)
        pa_mainloop_wakeup(m_pLoop);
}

QString PulseOutput::serverName()
{
    QByteArray const server = qgetenv("PULSE_SERVER");
    return server.isEmpty() ? QStringLiteral("the session's sound server") : QString::fromLocal8Bit(server);
}

} // namespace TickwrenAudio

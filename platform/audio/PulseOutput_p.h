#pragma once
// The engine's way to the sound server: one playback stream on the session's
// PulseAudio server (or PipeWire's PulseAudio service), driven from the
// engine's thread through a main loop of its own. Nothing here blocks: the
// engine runs the connection in short slices (pump()) between the blocks it
// renders, so its beat never waits on the server. A server that stops
// answering (stopped, hung, overloaded for seconds) fails the stream, and
// interrupt() ends any wait at once from another thread, so quitting never
// waits on the server. Every attempt opens a connection of its own, so a
// server that starts late or comes back after a restart is found again.

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>

struct pa_mainloop;
struct pa_context;
struct pa_stream;

namespace TickwrenAudio {

class PulseOutput
{
public:
    // 48 kHz stereo 16-bit, the mix's own format.
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    // Frames written at once.
    static constexpr int kBlockFrames = 480; // 10 ms
    // The least the server asks for at a time, in blocks; it asks as soon as
    // that much room is free (early requests), and keeps the sink's own
    // latency to that much, so that the sink adds little and other
    // programs that ask it for another latency hardly move when the stream
    // is heard. The engine's thread wakes at most 50 times a second.
    static constexpr int kRequestBlocks = 2;
    // The stream's buffer: how far ahead of what the sink plays the engine
    // keeps the mix written. It is the margin that keeps the stream from
    // running dry on a loaded machine or a server that takes its sound in
    // large pieces (PipeWire takes it a graph quantum at a time, and plays
    // silence outside the stream's timeline when a quantum finds the buffer
    // short). It does not delay what is heard: sounds are placed into what
    // is queued already, and a player's change is written over it
    // (rewrite()), so every sound is heard as soon after it is due as with
    // a short buffer.
    static constexpr int kBufferMs = 250;
    static constexpr int kStreamBufferMs = kBufferMs;
    // The stream's buffer in frames.
    static constexpr int kStreamFrames = kRate * kStreamBufferMs / 1000;
    // How long the server may leave a connection or a new stream unanswered
    // before the stream counts as failed; a stream that stops asking for
    // sound is left to the engine (unansweredNs()). Only time this program
    // ran and waited counts: a program stopped (by a debugger, a suspend,
    // kill -STOP) has not been waiting on the server meanwhile.
    static constexpr int kAnswerMs = 2000;

    enum class State { Closed, Connecting, Ready, Failed };

    PulseOutput() = default;
    ~PulseOutput() { close(); }
    PulseOutput(PulseOutput const&) = delete;
    PulseOutput& operator=(PulseOutput const&) = delete;

    // Starts connecting to the server and opening the stream; pump() carries
    // it on. False, with error() set and the state Failed, when it cannot
    // even begin.
    bool begin();
    void close();
    State state() const { return m_state; }
    // The server has answered the connection: it is there, and the stream is
    // on its way (or ready).
    bool answered() const { return m_pStream != nullptr; }
    // Runs the connection for at most `maxWaitNs` (less when the server
    // answers or interrupt() is called): what was written goes out, the
    // connection and the stream come up, the server asks for sound. Moves to
    // Failed, with error() set, once the server has gone or has left the
    // connection or the stream unanswered for kAnswerMs; each wait
    // counts for no more than it was meant to last, so a stop of this
    // program is not taken for a silent server.
    void pump(std::int64_t maxWaitNs);
    // How long the server has left the stream without asking for sound (or
    // the connection unanswered), counted as pump() counts it.
    std::int64_t unansweredNs() const { return m_iUnansweredNs; }
    // Frames the server has room for now; 0 until the stream is ready.
    int roomFrames() const;
    bool write(std::int16_t const* interleaved, int frames);
    // Writes `frames` frames over the last `frames` frames written: what the
    // server has not played yet is replaced, and the stream goes on after
    // them as before. Only for frames the server has not begun to take
    // (see queuedFrames()).
    bool rewrite(std::int16_t const* interleaved, int frames);
    // Frames written and not yet heard, by the server's own timing of the
    // stream (what it has played and when); -1 while it has not told it.
    std::int64_t queuedFrames() const;
    // The same, negative where the server has played past the last frame
    // written; false while it has not told its timing.
    bool queuedFrames(std::int64_t& frames) const;
    // Frames written and not yet heard as the server's last timing report of
    // the stream tells them, less what the stream has played since at its
    // rate; -1 while it has not told them. libpulse's interpolation, which
    // queuedFrames() takes, smooths the reports over seconds: on a new stream
    // it started up to 10 ms short of what they said and came back only
    // slowly, further after a report that came late.
    std::int64_t reportedQueuedFrames() const;
    // The same, negative where the server has played past the last frame
    // written; false while it has not told them.
    bool reportedQueuedFrames(std::int64_t& frames) const;
    // Frames the server has read past the last frame written, having played
    // on through a stretch it was given nothing for (it drops as much of
    // what it is given next), as its timing of the stream tells when asked
    // now: 0 where it has not, -1 where it did not answer within maxWaitNs.
    std::int64_t readPastWrittenFrames(std::int64_t maxWaitNs);
    // Whether the server's last timing report of the stream came from a
    // server held up (its main thread starved, as on a busy machine): made
    // more than kLateTimingNs after it was asked for (a local server answers
    // within a millisecond or two), or a question asked since left
    // unanswered for more than kUnansweredTimingNs of the time the program
    // waited on the server (a stop of the program itself, by a debugger or a
    // loaded machine, is no sign of the server's). libpulse counts the wait
    // for an answer as time the server played, and queuedFrames() comes that
    // much short; one that rests on an old report tells nothing of the time
    // since.
    bool timingHeldUp() const;
    // How long the last timing report took to reach the program once the
    // server made it, as libpulse tells it; -1 without one.
    std::int64_t reportTransportNs() const;
    // Asks for the server's timing every `ns` from now on, kTimingEveryNs
    // unless set (for each stream afresh).
    void setTimingEvery(std::int64_t ns) { m_iTimingEveryNs = ns; }
    static constexpr std::int64_t kTimingEveryNs = 200000000;
    static constexpr std::int64_t kLateTimingNs = 20000000;
    static constexpr std::int64_t kUnansweredTimingNs = 100000000;
    // Frames written that the server has not taken from the stream yet, by
    // what it has asked for (the stream's buffer less the room in it): the
    // place from which what is queued can still be written over, whatever
    // its timing of the stream says (which a server may not keep up to date
    // through a stall); -1 until the stream is ready.
    std::int64_t unreadFrames() const;
    // The stream's buffer as the server granted it, in frames (kStreamFrames
    // until the stream is ready).
    std::int64_t bufferFrames() const;
    // The latency of the device behind the server, in frames, as its last
    // timing report of the stream tells it (0 where none has come).
    std::int64_t sinkLatencyFrames() const;
    // Frames the server has taken from the stream since it began, as its
    // last timing report tells them, carried on at the stream's rate to now
    // while it plays. False without a report.
    bool reportedReadFrames(std::int64_t& frames) const;
    // From any thread: a wait under way returns at once (a player changed
    // something the engine must write now).
    void wake();
    // `frames` frames of silence, written in a few large pieces.
    bool writeSilence(std::int64_t frames);
    // From any thread: a wait under way, or the next, returns at once, and
    // the state becomes Failed.
    void interrupt();
    QString const& error() const { return m_sError; }
    // Whether the server plays the time a stream stood still through as
    // silence, keeping the stream's frames on its own clock (PulseAudio). One
    // that does not (PipeWire's service) goes on where the stream was, and
    // loses a graph cycle now and then on a loaded machine: the engine keeps
    // such a stream on its clock itself (ServerPace). Known once answered.
    bool keepsStalledTime() const { return m_bKeepsStalledTime; }
    // The frames written to the stream so far (not those written over).
    std::int64_t writtenFrames() const { return m_iWrittenFrames; }
    // How often the server ran out of sound on this stream so far.
    int underflows() const { return m_nUnderflows; }
    // Since when (steady clock) the server has said the stream ran out of
    // sound without saying since that it plays again; -1: it plays, or the
    // server does not say: only PipeWire's service says a stream plays
    // again after each time it ran out (PulseAudio says so once, at its
    // first sound).
    std::int64_t dryAtNs() const { return m_bKeepsStalledTime || m_iStartedAtNs >= m_iDryAtNs ? -1 : m_iDryAtNs; }
    // When the server last moved the stream to another output (steady
    // clock); -1: never.
    std::int64_t movedAtNs() const { return m_iMovedAtNs; }
    // The step in which the server takes the stream, in frames, as far as
    // its timing reports tell: the greatest common divisor of how far it
    // had read between them, and of the largest power of two within the
    // stream's request size (PipeWire's graph runs in quanta of a power of
    // two no longer than the latency its streams ask for, and reports that
    // come as the server asks are whole requests apart). PipeWire's service
    // reads a quantum at each cycle, and tells the stream's delay from the
    // cycle's start, the quantum it has just read not counted; 0 while
    // unknown.
    std::int64_t readStepFrames() const;
    // The longest step readStepFrames() may tell, before any report has
    // shown one: the largest power of two within the stream's request size,
    // the quantum PipeWire's graph runs at for the stream unless another
    // program asks for a shorter one; 0 while the stream is not ready.
    std::int64_t longestReadStepFrames() const;
    // The latency the stream's sink keeps of its own now the stream plays
    // on it, in frames, as its server tells when asked once the stream is
    // ready (the least any of its streams asks for); -1 until told.
    std::int64_t sinkConfiguredLatencyFrames() const { return m_iSinkConfiguredFrames; }
    // Which server the stream goes to, for messages.
    static QString serverName();

private:
    // Asks the stream's sink what latency it keeps of its own
    // (sinkConfiguredLatencyFrames()).
    void askForSinkLatency();
    void fail(char const* what);
    // After the loop ran: moves the state on from what the server did.
    void step(std::int64_t waitedNs);
    bool openStream();
    // The most messages pump(0) takes at once.
    static constexpr int kMostPendingMessages = 32;
    // Asks the server for its timing of the stream, at most every
    // m_iTimingEveryNs.
    void askForTiming();
    // What a timing report told of the read index (readStepFrames()).
    void noteReadIndex();
    // Frames written that the server has not read, as its last timing report
    // tells them, carried on at the stream's rate to now: negative where it
    // has read past the last of them. False without a report.
    bool reportedUnreadFrames(std::int64_t& frames) const;

    pa_mainloop* m_pLoop = nullptr;
    pa_context* m_pContext = nullptr;
    pa_stream* m_pStream = nullptr;
    State m_state = State::Closed;
    std::int64_t m_iUnansweredNs = 0;
    std::int64_t m_iTimingAskedNs = -1;
    std::int64_t m_iTimingEveryNs = kTimingEveryNs;
    // A question of the stream's timing not answered yet, and how long the
    // program has waited on the server since it was asked.
    bool m_bTimingAsked = false;
    std::int64_t m_iTimingWaitedNs = 0;
    std::atomic<bool> m_bInterrupted{false};
    std::mutex m_loopMutex; // keeps the loop alive while interrupt() wakes it
    QString m_sError;
    int m_nUnderflows = 0;
    std::int64_t m_iWrittenFrames = 0;
    std::int64_t m_iDryAtNs = -1;
    std::int64_t m_iStartedAtNs = -1;
    std::int64_t m_iMovedAtNs = -1;
    std::int64_t m_iSinkConfiguredFrames = -1;
    std::int64_t m_iLastReadIndex = -1;
    std::int64_t m_iReadStep = 0;
    bool m_bKeepsStalledTime = true;
};

} // namespace TickwrenAudio

#pragma once
// The process-wide audio engine: every sounding player is mixed into one stream
// that a thread of its own writes to the sound server (PulseAudio, or
// PipeWire's PulseAudio service). Without a server, with TICKWREN_SILENT_AUDIO=1
// in the environment, or when forced, a silent clock consumes the mix at the
// same rate instead, so positions advance in real time and sounds end exactly
// as they would on a sound card. A server that is missing, starts late or
// restarts is looked for again while sounds play and at the next sound.
//
// Every sound is placed at an exact frame of the stream: the moment it was
// asked for (or the due time its player gave) plus one constant latency,
// mapped onto the stream through a steady estimate of the stream's clock.
// Sounds asked for at equal intervals come out at equal intervals, to the
// frame, on the device and on the silent clock alike.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/BeatSeries.h"
#include "platform/audio/DelayMeasure.h"
#include "platform/audio/ServerPace.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace TickwrenAudio {

class ClockEstimator;
class PulseOutput;

class AudioEngine
{
public:
    static AudioEngine& instance();
    // The engine if it exists and has not been shut down.
    static AudioEngine* existing();
    // Stops the engine's thread and frees it, with the device's delay its
    // streams measured (a new engine measures it afresh); runs by itself
    // when the application object goes away.
    static void shutdown();

    AudioMixer& mixer() { return m_mixer; }

    // With the mixer's mutex held, after a voice was activated: makes sure
    // something consumes the mix.
    void voiceActivatedLocked();
    // Opens the output now, as a sound would, so that the first sound finds
    // the stream running and its clock settled.
    void prepare();

    // The silent clock in place of any device, whatever the environment says.
    void setForceSilent(bool on);
    bool isForcedSilent() const { return m_bForceSilent.load(); }
    // True while the mix goes to the silent clock rather than a device.
    bool isSilent() const { return m_bSilentNow.load(); }
    OutputFormat outputFormat() const;
    QString deviceName() const;

    // The constant time from a sound's due moment to its place in the stream.
    static constexpr std::int64_t kPlacementLatencyNs = 5000000;
    // How long after that a sound is heard on a device. The device's stream
    // holds more than this queued (PulseOutput::kBufferMs, and the sink's own
    // latency, as the server's timing tells them: deviceDelayNs()); sounds
    // are placed that much earlier in it, into what is queued already, so
    // that however deep the queue a sound is heard this soon after it is due.
    // The silent clock counts a sound heard this long after its place while
    // a device is wanted.
    static constexpr std::int64_t deviceBufferNs() { return 90000000; }
    // From a frame written to the device to its being heard, as last measured.
    static std::int64_t deviceDelayNs();

    // The steady clock that due times are given in, in nanoseconds.
    static std::int64_t nowNs() { return AudioMixer::nowNs(); }

    // When beat `beat` of a series leaves the output (the sink's own latency
    // not counted), on the steady clock: where the series has placed it or
    // will place it, through the stream's clock as it stands.
    std::int64_t heardAtNs(BeatSeries const& series, std::int64_t beat);

    // A short sound (up to DecodedSoundCache::kMaxDecodedBytes decoded)
    // decoded once and cached; null, told once in the log, when it cannot be.
    static SoundPtr loadShortSound(QString const& path);

    // How often the sound server ran out of sound so far (the engine's thread,
    // or the server, held up for longer than the stream's buffer).
    std::uint64_t underflowCount() const { return m_uUnderflows.load(); }

    // A move of the mix made for the server's own time (it stood still, or
    // its graph left the stream out of cycles): made at `atNs` on the steady
    // clock, by `frames`; positive where the server lost that time, whose
    // frames already queued are heard that much late until the move is,
    // negative where it gained some.
    struct MixMove
    {
        std::int64_t atNs = 0;
        std::int64_t frames = 0;
        // Made where no sound began in what it left out (time gained, filled
        // with what sounds held on, always is), as against made all the
        // same: at once for a server that stood still longer than the mix's
        // sounds lie apart, or after waiting for such a place in vain.
        bool inPlace = false;
    };
    // Every such move since the last call, while recording is on (off by
    // default: a metronome plays for hours).
    void setMoveRecording(bool on);
    std::vector<MixMove> takeMoves();

    // CPU time used by the engine's thread so far (0 before it started).
    std::int64_t threadCpuNs() const;

    // What the environment asks for: TICKWREN_SILENT_AUDIO set to anything but "0".
    static bool silentByEnvironment();

private:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(AudioEngine const&) = delete;
    AudioEngine& operator=(AudioEngine const&) = delete;

    void startThreadLocked();
    void run();
    // Renders until nothing is left to play for long enough, or quit: on the
    // device while its stream takes sound, on the silent clock whenever it
    // does not.
    void runOutput();
    // The silent clock from now on: carrying on the timeline `from` (a
    // device's), or a fresh one.
    void startSilentClock(StreamClock const* from);
    // What the silent clock has to render by now (less `behindNs`); where
    // `unheard`, every beat in it is stepped (renderUnheard()).
    void renderSilently(std::vector<float>& scratch, std::int64_t behindNs = 0, bool unheard = false);
    // How far behind the clock the silent clock renders when it carries on a
    // device's timeline: sounds are placed on it as on the device, that much
    // ahead of the frame being written.
    std::int64_t m_iSilentBehindNs = 0;
    void renderBlock(float* stereo, int frames);
    // `frames` frames rendered and dropped, in pieces of `scratch`.
    void renderAway(std::vector<float>& scratch, std::int64_t frames);
    // The same, as frames no one hears: every beat in them is counted and
    // stepped, not sounded.
    void renderUnheard(std::vector<float>& scratch, std::int64_t frames);
    // `frames` frames rendered as the device's 16-bit stereo into `pcm`;
    // `held`, of what sounds held on, the mix held where it is
    // (AudioMixer::renderHeld()).
    void renderPcm(std::int16_t* pcm, std::int64_t frames, bool held = false);
    // How far rendering is behind the clock it follows (after a stop).
    std::int64_t behindNs();
    // The mix rendered again from the frame a player's change asks for (or
    // the first the server has not taken), and written over what the stream
    // holds queued; false when a write failed.
    bool rewindDevice(PulseOutput& output, std::int64_t wanted);
    // What became of a move of the mix: made; not made, the mix and the
    // stream as they were (what the server has taken not told yet, or no
    // frame kept to render the mix again from); or a write to the stream
    // failed.
    enum class MoveMade { Yes, No, WriteFailed };
    // The mix moved on by `frames` (ServerPace: positive, the server lost that
    // much time; negative, it gained it), and what the stream holds queued
    // written over from the first frame the server has surely not taken.
    // `atEnd`: the mix's frame at the end of what the stream was given, where
    // the mix has been rendered further since (by the silent clock while the
    // stream stood still); -1: the mix's end. `notBefore`: the first mix
    // frame it may write over, where it is later.
    MoveMade moveMixOn(PulseOutput& output, std::int64_t frames, std::int64_t atEnd = -1, std::int64_t notBefore = -1);
    // The move m_iPendingMove asks for (a server that keeps its time but runs
    // on another moment: another output's cycles, one cycle missed), made
    // where no sound begins and no beat falls in what is left out (time
    // gained: anywhere, filled with what sounds held on), so that no beat is
    // lost for it: within what the stream holds queued where it is so there,
    // heard at once; otherwise at the end of what is rendered; after
    // kQuietMoveWaitNs without such a place, by moveMixOn(). False when a
    // write failed.
    bool moveMixOnWhenQuiet(PulseOutput& output, ClockEstimator& estimator);
    // Where a move of the mix by `frames` (as moveMixOn) can be made now with
    // no sound lost, cut or begun late: the first mix frame past what the
    // server may have taken from which no sound begins in what is left out,
    // what rings through it held (time gained: the first frame kept there,
    // with the frames it moves back by and two blocks after it queued); -1
    // where there is none now.
    std::int64_t quietMoveFrom(PulseOutput& output, std::int64_t frames);
    // The silence a new stream starts with.
    static std::int64_t primeFrames();
    // A stream that has become ready is given its first silence: false when it failed.
    bool primeDevice(PulseOutput& output);
    // The device's delay by what the sink keeps (PulseAudio tells the
    // latency it configured for the streams on it, once asked as a stream
    // starts) and the stream's buffer; -1 where it is not told.
    static std::int64_t delayBySinkFrames(PulseOutput const& output);
    // The quantum PipeWire's graph runs the stream at, by what its service
    // asks for at once; 0 elsewhere.
    static std::int64_t graphQuantumFrames(PulseOutput const& output);
    // The device's delay as the stream's first fill reckons it without
    // measuring: by the graph's quantum on PipeWire, by the latency the sink
    // keeps on PulseAudio; -1 where neither is told.
    static std::int64_t reckonedDelayFrames(PulseOutput const& output);
    // Until a stream's first second has been measured, that delay is taken
    // as the device's, where it can be.
    static void takeReckonedDelay(PulseOutput const& output);
    // How far the mix has been rendered past the silent clock's line (a
    // stream dropped a moment ago had been given it ahead of being heard):
    // a new stream starts with that much more silence, so that the mix goes
    // on on its line; negative where the mix is behind its line. Reckoned as
    // of `atNs`, the moment the stream's silence was placed by.
    std::int64_t mixAheadOfSilentClock(std::int64_t atNs);
    // The stream takes the beat over, `aheadFrames` of silence more than its
    // first silence before the mix (fewer where negative), its line drawn
    // from `placedAtNs`: the moment by which what the server had played was
    // judged.
    void startDevice(std::unique_ptr<ClockEstimator>& estimator, std::int64_t aheadFrames, std::int64_t placedAtNs);
    // The stream takes the beat (back) over, on its clock as it stands.
    void resumeDevice();
    // While a new stream settles: the frame its server plays after a write,
    // by its timing reports, until the server is seen held up; once settled,
    // how far the stream's clock (`clock`) lies ahead of it is the device's
    // delay. The first report sets it at once.
    void measureDeviceDelay(PulseOutput& output, StreamClock const& clock);
    // Tells the stream's clock estimate what the output has taken by `now`,
    // and gives the estimate that follows; `unwritten` frames of the mix are
    // rendered but not yet written to the stream. Under the mixer's mutex.
    StreamClock const& observeOutputLocked(PulseOutput& output, ClockEstimator& estimator, std::int64_t now,
                                           std::int64_t unwritten);
    // The mixer's placement and heard delay on the device as measured.
    void setDeviceTimingLocked();
    // A stream that stalled when the mix had rendered `leftAtFrame` is given
    // the frames the silent clock consumed since, so that it can take the
    // beat back on its own timeline; false when its server asks for less.
    bool takeBackStalledStream(PulseOutput& output, std::int64_t leftAtFrame);
    // Waits for the server's next request for sound (or takes what it asked
    // for meanwhile) after the stream was given what it asked for.
    void awaitServer(PulseOutput& output, bool written);
    // Renders as many blocks as the stream has room for; false when a write failed.
    bool renderToDevice(PulseOutput& output, ClockEstimator& estimator, std::int64_t& idleSince);
    void setOutput(PulseOutput* output);
    bool silentOnly() const;
    bool deviceWanted() const;
    void noteDeviceFailure(QString const& why);
    // Logs a series of beats placed afresh on a new stream since the mixer
    // counted `restartsBefore`.
    void logSeriesRestart(int restartsBefore);
    // Ends any wait of the output on the sound server at once.
    void interruptOutput();

    AudioMixer m_mixer;
    std::thread m_thread;
    // Guarded by the mixer's mutex.
    std::condition_variable m_wake;
    std::atomic<bool> m_bQuit{false};
    bool m_bPrepare = false;
    // Counts the streams (device or silent clock) so far; engine thread only.
    std::uint64_t m_uStreams = 0;

    std::atomic<bool> m_bForceSilent{false};
    std::atomic<bool> m_bSilentNow{true};
    std::atomic<std::int64_t> m_iFailedAtNs{-1}; // last failed attempt at the device
    bool m_bFailureReported = false;             // engine thread only
    std::mutex m_outputMutex;
    PulseOutput* m_pOutput = nullptr; // the device's stream while it runs
    std::atomic<std::uint64_t> m_uUnderflows{0};
    // The stream is being caught up after a stop; engine thread only.
    bool m_bCatchingUp = false;
    // Where the catching up began, in the mix's frames; engine thread only.
    std::int64_t m_iCatchUpFromFrame = 0;
    // When the engine last left the stream holding all its server asked for
    // (every turn that serves it does; -1: not yet on this stream, or not
    // since the engine stood still); engine thread only.
    std::int64_t m_iStreamFullAtNs = -1;
    // When a stalled stream was last taken back; engine thread only.
    std::int64_t m_iTakenBackAtNs = -1;
    // The device's block, mixed and converted; engine thread only.
    std::vector<float> m_deviceMix;
    std::vector<std::int16_t> m_devicePcm;
    std::vector<std::int16_t> m_rewritePcm;
    // Whether the stream's server keeps its time; engine thread only.
    ServerPace m_pace;
    // When the engine last filled what the server asked for, whether the
    // next fill answers requests taken after a sleep of its own (not as they
    // came), and how many fills so far; engine thread only.
    std::int64_t m_iFilledAtNs = -1;
    bool m_bFillSpaced = false;
    std::uint64_t m_nFills = 0;
    // The frames the mix is to move on by where no sound begins, and since
    // when (moveMixOnWhenQuiet); engine thread only.
    std::int64_t m_iPendingMove = 0;
    std::int64_t m_iPendingMoveSinceNs = -1;
    // Whether that move takes the line with it (a new stream's start put
    // right), rather than bringing the mix back to it.
    bool m_bPendingMoveTakesLine = false;
    // Where a new stream that went on on the beat's line was put on it (its
    // clock's line at the start), until its first second tells where the
    // server took it up; NaN otherwise.
    double m_fStartLine = std::numeric_limits<double>::quiet_NaN();
    // The first frame of the mix that lies as far from the stream's frames as
    // the mix's end does: before it, a move of the mix left out or added
    // frames of the stream, so the mix is never rendered again from there
    // (rewindDevice); engine thread only.
    std::int64_t m_iRewindFloor = 0;
    void keepStreamJoinLocked() { m_iRewindFloor = m_mixer.renderedFramesLocked(); }
    void noteMove(std::int64_t frames, bool inPlace);
    std::mutex m_movesMutex;
    bool m_bRecordMoves = false;
    std::vector<MixMove> m_lMoves;
    // The device's delay being measured on a new stream; engine thread only.
    std::int64_t m_iDelayMeasuredUntilNs = -1;
    bool m_bDelayKnown = false;
    // The first sounds placed by the latency the sink keeps (PulseAudio).
    bool m_bDelayBySink = false;
    bool m_bDelaySpoiled = false;
    // The frame the server played at each fill of the first second, as its
    // timing reports tell it, and when.
    std::vector<PlayedFrame> m_lPlayedFrames;
    mutable std::mutex m_formatMutex;
    OutputFormat m_format;
    QString m_sDeviceName;
};

// One loaded sound file as its owner sees it: what any platform player offers
// (play once from the start, pause, stop and rewind, playing or not, position,
// duration, volume and pan), played through the engine.
class AudioVoice
{
public:
    // Null when the file does not exist or cannot be decoded.
    static std::unique_ptr<AudioVoice> open(QString const& path);
    ~AudioVoice();

    // Starts at `dueNs` on the engine's clock plus the constant latency;
    // -1 means now.
    void play(std::int64_t dueNs = -1);
    // Starts as beat `beat` of a series: whole intervals of the output's
    // frames after the series' earlier beats.
    void play(BeatSeriesPtr const& series, std::int64_t beat);
    void pause();
    // Stops and rewinds.
    void stop();
    bool isPlaying() const;
    double currentTime() const; // seconds
    void setCurrentTime(double seconds);
    double duration() const; // seconds
    void setVolume(float volume);
    void setPan(float pan);
    // The output frame its last start went to; -1 before it has started.
    std::int64_t startFrame() const;

    // Voices in existence, for leak checks.
    static int liveCount();

private:
    AudioVoice(SoundPtr sound, StreamPtr stream);
    // Paused, stopped or deleted: it fades out, from its frame now heard
    // where a device holds it queued.
    void cutLocked(AudioEngine& e);

    VoicePtr m_pVoice;
    static std::atomic<int> s_iLive;
};

} // namespace TickwrenAudio

#pragma once
// The mixer of the audio engine: adds every sounding voice into one stereo
// stream at the output's rate, with each voice's volume and pan, and converts
// the result to the output's channels and sample type. It knows nothing about
// devices or threads, so it renders the same way into a sound card, into the
// silent clock and into a test.
//
// Sounds played together (the strings of a chord) can add up past full scale.
// The mix is left exactly as it is while it stays within full scale; where it
// would pass it, one gain for both channels comes down in a smooth ramp that
// ends before the loud part begins, and rises again slowly after it, so no
// sample is clipped and the gain never steps. The mixer knows the block it is
// rendering and what the voices already sounding will add next, so the ramp
// starts in time without delaying anything: every sound keeps its frame.

#include "platform/audio/DecodedSound.h"

#include <QByteArray>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace TickwrenAudio {

class BeatSeries;
class BeatTrack;

// One loaded file as the mixer sees it: a decoded sound or a streamed one.
// Every field is guarded by the mixer's mutex; the player side changes them
// between two rendered blocks.
struct Voice
{
    SoundPtr sound;
    StreamPtr stream;
    double position = 0.0; // in frames of the sound
    bool playing = false;
    float volume = 1.0f; // 0..1, linear gain
    float pan = 0.0f;    // -1 left .. 0 centre .. 1 right
    bool active = false; // in the mixer's list of sounding voices
    // When the sound should start, on the steady clock (AudioMixer::nowNs());
    // it is placed at that moment plus the output's constant latency.
    std::int64_t dueNs = -1;
    // A beat of a series instead: placed by counting the output's frames
    // from the series' earlier beats (dueNs is then the beat's due time).
    std::shared_ptr<BeatSeries> series;
    std::int64_t beat = -1;

    // The mixer's own: the gains of the last rendered frame (for smooth
    // changes), whether its first frame still waits for its place, and the
    // output frame its first sample went to.
    float lastGainLeft = 0.0f;
    float lastGainRight = 0.0f;
    bool gainsKnown = false;
    bool pendingStart = false;
    std::int64_t startFrame = -1;
    // What a rewind of the mix (AudioMixer::rewindLocked) needs to tell
    // its player's changes from the mixer's own: how often it was played,
    // where its current play started in the sound, the output frame at which
    // it played to its end (-1: it did not), and whether a beat track made it
    // (a track renders its beats again itself).
    std::uint32_t plays = 0;
    double startPosition = 0.0;
    std::int64_t endedAtFrame = -1;
    bool fromTrack = false;

    std::int64_t frames() const { return sound ? sound->frames : stream ? stream->frames() : 0; }
    // The same for every play of one file (decoded or streamed).
    void const* source() const
    {
        return sound ? static_cast<void const*>(sound.get()) : stream ? stream->source() : nullptr;
    }
    int sampleRate() const { return sound ? sound->sampleRate : stream ? stream->sampleRate() : 0; }
};

using VoicePtr = std::shared_ptr<Voice>;

struct OutputFormat
{
    enum SampleType { Int16, Int32, Float32, UInt8 };
    int sampleRate = 48000;
    int channels = 2;
    SampleType type = Int16;

    int bytesPerSample() const { return type == Int16 ? 2 : type == UInt8 ? 1 : 4; }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
};

// Where the output stream stands against the steady clock: the output frame
// that is being rendered at a given moment, frame = rate * t + offset. Kept
// by the engine from what the output consumes; the mixer places sounds by it.
struct StreamClock
{
    bool valid = false;
    int rate = 48000;
    std::int64_t epochNs = 0; // keeps the numbers small
    double offsetFrames = 0.0;
    // Grows whenever the stream really moves (a new stream, one the server
    // ran dry): frames counted before it mean nothing after.
    std::uint64_t generation = 0;

    double frameAt(std::int64_t ns) const { return double(ns - epochNs) * rate / 1e9 + offsetFrames; }
    std::int64_t nsAt(double frame) const { return epochNs + std::llround((frame - offsetFrames) * 1e9 / rate); }
};

// A sound as it was placed in the output stream.
struct Placement
{
    std::int64_t dueNs;      // when it was asked to start
    std::int64_t startFrame; // output frame of its first sample
    std::int64_t lateFrames; // how much after its place it started (0: on time)
};

class AudioMixer
{
public:
    explicit AudioMixer(int outputRate = 48000);

    int outputRate() const { return m_iOutputRate; }
    // Only while no voice sounds (the output changed).
    void setOutputRate(int rate);

    std::mutex& mutex() { return m_mutex; }

    // With the mutex held: start or stop mixing a voice. A sound longer than
    // the time between its plays (a long tick at a fast tempo) would overlap
    // itself without end: beyond kMaxPlaysOfOneSound plays of one file at
    // once, the oldest gives way to the new one and ends as if played out.
    void activateLocked(VoicePtr const& voice);
    void deactivateLocked(Voice& voice);
    int activeCountLocked() const { return int(m_lActive.size()); }
    // Something still sounds: a voice or the fade of one just cut off.
    bool busyLocked() const;
    // A beat track keeps time (as against sounds played once).
    bool tracksRunningLocked() const;
    // Nothing sounds or waits to start from the next frame to be rendered,
    // and no track's next beat falls within `frames` frames of it: so many
    // frames of the mix can be left out there, or silence put before it,
    // without a sound being lost or cut.
    bool quietForLocked(std::int64_t frames) const;
    // No voice waits to begin within `frames` frames of the next frame to be
    // rendered, and no track's next beat falls there; what sounds may ring on.
    bool nothingBeginsForLocked(std::int64_t frames) const;
    // The end of the last block rendered in which anything sounded or waited
    // to start: the mix is silent from there to the frames rendered.
    std::int64_t soundedUntilLocked() const { return m_iSoundedUntil; }

    static constexpr int kMaxPlaysOfOneSound = 16;
    // How long a sound cut off in mid-play takes to fade out.
    static constexpr int kTailMs = 5;

    // With the mutex held: the clock that sounds are placed by, and the
    // constant time from a sound's due moment to its place in the stream.
    void setClockLocked(StreamClock const& clock) { m_clock = clock; }
    StreamClock clockLocked() const { return m_clock; }
    void setLatencyNsLocked(std::int64_t ns) { m_iLatencyNs = ns; }
    std::int64_t latencyNsLocked() const { return m_iLatencyNs; }
    std::int64_t renderedFramesLocked() const { return m_iRenderedFrames; }
    // The time from a frame's place in the stream to its leaving the output
    // (the stream's buffer on a device, 0 on the silent clock).
    void setHeardDelayNsLocked(std::int64_t ns) { m_iHeardDelayNs = ns; }
    std::int64_t heardDelayNsLocked() const { return m_iHeardDelayNs; }
    // How long before it is heard a frame must be rendered at the least to be
    // heard whole: a device's server plays on without the frames it was not
    // given in time, so a beat there is stepped but not sounded (BeatTrack).
    // -1, the default, where nothing is lost (the silent clock, a test).
    void setLossLeadNsLocked(std::int64_t ns) { m_iLossLeadNs = ns; }
    std::int64_t lossLeadNsLocked() const { return m_iLossLeadNs; }
    // The output frame a voice waiting for its start goes to, by the clock
    // as it stands.
    std::int64_t placeOfLocked(Voice const& voice, std::int64_t notBefore) const;

    // Rewinding: while it is on, the mixer keeps what it needs to render
    // again the frames it rendered last (up to kRewindFrames), so that a
    // change a player makes (a sound played once, a sound stopped, a beat
    // track started or stopped) is heard from a frame already rendered and
    // queued at the device, not only after the frames queued. Off, the
    // default, forgets what was kept.
    void setRewindableLocked(bool on);
    // A player's change wants the mix rendered again from `frame` (or the
    // earliest frame that can still be, INT64_MIN); with the mutex held.
    void requestRewindLocked(std::int64_t frame);
    // The frame asked for by the changes since the last call, INT64_MAX
    // when none; the request is taken.
    std::int64_t takeRewindRequestLocked();
    bool rewindRequestedLocked() const { return m_iRewindRequest != INT64_MAX; }
    // The first frame at or after `frame` that the mix can be rendered again
    // from; -1 when none is kept.
    std::int64_t rewindableFrameLocked(std::int64_t frame) const;
    // The last frame at or before `frame` that it can be rendered again from;
    // -1 when none is kept.
    std::int64_t lastRewindableFrameLocked(std::int64_t frame) const;
    // Puts the mix back to frame `frame` (one rewindableFrameLocked() gave),
    // as it was then, with every change the players made since: the frames
    // after it are rendered again by render(). Voices the players stopped or
    // paused since fade out at `frame`; voices played since wait for their
    // place again, which may now lie at or after `frame`; the beats of the
    // tracks are rendered again. False when nothing is kept for `frame`.
    bool rewindLocked(std::int64_t frame);
    static constexpr int kRewindFrames = 48000 / 2;
    // The first frame at or after `first`, among those it can be rendered
    // again from, from which `frames` frames of the mix are silent: nothing
    // sounds in the blocks rendered there, and past them nothing sounds or
    // is due (quietForLocked). So many frames can be left out of the mix
    // there without a sound being lost or cut. With `ringing`, what sounds
    // may ring on through them, and only no sound may begin there (nor,
    // past them, wait to begin: nothingBeginsForLocked): so many frames can
    // be passed over there (passOverLocked) without a sound being lost, cut
    // or begun late. -1 where there is none (or nothing is kept).
    std::int64_t quietStretchFromLocked(std::int64_t first, std::int64_t frames, bool ringing = false) const;

    // How often a series of beats was placed afresh on a new stream.
    int seriesRestartsLocked() const { return m_nSeriesRestarts; }
    // Beat `beat` of `series` placed on the clock as it stands (see
    // BeatSeries::place), counting a series placed afresh.
    std::int64_t placeBeatLocked(BeatSeries& series, std::int64_t beat, std::int64_t notBefore);

    // With the mutex held: tracks of beats that the mixer sounds by itself
    // (BeatTrack), rendered before the voices of each block.
    void addTrackLocked(BeatTrack* track);
    void removeTrackLocked(BeatTrack* track);

    // Mixes the next `frames` frames into `stereo` (2 floats per frame,
    // overwritten). The beats of every track that fall in the block are
    // started first. A voice waiting for its start begins at the frame its due
    // time maps to (a beat of a series: the frame its series gives it),
    // inside the block; one whose place has already been rendered begins at
    // once. A voice that reaches its end stops, rewinds
    // and leaves the list.
    void render(float* stereo, int frames);
    // Moves the mix on by `frames` frames without rendering them, with the
    // mutex held: the beats of every track that fall in them are stepped,
    // unheard, as render() steps those the server has played past; what
    // sounds goes on from where it is, as though those frames had not been;
    // a voice whose place lies among them starts after them, whole. The
    // server lost the time they stand for: a sound that rings through it is
    // heard on with no step in it, the beats after it on their grid.
    void passOverLocked(std::int64_t frames);
    // Mixes `frames` frames of what sounds now into `stereo` (overwritten),
    // the mix held where it is: what sounds rings on, as in render(); no
    // track steps a beat, no voice waiting for its place starts, and the
    // next frame render() mixes is the same frame as before. The server
    // gained the time these frames fill: a sound that rings through it is
    // heard on with no gap in it, and everything after it that much later.
    // A sound that ends in them ended before the mix's next frame.
    void renderHeld(float* stereo, int frames);
    // Renders and converts in one go; returns the bytes written (frames * bytesPerFrame).
    int renderTo(char* out, int frames, OutputFormat const& format);

    static void convert(float const* stereo, int frames, OutputFormat const& format, char* out);

    // The level beyond which a sample counts as reaching full scale (it would
    // come out as the largest 16-bit value or be clipped), and the level the
    // loudest samples of a mix that would pass it are brought down to.
    static constexpr float kFullScale = 32766.0f / 32767.0f;
    static constexpr float kCeiling = 0.98f;
    // How fast the gain may fall (a full swing in this time; faster only when
    // a sound that could not be foreseen leaves less room) and rise again.
    static constexpr int kLimiterAttackMs = 3;
    static constexpr int kLimiterReleaseMs = 100;
    // How far beyond the block rendered the mixer looks at the voices sounding.
    static constexpr int kLookAheadMs = 5;
    // With the mutex held: the gain the last rendered frame went out with (1
    // while the mix stays within full scale).
    float limiterGainLocked() const { return m_fLimiterGain; }

    // Where every voice started since the last call was placed, while
    // recording is on (off by default: a metronome plays for hours).
    void setPlacementRecording(bool on);
    std::vector<Placement> takePlacements();
    std::int64_t renderedFrames() const;
    int activeCount();

    static std::int64_t nowNs();

private:
    struct Tail
    {
        SoundPtr sound;
        StreamPtr stream;
        double position;
        float gainLeft;
        float gainRight;
        int remaining; // frames of the fade still to come
    };

    // Adds `frames` frames of `s` from `position`, the gains gliding from the
    // first pair to the second; returns the position after them.
    double mixSamples(SoundPtr const& sound, StreamPtr const& stream, double position, float fromLeft, float fromRight,
                      float toLeft, float toRight, float* stereo, int frames) const;
    double mixView(SampleView const& s, double position, float fromLeft, float fromRight, float toLeft, float toRight,
                   float* stereo, int frames) const;
    void mixVoice(Voice& voice, float* stereo, int frames);
    void mixTail(Tail& tail, float* stereo, int frames);
    int tailFrames() const;
    // What the voices and fades now sounding add to the `frames` frames from
    // output frame `from`, if nothing changes meanwhile; changes no voice.
    void peekLocked(float* stereo, int frames, std::int64_t from);
    // Whether the voices and fades now sounding could add up past full scale.
    bool mayPassFullScaleLocked() const;
    // Brings the block just rendered down where it would pass full scale.
    void limitLocked(float* stereo, int frames);
    // What rewindLocked() puts back: the mixer's own state before a block.
    void keepStateLocked();

    struct VoiceState
    {
        VoicePtr voice;
        std::uint32_t plays;
        double position;
        float lastGainLeft;
        float lastGainRight;
        bool gainsKnown;
        bool pendingStart;
        std::int64_t startFrame;
    };
    struct KeptState
    {
        std::int64_t frame = 0;
        // Anything sounded, or waited to start, in the block rendered from
        // `frame`.
        bool sounded = false;
        // A sound began in it.
        bool began = false;
        float limiterGain = 1.0f;
        std::vector<VoiceState> voices;
        std::vector<Tail> tails;
    };
    // Mixes what sounds into the `frames` frames from `blockStart`, voices
    // waiting for their place starting where it falls (noted in `kept`);
    // `held`, nothing starts, and what ends ends before `blockStart`.
    void mixSoundsLocked(float* stereo, int frames, std::int64_t blockStart, KeptState* kept, bool held);

    int m_iOutputRate;
    mutable std::mutex m_mutex;
    std::vector<VoicePtr> m_lActive;
    std::vector<Tail> m_lTails;
    std::vector<Placement> m_lPlacements;
    bool m_bRecordPlacements = false;
    std::int64_t m_iRenderedFrames = 0;
    std::int64_t m_iSoundedUntil = 0;
    StreamClock m_clock;
    std::int64_t m_iLatencyNs = 0;
    std::int64_t m_iHeardDelayNs = 0;
    std::int64_t m_iLossLeadNs = -1;
    int m_nSeriesRestarts = 0;
    bool m_bRewindable = false;
    std::int64_t m_iRewindRequest = INT64_MAX;
    // The states before the blocks rendered last, oldest first, in a ring
    // whose entries are reused so that keeping them allocates nothing.
    std::vector<KeptState> m_lKept;
    // Voices that played to their end within the frames kept.
    std::vector<VoicePtr> m_lEnded;
    std::size_t m_uKeptFirst = 0;
    std::size_t m_uKeptCount = 0;
    std::vector<BeatTrack*> m_lTracks;
    std::vector<float> m_lScratch;
    float m_fLimiterGain = 1.0f;
    std::vector<float> m_lAhead;
    std::vector<float> m_lGains;
};

} // namespace TickwrenAudio

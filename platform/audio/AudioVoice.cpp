// One loaded sound as its player sees it, played through the engine's mixer:
// where and when each play starts is the mixer's to place.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace TickwrenAudio {

std::atomic<int> AudioVoice::s_iLive{0};

AudioVoice::AudioVoice(SoundPtr sound, StreamPtr stream)
    : m_pVoice(std::make_shared<Voice>())
{
    m_pVoice->sound = std::move(sound);
    m_pVoice->stream = std::move(stream);
    ++s_iLive;
}

namespace {

// A sound that cannot be played is told once per file, not at every tick.
void reportUnplayable(QString const& path, QString const& why)
{
    static std::mutex s_mutex;
    static QSet<QString> s_reported;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (path.isEmpty() || s_reported.contains(path))
        return;
    s_reported.insert(path);
    qCWarning(lcAudio).noquote() << "Cannot play" << path << "(" + why + ")";
}

} // namespace

SoundPtr AudioEngine::loadShortSound(QString const& path)
{
    std::int64_t const bytes = DecodedSoundCache::decodedBytes(path);
    if (bytes < 0) {
        reportUnplayable(path, DecodedSoundCache::lastOpenError());
        return {};
    }
    if (bytes > DecodedSoundCache::kMaxDecodedBytes) {
        reportUnplayable(path, QStringLiteral("it is too long to be decoded whole"));
        return {};
    }
    SoundPtr sound = DecodedSoundCache::load(path);
    if (!sound)
        reportUnplayable(path, QStringLiteral("it cannot be decoded"));
    return sound;
}

std::unique_ptr<AudioVoice> AudioVoice::open(QString const& path)
{
    // Another play of a long file that sounds now shares its open file.
    if (StreamPtr stream = StreamedSound::share(path))
        return std::unique_ptr<AudioVoice>(new AudioVoice({}, std::move(stream)));
    std::int64_t const bytes = DecodedSoundCache::decodedBytes(path);
    if (bytes < 0) {
        reportUnplayable(path, DecodedSoundCache::lastOpenError());
        return {};
    }
    if (bytes > DecodedSoundCache::kMaxDecodedBytes) {
        // Long files are read as they play, so that no play decodes a whole
        // file and any number of plays holds no decoded copy at all.
        StreamPtr stream = StreamedSound::open(path);
        if (!stream) {
            reportUnplayable(path, DecodedSoundCache::lastOpenError());
            return {};
        }
        return std::unique_ptr<AudioVoice>(new AudioVoice({}, std::move(stream)));
    }
    SoundPtr sound = DecodedSoundCache::load(path);
    if (!sound) {
        reportUnplayable(path, QStringLiteral("it cannot be decoded"));
        return {};
    }
    return std::unique_ptr<AudioVoice>(new AudioVoice(std::move(sound), {}));
}

AudioVoice::~AudioVoice()
{
    if (AudioEngine* e = AudioEngine::existing()) {
        std::lock_guard<std::mutex> lock(e->mixer().mutex());
        cutLocked(*e);
    }
    --s_iLive;
}

int AudioVoice::liveCount()
{
    return s_iLive.load();
}

void AudioVoice::play(std::int64_t dueNs)
{
    std::int64_t const now = AudioMixer::nowNs();
    AudioEngine& e = AudioEngine::instance();
    std::lock_guard<std::mutex> lock(e.mixer().mutex());
    if (m_pVoice->playing)
        return;
    m_pVoice->playing = true;
    m_pVoice->dueNs = dueNs >= 0 ? dueNs : now;
    m_pVoice->series.reset();
    ++m_pVoice->plays;
    e.mixer().activateLocked(m_pVoice);
    // Its place may lie in frames a device holds queued already.
    e.mixer().requestRewindLocked(e.mixer().placeOfLocked(*m_pVoice, INT64_MIN));
    e.voiceActivatedLocked();
}

void AudioVoice::play(BeatSeriesPtr const& series, std::int64_t beat)
{
    if (!series) {
        play();
        return;
    }
    AudioEngine& e = AudioEngine::instance();
    std::lock_guard<std::mutex> lock(e.mixer().mutex());
    if (m_pVoice->playing)
        return;
    m_pVoice->playing = true;
    m_pVoice->dueNs = series->dueNs(beat);
    m_pVoice->series = series;
    m_pVoice->beat = beat;
    ++m_pVoice->plays;
    e.mixer().activateLocked(m_pVoice);
    e.mixer().requestRewindLocked(e.mixer().placeOfLocked(*m_pVoice, INT64_MIN));
    e.voiceActivatedLocked();
}

std::int64_t AudioVoice::startFrame() const
{
    AudioEngine* e = AudioEngine::existing();
    if (!e)
        return m_pVoice->startFrame;
    std::lock_guard<std::mutex> lock(e->mixer().mutex());
    return m_pVoice->startFrame;
}

void AudioVoice::cutLocked(AudioEngine& e)
{
    bool const sounding = m_pVoice->active;
    m_pVoice->playing = false;
    e.mixer().deactivateLocked(*m_pVoice); // fades out from where it was
    // What a device holds queued of it is taken back at once.
    if (sounding) {
        e.mixer().requestRewindLocked(INT64_MIN);
        e.voiceActivatedLocked();
    }
}

void AudioVoice::pause()
{
    if (AudioEngine* e = AudioEngine::existing()) {
        std::lock_guard<std::mutex> lock(e->mixer().mutex());
        cutLocked(*e);
    }
}

void AudioVoice::stop()
{
    if (AudioEngine* e = AudioEngine::existing()) {
        std::lock_guard<std::mutex> lock(e->mixer().mutex());
        cutLocked(*e);
        m_pVoice->position = 0.0;
    } else {
        m_pVoice->position = 0.0;
    }
}

bool AudioVoice::isPlaying() const
{
    AudioEngine* e = AudioEngine::existing();
    if (!e)
        return false;
    std::lock_guard<std::mutex> lock(e->mixer().mutex());
    return m_pVoice->playing;
}

double AudioVoice::currentTime() const
{
    int const rate = m_pVoice->sampleRate();
    AudioEngine* e = AudioEngine::existing();
    if (!e)
        return m_pVoice->position / rate;
    std::lock_guard<std::mutex> lock(e->mixer().mutex());
    return m_pVoice->position / rate;
}

void AudioVoice::setCurrentTime(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    double const frames = std::clamp(seconds * m_pVoice->sampleRate(), 0.0, double(m_pVoice->frames()));
    AudioEngine& e = AudioEngine::instance();
    std::lock_guard<std::mutex> lock(e.mixer().mutex());
    m_pVoice->position = frames;
    // Should the mix be rendered again over frames it has sounded in, it
    // goes on from here, not from where its play began.
    m_pVoice->startPosition = frames;
    ++m_pVoice->plays;
}

double AudioVoice::duration() const
{
    int const rate = m_pVoice->sampleRate();
    return rate > 0 ? double(m_pVoice->frames()) / rate : 0.0;
}

void AudioVoice::setVolume(float volume)
{
    AudioEngine& e = AudioEngine::instance();
    std::lock_guard<std::mutex> lock(e.mixer().mutex());
    m_pVoice->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioVoice::setPan(float pan)
{
    AudioEngine& e = AudioEngine::instance();
    std::lock_guard<std::mutex> lock(e.mixer().mutex());
    m_pVoice->pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
}

} // namespace TickwrenAudio

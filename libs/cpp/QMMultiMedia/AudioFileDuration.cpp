#include "QMMultiMedia/AudioFileDuration_p.h"

#include "platform/audio/DecodedSound.h"

namespace QMMultiMedia {

namespace {

constexpr double kMaxSeconds = 1e12;

} // namespace

qint64 readAudioFileDurationMs(QString const& path)
{
    // The file as the platform player will play it: the same length, without
    // the tags around an MP3's sound, and a file it refuses is refused here.
    TickwrenAudio::SoundFileFacts const facts = TickwrenAudio::DecodedSoundCache::inspect(path);
    if (!facts.playable() || facts.sampleRate <= 0)
        return -1;
    // Computed as the platform player computes a duration: seconds, then
    // milliseconds truncated.
    double const seconds = double(facts.frames) / double(facts.sampleRate);
    // A length of more than 30000 years comes from a damaged header.
    return seconds < kMaxSeconds ? qint64(seconds * 1000.0) : -1;
}

} // namespace QMMultiMedia

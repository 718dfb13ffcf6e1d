#pragma once
// The playing time of an audio file from its header (frames and sample rate),
// without decoding the sound, as the platform player reads it: ID3 tags around
// an MP3's sound are left out, an MP3 without a header frame telling its
// length is measured by its frame headers, and a file that tells no length (an
// Ogg file cut short) is measured as the player measures it.
// Safe to call from any thread.

#include <QString>

namespace QMMultiMedia {

// Milliseconds, truncated; -1 when the file cannot be played.
qint64 readAudioFileDurationMs(QString const& path);

} // namespace QMMultiMedia

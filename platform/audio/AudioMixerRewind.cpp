// Rendering the last frames again: a device's stream holds a few hundred
// milliseconds of the mix queued ahead of what it plays, so that it never
// runs dry; a change a player makes (a sound played once, a sound stopped, a
// beat track started or stopped) would be heard only after all of it. The
// mixer keeps its own state before each block it renders while rewinding is
// on, and puts it back for the engine to render the queued frames again from
// a frame the server has not taken yet, with the change in them.
#include "platform/audio/AudioMixer.h"

#include "platform/audio/BeatTrack.h"

#include <algorithm>
#include <utility>

namespace TickwrenAudio {

namespace {

// Fading tails at once, as in render().
constexpr std::size_t kMaxRewindTails = 64;

} // namespace

void AudioMixer::setRewindableLocked(bool on)
{
    m_bRewindable = on;
    if (!on) {
        m_uKeptFirst = 0;
        m_uKeptCount = 0;
        m_lEnded.clear();
        m_iRewindRequest = INT64_MAX;
    }
}

void AudioMixer::requestRewindLocked(std::int64_t frame)
{
    if (m_bRewindable && frame < m_iRenderedFrames)
        m_iRewindRequest = std::min(m_iRewindRequest, frame);
}

std::int64_t AudioMixer::takeRewindRequestLocked()
{
    return std::exchange(m_iRewindRequest, INT64_MAX);
}

void AudioMixer::keepStateLocked()
{
    // One entry per block rendered over the frames kept, and two to spare.
    std::size_t const capacity = std::size_t(kRewindFrames / 240 + 2);
    if (m_lKept.size() != capacity) {
        m_lKept.resize(capacity);
        m_uKeptFirst = 0;
        m_uKeptCount = 0;
    }
    // Forget what lies too far behind: the oldest entries, and the voices
    // that ended before the oldest frame kept.
    while (m_uKeptCount > 0
           && (m_uKeptCount == capacity || m_lKept[m_uKeptFirst].frame < m_iRenderedFrames - kRewindFrames)) {
        m_uKeptFirst = (m_uKeptFirst + 1) % capacity;
        --m_uKeptCount;
    }
    std::int64_t const oldest = m_uKeptCount > 0 ? m_lKept[m_uKeptFirst].frame : m_iRenderedFrames;
    m_lEnded.erase(std::remove_if(m_lEnded.begin(), m_lEnded.end(),
                                  [oldest](VoicePtr const& v) { return v->endedAtFrame < oldest; }),
                   m_lEnded.end());

    KeptState& k = m_lKept[(m_uKeptFirst + m_uKeptCount) % capacity];
    ++m_uKeptCount;
    k.frame = m_iRenderedFrames;
    k.sounded = false;
    k.began = false;
    k.limiterGain = m_fLimiterGain;
    k.voices.clear();
    for (VoicePtr const& p : m_lActive) {
        Voice const& v = *p;
        k.voices.push_back(VoiceState{p, v.plays, v.position, v.lastGainLeft, v.lastGainRight, v.gainsKnown,
                                      v.pendingStart, v.startFrame});
    }
    k.tails = m_lTails;
}

std::int64_t AudioMixer::rewindableFrameLocked(std::int64_t frame) const
{
    std::size_t const capacity = m_lKept.size();
    for (std::size_t n = 0; n < m_uKeptCount; ++n) {
        KeptState const& k = m_lKept[(m_uKeptFirst + n) % capacity];
        if (k.frame >= frame)
            return k.frame;
    }
    return -1;
}

std::int64_t AudioMixer::lastRewindableFrameLocked(std::int64_t frame) const
{
    std::size_t const capacity = m_lKept.size();
    std::int64_t found = -1;
    for (std::size_t n = 0; n < m_uKeptCount; ++n) {
        KeptState const& k = m_lKept[(m_uKeptFirst + n) % capacity];
        if (k.frame > frame)
            break;
        found = k.frame;
    }
    return found;
}

std::int64_t AudioMixer::quietStretchFromLocked(std::int64_t first, std::int64_t frames, bool ringing) const
{
    std::size_t const capacity = m_lKept.size();
    std::int64_t from = -1; // where the silent blocks so far begin
    for (std::size_t n = 0; n < m_uKeptCount; ++n) {
        KeptState const& k = m_lKept[(m_uKeptFirst + n) % capacity];
        if (k.frame < first)
            continue;
        if (ringing ? k.began : k.sounded) {
            from = -1;
            continue;
        }
        if (from < 0)
            from = k.frame;
        std::int64_t const blockEnd =
            n + 1 < m_uKeptCount ? m_lKept[(m_uKeptFirst + n + 1) % capacity].frame : m_iRenderedFrames;
        if (blockEnd - from >= frames)
            return from;
    }
    if (from < 0) {
        // Nothing kept from `first` on is silent: the stretch may begin where
        // the rendering goes on, where the last block rendered is at or past
        // `first`.
        if (m_uKeptCount == 0 || m_iRenderedFrames < first)
            return -1;
        from = m_iRenderedFrames;
    }
    std::int64_t const past = from + frames - m_iRenderedFrames;
    return (ringing ? nothingBeginsForLocked(past) : quietForLocked(past)) ? from : -1;
}

bool AudioMixer::rewindLocked(std::int64_t frame)
{
    std::size_t const capacity = m_lKept.size();
    std::size_t at = 0;
    while (at < m_uKeptCount && m_lKept[(m_uKeptFirst + at) % capacity].frame != frame)
        ++at;
    if (at == m_uKeptCount)
        return false;
    KeptState const& k = m_lKept[(m_uKeptFirst + at) % capacity];

    // The tracks render their beats from `frame` on again.
    for (BeatTrack* track : m_lTracks)
        track->rewindLocked(frame);

    std::vector<Tail> tails = k.tails;
    std::vector<VoicePtr> list;
    list.reserve(m_lActive.size() + k.voices.size());
    for (VoiceState const& st : k.voices) {
        Voice& v = *st.voice;
        bool const playedAgain = v.plays != st.plays;
        // Still sounding, or played to its end by the mixer since: it sounds
        // on from where it was.
        if (!playedAgain && (v.active || v.endedAtFrame >= frame)) {
            v.position = st.position;
            v.lastGainLeft = st.lastGainLeft;
            v.lastGainRight = st.lastGainRight;
            v.gainsKnown = st.gainsKnown;
            v.pendingStart = st.pendingStart;
            v.startFrame = st.startFrame;
            v.endedAtFrame = -1;
            v.playing = true;
            v.active = true;
            list.push_back(st.voice);
            continue;
        }
        // Cut off by its player since (paused, stopped, deleted, played
        // again): it fades out from where it was at `frame`.
        if (!st.pendingStart && st.gainsKnown && st.position < double(v.frames()) && tails.size() < kMaxRewindTails)
            tails.push_back(Tail{v.sound, v.stream, st.position, st.lastGainLeft, st.lastGainRight, tailFrames()});
        // Paused: it resumes where it was heard, not where it was rendered.
        if (!playedAgain && !v.playing && v.position > 0.0 && !st.pendingStart)
            v.position = st.position;
    }
    // Played since: it waits for its place again, which may now lie at or
    // after `frame`. A beat of a track is rendered again by its track.
    auto const restart = [&](VoicePtr const& p) {
        if (std::find(list.begin(), list.end(), p) != list.end())
            return;
        Voice& v = *p;
        if (v.fromTrack) {
            v.active = false;
            v.playing = false;
            return;
        }
        v.position = v.startPosition;
        v.gainsKnown = v.position > 0.0;
        v.lastGainLeft = 0.0f;
        v.lastGainRight = 0.0f;
        v.pendingStart = true;
        v.startFrame = -1;
        v.endedAtFrame = -1;
        v.playing = true;
        v.active = true;
        list.push_back(p);
    };
    for (VoicePtr const& p : m_lActive)
        restart(p);
    for (VoicePtr const& p : m_lEnded) {
        bool const kept =
            std::any_of(k.voices.begin(), k.voices.end(), [&p](VoiceState const& st) { return st.voice == p; });
        if (!kept && p->endedAtFrame >= frame && !p->active && !p->playing)
            restart(p);
    }
    m_lEnded.erase(std::remove_if(m_lEnded.begin(), m_lEnded.end(),
                                  [frame](VoicePtr const& v) { return v->endedAtFrame >= frame || v->active; }),
                   m_lEnded.end());
    m_lActive.swap(list);
    m_lTails.swap(tails);
    m_fLimiterGain = k.limiterGain;
    m_iRenderedFrames = frame;
    // What sounded across `frame` is rendered again from it.
    m_iSoundedUntil = std::min(m_iSoundedUntil, frame);
    while (!m_lPlacements.empty() && m_lPlacements.back().startFrame >= frame)
        m_lPlacements.pop_back();
    // The states after it are kept anew as the frames are rendered again.
    m_uKeptCount = at;
    return true;
}

} // namespace TickwrenAudio

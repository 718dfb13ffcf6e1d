// What the stream holds queued, written over: a device's stream keeps a
// quarter of a second of the mix queued ahead of what its server plays, so
// that it never runs dry. A player's change is written into it from the first
// frame the server has not taken (rewindDevice), and so is a mix moved on to
// the server's own time when the server lost or gained some (moveMixOn), or
// the mix is moved on where no sound begins (moveMixOnWhenQuiet).
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioEngine_p.h"
#include "platform/audio/ClockEstimator.h"

#include <algorithm>
#include <climits>

namespace TickwrenAudio {

using namespace EngineTiming;

namespace {

constexpr std::int64_t framesOf(std::int64_t ns)
{
    return ns * PulseOutput::kRate / 1000000000;
}

} // namespace

bool AudioEngine::rewindDevice(PulseOutput& output, std::int64_t wanted)
{
    // The server's own timing of the stream tells what it has played: the
    // mix is rendered again only where it has surely not taken the frames
    // yet. Without it (not told yet), the change is heard after the queue.
    std::int64_t const queued = output.queuedFrames();
    if (queued < 0)
        return true;
    constexpr int kBlock = PulseOutput::kBlockFrames;
    std::int64_t end = 0;
    std::int64_t from = 0;
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        end = m_mixer.renderedFramesLocked();
        // Not before a move of the mix, where the stream's frames lie another
        // way from the mix's: rendered again from there, the move would be
        // made again at another place.
        std::int64_t const earliest = std::max(end - queued + framesOf(kRewindMarginNs), m_iRewindFloor);
        // From the block the change falls in, where the server has not taken it yet.
        std::int64_t const first = m_mixer.rewindableFrameLocked(earliest);
        from = std::max(first, m_mixer.lastRewindableFrameLocked(wanted));
        if (first < 0 || from >= end || !m_mixer.rewindLocked(from)) {
            qCDebug(lcAudio) << "Cannot render again from" << wanted << "queued" << queued << "end" << end << "first"
                             << first;
            return true;
        }
        if (wanted > INT64_MIN && first > wanted)
            qCDebug(lcAudio) << "A change at frame" << wanted << "is rendered again only from" << first
                             << "- the server holds" << queued << "frames queued of" << end;
    }
    std::int64_t const frames = end - from;
    m_rewritePcm.resize(std::size_t(frames) * PulseOutput::kChannels);
    renderPcm(m_rewritePcm.data(), frames);
    // The server played on while the frames were rendered (a loaded
    // machine): the first of them it may have taken by now keep what they
    // had, and the change is heard from the next block on.
    std::int64_t const queuedNow = output.queuedFrames();
    std::int64_t const taken =
        queuedNow < 0 ? 0 : std::max<std::int64_t>(0, end - queuedNow + framesOf(kRewindMarginNs) - from);
    std::int64_t const kept = std::min(frames, (taken + kBlock - 1) / kBlock * kBlock);
    if (kept > 0)
        qCDebug(lcAudio) << "The server took" << kept << "frames while they were rendered again";
    if (kept >= frames)
        return true;
    return output.rewrite(m_rewritePcm.data() + kept * PulseOutput::kChannels, int(frames - kept));
}

AudioEngine::MoveMade AudioEngine::moveMixOn(PulseOutput& output, std::int64_t frames, std::int64_t atEnd,
                                             std::int64_t notBefore)
{
    // The server stood still and went on where it was (or took more than its
    // time): every frame it holds and every frame after them would be heard
    // `frames` later (sooner) than their place says. The mix moves on by as
    // much, from the first frame of the queue the server has surely not
    // taken: the frames it lost are skipped (their beats stepped, unheard;
    // what rings through them goes on where it was, wherever what is queued
    // is rendered again), or the time it gained is filled with what sounds
    // there held on (silence, where the mix cannot be rendered again), and
    // the queue from there on is written over with the mix as it now falls.
    // By what the server asked for: its timing of the stream is not kept up
    // to date through a stall.
    std::int64_t const unread = output.unreadFrames();
    if (unread < 0)
        return MoveMade::No;
    std::int64_t const margin = framesOf(kMoveMarginNs);
    std::int64_t over = 0;     // queued frames written over, up to the stream's end
    std::int64_t silence = 0;  // frames of silence written first
    std::int64_t held = 0;     // frames of what sounds, held on, written first
    std::int64_t skipped = 0;  // frames rendered and not written
    std::int64_t rendered = 0; // frames rendered and written after the silence
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        std::int64_t const renderedEnd = m_mixer.renderedFramesLocked();
        std::int64_t const end = atEnd >= 0 ? atEnd : renderedEnd;
        // The mix's frame that the first stream frame written over carries,
        // as it falls now; the stream's frames are `end - written` apart from
        // the mix's before the move.
        std::int64_t const newEnd = end + frames;
        std::int64_t const overFrom = std::max(end - unread + margin, notBefore); // before the move
        if (overFrom >= end) {
            // Nothing queued can be written over: the mix moves on, or the
            // stream gets what sounds held on for the time gained, or
            // silence for the frames of the mix the silent clock consumed
            // beyond the frame the stream now carries next.
            skipped = std::max<std::int64_t>(0, newEnd - renderedEnd);
            (end == renderedEnd ? held : silence) = std::max<std::int64_t>(0, renderedEnd - newEnd);
        } else {
            over = end - overFrom;
            // The mix's frame the stream's first frame written over carries
            // after the move.
            std::int64_t const wanted = overFrom + frames;
            // The first frame kept at or after the first frame written over,
            // not before a move made earlier.
            std::int64_t const seam =
                end == renderedEnd ? m_mixer.rewindableFrameLocked(std::max(overFrom, m_iRewindFloor)) : -1;
            if (seam >= 0 && seam < end && seam <= newEnd && m_mixer.rewindLocked(seam)) {
                // Rendered again from there, as the stream holds it, the
                // frames lost passed over, or as many frames as were gained
                // filled with what sounds there held on: a sound that rings
                // through the move goes on from where the stream has it,
                // with no step or gap in it, and the beats after it fall on
                // their grid.
                over = end - seam;
                if (frames > 0)
                    m_mixer.passOverLocked(frames);
                else
                    held = -frames;
                rendered = over - held;
            } else if (wanted >= renderedEnd) {
                // Beyond what was rendered: the frames between are skipped.
                skipped = wanted - renderedEnd;
                rendered = newEnd - wanted;
            } else if (end != renderedEnd) {
                // Rendered since by the silent clock, which keeps nothing to
                // render again: silence up to the frame of the stream that
                // carries the first frame not rendered yet (past the stream's
                // end, where the silent clock has run further than the
                // stream moves on), and the mix from there.
                rendered = std::max<std::int64_t>(0, newEnd - renderedEnd);
                silence = renderedEnd - wanted;
            } else if (frames < 0) {
                // Time gained, where no frame kept can be rendered again
                // before the mix's frame the stream's end now carries: what
                // sounds held on after what is queued.
                over = 0;
                held = -frames;
            } else {
                qCDebug(lcAudio) << "Cannot move the mix on by" << frames << "frames";
                return MoveMade::No;
            }
        }
    }
    // The skipped frames are rendered as the silent clock renders, every
    // beat in them stepped and unheard.
    if (skipped > 0) {
        std::vector<float> scratch;
        renderUnheard(scratch, skipped);
    }
    {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        keepStreamJoinLocked();
    }
    std::int64_t const total = silence + held + rendered;
    if (total <= 0)
        return MoveMade::Yes;
    m_rewritePcm.assign(std::size_t(total) * PulseOutput::kChannels, 0);
    renderPcm(m_rewritePcm.data() + silence * PulseOutput::kChannels, held, true);
    renderPcm(m_rewritePcm.data() + (silence + held) * PulseOutput::kChannels, rendered);
    // What is queued is written over; the rest follows it.
    std::int64_t const overwritten = std::min(over, total);
    if (!output.rewrite(m_rewritePcm.data(), int(overwritten)))
        return MoveMade::WriteFailed;
    if (overwritten < total
        && !output.write(m_rewritePcm.data() + overwritten * PulseOutput::kChannels, int(total - overwritten)))
        return MoveMade::WriteFailed;
    return MoveMade::Yes;
}

void AudioEngine::setMoveRecording(bool on)
{
    std::lock_guard<std::mutex> lock(m_movesMutex);
    m_bRecordMoves = on;
    if (!on)
        std::vector<MixMove>().swap(m_lMoves);
}

std::vector<AudioEngine::MixMove> AudioEngine::takeMoves()
{
    std::lock_guard<std::mutex> lock(m_movesMutex);
    std::vector<MixMove> out;
    out.swap(m_lMoves);
    return out;
}

void AudioEngine::noteMove(std::int64_t frames, bool inPlace)
{
    constexpr std::size_t kMaxMoves = 10000;
    std::lock_guard<std::mutex> lock(m_movesMutex);
    if (m_bRecordMoves && m_lMoves.size() < kMaxMoves)
        m_lMoves.push_back(MixMove{nowNs(), frames, inPlace});
}

std::int64_t AudioEngine::quietMoveFrom(PulseOutput& output, std::int64_t frames)
{
    constexpr int kBlock = PulseOutput::kBlockFrames;
    std::int64_t const unread = output.unreadFrames();
    if (unread < 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mixer.mutex());
    std::int64_t const end = m_mixer.renderedFramesLocked();
    // Past what the server may have taken, not before a move made earlier.
    std::int64_t const first = std::max(end - unread + framesOf(kMoveMarginNs), m_iRewindFloor);
    if (frames < 0) {
        // Time gained is filled with what sounds there held on (moveMixOn),
        // which nothing is lost or cut by: any frame kept will do, with as
        // many frames after it to render again.
        std::int64_t const from = m_mixer.rewindableFrameLocked(first);
        return from >= 0 && from + std::abs(frames) + 2 * kBlock <= end ? from : -1;
    }
    // Rendered again from the first block kept at or after the frame the
    // move puts first: up to a block more is left out. Time lost is passed
    // over, what rings through it held (moveMixOn): only no sound may begin
    // in it.
    return m_mixer.quietStretchFromLocked(first, frames + 2 * kBlock, true);
}

bool AudioEngine::moveMixOnWhenQuiet(PulseOutput& output, ClockEstimator& estimator)
{
    std::int64_t const frames = m_iPendingMove;
    if (frames == 0)
        return true;
    constexpr int kBlock = PulseOutput::kBlockFrames;
    bool const quiet = [&] {
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        return frames > 0 && m_mixer.nothingBeginsForLocked(frames + kBlock);
    }();
    // Where no sound begins in what is left out (time lost), or anywhere
    // (time gained), in what the stream holds queued past what the server
    // may have taken: the beats after it are heard on their grid up to a
    // quarter of a second sooner than after the queue.
    std::int64_t const quietFrom = quietMoveFrom(output, frames);
    MoveMade made = MoveMade::Yes;
    if (quietFrom >= 0) {
        made = moveMixOn(output, frames, -1, quietFrom);
    } else if (frames < 0) {
        // Gained time: as many frames of what sounds, held on, after what
        // is rendered, before the mix goes on.
        made = moveMixOn(output, frames, -1, m_mixer.renderedFrames());
    } else if (quiet) {
        // Lost time: the frames it would have played are passed over at the
        // end of what is rendered, what rings through them held.
        std::lock_guard<std::mutex> lock(m_mixer.mutex());
        m_mixer.passOverLocked(frames);
        keepStreamJoinLocked();
    } else if (nowNs() - m_iPendingMoveSinceNs >= kQuietMoveWaitNs) {
        made = moveMixOn(output, frames);
    } else {
        return true;
    }
    // Not made here: tried again at a later turn, the mix rendered on.
    if (made == MoveMade::No)
        return true;
    qCDebug(lcAudio) << "The sound server" << (frames > 0 ? "lost" : "gained")
                     << std::abs(frames) * 1000 / PulseOutput::kRate << "ms of its time: the mix moved on by as much"
                     << (frames < 0                ? "(what sounds held on through the time)"
                         : quietFrom < 0 && !quiet ? ""
                                                   : "where no sound begins")
                     << (quietFrom >= 0 ? "in what is queued" : "");
    m_iPendingMove = 0;
    // The line the stream's requests keep moves with the mix where it had
    // followed them to a place the mix is now moved from.
    if (m_bPendingMoveTakesLine)
        estimator.shift(double(frames));
    else
        estimator.hold();
    m_bPendingMoveTakesLine = false;
    m_pace.reset();
    if (made == MoveMade::Yes)
        noteMove(frames, quietFrom >= 0 || quiet || frames < 0);
    return made == MoveMade::Yes;
}

} // namespace TickwrenAudio

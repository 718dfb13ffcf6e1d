#pragma once
// The moves the engine makes of its mix for its server's time
// (AudioEngine::takeMoves()), as the sound tests judge a beat heard off its
// place until one of them (SinkRecorder::offUntilMovedOn()).

#include "TestSupport/PrivateSoundServer.h"
#include "TestSupport/SinkRecorder.h"
#include "platform/audio/AudioEngine.h"

#include <QTest>

#include <cstdint>
#include <vector>

namespace EngineMoves {

// Forgets the moves made so far, and records those from now on.
inline void startRecording()
{
    TickwrenAudio::AudioEngine& engine = TickwrenAudio::AudioEngine::instance();
    engine.setMoveRecording(true);
    engine.takeMoves();
}

// On PipeWire, the moves made since startRecording(), where a beat may be
// heard off its place until each (its graph left the stream out of cycles,
// or the sink missed them); taken once the time the engine may take to make
// up a step heard in a recording that ended now has passed. Empty on
// PulseAudio, which keeps a stream's time itself.
inline std::vector<SinkRecorder::Move> made(SoundServerKind kind)
{
    using TickwrenAudio::AudioEngine;
    std::vector<SinkRecorder::Move> moves;
    if (kind != SoundServerKind::PipeWire)
        return moves;
    std::int64_t const until = AudioEngine::nowNs() + SinkRecorder::kLateBeforeAMoveNs;
    while (AudioEngine::nowNs() < until)
        QTest::qWait(int((until - AudioEngine::nowNs()) / 1000000) + 1);
    for (AudioEngine::MixMove const& m : AudioEngine::instance().takeMoves())
        moves.push_back({m.atNs, m.frames});
    return moves;
}

} // namespace EngineMoves

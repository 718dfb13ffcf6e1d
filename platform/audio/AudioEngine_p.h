#pragma once
// What the parts of the audio engine share inside the library: its logging
// category and the times that its stream's pump and its silent clock keep to.

#include "platform/audio/PulseOutput_p.h"

#include <QLoggingCategory>

#include <cstdint>

namespace TickwrenAudio {

// "tickwren.audio": warnings by default; QT_LOGGING_RULES="tickwren.audio.debug=true" shows more.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace EngineTiming {

constexpr std::int64_t kMs = 1000000;
// The silent clock's step.
constexpr std::int64_t kSilentStepNs = 5 * kMs;
// The most the silent clock renders at once after the program was stopped,
// and the longest a device's stream is caught up after it.
constexpr std::int64_t kSilentCatchUpNs = 10000 * kMs;
// A device left with nothing to play is closed after this long, so an idle
// program does not keep the sound server busy; long enough that a player
// pressing notes now and then does not wait for the stream to open each time.
constexpr std::int64_t kDeviceIdleCloseNs = 30000 * kMs;
// The longest sounds played once wait for a new stream to take them from
// their start (see AudioEngine::runOutput): as long as a server has to ask a
// new stream for sound (a freshly started sink may take a second to).
constexpr std::int64_t kHoldForStreamNs = std::int64_t(PulseOutput::kAnswerMs) * kMs;
// Before any outage, how long they wait for a new connection to be answered
// at all: a server that is there answers within milliseconds, one that hangs
// never does, and the sounds then keep their time on the silent clock.
constexpr std::int64_t kHoldForAnswerNs = 250 * kMs;
// After the device failed, it is tried again this often while sounds play,
// and at the first sound after that: a server that starts late or restarts
// is heard again within about a second.
constexpr std::int64_t kDeviceRetryNs = 1000 * kMs;
// How long before it is heard a beat must reach a device's server at the
// least to be sounded (see AudioMixer::setLossLeadNsLocked): a block; and
// while the stream catches up after the program was stopped, as far ahead
// of playing it as the sink takes the stream (the device's delay past the
// stream's buffer, which the engine adds) and this much more, for the
// server's own thread, which is no real-time one, may wait that long for a
// processor on a loaded machine before it takes what the engine sent, and
// this much more for each second of the mix sent to catch up before the
// beat, all of which the server takes in before it plays the stream again
// (pipewire-pulse, held to two busy cores, played a stream again up to
// 130 ms after it was sent the 2.2 s a stop of 2.5 s left): a beat sent
// later than that would be lost, though counted as sounded.
constexpr std::int64_t kLossLeadNs = 10 * kMs;
constexpr std::int64_t kCatchUpLossLeadNs = 60 * kMs;
constexpr std::int64_t kCatchUpTakeInNsPerSecond = 40 * kMs;
// A stream whose server has not asked for sound for this long (twice its
// buffer, of the time the program ran) has stalled: the silent clock
// carries the beat on while the server is waited for. A sink that keeps a
// long latency of its own takes the stream's sound in pieces of nearly the
// whole buffer, and asks that seldom.
constexpr std::int64_t kStallNs = 2 * std::int64_t(PulseOutput::kStreamBufferMs) * kMs;
// A stream its server says has run dry though the engine has fed it for this
// long, the server taking at least half as much sound meanwhile, has lost
// its place there (AudioEngine::runOutput): fed, one plays again within a
// graph cycle or two.
constexpr std::int64_t kFedDryNs = 400 * kMs;
// How far a new stream's line may rise over its first second with no step
// of its server's in it (AudioEngine::renderToDevice): a millisecond, as the
// requests waver.
constexpr double kStartLineRiseFrames = PulseOutput::kRate / 1000.0;
// While a new stream's delay is measured on PulseAudio, its server's timing is
// asked for this often (AudioEngine::measureDeviceDelay), and the median is
// taken of this many fills at the least whose reports came promptly.
constexpr std::int64_t kDelayTimingEveryNs = 50 * kMs;
constexpr std::size_t kLeastPromptFills = 5;
// How long a new stream's server is given to tell how far it has read
// (AudioEngine::runOutput); a local server answers within a millisecond or
// two, and where one held up does not, its requests tell.
constexpr std::int64_t kReadPastAnswerNs = 50 * kMs;
// What the rest of a new stream's taking the beat over takes at the most,
// beyond that wait, where the program runs.
constexpr std::int64_t kTakeOverSlackNs = 50 * kMs;
// The longest the engine waits on the server at once while the stream takes
// sound (the server asks far more often).
constexpr std::int64_t kLongestWaitNs = 100 * kMs;
// The least time between two fills of the stream, on either server (PipeWire
// asks at every cycle of its graph, and PulseAudio with shared memory tells
// of every write it is done with): longer than a graph cycle of PipeWire's
// usual 1024 frames, so that a request has come by then, and far shorter
// than what the stream holds queued (it keeps 170 ms or more). Each wake-up
// of the engine's thread costs its processor time (90 us and more on a
// virtual machine), so the fills are few and the waits between them long.
constexpr std::int64_t kFillEveryNs = 60 * kMs;
// The engine's thread, which wakes at least every kLongestWaitNs, came back
// after this long: it stood still itself (the program was stopped), and the
// stream ran dry meanwhile (ServerPace::engineStoodStill).
constexpr std::int64_t kEngineStoodStillNs = 2 * kLongestWaitNs;
// The steps a server's read index may take that are taken for its graph's
// quantum (AudioEngine::measureDeviceDelay, which adds it to the delay and
// gives it to ServerPace); outside them (a server that reads what it is
// given, a stream whose rate is converted) no quantum is taken.
constexpr std::int64_t kLeastGraphQuantum = 32;
constexpr std::int64_t kMostGraphQuantum = 4096;
// Of the fills spaced so, one in this many is made as the server asks: one
// every 60 to 80 ms, enough for ServerPace to tell a steady stretch
// (ServerPace::kRunRequests in ServerPace::kSteadyNs).
constexpr std::uint64_t kPromptFillEvery = 2;
// A server that runs on another moment has the mix moved on where nothing
// sounds (AudioEngine::moveMixOnWhenQuiet); after this long without such a
// moment, in what the stream holds queued instead.
constexpr std::int64_t kQuietMoveWaitNs = 2000 * kMs;
// For this long after the server moved the stream to another output (an
// idle one tells its moment in two steps, seconds apart), a
// server that asks for its frames at another moment has the mix moved on
// (the new output's cycles); otherwise the requests' new moment is taken as
// the line (ServerPace::takeAsLine).
constexpr std::int64_t kMovedJudgedNs = 10000 * kMs;
// While a stalled stream may come back, the silent clock renders this much
// behind the frames the stream would be given (its buffer less a block):
// what it has not rendered yet is the stream's to play when it takes the
// beat back, heard at once.
constexpr std::int64_t kResumeLeadNs = (std::int64_t(PulseOutput::kStreamBufferMs) - 10) * kMs;
// For this long after a stalled stream is taken back, its server takes the
// sound it missed as fast as it is given (its sink catching up on the time
// it stood still), so the engine falling behind then loses no beat.
constexpr std::int64_t kTakeBackSettleNs = 1000 * kMs;

// How far ahead of what the server plays the engine renders the mix again
// for a player's change (AudioMixer::rewindLocked): past what the server may
// have taken of the stream already (PipeWire takes a graph quantum ahead)
// and what its timing of the stream may be off by.
constexpr std::int64_t kRewindMarginNs = 75 * kMs;
// How far past what the server has asked for the mix moved on to its time
// (AudioEngine::moveMixOn) writes over what it holds queued: what it asked
// for tells to the frame what it has taken, and it takes no more than its
// graph's cycle under way meanwhile.
constexpr std::int64_t kMoveMarginNs = 30 * kMs;
// A stream behind by more than its buffer is being caught up, and is caught
// up once it is behind by less than this: about what a fill leaves, the
// engine's thread woken late on a loaded machine, and far less than the
// buffer, so that the server holds most of it queued again.
constexpr std::int64_t kCatchUpBehindNs = std::int64_t(PulseOutput::kStreamBufferMs) * kMs;
constexpr std::int64_t kCaughtUpNs = 50 * kMs;

} // namespace EngineTiming

} // namespace TickwrenAudio

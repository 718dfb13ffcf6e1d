// The engine on a real sound server: a server of the test's own with a sink
// that discards what it gets, so that the device path runs without a sound
// card and nothing is heard. The server starts only after the first sound,
// is killed in mid-sound and started again: each time the engine must find
// it by itself at the next sound. Then what reaches the sink is recorded
// from its monitor: clicks asked for at due times on a beat grid must start
// on that grid to the frame, and so must the beats the engine sounds by
// itself while the thread that started them is held. Last, a server that
// stops answering must not hold up quitting.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/BeatTrack.h"
#include "platform/audio/ClockEstimator.h"

#include "TestSupport/EngineMoves.h"
#include "TestSupport/PrivateSoundServer.h"
#include "TestSupport/RealtimeWatch.h"
#include "TestSupport/SinkRecorder.h"
#include "TestSupport/TestTone.h"
#include "TestSupport/TwoRecordings.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

using TickwrenAudio::AudioEngine;
using TickwrenAudio::AudioVoice;

namespace {

// Sleeps until a moment on the engine's clock: the test asks for sounds at
// chosen moments, as a beat timer does.
void sleepUntil(std::int64_t ns)
{
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns)));
}

// The engine's lines, as its thread writes them, while one of these lives;
// with `debugLines`, also those it writes only for tracing.
class AudioLog
{
public:
    explicit AudioLog(bool debugLines = false)
        : m_bDebugLines(debugLines)
    {
        if (m_bDebugLines)
            QLoggingCategory::setFilterRules(QStringLiteral("tickwren.audio.debug=true"));
        s_previous = qInstallMessageHandler(&AudioLog::handle);
    }
    ~AudioLog()
    {
        qInstallMessageHandler(s_previous);
        if (m_bDebugLines)
            QLoggingCategory::setFilterRules(QString());
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines.clear();
    }
    AudioLog(AudioLog const&) = delete;
    AudioLog& operator=(AudioLog const&) = delete;

    static QStringList lines()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

    static int count(QString const& start)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return int(
            std::count_if(s_lines.begin(), s_lines.end(), [&](QString const& l) { return l.startsWith(start); }));
    }

private:
    static void handle(QtMsgType type, QMessageLogContext const& context, QString const& message)
    {
        if (context.category && qstrcmp(context.category, "tickwren.audio") == 0) {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_lines << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    bool const m_bDebugLines;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// Every beat a click.
class Clicks : public TickwrenAudio::BeatPattern
{
public:
    TickwrenAudio::BeatChoice beat(std::int64_t) override { return TickwrenAudio::BeatChoice{0, 0}; }
};

} // namespace

class TestAudioDevice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PrivateSoundServer m_server{PrivateSoundServer::kindForTests()};
    // Whether the machine held its real-time threads up during a case.
    RealtimeWatch m_watch;
    QString m_tone;
    QString m_click;

    // Plays the sound to its end, again and again, until one has gone to
    // the device; false when none has within `timeoutMs`.
    static bool reachesDevice(AudioVoice& voice, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            voice.play();
            if (!QTest::qWaitFor([&] { return !voice.isPlaying(); }, 5000))
                return false;
            if (!AudioEngine::instance().isSilent())
                return true;
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

    // Records the sink so that its clicks can be put where they were heard
    // (clicksHeard()). Through PulseAudio beside a reference stream, which
    // tells where the recording itself lost frames. On PipeWire from the
    // graph (SinkRecorder::startNative), whose stamps tell where the
    // recording lacks time: the recording's own lost cycles, and those the
    // sink itself missed (its frames then fall behind the wall clock, as a
    // sound card's never do, and the engine keeps its beat on the clock).
    bool startRecording(SinkRecorder& recorder) const
    {
        return (m_server.kind() == SoundServerKind::PipeWire || recorder.startReference(m_server.address().toUtf8()))
               && recorder.start(m_server);
    }

    // The clicks of such a recording in frames of the time they were heard;
    // `known[k]` is false for a click the recording lacks frames around,
    // whose place is then not known to the frame.
    struct SinkClicks
    {
        std::vector<std::int64_t> frames;
        std::vector<bool> known;
        // When each was heard, on the steady clock.
        std::vector<std::int64_t> heardNs;
        // Where the recording lacks frames.
        std::vector<SinkRecorder::Loss> losses;
        // On PipeWire, the graph's cycle in frames (0: not known).
        std::int64_t cycle = 0;
        // On PipeWire, the moves the player made of its mix for time its
        // server lost, which a click may be heard late by for a while before
        // each (its graph left the stream out of cycles, or its null sink
        // missed them and fell behind the wall clock, as a sound card never
        // does).
        std::vector<SinkRecorder::Move> moves;
        // Whether what tells the recording's losses was heard throughout,
        // and what was found, for a failure's message.
        bool lossesTold = false;
        QString found;

        // Whether a click at sink frame `frame` may be one the recording
        // lost, which tells nothing of the program.
        bool lostByTheRecording(std::int64_t frame, std::int64_t near) const
        {
            return SinkRecorder::lostByTheRecording(frame, frames, known, losses, near, cycle);
        }
    };
    // `moves`: those the player made (EngineMoves::made()).
    SinkClicks clicksHeard(SinkRecorder const& recorder, std::vector<SinkRecorder::Move> const& moves) const
    {
        std::vector<std::int16_t> const left = recorder.left();
        SinkClicks clicks;
        std::vector<SinkRecorder::Loss>& losses = clicks.losses;
        if (m_server.kind() == SoundServerKind::PipeWire) {
            losses = recorder.lostCycles();
            clicks.cycle = recorder.cycle();
            clicks.moves = moves;
            clicks.lossesTold = true;
            clicks.found = QString("%1 s recorded").arg(double(left.size()) / 48000.0);
        } else {
            SinkRecorder::ReferenceCheck const reference = recorder.checkReference();
            losses = reference.losses;
            clicks.lossesTold = reference.clicks >= int(left.size()) / SinkRecorder::kReferencePeriod - 2;
            clicks.found =
                QString("%1 reference clicks in %2 s").arg(reference.clicks).arg(double(left.size()) / 48000.0);
        }
        std::int64_t lost = 0;
        for (SinkRecorder::Loss const& l : losses) {
            lost += l.frames;
            qInfo("the recording lacks %lld frames after its frame %lld", static_cast<long long>(l.frames),
                  static_cast<long long>(l.after));
        }
        clicks.found += QString(", the recording lacking %1 frames").arg(lost);
        // For a failure's message: where the player moved its mix on, in
        // seconds of the recording.
        if (!moves.empty()) {
            clicks.found += ", the player's mix moved on";
            for (SinkRecorder::Move const& m : moves)
                clicks.found +=
                    QString(" %1 frames at %2 s").arg(m.frames).arg((m.atNs - recorder.renderedNs(0)) / 1e9, 0, 'f', 2);
        }
        clicks.found += "; apart:";
        std::vector<std::int64_t> const recorded = SinkRecorder::onsets(left);
        clicks.frames = SinkRecorder::sinkFrames(recorded, losses);
        for (std::int64_t f : recorded) {
            clicks.known.push_back(!SinkRecorder::aroundALoss(f, losses));
            clicks.heardNs.push_back(recorder.renderedNs(f));
        }
        for (std::size_t k = 1; k < clicks.frames.size(); ++k)
            clicks.found += QString(" %1%2")
                                .arg(clicks.frames[k] - clicks.frames[k - 1])
                                .arg(clicks.known[k] && clicks.known[k - 1] ? "" : "?");
        return clicks;
    }

    // Where a click whose place is known does not lie whole intervals of
    // `interval` frames, to `within` frames, after the click known before
    // it: which one, and how far apart; empty where every one does. A click
    // off by what the player moved its mix on by just after it
    // (SinkRecorder::offUntilMovedOn()) is not off the grid, and the next is
    // judged from the click before it. Nor is one early by as much as every
    // click before it on their line was late until such a move (the first
    // few may be): the next are judged from it.
    static QString offTheGrid(SinkClicks const& clicks, std::int64_t interval, std::int64_t within)
    {
        std::ptrdiff_t before = -1;
        // The first click known on the line `before` is on.
        std::size_t lineFrom = 0;
        // Whether every click known on that line was heard `off` frames late
        // of its place until the player moved its mix on.
        auto const lineLateBy = [&](std::int64_t off) {
            for (std::size_t j = lineFrom; j <= std::size_t(before); ++j)
                if (clicks.known[j] && !SinkRecorder::offUntilMovedOn(off, clicks.heardNs[j], clicks.moves, within))
                    return false;
            return true;
        };
        for (std::size_t k = 0; k < clicks.frames.size(); ++k) {
            if (!clicks.known[k])
                continue;
            if (before >= 0) {
                std::int64_t const due = clicks.frames[std::size_t(before)] + (std::int64_t(k) - before) * interval;
                if (qAbs(clicks.frames[k] - due) <= within) {
                    before = std::ptrdiff_t(k);
                } else if (due - clicks.frames[k] > within && lineLateBy(due - clicks.frames[k])) {
                    // The clicks before it were the late ones (the first
                    // few, until the player moved its mix on): this one is
                    // on the grid, and the next are judged from it.
                    before = std::ptrdiff_t(k);
                    lineFrom = k;
                } else if (!SinkRecorder::offUntilMovedOn(clicks.frames[k] - due, clicks.heardNs[k], clicks.moves,
                                                          within)) {
                    return QString("click %1: %2 frames after click %3 (%4)")
                        .arg(k)
                        .arg(clicks.frames[k] - clicks.frames[std::size_t(before)])
                        .arg(before)
                        .arg(clicks.found);
                }
            } else {
                before = std::ptrdiff_t(k);
                lineFrom = k;
            }
        }
        return QString();
    }

    // Where `count` clicks 288 ms apart (13824 frames) were not all heard,
    // each on the grid to `within` frames (offTheGrid()), in both recordings
    // (TwoRecordings::wrongInBoth()); empty where either heard them so.
    QString clicksOffTheGridInBoth(SinkRecorder const& first, SinkRecorder const& second, int count,
                                   std::int64_t within) const
    {
        std::vector<SinkRecorder::Move> const moves = EngineMoves::made(m_server.kind());
        return TwoRecordings::wrongInBoth(m_server.kind(), first, second, [&](SinkRecorder const& recording) {
            SinkClicks const found = clicksHeard(recording, moves);
            if (!found.lossesTold || int(found.frames.size()) != count)
                return QString("%1 of %2 clicks found (%3)").arg(found.frames.size()).arg(count).arg(found.found);
            return offTheGrid(found, 13824, within);
        });
    }

    // The beat player (beat_player.cpp) started on the private server, its
    // engine's log kept; true once it says its beats reach the server.
    // `atSeries` is called as soon as it has printed its series (its stream
    // on its way, or just begun).
    bool startPlayer(QProcess& player, QByteArray& out, std::function<void()> const& atSeries = {})
    {
        player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tickwren.audio.debug=true"));
        player.setProcessEnvironment(env);
        player.start(QStringLiteral(BEAT_PLAYER), {m_click, QStringLiteral("208")});
        if (!player.waitForStarted(10000))
            return false;
        if (atSeries) {
            bool const series = QTest::qWaitFor(
                [&] {
                    out += player.readAllStandardOutput();
                    return out.contains("series ");
                },
                20000);
            if (!series)
                return false;
            atSeries();
        }
        return QTest::qWaitFor(
            [&] {
                out += player.readAllStandardOutput();
                return out.contains("ready\n");
            },
            20000);
    }

    // On the device, 40 beats into a track with its history kept, of a beat
    // every 20 ms: close enough that some always fall due within any margin
    // the engine keeps on a stream it has to catch up (60 ms and more).
    void playCloseBeats(TickwrenAudio::BeatTrack& track)
    {
        if (!m_server.running())
            QVERIFY(m_server.start());
        AudioEngine& engine = AudioEngine::instance();
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 5000);
        track.setHistory(true);
        track.start(AudioEngine::nowNs() + 300000000, 20000000);
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 40, 10000);
    }

private slots:
    void init()
    {
        m_watch.reset();
        EngineMoves::startRecording();
    }

    void initTestCase()
    {
        if (!m_server.installed())
            QSKIP(qPrintable(QStringLiteral("no %1 to start (%2)")
                                 .arg(m_server.name(), PrivateSoundServer::programs(m_server.kind()).join(' '))));
        qInfo("sound server: private %s", qPrintable(m_server.name()));
        QVERIFY(m_dir.isValid());
        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        m_click = m_dir.filePath(QStringLiteral("click.wav"));
        QVERIFY(TestTone::writeWavMs(m_tone, 300));
        QVERIFY(TestTone::writeClick(m_click));
        // The address of a server that is not there yet.
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
        // The device, not the silent clock the other tests run on.
        qunsetenv("TICKWREN_SILENT_AUDIO");
    }

    void serverStartedAfterTheFirstSound()
    {
        auto voice = AudioVoice::open(m_tone);
        QVERIFY(voice);
        voice->setVolume(0.0f);
        AudioEngine& engine = AudioEngine::instance();
        // No server: the sound still takes its time, on the silent clock.
        QElapsedTimer clock;
        clock.start();
        voice->play();
        QTRY_VERIFY_WITH_TIMEOUT(!voice->isPlaying(), 5000);
        QVERIFY(clock.elapsed() >= 290);
        QVERIFY(engine.isSilent());

        // The server comes up, as one started after the program at login.
        QVERIFY(m_server.start());
        QVERIFY(reachesDevice(*voice, 5000));
        QVERIFY(!engine.deviceName().isEmpty());
    }

    void serverRestarted()
    {
        auto voice = AudioVoice::open(m_tone);
        QVERIFY(voice);
        voice->setVolume(0.0f);
        AudioEngine& engine = AudioEngine::instance();
        QVERIFY(reachesDevice(*voice, 5000));
        AudioLog log;

        // The server dies in the middle of a sound: the silent clock takes
        // over and the sound still ends.
        voice->play();
        m_server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(engine.isSilent(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!voice->isPlaying(), 5000);

        // Still gone a while later: the next sound ends on the silent clock.
        QTest::qWait(1100);
        voice->play();
        QTRY_VERIFY_WITH_TIMEOUT(!voice->isPlaying(), 5000);
        QVERIFY(engine.isSilent());

        // Back again: the next sounds find it.
        QVERIFY(m_server.start());
        QVERIFY(reachesDevice(*voice, 5000));

        // The outage and the return were told once each, however often the
        // engine tried meanwhile.
        QCOMPARE(AudioLog::count("No sound from"), 1);
        QCOMPARE(AudioLog::count("Sound is back on"), 1);
    }

    void clicksLandOnTheGrid()
    {
        AudioEngine& engine = AudioEngine::instance();
        SinkRecorder recorder;
        QVERIFY(startRecording(recorder));
        SinkRecorder second;
        QVERIFY(TwoRecordings::startSecond(second, m_server));
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 5000);

        // Ten clicks 288 ms apart (208 beats a minute), each asked for at a
        // random moment some 60 to 90 ms before it is due to start.
        constexpr std::int64_t kInterval = 288000000;
        constexpr int kClicks = 10;
        std::int64_t const first = AudioEngine::nowNs() + 1500000000;
        std::vector<std::unique_ptr<AudioVoice>> clicks;
        for (int k = 0; k < kClicks; ++k) {
            std::int64_t const due = first + k * kInterval;
            // Asked for at a random moment of 30 ms, before the engine has
            // rendered the stream ahead to that place.
            sleepUntil(due - 90000000 + std::int64_t(QRandomGenerator::global()->bounded(30000000)));
            clicks.push_back(AudioVoice::open(m_click));
            QVERIFY(clicks.back());
            clicks.back()->setVolume(1.0f);
            clicks.back()->play(due);
        }
        // Recorded until the last click has come through the sink.
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 5000);
        recorder.stop();
        second.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        QString const wrong = clicksOffTheGridInBoth(recorder, second, kClicks, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A metronome's beats as one series, from a stream just opened (which
    // the server may hold back at first): every interval in
    // the recording is the asked one in frames, within the recording's own
    // rounding, by the engine's own record of where it put each beat. On a
    // loaded machine the sound server itself may be starved and drop or move
    // a click the engine rendered on time (it tells so by running out of
    // sound), and the test's own thread may ask for a beat too late: only a
    // click lost or misplaced by the program fails the test.
    void beatsOfASeriesFromAFreshStream_data()
    {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("heldMs");
        QTest::newRow("208 bpm") << 208 << 40 << 0;
        QTest::newRow("38 bpm") << 38 << 12 << 0;
        // The sink held up as the stream begins, before the first beat is
        // heard (on PipeWire the graph, which then leaves the stream out of
        // a cycle or two): the first beats are heard that much late until
        // the engine, which judges its server's pace only once the stream
        // has settled, moves its mix on.
        QTest::newRow("208 bpm, the sink held up at the start") << 208 << 24 << 25;
    }
    void beatsOfASeriesFromAFreshStream()
    {
        QFETCH(int, bpm);
        QFETCH(int, beats);
        QFETCH(int, heldMs);
        // A beat placed late tells, with the engine's tracing, where the
        // engine could render its change again from, and why.
        AudioLog log(true);
        AudioEngine& engine = AudioEngine::instance();
        SinkRecorder recorder;
        QVERIFY(startRecording(recorder));
        SinkRecorder second;
        QVERIFY(TwoRecordings::startSecond(second, m_server));
        // Closes the stream and opens a new one, whose clock is still settling
        // when the beats begin (beats due before a stream takes sound are
        // kept by the silent clock, unheard).
        engine.setForceSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(engine.isSilent(), 5000);
        QTest::qWait(100);
        engine.setForceSilent(false);
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 10000);
        // Until the new stream has settled, the engine cannot tell a step of
        // its server's from the stream filling up: a beat heard late for one
        // meanwhile waits that much longer for the move.
        std::int64_t const readyNs = AudioEngine::nowNs();
        std::vector<SinkRecorder::Stretch> const settling{
            {readyNs, readyNs + TickwrenAudio::ClockEstimator::kSettleNs}};
        if (heldMs > 0) {
            m_server.pauseRenderer();
            QThread::msleep(std::uint32_t(heldMs));
            m_server.resumeRenderer();
        }

        std::int64_t const interval = std::int64_t(60000 / bpm) * 1000000;
        std::int64_t const intervalFrames = interval * 48 / 1000000;
        auto series = std::make_shared<TickwrenAudio::BeatSeries>(AudioEngine::nowNs() + 100000000, interval);
        engine.mixer().setPlacementRecording(true);
        std::uint64_t const underflowsBefore = engine.underflowCount();
        std::vector<std::unique_ptr<AudioVoice>> clicks;
        std::vector<std::int64_t> asked;
        for (int k = 0; k < beats; ++k) {
            // Asked for at a random moment of 30 ms, as a held-up timer does;
            // early enough that a test thread woken late on a loaded machine
            // still asks before the place is rendered.
            sleepUntil(series->dueNs(k) - 120000000 + std::int64_t(QRandomGenerator::global()->bounded(30000000)));
            clicks.push_back(AudioVoice::open(m_click));
            QVERIFY(clicks.back());
            clicks.back()->setVolume(1.0f);
            clicks.back()->play(series, k);
            asked.push_back(AudioEngine::nowNs());
            // Only the last few are kept sounding; the rest have ended.
            if (clicks.size() > 4)
                clicks.erase(clicks.begin());
        }
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        recorder.stop();
        second.stop();
        // Taken before the case may be skipped, so that no later case finds
        // placements of its own.
        std::vector<TickwrenAudio::Placement> const placed = engine.mixer().takePlacements();
        engine.mixer().setPlacementRecording(false);
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        std::uint64_t const underflows = engine.underflowCount() - underflowsBefore;
        // The program's side, by its own record: every beat asked for in time
        // (before the engine renders its place, which it does up to the
        // stream's buffer ahead) went on time, whole intervals of frames
        // after the first. One the test's own thread asked for too late (on
        // a loaded machine) starts at once, and tells nothing of the program.
        QCOMPARE(int(placed.size()), beats);
        std::vector<bool> inTime(std::size_t(beats), false);
        for (int k = 0; k < beats; ++k) {
            std::size_t const i = std::size_t(k);
            inTime[i] = asked[i] <= series->dueNs(k) + AudioEngine::kPlacementLatencyNs - AudioEngine::deviceBufferNs();
            if (!inTime[i] || k == 0)
                continue;
            // The message, with the engine's whole log, only for a beat placed late.
            if (placed[i].lateFrames != 0)
                QFAIL(qPrintable(QString("beat %1 started %2 frames late, asked %3 ms before it was due\n%4")
                                     .arg(k)
                                     .arg(placed[i].lateFrames)
                                     .arg(double(series->dueNs(k) - asked[i]) / 1e6)
                                     .arg(AudioLog::lines().join('\n'))));
            QCOMPARE(placed[i].startFrame - placed[0].startFrame, k * intervalFrames);
        }

        // What reached the sink: each click where the engine put it, the
        // recording's frames a constant away from the engine's. Empty where
        // every click was; otherwise what was not.
        std::vector<SinkRecorder::Move> const moves = EngineMoves::made(m_server.kind());
        auto const judgedBy = [&](SinkRecorder const& recording) -> QString {
            SinkClicks const found = clicksHeard(recording, moves);
            if (!found.lossesTold)
                return found.found;
            std::vector<std::int64_t> const& onsets = found.frames;
            auto const nearest = [&](std::int64_t frame) {
                std::size_t best = 0;
                for (std::size_t i = 1; i < onsets.size(); ++i)
                    if (qAbs(onsets[i] - frame) < qAbs(onsets[best] - frame))
                        best = i;
                return best;
            };
            if (std::find(found.known.begin(), found.known.end(), true) == found.known.end())
                return QString("no click in the recording (%1)").arg(found.found);
            // The beats on a line from the recording's frames to the engine's:
            // each one's nearest click, how far off, when it was heard, and how
            // long after that the engine may move its mix on for it.
            struct OnALine
            {
                std::vector<std::int64_t> off, heardNs, lateBeforeNs;
                std::vector<bool> lost; // a place the recording lacks frames around
            };
            auto const onALine = [&](std::int64_t line) {
                OnALine on;
                for (TickwrenAudio::Placement const& p : placed) {
                    std::int64_t const at = p.startFrame + line;
                    std::size_t const i = nearest(at);
                    on.off.push_back(onsets[i] - at);
                    on.heardNs.push_back(found.heardNs[i]);
                    on.lateBeforeNs.push_back(SinkRecorder::lateBeforeAMoveNs(found.heardNs[i], settling));
                    on.lost.push_back(found.lostByTheRecording(at, intervalFrames / 4));
                }
                return on;
            };
            // Queued before the server lost cycles, and heard late by them
            // until the engine made them up: by all its moves came to, or by
            // part of them where a later click was late by all.
            auto const lateUntilMovedOn = [&](OnALine const& on, std::size_t k) {
                return SinkRecorder::offUntilMovedOn(on.off[k], on.heardNs[k], found.moves, 2, on.lateBeforeNs[k])
                       || SinkRecorder::lateByPartOfAMove(on.off, on.heardNs, k, found.moves, found.cycle, 2,
                                                          on.lateBeforeNs);
            };
            // The recording's frames against the engine's: the line on which
            // the most beats are heard. The first few may be heard a cycle
            // late (the sink held up as the stream began), so the first
            // click's line need not be the grid's.
            std::vector<std::int64_t> frames, heardNs;
            for (TickwrenAudio::Placement const& p : placed) {
                frames.push_back(p.startFrame);
                heardNs.push_back(p.dueNs + AudioEngine::kPlacementLatencyNs + AudioEngine::deviceBufferNs());
            }
            std::int64_t offset = SinkRecorder::lineOfTheMostBeats(
                frames, heardNs, onsets, found.heardNs, found.known, interval / 4, [&](std::int64_t line) {
                    OnALine const on = onALine(line);
                    int count = 0;
                    for (std::size_t k = 0; k < on.off.size(); ++k)
                        count += !on.lost[k] && (qAbs(on.off[k]) <= 2 || lateUntilMovedOn(on, k));
                    return count;
                });
            int missing = 0;
            int shifted = 0;
            QString which; // each click not where the engine put it, and how far off
            OnALine on = onALine(offset);
            for (int k = 0; k < beats; ++k) {
                std::size_t const b = std::size_t(k);
                std::int64_t const o = on.off[b];
                // Where the recording itself lost frames, its place tells nothing
                // (a click whose start the recording lacks may not be found at all).
                if (qAbs(o) <= 2 || on.lost[b])
                    continue;
                if (lateUntilMovedOn(on, b)) {
                    qInfo("beat %d heard %lld frames off, until the engine moved its mix on", k,
                          static_cast<long long>(o));
                    continue;
                }
                // Not where the engine put it: a click the server dropped, or the
                // stream moved on by the server after it ran dry.
                which += QString(" beat %1 %2 frames off;").arg(k).arg(o);
                if (qAbs(o) < intervalFrames / 4) {
                    ++shifted;
                    offset += o;
                    on = onALine(offset);
                } else {
                    ++missing;
                }
            }
            // Only a server that ran out of sound (starved on a loaded machine)
            // drops or moves a click the engine rendered on time; otherwise the
            // program lost it.
            if (missing > 0 || shifted > 0) {
                if (underflows == 0)
                    return QString(
                               "%1 of %2 clicks missing and %3 moved (%4), and the server never ran out of sound; %5")
                        .arg(missing)
                        .arg(beats)
                        .arg(shifted)
                        .arg(which.trimmed())
                        .arg(found.found);
                qInfo("%d of %d clicks dropped and %d moved by the sound server, which ran out of sound %llu times",
                      missing, beats, shifted, static_cast<unsigned long long>(underflows));
            }
            return QString();
        };
        QString const wrong = TwoRecordings::wrongInBoth(m_server.kind(), recorder, second, judgedBy);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // Beats the engine sounds by itself (a metronome's): the thread that
    // started them is held for two intervals and more, and every beat still
    // comes out exactly its interval of frames after the one before.
    void trackBeatsThroughAStall()
    {
        AudioEngine& engine = AudioEngine::instance();
        SinkRecorder recorder;
        QVERIFY(startRecording(recorder));
        SinkRecorder second;
        QVERIFY(TwoRecordings::startSecond(second, m_server));
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 5000);
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        track.setVolume(1.0f);
        constexpr std::int64_t kInterval = 288000000;
        track.start(AudioEngine::nowNs() + 300000000, kInterval);
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 3, 10000);
        QThread::msleep(2 * 288 + 100); // the hold-up itself
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 16, 20000);
        track.stop();
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        recorder.stop();
        second.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);
        // Counted once the stop has taken effect: the beats the device held
        // queued and had not played yet are taken back, and never heard.
        int const beats = int(track.renderedCount());

        QString const wrong = clicksOffTheGridInBoth(recorder, second, beats, 1);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(track.lateCount(), std::int64_t(0));
    }

    // The beats of a track (a metronome's) through an outage of the server:
    // one that hangs (stopped) for longer than the engine waits for it, and
    // one killed and started again. Meanwhile the silent clock carries the
    // beat: every beat is rendered, stepped and heard on the series' own grid
    // (beat k at its due time plus the constant latency), none of them late
    // or rendered long after it was to be heard, whatever the stream does;
    // the sound joins them again on that grid, and the log tells the outage
    // once when it starts and once when the sound is back.
    void beatsThroughAnOutage_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("server stopped 3 s") << false;
        QTest::newRow("server killed and started again") << true;
    }
    void beatsThroughAnOutage()
    {
        QFETCH(bool, killed);
        if (!m_server.running())
            QVERIFY(m_server.start());
        AudioEngine& engine = AudioEngine::instance();
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 5000);
        SinkRecorder recorder;
        QVERIFY(recorder.start(m_server));
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        track.setVolume(1.0f);
        track.setHistory(true);
        constexpr std::int64_t kInterval = 288000000;
        std::int64_t const first = AudioEngine::nowNs() + 300000000;
        AudioLog log;
        track.start(first, kInterval);
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 5, 10000);

        if (killed)
            m_server.kill();
        else
            m_server.pause();
        QTest::qWait(3000); // the outage itself, beyond the engine's two seconds
        std::int64_t const answersAgain = AudioEngine::nowNs();
        if (killed)
            QVERIFY(m_server.start());
        else
            m_server.resume();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 10000);
        std::int64_t const soundBack = AudioEngine::nowNs();
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= (soundBack - first) / kInterval + 8, 20000);
        track.stop();
        std::int64_t const recordedAt = qint64(recorder.left().size());
        if (!killed)
            QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        recorder.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        std::vector<TickwrenAudio::RenderedBeat> const beats = track.takeHistory();
        std::int64_t const delay = AudioEngine::kPlacementLatencyNs + AudioEngine::deviceBufferNs();
        int steppedAsItCameBack = 0;
        for (std::size_t i = 0; i < beats.size(); ++i) {
            TickwrenAudio::RenderedBeat const& b = beats[i];
            QCOMPARE(b.index, std::int64_t(i));
            std::int64_t const offGrid = b.heardNs - (first + b.index * kInterval + delay);
            QVERIFY2(qAbs(offGrid) <= 20000000,
                     qPrintable(QString("beat %1 heard %2 ms off its grid").arg(b.index).arg(offGrid / 1e6)));
            QVERIFY2(b.renderedNs - b.heardNs <= 300000000,
                     qPrintable(QString("beat %1 rendered %2 ms after it was to be heard")
                                    .arg(b.index)
                                    .arg((b.renderedNs - b.heardNs) / 1e6)));
            // PipeWire's service goes on where it stood still, with a
            // quarter of a second queued from before: the beat is put back
            // on its grid from the first frame it has surely not taken, and
            // a beat due before that is stepped unheard (late), not heard
            // off its grid. Only as the sound comes back.
            bool const stepped = b.late && m_server.kind() == SoundServerKind::PipeWire
                                 && b.heardNs >= soundBack - 300000000 && b.heardNs < soundBack + 200000000;
            // A new stream (the server killed and started again) goes on
            // from the frame due when its server first asks for sound (a
            // sink just started may take a second to), with the silence
            // heard before that frame: the beats the silent clock rendered
            // while it was on its way are heard by no stream, and stepped.
            bool const onItsWay = b.late && killed && b.heardNs >= answersAgain && b.heardNs < soundBack + 200000000;
            QVERIFY2(!b.late || onItsWay || (stepped && ++steppedAsItCameBack == 1),
                     qPrintable(QString("beat %1 late, heard %2 ms after the sound was back")
                                    .arg(b.index)
                                    .arg((b.heardNs - soundBack) / 1e6)));
        }
        // The outage began and ended once each: nothing else was told.
        QVERIFY2(AudioLog::count("No sound from") == 1 && AudioLog::count("Sound is back on") == 1
                     && AudioLog::count(QString()) == 2,
                 qPrintable(AudioLog::lines().join('\n')));
    }

    // The program itself stopped and continued (kill -STOP and -CONT, as a
    // debugger or a suspended laptop does) while its beats sound: the time it
    // did not run is no silence of the server's, so no outage is told; the
    // beats due meanwhile are counted and stepped, and the sound goes on at
    // once, on the series' own grid, with the next beat due whose place the
    // server has not played yet, and every beat sounded is in the recording
    // at its place (none cut short). Where the sink was held up before, the
    // beats queued then are heard late until the engine moves its mix on,
    // which it cannot do while it is stopped.
    // The window shows the current beat at once, never one that has been
    // followed by another already heard.
    // A beat the player sends as it continues is one it counts as sounded
    // only where the server takes it in time: where the server's own thread
    // (not a real-time one: a loaded machine keeps it waiting) is held as
    // the player continues, just before a beat is heard, that beat is not
    // sounded, rather than sent and lost.
    // Stopped as its stream begins (before, as or just after the stream takes
    // the beat over from the silent clock, which began the series), the
    // player goes on on the series' grid: the server played on past the
    // stream's first silence meanwhile, and drops as much of what it is
    // given next. The first beat, due while it was stopped, is stepped; the
    // lamps light with the grid (an error of the delay the new stream
    // reckons shows there, for the series' life). Stopped only a moment, the
    // player takes the beat over as the server goes on asking for the
    // stream's first sound, its requests a part of one behind its reading.
    void programStoppedAndContinued_data()
    {
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("serverHeldMs");
        QTest::addColumn<bool>("asItBegins");
        QTest::newRow("half a second, three times") << 500 << 3 << 0 << 0 << false;
        QTest::newRow("two and a half seconds") << 2500 << 1 << 0 << 0 << false;
        QTest::newRow("two and a half seconds, the sink held up before") << 2500 << 1 << 25 << 0 << false;
        QTest::newRow("half a second, the server's thread held as a beat is heard") << 500 << 1 << 0 << 70 << false;
        // Sent all that a long stop left to catch up at once, a loaded
        // machine's pipewire-pulse was seen to play the stream again as late
        // as 130 ms after.
        QTest::newRow("two and a half seconds, the server's thread held 0.12 s as a beat is heard")
            << 2500 << 1 << 0 << 120 << false;
        QTest::newRow("a third of a second, as its stream begins") << 300 << 0 << 0 << 0 << true;
        QTest::newRow("a twentieth of a second, as its stream begins") << 50 << 0 << 0 << 0 << true;
    }
    void programStoppedAndContinued()
    {
        QFETCH(int, stopMs);
        QFETCH(int, stops);
        QFETCH(int, heldMs);
        QFETCH(int, serverHeldMs);
        QFETCH(bool, asItBegins);
        if (!m_server.running())
            QVERIFY(m_server.start());
        // A stream of the test's own keeps the sink at a short latency, as a
        // desktop's server is: a sink just started takes its sound in long
        // stretches for a while.
        AudioEngine& engine = AudioEngine::instance();
        engine.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 10000);
        SinkRecorder recorder;
        QVERIFY(startRecording(recorder));
        SinkRecorder second;
        QVERIFY(TwoRecordings::startSecond(second, m_server));
        QProcess player;
        QByteArray out;
        auto const readOut = [&] { out += player.readAllStandardOutput(); };
        std::vector<std::int64_t> continued;
        // While it is stopped, the player cannot tell a step of its server's,
        // nor move its mix on for it.
        std::vector<SinkRecorder::Stretch> notJudging;
        auto const stopPlayer = [&](std::int64_t continueAt) {
            std::int64_t const stoppedAt = AudioEngine::nowNs();
            ::kill(pid_t(player.processId()), SIGSTOP);
            if (continueAt > 0)
                sleepUntil(continueAt);
            else
                QThread::msleep(std::uint32_t(stopMs));
            continued.push_back(AudioEngine::nowNs());
            notJudging.push_back({stoppedAt, continued.back()});
            ::kill(pid_t(player.processId()), SIGCONT);
        };
        if (asItBegins)
            QVERIFY(startPlayer(player, out, [&] { stopPlayer(0); }));
        else
            QVERIFY(startPlayer(player, out));
        std::int64_t const readyNs = AudioEngine::nowNs();
        std::int64_t const delay = AudioEngine::kPlacementLatencyNs + AudioEngine::deviceBufferNs();
        // The series, as the player printed it at its start.
        std::int64_t first = 0, interval = 0;
        for (QByteArray const& line : out.split('\n')) {
            QList<QByteArray> const f = line.split(' ');
            if (f[0] == "series" && f.size() == 3)
                first = f[1].toLongLong(), interval = f[2].toLongLong();
        }
        // What renders the sink held up for a moment (on PipeWire the graph,
        // which then leaves the stream out of a cycle or two): the beats are
        // heard that much late until the player moves its mix on, the first
        // ones here, and those just before a stop until after it.
        auto const holdRenderer = [&] {
            if (heldMs > 0) {
                m_server.pauseRenderer();
                QThread::msleep(std::uint32_t(heldMs));
                m_server.resumeRenderer();
            }
        };
        holdRenderer();
        // Nor until its stream has settled (it opened before the player said
        // it was ready).
        notJudging.push_back({readyNs, readyNs + TickwrenAudio::ClockEstimator::kSettleNs});
        for (int i = 0; i < stops; ++i) {
            QTest::qWait(1500);
            if (heldMs > 0) {
                holdRenderer();
                QTest::qWait(100);
            }
            // Continued the time the server's thread is held before a beat
            // is heard: the player has sent it by then, if it sounds it.
            std::int64_t continueAt = 0;
            if (serverHeldMs > 0) {
                QVERIFY(interval > 0);
                std::int64_t const at = AudioEngine::nowNs() + std::int64_t(stopMs + 100) * 1000000;
                std::int64_t const beat = (at - first - delay) / interval + 1;
                continueAt = first + beat * interval + delay - std::int64_t(serverHeldMs) * 1000000;
            }
            stopPlayer(continueAt);
            if (serverHeldMs > 0 && !m_server.holdMainThread(serverHeldMs))
                QSKIP(PrivateSoundServer::kCannotHoldTheServer);
        }
        QTest::qWait(2000);
        // The beats heard by now are judged. The player plays on for as long
        // as it may take to tell a step of its server's (a cycle its graph
        // left the stream out of) and move its mix on for it, so that a beat
        // heard late just before it quit can be told from one off its grid.
        std::int64_t const judgedUntil = AudioEngine::nowNs();
        QTest::qWait(int(SinkRecorder::kLateBeforeAMoveNs / 1000000));
        player.write("quit\n");
        QVERIFY(player.waitForFinished(30000));
        readOut();
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        recorder.stop();
        second.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        struct Beat
        {
            std::int64_t index, frame, heardNs, renderedNs, sound, late;
        };
        std::vector<Beat> beats;
        std::vector<std::pair<std::int64_t, std::int64_t>> shown; // beat, asked by
        std::vector<SinkRecorder::Move> moves;
        std::vector<std::int64_t> delayChanged; // when the player saw it
        QStringList log;
        for (QByteArray const& line : out.split('\n')) {
            QList<QByteArray> const f = line.split(' ');
            if (f[0] == "delay" && f.size() == 3)
                delayChanged.push_back(f[1].toLongLong());
            else if (f[0] == "beat" && f.size() == 7)
                beats.push_back({f[1].toLongLong(), f[2].toLongLong(), f[3].toLongLong(), f[4].toLongLong(),
                                 f[5].toLongLong(), f[6].toLongLong()});
            else if (f[0] == "shown" && f.size() == 3)
                shown.emplace_back(f[1].toLongLong(), f[2].toLongLong());
            else if (f[0] == "moved" && f.size() == 3)
                moves.push_back({f[1].toLongLong(), f[2].toLongLong()});
            else if (f[0] == "log")
                log << QString::fromUtf8(line.mid(4));
        }
        QVERIFY(out.endsWith("end\n"));
        QVERIFY(interval > 0);
        QVERIFY2(!log.join('\n').contains("No sound from"), qPrintable(log.join('\n')));

        auto const offGrid = [&](Beat const& b) { return b.heardNs - (first + b.index * interval + delay); };
        // The lamps light on the grid; where the stream began as the player
        // was stopped, within 5 ms until the delay's measure over the
        // stream's first second may move them (an error of the delay the
        // new stream reckoned shows from its first beat).
        for (std::size_t i = 0; i < beats.size(); ++i) {
            Beat const& b = beats[i];
            QCOMPARE(b.index, std::int64_t(i));
            bool const beforeTheMeasure =
                asItBegins && b.heardNs < continued.front() + TickwrenAudio::ClockEstimator::kSettleNs;
            std::int64_t const lampsWithinNs = beforeTheMeasure ? 5000000 : 20000000;
            QVERIFY2(qAbs(offGrid(b)) <= lampsWithinNs,
                     qPrintable(QString("beat %1 heard %2 ms off its grid").arg(b.index).arg(offGrid(b) / 1e6)));
        }
        // Nor do they step as the device's delay is measured over a stream's
        // first second, the sound staying where it was placed: the beat
        // rendered last surely before each change the player saw (its timer
        // may come late) and the one rendered first after it are lit as far
        // off the grid. Before, on a loaded machine, the measure came up to
        // 10 ms short of what the first sounds were placed by, and every lamp
        // after it lit that much early.
        constexpr std::int64_t kDelaySeenWithinNs = 100000000;
        for (std::int64_t seenAt : delayChanged) {
            auto const renderedAfter = [](std::int64_t ns) {
                return [ns](Beat const& b) { return b.renderedNs > ns; };
            };
            auto const after = std::find_if(beats.begin(), beats.end(), renderedAfter(seenAt));
            auto const before = std::find_if(beats.begin(), beats.end(), renderedAfter(seenAt - kDelaySeenWithinNs));
            if (before == beats.begin() || after == beats.end())
                continue;
            double const stepMs = double(offGrid(*after) - offGrid(*(before - 1))) / 1e6;
            QVERIFY2(qAbs(stepMs) <= 3.0, qPrintable(QString("the lamps step by %1 ms from beat %2 to beat %3 as the "
                                                             "device's delay is measured")
                                                         .arg(stepMs)
                                                         .arg((before - 1)->index)
                                                         .arg(after->index)));
        }
        // On PulseAudio, whose sink keeps its time, nor from one beat sounded
        // to the next, the sound staying on its frames: the stream's clock
        // is told a step of the server's requests that its play did not take
        // for no step of its own (before, on a loaded machine, the clock
        // took such a step as its own by libpulse's smoothing of the frame
        // played, and the lamps stepped 3.6 to 8.9 ms for the rest of the
        // stream).
        bool const sinkKeepsItsTime = m_server.kind() == SoundServerKind::PulseAudio;
        for (std::size_t i = 1; sinkKeepsItsTime && i < beats.size(); ++i) {
            Beat const& b = beats[i];
            Beat const& before = beats[i - 1];
            if (b.sound != 0 || before.sound != 0)
                continue;
            double const stepMs = double(offGrid(b) - offGrid(before)) / 1e6;
            QVERIFY2(qAbs(stepMs) <= 3.0, qPrintable(QString("the lamps step by %1 ms from beat %2 to beat %3")
                                                         .arg(stepMs)
                                                         .arg(before.index)
                                                         .arg(b.index)));
        }
        // Where a recording does not have every beat the engine sounded
        // whole at its place, and the sound back after each stop: each such
        // beat, by when the player says it is heard, and how; nothing where
        // it does.
        auto const judge = [&](SinkRecorder const& recording) {
            TwoRecordings::Wrong wrong;
            SinkClicks const heard = clicksHeard(recording, moves);
            if (!heard.lossesTold) {
                wrong.ofNoBeat = QString("what the recording lost is not known: %1").arg(heard.found);
                return wrong;
            }
            std::vector<std::int64_t> const& onsets = heard.frames;
            if (onsets.empty()) {
                wrong.ofNoBeat = QString("nothing recorded");
                return wrong;
            }
            // At its place, or late until the player moved its mix on.
            auto const foundAt = [&](std::int64_t frame) {
                return SinkRecorder::heardAt(onsets, heard.heardNs, frame, 3, heard.moves, notJudging) >= 0;
            };
            // A beat heard late by whole cycles the sink lost, until the player
            // moved its mix on: where the sink lost more before the move (while
            // the player was stopped, say, or just after a step at its start),
            // one move makes up both, so it may be larger than what the beat
            // was heard late by, but not smaller. The beats after it are on the
            // grid again, to the frame.
            auto const lateUntilMovedOn = [&](Beat const& b, std::int64_t frame) {
                std::int64_t const lateBeforeNs = SinkRecorder::lateBeforeAMoveNs(b.heardNs, notJudging);
                return std::any_of(onsets.begin(), onsets.end(), [&](std::int64_t o) {
                    return SinkRecorder::lateByCyclesUntilMovedOn(o - frame, b.heardNs, heard.moves, heard.cycle, 3,
                                                                  lateBeforeNs);
                });
            };
            auto const found = [&](Beat const& b, std::int64_t offset) {
                return foundAt(b.frame + offset) || lateUntilMovedOn(b, b.frame + offset);
            };
            std::int64_t const nearFrames = interval * 48 / 1000000 / 4;
            // Whether beat `b` is one judged (sounded by the engine, heard
            // before the player was told to quit, where the recording kept it)
            // with the recording's frames `offset` from the player's.
            auto const judged = [&](Beat const& b, std::int64_t offset) {
                return b.sound == 0 && b.heardNs < judgedUntil
                       && !heard.lostByTheRecording(b.frame + offset, nearFrames);
            };
            // The recording's frames against the player's: of the lines a beat
            // and the click heard nearest when the player says it was heard put
            // them on, the one on which the most beats are found. Several beats
            // in a row may be heard a cycle late (the first few, or those after
            // a step of the server's while the player was stopped), until the
            // player moved its mix on, so the line they share need not be the
            // grid's.
            std::vector<std::int64_t> frames, heardNs;
            for (Beat const& b : beats)
                if (b.sound == 0)
                    frames.push_back(b.frame), heardNs.push_back(b.heardNs);
            std::int64_t const offset = SinkRecorder::lineOfTheMostBeats(
                frames, heardNs, onsets, heard.heardNs, heard.known, interval / 4, [&](std::int64_t line) {
                    return int(std::count_if(beats.begin(), beats.end(),
                                             [&](Beat const& b) { return judged(b, line) && found(b, line); }));
                });
            for (Beat const& b : beats) {
                // A beat the engine sounded is heard whole, at its place (but
                // those still in the stream when the program quit).
                if (!judged(b, offset) || found(b, offset))
                    continue;
                std::int64_t after = -1;
                for (std::int64_t c : continued)
                    if (b.renderedNs >= c)
                        after = b.renderedNs - c;
                std::int64_t nearest = INT64_MAX;
                for (std::int64_t o : onsets)
                    if (qAbs(o - b.frame - offset) < qAbs(nearest))
                        nearest = o - b.frame - offset;
                wrong.beats.insert(b.heardNs, QString("beat %1 not in the recording (rendered %2 ms before it was "
                                                      "heard, %3 ms after the program continued; the nearest click "
                                                      "%4 frames from its place)")
                                                  .arg(b.index)
                                                  .arg((b.heardNs - b.renderedNs) / 1e6)
                                                  .arg(after / 1e6)
                                                  .arg(nearest));
            }
            // Told once for every beat not found: what this recording holds and lacks.
            if (!wrong.beats.isEmpty())
                qInfo("the %s recording, lacking beats: %s", &recording == &recorder ? "first" : "second",
                      qPrintable(heard.found));
            // The sound came back after each stop: a beat heard within a second
            // of the program continuing sounded, and was recorded.
            for (std::int64_t c : continued) {
                auto const back = std::find_if(beats.begin(), beats.end(), [&](Beat const& b) {
                    return b.heardNs >= c && b.sound == 0 && foundAt(b.frame + offset);
                });
                if (back == beats.end() || back->heardNs >= c + 1000000000) {
                    wrong.ofNoBeat = QString("no sound after the program continued; its log:\n%1").arg(log.join('\n'));
                    return wrong;
                }
            }
            return wrong;
        };
        QString const wrong = TwoRecordings::wrongInBoth(m_server.kind(), recorder, second, judge);
        // What the player's engine did meanwhile, to trace a beat lost.
        if (!wrong.isEmpty())
            qInfo("the player's log:\n%s", qPrintable(log.join('\n')));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Each time beats were shown, the last of them was the current one.
        for (auto const& [beat, by] : shown) {
            if (beat + 1 < std::int64_t(beats.size()))
                QVERIFY2(beats[std::size_t(beat + 1)].heardNs > by,
                         qPrintable(QString("beat %1 shown %2 ms after beat %3 was heard")
                                        .arg(beat)
                                        .arg((by - beats[std::size_t(beat + 1)].heardNs) / 1e6)
                                        .arg(beat + 1)));
        }
    }

    // Once the stream has caught up after the program was stopped for longer
    // than it holds queued, a player's change is written into what is queued
    // again: notes asked for a little ahead start on time, not where the mix
    // was rendered to a quarter of a second later.
    void notesOnTimeOnceCaughtUpAfterAStop()
    {
        if (!m_server.running())
            QVERIFY(m_server.start());
        QProcess player;
        QByteArray out;
        QVERIFY(startPlayer(player, out));
        ::kill(pid_t(player.processId()), SIGSTOP);
        QThread::msleep(500);
        ::kill(pid_t(player.processId()), SIGCONT);
        QTest::qWait(1500);
        player.write("notes\n");
        QTRY_VERIFY_WITH_TIMEOUT((out += player.readAllStandardOutput(), out.count("placed ") >= 4), 10000);
        player.write("quit\n");
        QVERIFY(player.waitForFinished(30000));
        out += player.readAllStandardOutput();
        // The stop outlasted what the stream held queued.
        QVERIFY2(out.contains("ran out of sound"), out.constData());
        QString late;
        for (QByteArray const& line : out.split('\n')) {
            QList<QByteArray> const f = line.split(' ');
            if (f[0] == "notes" && f.size() == 3 && f[1].toLongLong() > f[2].toLongLong())
                QSKIP("the player asked for the notes too late");
            if (f[0] == "placed" && f.size() == 3 && f[2].toLongLong() != 0)
                late += QString("a note started %1 frames late; ").arg(f[2].toLongLong());
        }
        QVERIFY2(late.isEmpty(), qPrintable(late));
    }

    // A prepared engine with nothing to sound yet still goes on to the device
    // where its first stream is given up because the server played past its
    // first silence before the engine took the beat over (its thread held up
    // as the stream began, as on a loaded machine): before, it rested on the
    // silent clock then until something sounded, and the first note played
    // waited for a new stream.
    void aPreparedEngineTakesANewStreamWhereItsFirstIsPlayedPast()
    {
        if (!m_server.running())
            QVERIFY(m_server.start());
        // A stream of the test's own keeps the sink at a short latency, as a
        // desktop's server is, so that it plays the new stream's silence
        // through in time.
        SinkRecorder recorder;
        QVERIFY(startRecording(recorder));
        AudioLog log(true);
        AudioEngine::shutdown();
        AudioEngine& engine = AudioEngine::instance();
        engine.prepare();
        // The engine's thread gets the mixer for a moment in every 150 ms:
        // each turn of its loop waits that long, and the server plays the
        // 70 ms of silence a new stream begins with through before the
        // engine looks again. For longer than a sound played once waits for
        // a stream (2 s), after which the engine's turn as it takes the beat
        // over waits on the mixer too.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 3000) {
            {
                std::lock_guard<std::mutex> lock(engine.mixer().mutex());
                QThread::msleep(150);
            }
            QThread::msleep(1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!engine.isSilent(), 10000);
        int const givenUp = AudioLog::count("The program was stopped as the new stream took the beat over")
                            + AudioLog::count("The sound server played");
        QVERIFY2(givenUp > 0, qPrintable(AudioLog::lines().join('\n')));
    }

    // A server that asks for nothing for a moment while the engine looks on
    // (PulseAudio, moving the stream to an output that had rendered ahead,
    // asks for nothing until that output has played it out, and then for a
    // whole buffer; here the server is stopped for less than a stall) is not
    // taken for a program that was stopped and has its stream to catch up:
    // every beat given to the server a block or more before it is heard is
    // sounded. Before, the engine stepped those due within 60 ms and more of
    // the server's first request after it, unheard.
    void aServerThatAskedForNothingAMomentHasNothingCaughtUp()
    {
        // pipewire-pulse, stopped, goes on where it stood still rather than
        // keep its time, and the engine moves its mix on by the time it lost,
        // stepping the beats it passes over.
        if (m_server.kind() == SoundServerKind::PipeWire)
            QSKIP("only a server that keeps its time through a stop asks for a whole buffer at once");
        AudioLog log(true);
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        playCloseBeats(track);
        if (QTest::currentTestFailed())
            return;
        m_server.pause();
        QThread::msleep(350);
        m_server.resume();
        std::int64_t const resumedAt = AudioEngine::nowNs();
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 120, 10000);
        track.stop();
        // Where the engine waited on the server for longer than a stall (a
        // loaded machine), the silent clock carried the beat, and stepped
        // every beat meanwhile.
        if (AudioLog::count("The sound server asked for no sound for") > 0)
            QSKIP("the engine took the server for stalled");
        QString wrong;
        for (TickwrenAudio::RenderedBeat const& b : track.takeHistory())
            if (b.late && b.heardNs - b.renderedNs > 20000000)
                wrong += QString("beat %1, heard %2 ms after the server was continued, stepped %3 ms before; ")
                             .arg(b.index)
                             .arg((b.heardNs - resumedAt) / 1e6)
                             .arg((b.heardNs - b.renderedNs) / 1e6);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + "\n" + AudioLog::lines().join('\n')));
        QVERIFY(track.lateCount() > 0); // the server did miss beats
    }

    // The engine's own absence is caught up wherever in its turn it falls:
    // held up (a loaded machine, a stop of the program) just after it found
    // its stream wanting no sound, it must not take that look for the stream
    // being full after it. The stream ran dry meanwhile, and the server
    // takes in all it missed before it plays the stream again (pipewire-pulse
    // up to 130 ms after it was sent a stop's worth), so a beat sent with
    // less lead than that is lost though counted as sounded (before, now and
    // then after a stop of the program: a beat sent 67 to 108 ms ahead while
    // the server's thread was held longer). Held here on the mixer's lock,
    // which its thread takes at the top of each turn, while the server's
    // main thread is held so that the thread's last look found no room.
    void anEngineHeldUpJustAfterItFoundNoRoomCatchesItsStreamUp()
    {
        AudioLog log(true);
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        playCloseBeats(track);
        if (QTest::currentTestFailed())
            return;
        AudioEngine& engine = AudioEngine::instance();
        bool held = false;
        std::thread holder([&] { held = m_server.holdMainThread(300); });
        // The engine's thread has looked, found no room, and waits on the
        // server by now; it stands still on the lock once its wait ends, the
        // server's requests coming in meanwhile.
        QThread::msleep(200);
        std::int64_t continuedAt = 0;
        {
            std::lock_guard<std::mutex> lock(engine.mixer().mutex());
            QThread::msleep(600);
            continuedAt = AudioEngine::nowNs();
        }
        holder.join();
        if (!held)
            QSKIP(PrivateSoundServer::kCannotHoldTheServer);
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 120, 10000);
        track.stop();
        if (AudioLog::count("The sound server asked for no sound for") > 0)
            QSKIP("the engine took the server for stalled");
        // Caught up, a stream keeps at least 60 ms of lead on a beat it
        // sounds, and more the more it was sent to catch up.
        constexpr std::int64_t kCaughtUpLeadNs = 60000000;
        QString wrong;
        int stepped = 0;
        for (TickwrenAudio::RenderedBeat const& b : track.takeHistory()) {
            if (b.renderedNs < continuedAt || b.renderedNs > continuedAt + 100000000)
                continue;
            if (b.late)
                ++stepped;
            else if (b.heardNs - b.renderedNs < kCaughtUpLeadNs)
                wrong += QString("beat %1 sounded, sent %2 ms before it is heard; ")
                             .arg(b.index)
                             .arg((b.heardNs - b.renderedNs) / 1e6);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + "\n" + AudioLog::lines().join('\n')));
        QVERIFY(stepped > 0); // the stream did run dry
    }

    // A server that stops answering in the middle of a sound (stopped, as a
    // hung one is) must not hold up the end of the program: the engine's
    // thread never waits on it without a bound, and quitting interrupts it.
    void quitDoesNotWaitOnAStoppedServer()
    {
        AudioEngine& engine = AudioEngine::instance();
        auto voice = AudioVoice::open(m_tone);
        QVERIFY(voice);
        voice->setVolume(0.0f);
        QVERIFY(reachesDevice(*voice, 5000));
        voice->play();
        m_server.pause();
        // The engine has found the server stopped: the silent clock carries
        // on while it waits on the server between its steps.
        QTRY_VERIFY_WITH_TIMEOUT(engine.isSilent(), 5000);
        std::atomic<bool> done{false};
        std::thread quitter([&done] {
            AudioEngine::shutdown();
            done = true;
        });
        bool const quit = QTest::qWaitFor([&done] { return done.load(); }, 30000);
        m_server.resume(); // lets a waiting engine go, should it still wait
        quitter.join();
        voice.reset();
        QVERIFY2(quit, "the engine waited for the stopped server");
    }
};

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "tst_audiodevice.moc"

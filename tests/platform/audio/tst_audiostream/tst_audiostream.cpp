// The engine's stream when the sound server misbehaves, on a server of the
// test's own: a server that never answers a connection (a socket that takes
// it and says nothing), one stopped for a moment or for seconds, one that
// moves the stream to another output, and how often the engine's thread wakes
// while a stream plays.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/BeatTrack.h"
#include "platform/audio/ClockEstimator.h"
#include "platform/audio/DecodedSound.h"

#include "TestSupport/EngineMoves.h"
#include "TestSupport/PrivateSoundServer.h"
#include "TestSupport/RealtimeWatch.h"
#include "TestSupport/SinkRecorder.h"
#include "TestSupport/StreamMove.h"
#include "TestSupport/TestTone.h"
#include "TestSupport/ThreadWaits.h"
#include "TestSupport/TwoRecordings.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using TickwrenAudio::AudioEngine;
using TickwrenAudio::AudioVoice;

namespace {

constexpr std::int64_t kMs = 1000000;

// The middle one of `values` (not empty), the upper of the two middle ones
// where they are even.
double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}
// Two graph cycles of 1024 frames: the most a recording from PipeWire's
// graph was seen to lose at once.
constexpr std::int64_t kRecordingLossAtMost = 2048;
// How close to the sound the lamps light, on PipeWire (the sound on the
// null sink comes within a millisecond of when the engine says).
constexpr double kLampsWithinMs = 4.0;

// A click that rings on its own tone, 1 kHz at 48 kHz, `frames` long,
// dying away over `decay` frames.
std::vector<float> ringingClick(std::size_t frames, double decay)
{
    std::vector<float> click(frames);
    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] = float(20000.0 * std::exp(-double(i) / decay) * std::sin(2.0 * M_PI * 1000.0 * double(i) / 48000.0));
    return click;
}

// Each click `match` did not find at its place in `places`, and the sounds it
// left over; empty where it found every one so.
QString clicksNotAtTheirPlaces(SinkRecorder::SoundMatch const& match, std::vector<std::int64_t> const& places)
{
    QString wrong;
    for (std::size_t k = 0; k < places.size(); ++k)
        if (match.at[k] != places[k])
            wrong += QString(" click %1 at %2, not %3;").arg(k).arg(match.at[k]).arg(places[k]);
    if (!match.extra.empty())
        wrong += QString(" %1 sounds left over").arg(match.extra.size());
    return wrong;
}

// Every beat a click.
class Clicks : public TickwrenAudio::BeatPattern
{
public:
    TickwrenAudio::BeatChoice beat(std::int64_t) override { return TickwrenAudio::BeatChoice{0, 0}; }
};

// What stood still in a stall: the server the program talks to, the process
// that renders the sinks (PipeWire), or the former's main thread alone.
enum class StoodStill { Server, Renderer, ServerMainThread };

} // namespace

Q_DECLARE_METATYPE(StoodStill)

class TestAudioStream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PrivateSoundServer m_server{PrivateSoundServer::kindForTests()};
    // Whether the machine held its real-time threads up during a case.
    RealtimeWatch m_watch;
    QString m_note;
    QString m_click;
    // pipewire-pulse's dropped reports seen by the case before.
    int m_nDroppedSeen = 0;

    // A track of clicks at `intervalNs` on the private server, with the
    // engine's record of every beat, and the recording of the sink.
    struct Run
    {
        SinkRecorder recorder;
        // On PipeWire, the sink recorded again beside `recorder`
        // (TwoRecordings), where the run was started so.
        SinkRecorder second;
        std::unique_ptr<TickwrenAudio::BeatTrack> track;
        std::int64_t first = 0;
        std::int64_t interval = 0;
    };

    // The engine's stream on the private server, taking sound.
    bool startStream()
    {
        if (!m_server.running() && !m_server.start())
            return false;
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
        AudioEngine& engine = AudioEngine::instance();
        // Asked again and again: a server that failed a moment ago is tried
        // again a second later, at the next sound.
        return QTest::qWaitFor(
            [&] {
                engine.prepare();
                return !engine.isSilent();
            },
            10000);
    }

    // A new engine's stream, its server's main thread held up `ms` (ptrace)
    // `afterMs` into the first second it takes sound, while the engine
    // measures the device's delay from the server's timing reports: they
    // come late. `traced` false where the server's process may not be
    // traced.
    bool startStreamHeldUp(int ms, bool& traced, int afterMs = 200)
    {
        AudioEngine::shutdown();
        if (!startStream())
            return false;
        // The engine's moves as init() had them recorded, on the new engine.
        EngineMoves::startRecording();
        QThread::msleep(std::uint32_t(afterMs));
        traced = m_server.holdMainThread(ms);
        return true;
    }

    // A long ringing sound and a short click, and a sink's frames holding the
    // ring from `longAt` and the click from `clickAt`.
    struct RingAndClick
    {
        std::vector<float> ring = std::vector<float>(30000);
        std::vector<float> click = std::vector<float>(480);
        RingAndClick()
        {
            for (std::size_t i = 0; i < ring.size(); ++i)
                ring[i] =
                    float(20000.0 * std::exp(-double(i) / 8000.0) * std::sin(2.0 * M_PI * 300.0 * double(i) / 48000.0));
            for (std::size_t i = 0; i < click.size(); ++i)
                click[i] =
                    float(20000.0 * std::exp(-double(i) / 60.0) * std::sin(2.0 * M_PI * 1000.0 * double(i) / 48000.0));
        }
        std::vector<float> sink(std::int64_t longAt, std::int64_t clickAt) const
        {
            std::vector<float> frames(50000, 0.0f);
            for (std::size_t i = 0; i < ring.size(); ++i)
                frames[std::size_t(longAt) + i] += ring[i];
            for (std::size_t i = 0; i < click.size(); ++i)
                frames[std::size_t(clickAt) + i] += click[i];
            return frames;
        }
    };

    // What `pactl`, a client of the server's own, lists of `what` ("sinks",
    // "sink-inputs"): each line as its fields; none where it failed.
    QList<QList<QByteArray>> pactlList(QString const& what) const
    {
        QByteArray out;
        QList<QList<QByteArray>> lines;
        if (m_server.control({QStringLiteral("list"), QStringLiteral("short"), what}, &out))
            for (QByteArray const& line : out.split('\n'))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed().split('\t');
        return lines;
    }
    // The index of the sink named `name`, empty where it is not listed.
    QByteArray sinkIndex(QByteArray const& name) const
    {
        for (QList<QByteArray> const& sink : pactlList(QStringLiteral("sinks")))
            if (sink.value(1) == name)
                return sink.value(0);
        return QByteArray();
    }
    // The index of the sink the stream `input` plays to, "none" where the
    // stream is not listed.
    QByteArray sinkOf(QByteArray const& input) const
    {
        for (QList<QByteArray> const& stream : pactlList(QStringLiteral("sink-inputs")))
            if (stream.value(0) == input)
                return stream.value(1);
        return QByteArray("none");
    }
    // The first stream the server lists, empty where none.
    QByteArray firstStream() const { return pactlList(QStringLiteral("sink-inputs")).value(0).value(0); }

    // A second null sink, `name`, once the server would move a stream to it
    // (PipeWire's session manager takes a new sink up a moment after the
    // server made it: a stream moved to it before then stays where it is).
    // `module` tells the module to unload.
    bool loadSink(QByteArray const& name, QByteArray& module)
    {
        return m_server.control({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=") + QString::fromLatin1(name), QStringLiteral("rate=48000"),
                                 QStringLiteral("channels=2"), QStringLiteral("format=s16le")},
                                &module)
               && QTest::qWaitFor([&] { return !sinkIndex(name).isEmpty(); }, 5000);
    }

    // The stream `input` moved to the sink `name` (StreamMove.h). Empty
    // once a client of its own finds it there, else why not.
    QString moveStream(QByteArray const& input, QByteArray const& name)
    {
        return StreamMove::toSink(m_server.address().toUtf8(), input.toUInt(), name);
    }

    bool startRun(Run& run, std::int64_t intervalNs, bool recordedTwice = false)
    {
        if (!startStream())
            return false;
        if (!run.recorder.start(m_server) || (recordedTwice && !TwoRecordings::startSecond(run.second, m_server)))
            return false;
        run.track = std::make_unique<TickwrenAudio::BeatTrack>(QStringList{m_click}, std::make_unique<Clicks>());
        run.track->setVolume(1.0f);
        run.track->setHistory(true);
        run.interval = intervalNs;
        run.first = AudioEngine::nowNs() + 300 * kMs;
        run.track->start(run.first, run.interval);
        return QTest::qWaitFor([&] { return run.track->renderedCount() >= 5; }, 10000);
    }

private slots:
    void init()
    {
        // Where pipewire-pulse dropped reports of what it read in a case
        // before (its main thread starved), its account of the engine's
        // stream lies that many cycles behind for as long as the stream
        // lasts, and the stream is heard that far off the engine's line,
        // which the engine cannot see: a case taking its grid from that
        // stream would find a new one off it. The server is started afresh.
        if (m_server.running() && m_server.droppedReports() > m_nDroppedSeen) {
            m_server.kill();
            QVERIFY(m_server.start());
        }
        m_nDroppedSeen = m_server.droppedReports();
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
        m_note = m_dir.filePath(QStringLiteral("note.wav"));
        m_click = m_dir.filePath(QStringLiteral("click.wav"));
        QVERIFY(TestTone::writeWavMs(m_note, 600));
        QVERIFY(TestTone::writeClick(m_click));
        // The device, not the silent clock the other tests run on.
        qunsetenv("TICKWREN_SILENT_AUDIO");
    }

    // Sounds played once (a note, a chord's strings) while no beat track
    // runs and the server hangs: every connection attempt waits two seconds
    // for an answer that never comes. Each sound still starts when it is
    // due, on the silent clock, and ends in its own time, so that its
    // player's finished() comes as with a sound card and nothing of it is
    // left to be heard once a server answers.
    void soundsPlayedOnceWhileTheServerHangs()
    {
        // A socket that takes every connection and never answers.
        QLocalServer hung;
        QString const path = m_dir.filePath(QStringLiteral("hung"));
        QVERIFY(hung.listen(path));
        std::vector<std::unique_ptr<QLocalSocket>> held;
        connect(&hung, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket* s = hung.nextPendingConnection())
                held.emplace_back(s);
        });
        qputenv("PULSE_SERVER", "unix:" + path.toUtf8());

        AudioEngine& engine = AudioEngine::instance();
        engine.mixer().setPlacementRecording(true);
        auto note = AudioVoice::open(m_note);
        QVERIFY(note);
        note->setVolume(0.0f);
        // Notes one after another for five seconds: the engine tries the
        // server again and again meanwhile.
        QElapsedTimer clock;
        clock.start();
        int played = 0;
        qint64 longest = 0;
        while (clock.elapsed() < 5000) {
            qint64 const pressed = clock.elapsed();
            note->play();
            ++played;
            QTRY_VERIFY_WITH_TIMEOUT(!note->isPlaying(), 10000);
            longest = std::max(longest, clock.elapsed() - pressed);
        }
        // The first note too, pressed before the engine knows of any outage:
        // a note of 0.6 s is over well within the two seconds a stream would
        // be waited for, were the connection taken for a server that is there.
        QVERIFY2(longest < 1500, qPrintable(QString("a note of 600 ms ended after %1 ms").arg(longest)));
        QVERIFY2(held.size() >= 2, "the engine did not try the hung server again");
        std::vector<TickwrenAudio::Placement> const placed = engine.mixer().takePlacements();
        engine.mixer().setPlacementRecording(false);
        QCOMPARE(int(placed.size()), played);
        // Late only by what a loaded machine may hold the engine's thread
        // up; a note held back for a connection attempt is late by seconds.
        for (std::size_t i = 0; i < placed.size(); ++i)
            QVERIFY2(placed[i].lateFrames < 250 * 48,
                     qPrintable(QString("note %1 started %2 ms late").arg(i).arg(placed[i].lateFrames / 48.0)));
    }

    // While a stream plays a metronome's beats, the engine's thread wakes
    // when the server asks for sound (and for work that is due), not on a
    // tick of its own besides, nor for each block PulseAudio, carrying the
    // sound in shared memory, tells it is done with (107 times a second
    // here, before), and it fills the stream's quarter of a second of
    // buffer in few fills, far apart: each wake-up costs processor time.
    // With fills 30 ms apart and a block written at a time it woke 50 to 54
    // times a second on either server; now 29 on PulseAudio, and 35 to 41 on
    // PipeWire, whose service asks at each cycle of its graph (up to 49 with
    // every core busy). The stream asks the server for two blocks (20 ms) at
    // the least at a time.
    void wakesWhenTheServerAsks()
    {
        Run run;
        QVERIFY(startRun(run, 60000 / 38 * kMs));
        long const before = threadWaits("TickwrenAudio");
        QVERIFY(before >= 0);
        std::int64_t const from = AudioEngine::nowNs();
        QTest::qWait(3000); // the time over which the wake-ups are counted
        double const perSecond =
            double(threadWaits("TickwrenAudio") - before) * 1e9 / double(AudioEngine::nowNs() - from);
        run.track->stop();
        qInfo("the engine's thread woke %.0f times a second", perSecond);
        double const most = m_server.kind() == SoundServerKind::PipeWire ? 60 : 40;
        QVERIFY2(perSecond < most, qPrintable(QString("%1 wake-ups a second").arg(perSecond)));
    }

    // The cases' own moves of a stream to another output and back
    // (StreamMove): each is carried out before the next is asked, and a
    // client of its own finds the stream where it was moved. pipewire-pulse
    // lists the stream to the client that asked on the sink it asked for at
    // once, and where that client hung up then, one move in fifteen to
    // twenty-five was never carried out: the stream played on where it was,
    // in every run of these sixty trips.
    void aStreamIsFoundWhereItWasMoved()
    {
        QVERIFY(startStream());
        QByteArray module;
        QVERIFY(loadSink("headphones", module));
        auto const unload = qScopeGuard([&] {
            AudioEngine::shutdown();
            m_server.control({QStringLiteral("unload-module"), QString::fromLatin1(module.trimmed())});
        });
        // A stream the server keeps while it is moved: a long sound, unheard.
        auto tone = AudioVoice::open(TestTone::toneIn(QDir(m_dir.path()), 120000));
        QVERIFY(tone);
        tone->setVolume(0.0f);
        tone->play();
        auto const stopTone = qScopeGuard([&] { tone->stop(); });
        QByteArray input;
        QTRY_VERIFY_WITH_TIMEOUT(!(input = firstStream()).isEmpty(), 5000);
        QByteArray const headphones = sinkIndex("headphones");
        QByteArray const discard = sinkIndex("discard");
        QVERIFY(!headphones.isEmpty() && !discard.isEmpty());
        for (int trip = 0; trip < 60; ++trip) {
            for (auto const& [sink, index] :
                 {std::pair(QByteArray("headphones"), headphones), std::pair(QByteArray("discard"), discard)}) {
                QString const why = moveStream(input, sink);
                QVERIFY2(why.isEmpty(), qPrintable(why));
                // Given the time a session manager may take to act on it.
                QByteArray on;
                static_cast<void>(QTest::qWaitFor([&] { return (on = sinkOf(input)) == index; }, 2000));
                QVERIFY2(on == index, qPrintable(QStringLiteral("trip %1: the stream moved to %2 (%3) is on sink %4")
                                                     .arg(trip)
                                                     .arg(QString::fromLatin1(sink), QString::fromLatin1(index),
                                                          QString::fromLatin1(on))));
            }
        }
    }

    // The output switched while a track sounds (headphones plugged in, and
    // the stream moved to them by hand or by their becoming the default): the
    // move costs at most the beat due at that moment, and every beat after it
    // sounds on the new output, on the frames the engine gave it, for seconds
    // after. The new output either plays already (something records it at
    // a short latency) or has stood idle, its sink rendering far ahead.
    void outputSwitchedWhileATrackSounds_data()
    {
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<bool>("idle");
        QTest::newRow("moved to an output that plays") << false << false;
        // The server moves the recording of the old output with the stream.
        QTest::newRow("an idle output made the default") << true << true;
    }
    void outputSwitchedWhileATrackSounds()
    {
        QFETCH(bool, byDefault);
        QFETCH(bool, idle);
        if (!m_server.running())
            QVERIFY(m_server.start());
        QByteArray module;
        QVERIFY(loadSink("headphones", module));
        QVERIFY(m_server.control({QStringLiteral("set-default-sink"), QStringLiteral("discard")}));
        Run run;
        QByteArray input;
        // The tests after this one get a stream of their own: this one, moved
        // back to the first output as the second is unplugged, runs on that
        // output's cycles again, and the engine puts its beat back on the
        // grid a second or two later, which they would take for beats moved.
        // It is moved back by hand first: the server keeps the output a
        // program's stream was last moved to, and puts its next stream there
        // (on the next row's output of the same name).
        auto const freshStream = qScopeGuard([&] {
            if (!input.isEmpty())
                static_cast<void>(moveStream(input, "discard"));
            run.track.reset();
            AudioEngine::shutdown();
        });
        bool const started = startRun(run, 288 * kMs, true);
        SinkRecorder headphones;
        SinkRecorder headphonesAgain;
        bool const recording = started && headphones.start(m_server, "headphones.monitor", idle)
                               && TwoRecordings::startSecond(headphonesAgain, m_server, "headphones.monitor", idle);
        if (recording)
            input = firstStream();
        // Moved 30 ms before a beat is heard, two beats on.
        std::int64_t const now = AudioEngine::nowNs();
        std::int64_t const due = run.first + ((now - run.first) / run.interval + 2) * run.interval;
        QThread::usleep(std::uint64_t(std::max<std::int64_t>(0, due - 30 * kMs - now) / 1000));
        // The move is asked again until the server lists the stream on the
        // new output, and counts from the last time it was asked.
        QByteArray const newSink = sinkIndex("headphones");
        auto const onTheNewSink = [&] { return sinkOf(input) == newSink; };
        std::int64_t movedAt = 0;
        bool moved = false;
        for (int attempt = 0; attempt < 3 && !moved && !input.isEmpty() && !newSink.isEmpty(); ++attempt) {
            movedAt = AudioEngine::nowNs();
            moved = byDefault
                        ? m_server.control({QStringLiteral("set-default-sink"), QStringLiteral("headphones")})
                              && QTest::qWaitFor(onTheNewSink, 1000)
                        : StreamMove::toSink(m_server.address().toUtf8(), input.toUInt(), "headphones", 1).isEmpty();
        }
        // An output that stood idle may have rendered far ahead of the moment
        // it plays (a null sink renders up to two seconds at once) and, where
        // it cannot take that back (its latency just made short by the
        // stream's), plays that out first: no program's sound is heard on it
        // before then, and the server drops as much of what the stream held
        // queued. It tells how far ahead it had rendered; taken as the server
        // answered at the latest. Where it does not tell, nothing is excused.
        std::int64_t renderedUntil = movedAt;
        if (moved) {
            std::int64_t const ahead = m_server.sinkLatencyNs(QStringLiteral("headphones"));
            if (ahead >= 0)
                renderedUntil = std::max(movedAt, AudioEngine::nowNs() + ahead);
        }
        // Its recording came as the output rendered, ahead of the moment it
        // played (300 ms early on the wall clock's line, where the first beat
        // heard on it was then taken for the one before): taken onto the
        // wall clock anew once the output plays the stream at its short
        // latency, with time to spare.
        bool retimed = !idle;
        bool const played =
            moved
            && QTest::qWaitFor(
                [&] {
                    if (!retimed && AudioEngine::nowNs() > renderedUntil + 500 * kMs) {
                        headphones.retime();
                        headphonesAgain.retime();
                        retimed = true;
                    }
                    return run.track->renderedCount() >= (renderedUntil - run.first) / run.interval + 24;
                },
                30000);
        if (run.track)
            run.track->stop();
        std::int64_t const stoppedAt = AudioEngine::nowNs();
        std::int64_t const recordedAt = qint64(headphones.left().size());
        bool const recorded =
            played
            && QTest::qWaitFor([&] { return std::int64_t(headphones.left().size()) > recordedAt + 24000; }, 10000);
        headphones.stop();
        headphonesAgain.stop();
        run.recorder.stop();
        run.second.stop();
        // The output unplugged again, before anything is checked or the case
        // is skipped, so that the tests after this one find the server as it
        // was.
        QVERIFY(m_server.control({QStringLiteral("unload-module"), QString::fromLatin1(module.trimmed())}));
        QVERIFY(started);
        QVERIFY(recording);
        QVERIFY2(!input.isEmpty(), "the server listed no stream");
        QVERIFY(moved);
        QVERIFY(played);
        QVERIFY(recorded);
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        std::vector<TickwrenAudio::RenderedBeat> const beats = run.track->takeHistory();
        std::vector<SinkRecorder::Move> const moves = EngineMoves::made(m_server.kind());
        bool const pipeWire = m_server.kind() == SoundServerKind::PipeWire;
        // What the first recordings of both outputs (0) or the second ones
        // (1) do not have at its place: every such beat, by when the engine
        // says it is heard; nothing where they have every beat so.
        auto const judge = [&](int which) {
            TwoRecordings::Wrong wrong;
            // Each recording's frames against the engine's: from the first beat
            // found in it near the moment it was heard.
            // On PipeWire, on the wall clock's line: the graph cycles each
            // recording lost, and those its sink missed.
            SinkRecorder const* const recorders[] = {which == 0 ? &run.recorder : &run.second,
                                                     which == 0 ? &headphones : &headphonesAgain};
            std::vector<std::int64_t> onsets[2];
            std::vector<std::int64_t> ownFrames[2]; // the same, in the recording's own frames
            std::vector<SinkRecorder::Loss> missed[2];
            std::vector<std::int64_t> heardNs[2]; // when each onset was heard
            std::int64_t offset[2] = {0, 0};
            bool aligned[2] = {false, false};
            for (int r = 0; r < 2; ++r) {
                ownFrames[r] = SinkRecorder::onsets(recorders[r]->left());
                if (pipeWire)
                    missed[r] = recorders[r]->lostCycles();
                onsets[r] = SinkRecorder::sinkFrames(ownFrames[r], missed[r]);
                for (std::int64_t f : ownFrames[r])
                    heardNs[r].push_back(recorders[r]->renderedNs(f));
                for (std::size_t i = 0; i < beats.size() && !aligned[r]; ++i)
                    for (std::size_t j = 0; j < ownFrames[r].size(); ++j)
                        if (qAbs(recorders[r]->renderedNs(ownFrames[r][j]) - beats[i].heardNs) < 100 * kMs) {
                            offset[r] = onsets[r][j] - beats[i].frame;
                            aligned[r] = true;
                            break;
                        }
            }
            if (!aligned[0] || !aligned[1]) {
                wrong.ofNoBeat = QString("the recording of the %1 output holds no beat (%2 onsets in it)")
                                     .arg(aligned[0] ? "new" : "old")
                                     .arg(onsets[aligned[0] ? 1 : 0].size());
                return wrong;
            }
            // Where each beat is in each recording (-1: not in it): at its frame
            // as the first beat found put the recording's frames against the
            // engine's. They may move on twice in each recording: a server whose
            // graph runs an output's cycles at another moment than the output the
            // stream was on before (this one's, or the last test's) asks for the
            // stream's frames that much sooner or later, and the mix moves on by
            // as much so that the beat keeps its grid (an output that renders in
            // long cycles, as an idle one does, tells it in two steps). Another
            // output's cycles run up to a whole cycle away: 2048 frames, 43 ms,
            // for one that renders in long ones (32 ms was seen at once).
            constexpr std::int64_t kMovedOnAtMost = 43 * 48;
            int movedOn[2] = {0, 0};
            std::vector<std::int64_t> at[2];
            for (TickwrenAudio::RenderedBeat const& b : beats)
                for (int r = 0; r < 2; ++r) {
                    // At its frame, or queued before the server lost cycles and
                    // heard late by them until the engine made them up.
                    std::int64_t found =
                        b.sound == 0 ? SinkRecorder::heardAt(onsets[r], heardNs[r], b.frame + offset[r], 3, moves) : -1;
                    if (found < 0 && b.sound == 0 && movedOn[r] < 2
                        && (found =
                                SinkRecorder::heardAt(onsets[r], heardNs[r], b.frame + offset[r], kMovedOnAtMost, {}))
                               >= 0) {
                        offset[r] = found - b.frame;
                        ++movedOn[r];
                    }
                    at[r].push_back(found);
                }
            // Every beat up to the one due at the move on the old output, every
            // one after it on the new output, each at its frame. Lost at the move:
            // the beat due then; where the new output had rendered ahead past the
            // move, as many beats as fell due before it had, all of them due
            // within a beat of that moment.
            int const mayLoseAtTheMove = std::max<int>(
                1, int(std::count_if(beats.begin(), beats.end(), [&](TickwrenAudio::RenderedBeat const& b) {
                    return b.heardNs >= movedAt && b.heardNs < renderedUntil;
                })));
            int lostAtTheMove = 0;
            int onTheNew = 0;
            int onTheOldAfter = 0;
            std::int64_t lastOnTheOld = 0;
            for (std::size_t i = 0; i < beats.size(); ++i) {
                TickwrenAudio::RenderedBeat const& b = beats[i];
                if (b.heardNs < movedAt - run.interval || b.heardNs > stoppedAt)
                    continue;
                bool const atTheMove = b.heardNs >= movedAt && b.heardNs < renderedUntil + run.interval;
                onTheNew += at[1][i] >= 0;
                if (at[0][i] >= 0 && b.heardNs >= movedAt) {
                    ++onTheOldAfter;
                    lastOnTheOld = b.heardNs - movedAt;
                }
                if (at[0][i] >= 0 || at[1][i] >= 0)
                    continue;
                if (atTheMove && ++lostAtTheMove <= mayLoseAtTheMove)
                    continue;
                // What lay near its place on each output, and the engine's moves.
                QString near;
                for (int r = 0; r < 2; ++r) {
                    std::int64_t const place = b.frame + offset[r];
                    auto const closest =
                        std::min_element(onsets[r].begin(), onsets[r].end(), [&](std::int64_t x, std::int64_t y) {
                            return qAbs(x - place) < qAbs(y - place);
                        });
                    std::int64_t const end =
                        SinkRecorder::sinkFrames({std::int64_t(recorders[r]->left().size())}, missed[r]).front();
                    near +=
                        (closest == onsets[r].end()
                             ? QString(" output %1: no click").arg(r)
                             : QString(" output %1: the nearest click %2 frames from it").arg(r).arg(*closest - place))
                        + QString(", its recording ending %1 frames after it;").arg(end - place);
                }
                for (SinkRecorder::Move const& m : moves)
                    near += QString(" the engine moved its mix %1 frames %2 ms after the move;")
                                .arg(m.frames)
                                .arg((m.atNs - movedAt) / 1e6, 0, 'f', 0);
                wrong.beats.insert(b.heardNs, QString("beat %1, due %2 ms after the move, was not heard at its frame "
                                                      "(%3 the new output had rendered %4 ms past the move)")
                                                  .arg(b.index)
                                                  .arg((b.heardNs - movedAt) / 1e6)
                                                  .arg(near.trimmed())
                                                  .arg((renderedUntil - movedAt) / 1e6, 0, 'f', 0));
            }
            // Too few beats on the new output to judge: those not heard at
            // their frames are judged each on its own, in both recordings.
            if (onTheNew + int(wrong.beats.size()) < 20) {
                wrong.ofNoBeat =
                    QString("%1 beats on the new output; %2 on the old one after the move, the last due %3 ms after it")
                        .arg(onTheNew)
                        .arg(onTheOldAfter)
                        .arg(lastOnTheOld / 1e6);
                return wrong;
            }

            // Recorded at a short latency, both outputs render what they are
            // given as soon as they play it, so the moments they rendered the
            // beats tell the grid across the move: from two and a half seconds
            // after it, it is where it was to within a few milliseconds (the
            // server's own move shifts it by 2 to 4); before, by up to a graph
            // cycle of the new output's and what the stream's clock follows
            // (ClockEstimator::kHoldSeconds). Checked on PipeWire:
            // on PulseAudio the engine does not put the beat back after a move
            // (its clock follows the new output's, the lamps with the sound),
            // and the grid there lies 1 to 10 ms from where it was.
            if (!idle && m_server.kind() == SoundServerKind::PipeWire) {
                std::vector<std::pair<std::int64_t, double>> afterGridMs[2]; // due, off the grid
                for (std::size_t i = 0; i < beats.size(); ++i) {
                    TickwrenAudio::RenderedBeat const& b = beats[i];
                    std::int64_t const grid = beats.front().heardNs + (b.index - beats.front().index) * run.interval;
                    for (int r = 0; r < 2; ++r)
                        if (at[r][i] >= 0) {
                            std::size_t const j = std::size_t(
                                std::lower_bound(onsets[r].begin(), onsets[r].end(), at[r][i]) - onsets[r].begin());
                            afterGridMs[r].emplace_back(b.heardNs,
                                                        double(recorders[r]->renderedNs(ownFrames[r][j]) - grid) / 1e6);
                        }
                }
                if (afterGridMs[0].empty() || afterGridMs[1].empty()) {
                    wrong.ofNoBeat =
                        QString("no beat found on the %1 output").arg(afterGridMs[0].empty() ? "old" : "new");
                    return wrong;
                }
                // After it, as anywhere else: late by cycles the graph left the
                // stream out of, until the engine made them up.
                auto const lateUntilMovedOn = [&](std::int64_t due, double offMs) {
                    return SinkRecorder::offUntilMovedOn(std::llround(offMs * 48.0), due, moves, 5 * 48);
                };
                // The grid the old output held: of the lines its beats before the
                // move lie on, the one the most of them keep, a beat late until
                // the engine moved its mix on counted as keeping it (in one run
                // every beat but the last lay a cycle late, and the new output on
                // the last one's line); among equals, the one the most lie on.
                // Its last beat alone may lie a cycle early of it (10.6 ms in one
                // run, with every beat before it on one line and every beat on
                // the new output within 3.4 ms of that line).
                std::vector<std::pair<std::int64_t, double>> old;
                for (auto const& [due, ms] : afterGridMs[0])
                    if (due < movedAt)
                        old.emplace_back(due, ms);
                if (old.empty()) {
                    wrong.ofNoBeat = QString("no beat found on the old output before the move");
                    return wrong;
                }
                double before = 0.0;
                {
                    std::pair<int, int> most{-1, -1};
                    for (auto const& candidate : old) {
                        std::pair<int, int> kept{0, 0};
                        for (auto const& [due, ms] : old) {
                            bool const on = qAbs(ms - candidate.second) <= 5.0;
                            kept.first += on || lateUntilMovedOn(due, ms - candidate.second);
                            kept.second += on;
                        }
                        if (kept > most) {
                            most = kept;
                            before = candidate.second;
                        }
                    }
                }
                std::int64_t const settled = movedAt + 2500 * kMs;
                // Before then, the new output's cycles may run up to a whole
                // cycle of it (21 ms) away; a beat further off than 15 ms must
                // lie on the grid once the moves the engine made after it, by
                // then, are taken off (17.3 ms off, and a move of 17 ms made up
                // a second later, in one run), or some of them, as after then:
                // in another run four beats lay 17.1 ms off until a move of
                // 820 frames a second later, and a move of 512 for a cycle the
                // sink missed after them came before then too.
                auto const madeUpMs = [&](std::int64_t due) {
                    double ms = 0.0;
                    for (SinkRecorder::Move const& m : moves)
                        if (m.atNs + SinkRecorder::kMoveHeardWithinNs > due && m.atNs <= settled)
                            ms += double(m.frames) / 48.0;
                    return ms;
                };
                bool offTheGrid = false;
                for (auto const& [due, ms] : afterGridMs[1])
                    if (!(due >= settled ? qAbs(ms - before) <= 5.0 || lateUntilMovedOn(due, ms - before)
                                         : qAbs(ms - before) <= 15.0 || qAbs(ms - before - madeUpMs(due)) <= 5.0
                                               || lateUntilMovedOn(due, ms - before))) {
                        wrong.beats.insert(due, QString("a beat on the new output, due %1 s after the move, %2 ms off "
                                                        "the grid it had")
                                                    .arg((due - movedAt) / 1e9)
                                                    .arg(ms - before));
                        offTheGrid = true;
                    }
                // Told once for every beat off the grid: the whole of what
                // this recording heard, and the engine's moves.
                if (offTheGrid) {
                    QString told;
                    for (int r = 0; r < 2; ++r)
                        for (auto const& [due, ms] : afterGridMs[r])
                            told +=
                                QString(" %1:%2@%3").arg(r).arg(ms, 0, 'f', 1).arg((due - movedAt) / 1e9, 0, 'f', 2);
                    told += "; the engine's moves, frames @ s after the move:";
                    for (SinkRecorder::Move const& m : moves)
                        told += QString(" %1@%2").arg(m.frames).arg((m.atNs - movedAt) / 1e9, 0, 'f', 2);
                    qInfo("the %s recordings, each output's beats, 0 the old and 1 the new, ms off the grid @ s after "
                          "the move:%s",
                          which == 0 ? "first" : "second", qPrintable(told));
                }
            }
            return wrong;
        };
        QString const wrong = TwoRecordings::wrongInBoth(m_server.kind(), judge);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A new engine's first stream places its first sounds before the stream
    // has been read, and so before the delay is measured: on PipeWire by the
    // stream's buffer, the device's latency and the graph quantum the stream
    // asks for, as it places them once the delay is measured; on PulseAudio,
    // whose first timing report still tells the latency the sink kept before
    // the stream came, by the stream's buffer and the latency the sink keeps
    // once the stream plays on it, as its server tells it: what the stream
    // asks for on an idle sink, less where another stream (here a recording
    // of the sink in 10 ms pieces) asks for less. A series keeps its frames,
    // so had the first sounds been placed by another delay, the engine's
    // record of when its beats are heard would step by the difference there
    // (on PipeWire 3 to 17 ms later, once 7 ms sooner, and on an idle
    // PulseAudio sink 2 to 10 ms later, where the first report placed them),
    // and the series would be heard that far off the moments asked for. The
    // record wavers by half a millisecond or so as the stream settles; beside
    // a recording in short pieces, where the sink's fill swings more, the measure
    // of the first second wavered by up to 3 ms on a loaded machine (the
    // delay an idle sink comes to lay 11 ms over there). A server whose
    // thread waits for a processor now and then through the first second
    // (held up 15 ms of every 55 here) sends the stream's requests late: a
    // fill made before one finds less room than it will have, and the mean
    // of the fills came 2.5 to 3.0 ms short of the first placement, where
    // the median keeps to it.
    void aNewEnginesFirstBeatsAreHeardWhenAsked_data()
    {
        QTest::addColumn<bool>("besideARecording");
        QTest::addColumn<int>("allowedUs");
        QTest::addColumn<int>("heldMs");
        QTest::newRow("alone on an idle sink") << false << 2500 << 0;
        QTest::newRow("beside a recording of the sink") << true << 5000 << 0;
        QTest::newRow("alone on an idle sink, the server's thread held up now and then") << false << 2500 << 15;
    }

    void aNewEnginesFirstBeatsAreHeardWhenAsked()
    {
        QFETCH(bool, besideARecording);
        QFETCH(int, allowedUs);
        QFETCH(int, heldMs);
        if (besideARecording && m_server.kind() == SoundServerKind::PipeWire)
            QSKIP("PipeWire's graph plays the stream at its quantum, however short the pieces another stream asks for");
        AudioEngine::shutdown();
        // A server started afresh: no stream an earlier case left holds the
        // sink's latency.
        m_server.kill();
        SinkRecorder recorder;
        if (besideARecording) {
            QVERIFY(m_server.start());
            QVERIFY(recorder.start(m_server));
        }
        QVERIFY(startStream());
        // The device's delay as the stream takes sound, and (below) as the
        // engine has it once the first second is measured: a beat off by
        // their difference was placed by the one and recorded by the other.
        std::int64_t const delayAtStart = AudioEngine::deviceDelayNs();
        EngineMoves::startRecording();
        std::int64_t const streamSettledBy = AudioEngine::nowNs() + TickwrenAudio::ClockEstimator::kSettleNs;
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        track.setVolume(1.0f);
        track.setHistory(true);
        std::int64_t const interval = 288 * kMs;
        std::int64_t const first = AudioEngine::nowNs() + 300 * kMs;
        track.start(first, interval);
        // Until the delay is measured; the pauses between are the server's
        // time to run, not a wait for anything.
        while (heldMs > 0 && AudioEngine::nowNs() < streamSettledBy) {
            if (!m_server.holdMainThread(heldMs))
                QSKIP(PrivateSoundServer::kCannotHoldTheServer);
            QThread::msleep(40);
        }
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 12, 20000);
        track.stop();
        std::vector<TickwrenAudio::RenderedBeat> const beats = track.takeHistory();
        // A move of the mix (the server took the stream up sooner than it
        // was placed, or left it out of a cycle) moves what the record says
        // of the beats after it: those are not judged here.
        std::int64_t firstMoveNs = INT64_MAX;
        for (AudioEngine::MixMove const& m : AudioEngine::instance().takeMoves())
            firstMoveNs = std::min(firstMoveNs, m.atNs);
        int before = 0, after = 0;
        for (TickwrenAudio::RenderedBeat const& b : beats) {
            if (b.renderedNs >= firstMoveNs)
                break;
            std::int64_t const off =
                b.heardNs
                - (first + b.index * interval + AudioEngine::kPlacementLatencyNs + AudioEngine::deviceBufferNs());
            QVERIFY2(qAbs(off) <= std::int64_t(allowedUs) * 1000,
                     qPrintable(QString("beat %1, rendered %2 ms after the first was due, "
                                        "heard %3 ms off the moment asked for (the device's delay %4 ms as the "
                                        "stream took sound, %5 ms at the end)")
                                    .arg(b.index)
                                    .arg((b.renderedNs - first) / 1e6)
                                    .arg(off / 1e6)
                                    .arg(delayAtStart / 1e6)
                                    .arg(AudioEngine::deviceDelayNs() / 1e6)));
            (b.renderedNs < streamSettledBy ? before : after) += 1;
        }
        if (after == 0)
            QSKIP("the engine moved its mix before the stream's delay was measured");
        QVERIFY2(before > 0, "no beat was placed before the stream's delay was measured");
    }

    // A metronome's beats, nothing else, for many beats: the fast tempo for
    // 20 s, the slowest for eight beats (bench_metronome runs each for a
    // minute and more). Every beat the engine rendered is in the recording,
    // where its frame puts it (none lost, none doubled), all of them on one
    // grid: each its interval of frames after the one before, in the engine's
    // record and in the sink. The recording is checked against a reference
    // stream of its own, so that audio the recording itself lost is told
    // apart from audio the program lost. On PipeWire, recorded from the
    // graph itself with the moment the sink rendered each frame, the beats
    // are heard when the engine says they are (the lamps light then), to
    // within a few milliseconds.
    void aTrackKeepsOneGrid_data()
    {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("heldAsItBeganMs");
        QTest::addColumn<int>("heldAfterMs");
        QTest::newRow("208 bpm, 20 s") << 208 << 70 << 0 << 0;
        QTest::newRow("38 bpm, 8 beats") << 38 << 8 << 0 << 0;
        // The lamps light with the sound though the server's timing reports
        // came late as the stream began (before, 50 to 60 ms early for as
        // long as the stream lasted), also where they came late before
        // anything could be measured by them on a new engine's first stream
        // (before, -6 to 16 ms off, 13 rows of 15 more than 4 ms).
        if (m_server.kind() == SoundServerKind::PipeWire) {
            QTest::newRow("38 bpm, 8 beats, pipewire-pulse's main thread held up 0.3 s as the stream began")
                << 38 << 8 << 300 << 200;
            QTest::newRow("38 bpm, 8 beats, pipewire-pulse's main thread held up 0.3 s as the first sounds went out")
                << 38 << 8 << 300 << 20;
        }
    }
    void aTrackKeepsOneGrid()
    {
        QFETCH(int, bpm);
        QFETCH(int, beats);
        QFETCH(int, heldAsItBeganMs);
        QFETCH(int, heldAfterMs);
        bool traced = true;
        QVERIFY(heldAsItBeganMs > 0 ? startStreamHeldUp(heldAsItBeganMs, traced, heldAfterMs) : startStream());
        if (!traced)
            QSKIP(PrivateSoundServer::kCannotHoldTheServer);
        SinkRecorder recorder;
        QVERIFY(recorder.startReference(m_server.address().toUtf8()));
        QVERIFY(recorder.start(m_server));
        SinkRecorder second;
        QVERIFY(TwoRecordings::startSecond(second, m_server));
        TickwrenAudio::BeatTrack track({m_click}, std::make_unique<Clicks>());
        track.setVolume(1.0f);
        track.setHistory(true);
        std::int64_t const interval = std::int64_t(60000 / bpm) * kMs;
        std::int64_t const intervalFrames = interval / kMs * 48;
        track.start(AudioEngine::nowNs() + 300 * kMs, interval);
        // One beat more: a stop takes back the beats the device holds queued
        // and has not played yet, and the last one may still be among them.
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() > beats, 300000);
        track.stop();
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        recorder.stop();
        second.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        std::vector<TickwrenAudio::RenderedBeat> const rendered = track.takeHistory();
        QVERIFY(int(rendered.size()) >= beats);
        std::vector<SinkRecorder::ExpectedSound> expected;
        QString where;
        int late = 0, movedByTheEngine = 0;
        for (TickwrenAudio::RenderedBeat const& b : rendered) {
            if (b.late) {
                ++late;
                where += QString(" beat %1 late;").arg(b.index);
            }
            std::int64_t const off =
                b.frame - rendered.front().frame - (b.index - rendered.front().index) * intervalFrames;
            if (off != 0) {
                ++movedByTheEngine;
                where += QString(" beat %1 put %2 frames off;").arg(b.index).arg(off);
            }
            expected.push_back({b.frame, b.sound});
        }
        TickwrenAudio::SoundPtr const sound = TickwrenAudio::DecodedSoundCache::decode(m_click);
        QVERIFY(sound && sound->channels >= 1);
        std::vector<float> click;
        for (std::int64_t i = 0; i < sound->frames; ++i)
            click.push_back(sound->samples[std::size_t(i * sound->channels)]);
        QVERIFY2(late == 0 && movedByTheEngine == 0,
                 qPrintable(QString("%1 beats late and %2 off the grid by the engine's record;%3")
                                .arg(late)
                                .arg(movedByTheEngine)
                                .arg(where)));
        bool const pipeWire = m_server.kind() == SoundServerKind::PipeWire;
        std::vector<SinkRecorder::Move> const moves = EngineMoves::made(m_server.kind());
        // Where a recording does not have every beat at its place on one
        // line, each once, the lamps with them: how; empty where it does.
        auto const judge = [&](SinkRecorder const& recording) -> QString {
            // On PipeWire the recording's stamps tell where it lacks time: the
            // graph cycles it lost itself, and those the sink missed, whose frames
            // then fall behind the wall clock (as a sound card's never do; the
            // engine keeps its beat on the clock). The beats are looked for with
            // silence there, on the clock's line, so that a stretch the recording
            // lacks early on does not move the first beats off their places.
            // Elsewhere the reference tells what the recording lost.
            QString wrongs;
            std::vector<SinkRecorder::Loss> const lostCycles =
                pipeWire ? recording.lostCycles() : std::vector<SinkRecorder::Loss>();
            std::vector<std::int16_t> const left = recording.left();
            // The clicks are alike and a beat apart: the recording is aligned
            // with the beats within half a beat of where the first was heard by
            // the wall clock (on PipeWire, with the cycles the recording lacks
            // put back, as it is matched).
            auto const firstSounding = std::find_if(rendered.begin(), rendered.end(),
                                                    [](TickwrenAudio::RenderedBeat const& b) { return b.sound == 0; });
            if (firstSounding == rendered.end())
                return QString("no beat sounded");
            std::int64_t const firstHeardOwn = recording.frameRenderedAt(firstSounding->heardNs);
            if (firstHeardOwn < 0)
                return QString("the first beat was heard before the recording began");
            std::int64_t const firstHeard = SinkRecorder::filledInFrame(firstHeardOwn, lostCycles);
            SinkRecorder::SoundMatch const match =
                SinkRecorder::matchSounds(pipeWire ? SinkRecorder::filledIn(left, lostCycles) : left, expected, {click},
                                          3, firstHeard, intervalFrames / 2);
            SinkRecorder::ReferenceCheck const reference = recording.checkReference();
            // The reference runs through the whole recording, a click every 100 ms.
            if (reference.clicks < int(left.size()) / SinkRecorder::kReferencePeriod - 2)
                return QString("%1 reference clicks in %2 s").arg(reference.clicks).arg(left.size() / 48000.0);
            qInfo(
                "%d reference clicks; the recording lost %lld frames in %zu places; the reference came late %zu times",
                reference.clicks, static_cast<long long>(reference.lostFrames), reference.losses.size(),
                reference.heldUp.size());
            std::vector<std::int64_t> found;
            for (std::int64_t at : match.at)
                found.push_back(std::max<std::int64_t>(at, 0));
            std::vector<SinkRecorder::Loss> const losses =
                pipeWire ? SinkRecorder::filledIn(lostCycles) : reference.losses;
            std::int64_t lacking = 0;
            for (SinkRecorder::Loss const& l : losses)
                lacking += l.frames;
            std::vector<std::int64_t> const inSink = pipeWire ? found : SinkRecorder::sinkFrames(found, losses);
            // The recording's own frame for one on the clock's line (PipeWire).
            auto const recordedFrame = [&](std::int64_t frame) {
                std::int64_t inserted = 0;
                for (SinkRecorder::Loss const& l : losses)
                    if (l.after < frame)
                        inserted += std::min(l.frames, frame - l.after - 1);
                return frame - inserted;
            };
            // Where a beat not found belongs in the recording, from the beat
            // found before it; -1 where none was.
            auto const placeOfLost = [&](std::size_t k) -> std::int64_t {
                std::size_t before = k;
                while (before > 0 && match.at[before] < 0)
                    --before;
                return match.at[before] < 0 ? -1 : match.at[before] + rendered[k].frame - rendered[before].frame;
            };
            // A beat not found where the recording lacks frames within the part
            // of it that is compared: the recording cut it, not the program.
            auto const cutByTheRecording = [&](std::size_t k) {
                std::int64_t const place = placeOfLost(k);
                return place >= 0 && SinkRecorder::cutByALoss(place, losses);
            };
            // For a failure: what lies near where a beat not found belongs.
            auto const nearItsPlace = [&](std::size_t k) {
                std::int64_t const place = placeOfLost(k);
                if (place < 0)
                    return QString("no beat found before it");
                QString told = QString("its place %1").arg(place);
                for (SinkRecorder::Loss const& l : losses)
                    if (qAbs(l.after - place) < 24000)
                        told += QString(", %1 frames lacking %2 from it").arg(l.frames).arg(l.after + 1 - place);
                for (std::int64_t e : match.extra)
                    if (qAbs(e - place) < 24000)
                        told += QString(", a sound no beat explains %1 from it").arg(e - place);
                return told;
            };
            // The line the beats keep in the sink: where most of them lie, to a
            // frame (the first few may be heard a cycle late, until the engine
            // moved its mix on). A beat off it by what the engine's moves made
            // up after it (on PipeWire) is not off the grid.
            auto const judged = [&](std::size_t k) {
                return match.at[k] >= 0 && !SinkRecorder::aroundALoss(match.at[k], losses);
            };
            std::vector<std::int64_t> frames;
            std::vector<bool> judgedOnes;
            for (std::size_t k = 0; k < rendered.size(); ++k) {
                frames.push_back(rendered[k].frame);
                judgedOnes.push_back(judged(k));
            }
            std::int64_t const line = SinkRecorder::lineOf(inSink, frames, judgedOnes);
            // A sound no beat explains that is the rest of a click a stretch
            // the recording lacks cut (on PipeWire, where the sink stood still
            // within a click, its rest a cycle on by the wall clock) tells
            // nothing of the program.
            std::vector<SinkRecorder::FoundSound> foundClicks;
            std::vector<std::int64_t> cutPlaces;
            for (std::size_t k = 0; k < rendered.size(); ++k) {
                if (match.at[k] >= 0)
                    foundClicks.push_back({match.at[k], std::int64_t(click.size())});
                else if (match.at[k] == SinkRecorder::SoundMatch::kNotFound && cutByTheRecording(k))
                    cutPlaces.push_back(placeOfLost(k));
            }
            std::vector<std::int64_t> unexplained;
            for (std::int64_t e : match.extra)
                if (std::none_of(losses.begin(), losses.end(), [&](SinkRecorder::Loss const& l) {
                        return SinkRecorder::restOfACutSound(e, l, foundClicks, cutPlaces);
                    }))
                    unexplained.push_back(e);
            int lost = 0, offGrid = 0;
            for (std::size_t k = 0; k < rendered.size(); ++k) {
                std::int64_t const at = match.at[k];
                if (at == SinkRecorder::SoundMatch::kNotExpected || at == SinkRecorder::SoundMatch::kPastRecording)
                    continue;
                // A beat where the recording itself lost audio tells nothing of
                // the program.
                if (at >= 0 && !judged(k))
                    continue;
                if (at == SinkRecorder::SoundMatch::kNotFound && cutByTheRecording(k))
                    continue;
                if (at == SinkRecorder::SoundMatch::kNotFound) {
                    ++lost;
                    wrongs += QString(" beat %1 lost (%2);").arg(rendered[k].index).arg(nearItsPlace(k));
                    continue;
                }
                std::int64_t const off = inSink[k] - rendered[k].frame - line;
                if (qAbs(off) > 1 && !SinkRecorder::offUntilMovedOn(off, rendered[k].heardNs, moves, 1)) {
                    ++offGrid;
                    wrongs += QString(" beat %1 %2 frames off;").arg(rendered[k].index).arg(off);
                }
            }
            if (lost != 0 || offGrid != 0 || !unexplained.empty()) {
                // For a failure: where each sound no beat explains lies, from the
                // nearest beat's place, and the moves the engine made.
                for (std::int64_t e : unexplained) {
                    std::size_t nearest = 0;
                    for (std::size_t k = 1; k < rendered.size(); ++k)
                        if (qAbs(rendered[k].frame + line - e) < qAbs(rendered[nearest].frame + line - e))
                            nearest = k;
                    wrongs += QString(" a sound %1 frames from beat %2's place;")
                                  .arg(e - rendered[nearest].frame - line)
                                  .arg(rendered[nearest].index);
                }
                for (SinkRecorder::Move const& m : moves)
                    wrongs += QString(" the engine moved its mix %1 frames %2 s after the first beat;")
                                  .arg(m.frames)
                                  .arg((m.atNs - rendered.front().heardNs) / 1e9, 0, 'f', 2);
                return QString("in the sink %1 of %2 beats lost, %3 off the grid, %4 sounds no beat explains (the "
                               "recording lacks %5 frames);%6")
                    .arg(lost)
                    .arg(rendered.size())
                    .arg(offGrid)
                    .arg(unexplained.size())
                    .arg(lacking)
                    .arg(wrongs);
            }
            if (pipeWire) {
                std::vector<double> heardLate;
                for (std::size_t k = 0; k < rendered.size(); ++k)
                    if (match.at[k] >= 0)
                        heardLate.push_back(
                            double(recording.renderedNs(recordedFrame(match.at[k])) - rendered[k].heardNs) / 1e6);
                if (heardLate.empty())
                    return QString("no beat found");
                double const median = medianOf(heardLate);
                qInfo("the beats are heard %.1f ms after the engine says (the median)", median);
                // Well within the 512-frame quantum (10.7 ms) the engine's own
                // stream sets the graph to: the service leaves that out of what
                // it reports, and the lamps lit that much early. Before the
                // delay was taken from the stream's buffer, its measure spread
                // stream to stream, and so did the lamps: up to 11 ms either
                // side of the sound, 11 rows of 23 more than 4 ms off.
                if (qAbs(median) > kLampsWithinMs)
                    return QString("the beats are heard %1 ms after the engine says (the median)").arg(median);
            }
            return QString();
        };
        QString const wrong = TwoRecordings::wrongInBoth(m_server.kind(), recorder, second, judge);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The server stopped for a moment and for seconds (kill -STOP, -CONT),
    // while a track sounds: once the server answers again the sound is back
    // within two blocks, on the grid it had before: every beat heard from
    // then on is in the recording, where the first beat's place puts it. On
    // PipeWire the process that renders the sinks (pipewire) may stall
    // while the one the program talks to (pipewire-pulse) still answers; or
    // pipewire-pulse's main thread alone may be held up while its thread
    // that serves the graph takes sound on, as on a busy machine: its
    // account of the stream then falls behind what it really took, and the
    // stream runs dry for good however it is fed (silent from then on,
    // before the engine left such a stream for a new one).
    // The last row holds pipewire-pulse's main thread up as the stream
    // begins too, while the engine measures the device's delay from the
    // server's timing reports, which then come late: the stream that takes
    // over later keeps the grid whatever that measure came to (before, where
    // it came short of the stream's buffer, the new stream's first silence
    // was made up as though it had not, and every beat of it was heard up
    // to 50 ms early).
    // pipewire-pulse stopped for half a minute must cost no more than 3 s
    // does (once, the sound came back 5.4 s after it answered again). On
    // PulseAudio the private null sink renders all the time it stood still
    // at once as it goes on, more than a recording's buffer holds: the
    // recording itself lost seconds of it there, and tells nothing.
    void soundBackOnTheGridAfterAStall_data()
    {
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<StoodStill>("what");
        QTest::addColumn<int>("heldAsItBeganMs");
        QTest::newRow("0.3 s") << 300 << StoodStill::Server << 0;
        QTest::newRow("3 s") << 3000 << StoodStill::Server << 0;
        if (m_server.kind() == SoundServerKind::PipeWire) {
            QTest::newRow("30 s") << 30000 << StoodStill::Server << 0;
            QTest::newRow("pipewire itself 3 s") << 3000 << StoodStill::Renderer << 0;
            QTest::newRow("pipewire-pulse's main thread 3 s") << 3000 << StoodStill::ServerMainThread << 0;
            QTest::newRow("pipewire-pulse's main thread 3 s, and 0.3 s as the stream began")
                << 3000 << StoodStill::ServerMainThread << 300;
        }
    }
    void soundBackOnTheGridAfterAStall()
    {
        QFETCH(int, stopMs);
        QFETCH(StoodStill, what);
        QFETCH(int, heldAsItBeganMs);
        bool const renderer = what == StoodStill::Renderer;
        bool const pipeWire = m_server.kind() == SoundServerKind::PipeWire;
        int const droppedBefore = m_server.droppedReports();
        Run run;
        bool traced = true;
        if (heldAsItBeganMs > 0)
            QVERIFY(startStreamHeldUp(heldAsItBeganMs, traced));
        if (!traced)
            QSKIP(PrivateSoundServer::kCannotHoldTheServer);
        QVERIFY(startRun(run, 288 * kMs, true));
        if (what == StoodStill::ServerMainThread) {
            if (!m_server.holdMainThread(stopMs))
                QSKIP(PrivateSoundServer::kCannotHoldTheServer);
        } else {
            if (renderer)
                m_server.pauseRenderer();
            else
                m_server.pause();
            QThread::msleep(std::uint32_t(stopMs)); // the stall itself
            if (renderer)
                m_server.resumeRenderer();
            else
                m_server.resume();
        }
        std::int64_t const resumed = AudioEngine::nowNs();
        // Two blocks, and a little for a thread woken late. After pipewire
        // itself stood still, its graph catches up at once on part of the
        // time it lost, and the rest is told over a steady stretch of its
        // requests (0.3 s) and made up where nothing sounds, past what is
        // queued (a quarter of a second): within a second.
        // Where the server lost its place in the stream, the engine tells so
        // once it has fed the stream a while, and a new stream takes over.
        std::int64_t const back = resumed
                                  + (what == StoodStill::ServerMainThread ? 2000
                                     : renderer                           ? 1000
                                     : pipeWire                           ? 250
                                                                          : 50)
                                        * kMs;
        // Beats the mix moved on past when the server lost time count as
        // rendered too.
        QTRY_VERIFY_WITH_TIMEOUT(run.track->renderedCount() >= (back - run.first) / run.interval + 10, 20000);
        run.track->stop();
        std::int64_t const stoppedAt = AudioEngine::nowNs();
        std::int64_t const recordedAt = qint64(run.recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(run.recorder.left().size()) > recordedAt + 24000, 10000);
        run.recorder.stop();
        run.second.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);
        // As pipewire goes on, its graph runs the cycles it owed back to back;
        // where pipewire-pulse's main thread falls behind them (two cores),
        // its account of the stream lies cycles behind what it read, and the
        // sound that many cycles off, which the engine cannot see. (Where it
        // lies behind by more than the stream holds, the stream runs dry for
        // good, and the engine leaves it: the last row.)
        if (renderer && m_server.droppedReports() > droppedBefore)
            QSKIP(qPrintable(QStringLiteral("pipewire-pulse dropped %1 reports of what it read meanwhile (its main "
                                            "thread starved): its account of the stream lies that many cycles behind")
                                 .arg(m_server.droppedReports() - droppedBefore)));

        std::vector<TickwrenAudio::RenderedBeat> const beats = run.track->takeHistory();
        QVERIFY(!beats.empty());
        // PipeWire's service goes on where it stood still, and the engine
        // tells how much of its time it lost from what it asks for, to
        // within a millisecond (its requests come a graph cycle apart); the
        // beat is back on its grid once that is told (over 60 ms of its
        // requests) and written over what it holds queued (30 ms past what
        // it has taken). PulseAudio plays the time through, and the sound is
        // back within two blocks, to the frame.
        std::int64_t const near = pipeWire ? 72 : 3;
        // Or, where pipewire-pulse stood still, late by graph cycles the
        // server lost after it went on, until the engine made them up; not
        // by the move made for the stall itself, which must put the beat
        // back on its grid.
        std::vector<SinkRecorder::Move> moves;
        std::int64_t movedOn = 0;
        for (SinkRecorder::Move const& m : EngineMoves::made(m_server.kind())) {
            qInfo("the engine moved its mix on by %lld frames %.0f ms after the server answered again",
                  static_cast<long long>(m.frames), double(m.atNs - resumed) / 1e6);
            // The stall's move is made at once, and the rest of it told over
            // the first steady stretch after it; a move later than the time
            // that takes is for a later step of the server's (on a loaded
            // machine, the sink standing still a few cycles).
            if (m.atNs - resumed < SinkRecorder::kLateBeforeAMoveNs)
                movedOn += m.frames;
            if (qAbs(m.frames) < stopMs * 48 / 2)
                moves.push_back(m);
        }
        // PipeWire's service goes on where it stood still, and the engine
        // says it moved its mix on by the time it lost (after a longer
        // stall it may go on with a stream of its own instead).
        if (pipeWire && !renderer && stopMs < 1000)
            QVERIFY2(qAbs(movedOn - stopMs * 48) < stopMs * 48 / 4,
                     qPrintable(QString("the engine moved its mix on by %1 ms").arg(double(movedOn) / 48.0)));
        // Where a recording does not have every beat heard from the sound's
        // return on at its place: each such beat, by when the engine says it
        // is heard, and how far off; nothing where it does.
        auto const judge = [&](SinkRecorder const& recording) {
            TwoRecordings::Wrong wrong;
            // On PipeWire the recording's frames are put on the wall clock's
            // line, to the frame: the graph cycles the recording lost, and those
            // the sink missed (the engine keeps its beat on the clock). Where
            // pipewire itself stood still, the sink did not render all of the
            // time it lost, and what it rendered at once as it caught up tells
            // nothing.
            std::vector<SinkRecorder::Loss> const stood =
                pipeWire ? recording.lostCycles() : std::vector<SinkRecorder::Loss>();
            for (SinkRecorder::Loss const& l : stood)
                qInfo("the recording lacks %.1f ms after its frame %lld", l.frames / 48.0,
                      static_cast<long long>(l.after));
            auto const catchingUp = [&](std::int64_t frame) {
                return std::any_of(stood.begin(), stood.end(), [&](SinkRecorder::Loss const& l) {
                    return l.after < frame && frame <= l.before + l.frames;
                });
            };
            std::vector<std::int64_t> onsets;
            std::vector<std::int64_t> onsetNs; // when each was heard
            std::vector<std::int64_t> const own = SinkRecorder::onsets(recording.left());
            std::vector<std::int64_t> const placed = SinkRecorder::sinkFrames(own, stood);
            for (std::size_t i = 0; i < own.size(); ++i)
                if (!catchingUp(placed[i])) {
                    onsets.push_back(placed[i]);
                    onsetNs.push_back(recording.renderedNs(own[i]));
                }
            if (onsets.empty()) {
                wrong.ofNoBeat = QString("nothing recorded");
                return wrong;
            }
            // The first click recorded, with the beat heard nearest it, gives
            // the grid (the recordings may both lack the first beat).
            std::vector<std::int64_t> frames, heardNs;
            for (TickwrenAudio::RenderedBeat const& b : beats) {
                frames.push_back(b.frame);
                heardNs.push_back(b.heardNs);
            }
            std::int64_t const firstOffset = SinkRecorder::lineOfTheFirstClick(frames, heardNs, onsets, onsetNs);
            auto const foundAt = [&](std::int64_t frame) {
                return SinkRecorder::heardAt(onsets, onsetNs, frame, near, moves) >= 0;
            };
            auto const judged = [&](TickwrenAudio::RenderedBeat const& b, std::int64_t offset) {
                return b.heardNs >= back && b.heardNs <= stoppedAt && !catchingUp(b.frame + offset);
            };
            auto const nearestTo = [&](std::int64_t frame) {
                std::int64_t nearest = INT64_MAX / 2;
                for (std::int64_t o : onsets)
                    if (qAbs(o - frame) < qAbs(nearest))
                        nearest = o - frame;
                return nearest;
            };
            int checked = 0;
            std::int64_t farthest = 0;
            // Every beat off its place is told, so that a failure shows whether
            // the beat came back.
            auto const offTheirPlaces = [&](std::int64_t offset) {
                checked = 0;
                farthest = 0;
                QMap<qint64, QString> off;
                for (TickwrenAudio::RenderedBeat const& b : beats) {
                    if (!judged(b, offset))
                        continue;
                    ++checked;
                    std::int64_t const nearest = nearestTo(b.frame + offset);
                    farthest = std::max(farthest, qAbs(nearest));
                    // How far ahead the engine rendered it tells a beat the
                    // server took too late from one the engine misplaced.
                    if (b.sound != 0 || !foundAt(b.frame + offset))
                        off.insert(b.heardNs, QString("beat %1, heard %2 ms after the server answered again, not at "
                                                      "its place (the nearest sound %3 frames from it; %4 %5 ms "
                                                      "before it was heard)")
                                                  .arg(b.index)
                                                  .arg((b.heardNs - resumed) / 1e6)
                                                  .arg(nearest)
                                                  .arg(b.late ? "stepped" : "rendered")
                                                  .arg((b.heardNs - b.renderedNs) / 1e6));
                }
                return off;
            };
            QMap<qint64, QString> off = offTheirPlaces(firstOffset);
            // The first click gives the grid, unless it was itself heard off its
            // place until the engine made a step up (the graph left the stream
            // out of a cycle just before it, as it may when another stream, the
            // recording's own, joins it): then the grid is where those moves put
            // it, as a beat after the stall shows, and every such beat must lie
            // on it.
            if (!off.isEmpty())
                for (TickwrenAudio::RenderedBeat const& b : beats) {
                    std::int64_t const offset = firstOffset + nearestTo(b.frame + firstOffset);
                    if (!judged(b, firstOffset) || offset == firstOffset
                        || !SinkRecorder::offUntilMovedOn(firstOffset - offset, onsetNs.front(), moves, near))
                        continue;
                    if (offTheirPlaces(offset).isEmpty()) {
                        qInfo("the first beat was heard %lld frames off its place until the engine moved its mix on",
                              static_cast<long long>(firstOffset - offset));
                        off.clear();
                        break;
                    }
                }
            if (!off.isEmpty()) {
                wrong.beats = off;
                return wrong;
            }
            if (checked < 5) {
                wrong.ofNoBeat = QString("%1 beats judged").arg(checked);
                return wrong;
            }
            qInfo("the beats after it lie up to %lld frames from their places", static_cast<long long>(farthest));
            return wrong;
        };
        QString const wrong = TwoRecordings::wrongInBoth(m_server.kind(), run.recorder, run.second, judge);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Short stand-stills of the server the program talks to (pipewire-pulse
    // held up for a tenth of a second or two, as a loaded machine may) cost
    // no beat: the mix moves on by the time lost where what it leaves out is
    // silent, and every beat is heard, at its place or, where it was queued
    // when the server stood still, late by no more than the stand-still.
    // (Moved on at the first frame it could write over, a click due just
    // after it was left out with the time lost, at nearly every
    // stand-still.) Each stand-still is made up once: where the frame a move
    // puts next lay in the last block rendered, the move was not made, yet
    // counted as made, and made again a moment later, once the server's
    // requests showed the time still lost. With a long sound ringing under
    // the beat (on the right channel alone, the clicks judged on the left),
    // the mix is never silent: the move is made where no click begins, what
    // rings held through it (made at once all the same, a click was lost at
    // nearly every stand-still).
    void shortStandStillsLoseNoBeat_data()
    {
        QTest::addColumn<bool>("ringing");
        QTest::newRow("the beat alone") << false;
        QTest::newRow("a sound ringing under the beat") << true;
    }
    void shortStandStillsLoseNoBeat()
    {
        QFETCH(bool, ringing);
        if (m_server.kind() != SoundServerKind::PipeWire)
            QSKIP("PulseAudio plays a stall through: the mix is not moved for it");
        Run run;
        QVERIFY(startRun(run, 288 * kMs));
        std::unique_ptr<AudioVoice> ring;
        if (ringing) {
            ring = AudioVoice::open(TestTone::toneIn(QDir(m_dir.path()), 30000));
            QVERIFY(ring);
            ring->setPan(1.0f);
            ring->setVolume(0.5f);
            ring->play();
        }
        auto const stopRing = qScopeGuard([&] {
            if (ring)
                ring->stop();
        });
        std::int64_t const from = AudioEngine::nowNs();
        std::int64_t longest = 0;
        std::vector<std::int64_t> stoodAt; // when each stand-still began
        std::vector<std::int64_t> stoodNs; // and how long it lasted
        for (int k = 0; k < 8; ++k) {
            std::int64_t const rendered = run.track->renderedCount();
            QTRY_VERIFY_WITH_TIMEOUT(run.track->renderedCount() >= rendered + 4, 10000);
            stoodAt.push_back(AudioEngine::nowNs());
            m_server.pause();
            QThread::msleep(std::uint32_t(100 + 12 * k)); // the stand-still itself
            m_server.resume();
            stoodNs.push_back(AudioEngine::nowNs() - stoodAt.back());
            longest = std::max(longest, stoodNs.back());
        }
        std::int64_t const rendered = run.track->renderedCount();
        QTRY_VERIFY_WITH_TIMEOUT(run.track->renderedCount() >= rendered + 4, 10000);
        run.track->stop();
        std::int64_t const stoppedAt = AudioEngine::nowNs();
        std::int64_t const recordedAt = qint64(run.recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(run.recorder.left().size()) > recordedAt + 24000, 10000);
        run.recorder.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, true);

        std::vector<SinkRecorder::Move> const moves = EngineMoves::made(m_server.kind());
        std::int64_t movedOn = 0;
        for (SinkRecorder::Move const& m : moves)
            movedOn += m.frames;
        qInfo("the engine moved its mix on by %.0f ms in all", double(movedOn) / 48.0);
        QVERIFY2(movedOn > 0, "the engine never took the server for one that lost time");
        // The server loses whole graph cycles of a stand-still, no more than
        // one beyond it; a cycle the graph leaves the stream out of besides
        // may be made up in the same stretch.
        constexpr std::int64_t kCycle = 512; // the quantum the engine's stream keeps
        for (std::size_t k = 0; k < stoodAt.size(); ++k) {
            std::int64_t const until = k + 1 < stoodAt.size() ? stoodAt[k + 1] : INT64_MAX;
            std::int64_t madeUp = 0;
            QString each;
            for (SinkRecorder::Move const& m : moves)
                if (m.atNs >= stoodAt[k] && m.atNs < until) {
                    madeUp += m.frames;
                    each += QString(" %1").arg(m.frames);
                }
            QVERIFY2(madeUp <= stoodNs[k] * 48 / 1000000 + 2 * kCycle,
                     qPrintable(QString("stand-still %1, %2 ms long, made up by moves of%3 frames")
                                    .arg(k)
                                    .arg(double(stoodNs[k]) / 1e6, 0, 'f', 1)
                                    .arg(each)));
        }

        // When each sound was heard, on the steady clock (the recording
        // comes from the graph itself, which went on throughout).
        std::vector<std::int64_t> heard;
        for (std::int64_t o : SinkRecorder::onsets(run.recorder.left()))
            heard.push_back(run.recorder.renderedNs(o));
        std::vector<SinkRecorder::Loss> const lacking = run.recorder.lostCycles();
        auto const recordingLacks = [&](std::int64_t ns) {
            return std::any_of(lacking.begin(), lacking.end(), [&](SinkRecorder::Loss const& l) {
                return run.recorder.renderedNs(l.after) - 30 * kMs < ns
                       && ns < run.recorder.renderedNs(l.before) + 30 * kMs;
            });
        };
        QString lost;
        int checked = 0;
        for (TickwrenAudio::RenderedBeat const& b : run.track->takeHistory()) {
            if (b.heardNs < from || b.heardNs > stoppedAt)
                continue;
            ++checked;
            bool const found = std::any_of(heard.begin(), heard.end(), [&](std::int64_t ns) {
                return b.heardNs - 15 * kMs <= ns && ns <= b.heardNs + longest + 30 * kMs;
            });
            if (b.sound != 0 || (!found && !recordingLacks(b.heardNs))) {
                std::int64_t nearest = INT64_MAX;
                for (std::int64_t ns : heard)
                    if (std::llabs(ns - b.heardNs) < std::llabs(nearest))
                        nearest = ns - b.heardNs;
                lost += QString("beat %1, due %2 ms after the first stand-still%3 (the nearest sound %4 ms from it); ")
                            .arg(b.index)
                            .arg(double(b.heardNs - from) / 1e6, 0, 'f', 1)
                            .arg(b.sound != 0 ? ", stepped unheard" : ", not heard")
                            .arg(double(nearest) / 1e6, 0, 'f', 1);
            }
        }
        // The delay the engine places its sounds by, where they are heard
        // off it (as though it were measured long).
        if (!lost.isEmpty())
            lost += QString("the engine puts the sound %1 ms after it is written")
                        .arg(double(AudioEngine::deviceDelayNs()) / 1e6, 0, 'f', 1);
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
        QVERIFY(checked >= 30);
    }

    // The server stood still while a long sound played, the mix silent
    // nowhere to make the move in: the mix moves on at once, from a frame
    // past what the server may have taken, and the sound goes on there from
    // where the stream has it. None of it becomes silence but the whole
    // graph cycles the stream was left out of while the server stood still
    // (the rendering going on from the next block kept put up to a block of
    // silence in the sound), and the tone's wave goes on unbroken wherever
    // it sounds (skipping the frames lost stepped it, a click). A ringing
    // sound is no reason to wait for another place for the move. Moved to
    // another output, whose cycles run at another moment, the stream's
    // frames are taken sooner there: the time gained is filled with the
    // tone held on, at once (before, with 5 to 10 ms of silence two seconds
    // later, every sound meanwhile heard that much early).
    void aMoveAmidASoundGoesOnUnbroken_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("the server stood still") << false;
        QTest::newRow("moved to another output") << true;
    }
    void aMoveAmidASoundGoesOnUnbroken()
    {
        QFETCH(bool, switched);
        if (m_server.kind() != SoundServerKind::PipeWire)
            QSKIP("PulseAudio plays a stall through, and another output's time: the mix is not moved for them");
        QVERIFY(startStream());
        QByteArray module;
        if (switched)
            QVERIFY(loadSink("headphones", module));
        // The tests after this one get a stream of their own, on the first
        // output.
        auto const unload = qScopeGuard([&] {
            if (module.isEmpty())
                return;
            AudioEngine::shutdown();
            m_server.control({QStringLiteral("unload-module"), QString::fromLatin1(module.trimmed())});
        });
        SinkRecorder recorder;
        QVERIFY(recorder.start(m_server, switched ? "headphones.monitor" : "discard.monitor"));
        AudioEngine& engine = AudioEngine::instance();
        // Long enough to ring through every try (twenty trips to the other
        // output and back take up to about 80 s where none is judged).
        auto tone = AudioVoice::open(TestTone::toneIn(QDir(m_dir.path()), switched ? 120000 : 10000));
        QVERIFY(tone);
        tone->setVolume(1.0f);
        tone->play();
        auto const stopTone = qScopeGuard([&] { tone->stop(); });
        QByteArray input;
        if (switched)
            QTRY_VERIFY_WITH_TIMEOUT(!(input = firstStream()).isEmpty(), 5000);
        // Stand-stills, or moves to the other output and back, until the
        // engine moves its mix on for one (it judges its server's pace once
        // the stream has settled): for time gained, where moved.
        engine.takeMoves();
        std::vector<AudioEngine::MixMove> moves;
        auto const moved = [&] {
            for (AudioEngine::MixMove const& m : engine.takeMoves())
                moves.push_back(m);
            return std::any_of(moves.begin(), moves.end(),
                               [&](AudioEngine::MixMove const& m) { return !switched || m.frames < 0; });
        };
        // Each trip to the other output and back is judged by where the
        // two outputs' cycles happen to lie as the stream comes back (time
        // lost in about a third of the trips judged), and on a loaded
        // machine now and then not at all (once, two of eight trips judged,
        // both as time lost): more trips where time gained is wanted.
        int const tries = switched ? 20 : 8;
        for (int k = 0; k < tries && !moved(); ++k) {
            QThread::msleep(300);
            if (switched) {
                QString why = moveStream(input, "discard");
                QVERIFY2(why.isEmpty(), qPrintable(why));
                QThread::msleep(300);
                why = moveStream(input, "headphones");
                QVERIFY2(why.isEmpty(), qPrintable(why));
                static_cast<void>(QTest::qWaitFor(moved, 3000));
            } else {
                m_server.pause();
                QThread::msleep(100); // the stand-still itself
                m_server.resume();
                static_cast<void>(QTest::qWaitFor(moved, 1500));
            }
        }
        if (!moved()) {
            QStringList made;
            for (AudioEngine::MixMove const& m : moves)
                made << QString::number(m.frames);
            QFAIL(qPrintable(QStringLiteral("the engine never took %1 (its moves in %2 tries: %3)")
                                 .arg(switched ? QStringLiteral("time gained for another output")
                                               : QStringLiteral("the server for one that stood still"))
                                 .arg(tries)
                                 .arg(made.isEmpty() ? QStringLiteral("none") : made.join(QStringLiteral(", ")))));
        }
        // Nothing begins amid the tone: what rings through the time lost is
        // held, and no place is more fit for the move than the first.
        QVERIFY2(std::all_of(moves.begin(), moves.end(), [](AudioEngine::MixMove const& m) { return m.inPlace; }),
                 "a move was made all the same, as though the ringing tone left it no place");
        // What the move wrote over, heard.
        std::int64_t const recordedAt = qint64(recorder.left().size());
        QTRY_VERIFY_WITH_TIMEOUT(std::int64_t(recorder.left().size()) > recordedAt + 24000, 10000);
        QVERIFY(tone->isPlaying());
        recorder.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, true);

        // Exact silence within the tone: whole cycles of 512 frames (a sample
        // of the tone itself may be 0 next to them), or the engine's. Where
        // moved, from the last time the tone came to this output, once the
        // stream has settled there (the server drops what it took to the
        // output before, a step in the tone).
        QStringList by;
        for (AudioEngine::MixMove const& m : moves)
            by << QString::number(m.frames);
        QString const movedBy = by.join(QStringLiteral(", "));
        constexpr std::int64_t kCycle = 512;
        constexpr std::ptrdiff_t kSettledOnTheOutput = 48000 / 4;
        std::vector<std::int16_t> const left = recorder.left();
        auto const loud = [&](std::int16_t v) { return std::abs(int(v)) > 1000; };
        auto first = std::find_if(left.begin(), left.end(), loud);
        if (switched) {
            auto const away = std::search_n(left.rbegin(), left.rend(), 4800, std::int16_t(0));
            QVERIFY2(away != left.rend(), "the tone was never on the other output");
            first = std::find_if(away.base(), left.end(), loud);
            first += std::min<std::ptrdiff_t>(left.end() - first, kSettledOnTheOutput);
        }
        if (first == left.end()) {
            QByteArray inputs;
            QByteArray sinks;
            m_server.control({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &inputs);
            m_server.control({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &sinks);
            auto const lastLoud = std::find_if(left.rbegin(), left.rend(), loud);
            QFAIL(qPrintable(QStringLiteral("the tone was not heard on the other output after it last came there: "
                                            "%1 frames recorded, the last loud one %2 frames before the end; the "
                                            "engine's moves: %3; the server lists its streams: %4; its sinks: %5")
                                 .arg(left.size())
                                 .arg(lastLoud - left.rbegin())
                                 .arg(movedBy, QString::fromLatin1(inputs), QString::fromLatin1(sinks))));
        }
        std::size_t const from = std::size_t(first - left.begin());
        QString holes;
        for (std::size_t i = from; i < left.size();) {
            if (left[i] != 0) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < left.size() && left[end] == 0)
                ++end;
            std::int64_t const frames = std::int64_t(end - i);
            std::int64_t const over = frames % kCycle;
            if (end < left.size() && frames >= 16 && over > 2 && over < kCycle - 2)
                holes += QString(" %1 frames at %2 ms;").arg(frames).arg(double(i - from) / 48.0, 0, 'f', 1);
            i = end;
        }
        QVERIFY2(holes.isEmpty(), qPrintable(QString("silence in the tone that is no whole graph cycle:%1 (the "
                                                     "mix moved on by %2 frames)")
                                                 .arg(holes)
                                                 .arg(movedBy)));

        // A sine's samples keep x[n] = 2 cos(w) x[n-1] - x[n-2] to within
        // their rounding (a few steps of the 16-bit scale, against the
        // tone's 11 000); a step in its phase breaks that by up to twice its
        // level. Left out: the edges of exact silence, and where the
        // recording itself lost cycles.
        std::vector<SinkRecorder::Loss> const ownLosses = recorder.lostCycles();
        double const twoCos = 2.0 * std::cos(2.0 * M_PI * 440.0 / 48000.0);
        QString steps;
        int stepCount = 0;
        for (std::size_t i = from + 2; i < left.size(); ++i) {
            if (left[i] == 0 || left[i - 1] == 0 || left[i - 2] == 0)
                continue;
            auto const at = std::int64_t(i);
            if (std::any_of(ownLosses.begin(), ownLosses.end(),
                            [&](SinkRecorder::Loss const& l) { return l.after - 2 <= at && at <= l.before + 2; }))
                continue;
            double const off = double(left[i]) - twoCos * double(left[i - 1]) + double(left[i - 2]);
            if (std::abs(off) > 32.0 && ++stepCount <= 4)
                steps += QString(" %1 at %2 ms;").arg(off, 0, 'f', 0).arg(double(i - from) / 48.0, 0, 'f', 1);
        }
        QVERIFY2(stepCount == 0, qPrintable(QString("the tone's wave broken at %1 samples:%2 (the mix moved on by %3 "
                                                    "frames)")
                                                .arg(stepCount)
                                                .arg(steps)
                                                .arg(movedBy)));
    }

    // Notes asked for in time just after the mix moved on for a short stall
    // of PipeWire's service start on time: the move wrote a stretch of the mix
    // over what the stream holds queued, a stretch whose length is no whole
    // number of the engine's blocks, and a note whose place falls in it is
    // rendered again there too (before, it started at the end of what was
    // rendered, up to a quarter of a second late).
    void notesJustAfterAMoveStartOnTime()
    {
        if (m_server.kind() != SoundServerKind::PipeWire)
            QSKIP("PulseAudio plays a stall through: the mix is not moved for it");
        Run run;
        QVERIFY(startRun(run, 288 * kMs));
        run.track->stop();
        run.recorder.stop();
        AudioEngine& engine = AudioEngine::instance();
        // One series, its first note placed before the stall: the notes
        // after it keep its grid, so one rendered late tells.
        engine.mixer().setPlacementRecording(true);
        constexpr std::int64_t kInterval = 10 * kMs;
        auto series = std::make_shared<TickwrenAudio::BeatSeries>(AudioEngine::nowNs() + 150 * kMs, kInterval);
        std::vector<std::unique_ptr<AudioVoice>> notes;
        auto const play = [&](std::int64_t beat) {
            notes.push_back(AudioVoice::open(m_click));
            if (!notes.back())
                return false;
            notes.back()->setVolume(0.0f);
            notes.back()->play(series, beat);
            return true;
        };
        QVERIFY(play(0));
        std::int64_t const firstPlayedAt = AudioEngine::nowNs();
        std::vector<TickwrenAudio::Placement> placed;
        auto const placedAll = [&](std::size_t count) {
            for (TickwrenAudio::Placement const& p : engine.mixer().takePlacements())
                placed.push_back(p);
            return placed.size() >= count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(placedAll(1), 5000);
        engine.takeMoves();
        // Shorter than what the stream holds queued, so that the move is
        // written over part of it: whole graph cycles, no whole number of
        // blocks.
        m_server.pause();
        QThread::msleep(120);
        m_server.resume();
        // As soon as the engine has moved its mix on, while what it wrote
        // over is still queued.
        QElapsedTimer waited;
        waited.start();
        std::vector<AudioEngine::MixMove> moves;
        while (moves.empty() && waited.elapsed() < 5000) {
            moves = engine.takeMoves();
            QThread::usleep(500);
        }
        QVERIFY2(!moves.empty(), "the engine never moved its mix on for the stall");
        std::int64_t const first = (AudioEngine::nowNs() + 110 * kMs - series->dueNs(0)) / kInterval + 1;
        constexpr int kNotes = 4;
        for (int k = 0; k < kNotes; ++k)
            QVERIFY(play(first + 4 * k));
        std::int64_t const playedAt = AudioEngine::nowNs();
        QTRY_VERIFY_WITH_TIMEOUT(placedAll(1 + kNotes), 5000);
        engine.mixer().setPlacementRecording(false);
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, true);
        // Asked in time: before the engine renders its place, which it does
        // up to the stream's buffer ahead; the test's own thread held up on
        // a loaded machine asks too late, and tells nothing of the program.
        if (playedAt > series->dueNs(first) + AudioEngine::kPlacementLatencyNs - AudioEngine::deviceBufferNs())
            QSKIP("the test's thread asked for the notes too late");
        QString late;
        for (TickwrenAudio::Placement const& p : placed)
            if (p.lateFrames != 0)
                late += QString("a note due %1 ms after the move, asked %2 ms before it was due, started %3 frames "
                                "late; ")
                            .arg(double(p.dueNs - moves.front().atNs) / 1e6)
                            .arg(double(p.dueNs - (p.dueNs == series->dueNs(0) ? firstPlayedAt : playedAt)) / 1e6)
                            .arg(p.lateFrames);
        QVERIFY2(late.isEmpty(), qPrintable(late));
    }

    // The reference tells what the recording lost from where the reference
    // itself came late: a recording never holds frames the sink did not
    // render, so reference clicks further apart than they were played leave
    // the recording's count of frames as it is (a server on a loaded machine
    // delays a stream whose cycles its graph skipped), and only clicks
    // closer together move the player's frames on.
    void referenceTellsALossFromAReferenceThatCameLate_data()
    {
        QTest::addColumn<std::int64_t>("recordingLost");
        QTest::addColumn<std::int64_t>("referenceLate");
        QTest::newRow("the recording lost a quantum") << std::int64_t(512) << std::int64_t(0);
        QTest::newRow("the reference came late") << std::int64_t(0) << std::int64_t(4096);
        QTest::newRow("both") << std::int64_t(1024) << std::int64_t(2048);
    }
    void referenceTellsALossFromAReferenceThatCameLate()
    {
        QFETCH(std::int64_t, recordingLost);
        QFETCH(std::int64_t, referenceLate);
        constexpr std::int64_t kPeriod = SinkRecorder::kReferencePeriod;
        constexpr std::int64_t kFrames = 30 * kPeriod;
        // The sink as it rendered: the player's click on the left at
        // `playerAt`, the reference on the right, late by `referenceLate`
        // from its click 10 on.
        std::int64_t const playerAt = 20 * kPeriod + 1000;
        std::vector<std::int16_t> left(std::size_t(kFrames), 0);
        for (std::int64_t i = 0; i < 48; ++i)
            left[std::size_t(playerAt + i)] = 12000;
        std::vector<std::int16_t> right = left;
        for (std::int64_t k = 0; k * kPeriod < kFrames; ++k) {
            std::int64_t const at = k * kPeriod + 100 + (k >= 10 ? referenceLate : 0);
            auto const level = std::int16_t(SinkRecorder::kReferenceStep * (1 + k % SinkRecorder::kReferenceLevels));
            for (std::int64_t i = 0; i < 48 && at + i < kFrames; ++i)
                right[std::size_t(at + i)] = std::int16_t(left[std::size_t(at + i)] + level);
        }
        // The recording lost `recordingLost` frames between reference
        // clicks 14 and 15.
        std::size_t const cut = std::size_t(14 * kPeriod + 2000 + referenceLate);
        left.erase(left.begin() + std::ptrdiff_t(cut), left.begin() + std::ptrdiff_t(cut + std::size_t(recordingLost)));
        right.erase(right.begin() + std::ptrdiff_t(cut),
                    right.begin() + std::ptrdiff_t(cut + std::size_t(recordingLost)));

        SinkRecorder::ReferenceCheck const check = SinkRecorder::checkReference(left, right);
        QCOMPARE(check.lostFrames, recordingLost);
        QCOMPARE(int(check.losses.size()), recordingLost > 0 ? 1 : 0);
        QCOMPARE(int(check.heldUp.size()), referenceLate > 0 ? 1 : 0);
        if (referenceLate > 0)
            QCOMPARE(check.heldUp.front().frames, referenceLate);
        std::vector<std::int64_t> const onsets = SinkRecorder::onsets(left);
        QCOMPARE(int(onsets.size()), 1);
        QCOMPARE(SinkRecorder::sinkFrames(onsets, check.losses).front(), playerAt);
    }

    // A click is excused for lying off its place only by what the player
    // moved its mix on by after it (by one or more of its moves, to the
    // frame), made within 1.4 s after the click and no more than 0.4 s
    // before it, and not where the player moved its mix the other way just
    // before by as much: moves by 512 frames at 10 s, 1024 at 11 s, -512 at
    // 20 s, 512 at 21 s and at 23 s, -512 at 30 s, 512 at 31.5 s, -512 at
    // 32.5 s, -132 at 40 s and 1024 at 40.8 s.
    void offOnlyUntilMovedOn_data()
    {
        QTest::addColumn<double>("heardAt");
        QTest::addColumn<std::int64_t>("off");
        QTest::addColumn<bool>("excused");
        QTest::newRow("a cycle late, just before the first") << 9.5 << std::int64_t(512) << true;
        QTest::newRow("a cycle late, long before any") << 8.5 << std::int64_t(512) << false;
        QTest::newRow("a cycle late, as the first is heard") << 10.3 << std::int64_t(512) << true;
        QTest::newRow("a cycle late, after the first was heard") << 10.5 << std::int64_t(512) << false;
        QTest::newRow("a cycle early, just before the first") << 9.5 << std::int64_t(-512) << false;
        QTest::newRow("half a cycle late, just before the first") << 9.5 << std::int64_t(256) << false;
        QTest::newRow("late by both, before both") << 9.8 << std::int64_t(1536) << true;
        QTest::newRow("late by the second alone, between them") << 10.6 << std::int64_t(1024) << true;
        QTest::newRow("late by neither, before both") << 9.8 << std::int64_t(768) << false;
        QTest::newRow("three frames off a move") << 9.5 << std::int64_t(515) << true;
        QTest::newRow("four frames off a move") << 9.5 << std::int64_t(516) << false;
        QTest::newRow("late, just after time gained") << 20.5 << std::int64_t(512) << false;
        QTest::newRow("late, long after time gained") << 22.2 << std::int64_t(512) << true;
        QTest::newRow("a cycle early, before time gained") << 29.5 << std::int64_t(-512) << true;
        QTest::newRow("a cycle early, just after time lost") << 31.8 << std::int64_t(-512) << false;
        // A new stream's start corrected by part of a cycle, then two cycles
        // made up (before, only moves of the click's own sign were summed).
        QTest::newRow("late by a move less a correction, before both") << 39.5 << std::int64_t(892) << true;
        QTest::newRow("late by the move alone, before both") << 39.5 << std::int64_t(1024) << true;
        QTest::newRow("late by the move and the correction, before both") << 39.5 << std::int64_t(1156) << false;
        // The correction made just before the click, and heard after it or
        // before (the sink missed two cycles besides): before, any move of
        // the other sign just before ruled the click out.
        QTest::newRow("late by a move less a correction, between them") << 40.2 << std::int64_t(892) << true;
        QTest::newRow("late by the move alone, after a correction") << 40.6 << std::int64_t(1024) << true;
    }
    void offOnlyUntilMovedOn()
    {
        QFETCH(double, heardAt);
        QFETCH(std::int64_t, off);
        QFETCH(bool, excused);
        constexpr std::int64_t kS = 1000000000;
        std::vector<SinkRecorder::Move> const moves = {
            {10 * kS, 512},  {11 * kS, 1024},    {20 * kS, -512},     {21 * kS, 512},  {23 * kS, 512},
            {30 * kS, -512}, {31500000000, 512}, {32500000000, -512}, {40 * kS, -132}, {40800000000, 1024}};
        QCOMPARE(SinkRecorder::offUntilMovedOn(off, std::llround(heardAt * 1e9), moves, 3), excused);
    }

    // Late by whole cycles up to what one move made up with more lost after
    // the click (moves of 1024 frames at 10 s and of 512 at 13 s), within
    // the time a move may take, not counting a stretch the player stood
    // still (11 to 13 s); never early, by part of a cycle, or by more.
    void lateByCyclesUntilMovedOn_data()
    {
        QTest::addColumn<double>("heardAt");
        QTest::addColumn<std::int64_t>("off");
        QTest::addColumn<bool>("excused");
        QTest::newRow("a cycle late, made up with another") << 9.5 << std::int64_t(512) << true;
        QTest::newRow("two cycles late, both made up") << 9.5 << std::int64_t(1024) << true;
        QTest::newRow("three cycles late, two made up") << 9.5 << std::int64_t(1536) << false;
        QTest::newRow("half a cycle late") << 9.5 << std::int64_t(256) << false;
        QTest::newRow("three frames off a cycle") << 9.5 << std::int64_t(515) << true;
        QTest::newRow("four frames off a cycle") << 9.5 << std::int64_t(516) << false;
        QTest::newRow("a cycle early") << 9.5 << std::int64_t(-512) << false;
        QTest::newRow("a cycle late, long before any") << 8.0 << std::int64_t(512) << false;
        QTest::newRow("a cycle late, after the last move was heard") << 13.5 << std::int64_t(512) << false;
        QTest::newRow("a cycle late, the move after a stand-still") << 10.8 << std::int64_t(512) << true;
    }
    void lateByCyclesUntilMovedOn()
    {
        QFETCH(double, heardAt);
        QFETCH(std::int64_t, off);
        QFETCH(bool, excused);
        constexpr std::int64_t kS = 1000000000;
        std::vector<SinkRecorder::Move> const moves = {{10 * kS, 1024}, {13 * kS, 512}};
        std::int64_t const heardNs = std::llround(heardAt * 1e9);
        std::int64_t const lateBeforeNs = SinkRecorder::lateBeforeAMoveNs(heardNs, {{11 * kS, 13 * kS}});
        QCOMPARE(SinkRecorder::lateByCyclesUntilMovedOn(off, heardNs, moves, 512, 3, lateBeforeNs), excused);
    }

    // Clicks of a series late by part of a move: a series at 208 bpm heard
    // from 1 s on (288 ms apart, the last two after the move was heard),
    // each `offs` frames late of its place, and one move of the player's
    // mix at 2.3 s. A click late by whole cycles is excused only where a
    // later one, heard before the move, was late by all it came to.
    void lateByPartOfAMove_data()
    {
        QTest::addColumn<QString>("offs");
        QTest::addColumn<std::int64_t>("moved");
        QTest::addColumn<int>("click");
        QTest::addColumn<bool>("excused");
        QString const oneThenTwo = "512 512 512 1024 1024 1024 0 0";
        QTest::newRow("a cycle late, later ones two, one move of two") << oneThenTwo << std::int64_t(1024) << 0 << true;
        QTest::newRow("the last a cycle late before the later ones") << oneThenTwo << std::int64_t(1024) << 2 << true;
        QTest::newRow("a move too large, no click late by all of it")
            << "512 512 512 512 512 512 0 0" << std::int64_t(1024) << 0 << false;
        QTest::newRow("a later click late by more than the move")
            << "512 512 512 1536 1536 1536 0 0" << std::int64_t(1024) << 0 << false;
        QTest::newRow("late by all of it only after it was heard")
            << "512 512 512 512 512 512 0 1024" << std::int64_t(1024) << 0 << false;
        QTest::newRow("half a cycle late") << "256 256 256 1024 1024 1024 0 0" << std::int64_t(1024) << 0 << false;
        QTest::newRow("a cycle early") << "-512 0 0 1024 1024 1024 0 0" << std::int64_t(1024) << 0 << false;
        QTest::newRow("a later click late by time gained")
            << "-512 -512 -512 -1024 -1024 -1024 0 0" << std::int64_t(-1024) << 0 << false;
    }
    void lateByPartOfAMove()
    {
        QFETCH(QString, offs);
        QFETCH(std::int64_t, moved);
        QFETCH(int, click);
        QFETCH(bool, excused);
        std::vector<std::int64_t> off, heardNs, lateBeforeNs;
        for (QString const& o : offs.split(' ')) {
            off.push_back(o.toLongLong());
            heardNs.push_back(1000000000 + std::int64_t(off.size() - 1) * 288000000);
            lateBeforeNs.push_back(SinkRecorder::kLateBeforeAMoveNs);
        }
        std::vector<SinkRecorder::Move> const moves = {{2300000000, moved}};
        QCOMPARE(SinkRecorder::lateByPartOfAMove(off, heardNs, std::size_t(click), moves, 512, 3, lateBeforeNs),
                 excused);
    }

    // The line from a player's frames to a recording's that the most beats
    // are heard on, of ten beats 13824 frames (288 ms) apart whose clicks
    // lie 5000 frames on, 2 ms after the player says each is heard. A line
    // whole beats off finds nine of ten as well where the first click is
    // not there, and is no candidate: no beat is heard near the click it
    // would pair it with.
    void lineOfTheMostBeats_data()
    {
        QTest::addColumn<int>("lacking");      // clicks lacking from the start
        QTest::addColumn<int>("late");         // clicks a cycle late from the start
        QTest::addColumn<int>("firstUnknown"); // clicks from the start whose place is not known
        QTest::newRow("every click heard") << 0 << 0 << 0;
        QTest::newRow("the first click lacking") << 1 << 0 << 0;
        QTest::newRow("the first two lacking") << 2 << 0 << 0;
        QTest::newRow("the first three a cycle late") << 0 << 3 << 0;
        QTest::newRow("the first a cycle late, its place not known") << 0 << 1 << 1;
    }
    void lineOfTheMostBeats()
    {
        QFETCH(int, lacking);
        QFETCH(int, late);
        QFETCH(int, firstUnknown);
        constexpr std::int64_t kLine = 5000;
        std::vector<std::int64_t> frames, heardNs, onsets, onsetNs;
        std::vector<bool> known;
        for (int k = 0; k < 10; ++k) {
            frames.push_back(k * 13824);
            heardNs.push_back(1000000000 + std::int64_t(k) * 288000000);
            if (k < lacking)
                continue;
            onsets.push_back(frames.back() + kLine + (k < late ? 512 : 0));
            onsetNs.push_back(heardNs.back() + 2000000 + (k < late ? 10666667 : 0));
            known.push_back(k >= firstUnknown);
        }
        auto const found = [&](std::int64_t line) {
            return int(std::count_if(frames.begin(), frames.end(), [&](std::int64_t f) {
                return std::any_of(onsets.begin(), onsets.end(),
                                   [&](std::int64_t o) { return std::abs(o - f - line) <= 2; });
            }));
        };
        QCOMPARE(SinkRecorder::lineOfTheMostBeats(frames, heardNs, onsets, onsetNs, known, 72000000, found), kLine);
    }

    // The line the first click recorded puts ten beats on, 13824 frames (288
    // ms) apart, whose clicks lie 5000 frames on, 2 ms after the player says
    // each is heard: with the beat heard nearest it, not the first beat,
    // which the recordings may lack (the sink standing still as it sounded).
    // A first click heard a cycle late gives its own line, which the case
    // then checks against the engine's moves.
    void lineOfTheFirstClick_data()
    {
        QTest::addColumn<int>("lacking"); // clicks lacking from the start
        QTest::addColumn<bool>("late");   // the first click heard a cycle late
        QTest::addColumn<qint64>("line");
        QTest::newRow("every click heard") << 0 << false << qint64(5000);
        QTest::newRow("the first click lacking") << 1 << false << qint64(5000);
        QTest::newRow("the first two lacking") << 2 << false << qint64(5000);
        QTest::newRow("the first click lacking, the second a cycle late") << 1 << true << qint64(5512);
    }
    void lineOfTheFirstClick()
    {
        QFETCH(int, lacking);
        QFETCH(bool, late);
        QFETCH(qint64, line);
        std::vector<std::int64_t> frames, heardNs, onsets, onsetNs;
        for (int k = 0; k < 10; ++k) {
            frames.push_back(100000 + k * 13824);
            heardNs.push_back(1000000000 + std::int64_t(k) * 288000000);
            if (k < lacking)
                continue;
            bool const cycleLate = late && onsets.empty();
            onsets.push_back(frames.back() + 5000 + (cycleLate ? 512 : 0));
            onsetNs.push_back(heardNs.back() + 2000000 + (cycleLate ? 10666667 : 0));
        }
        QCOMPARE(SinkRecorder::lineOfTheFirstClick(frames, heardNs, onsets, onsetNs), std::int64_t(line));
    }

    // Two recordings of one sink each finding beats wrong (their numbers,
    // 288 ms apart, keyed by when each is due) and perhaps a failure of no
    // beat ("few": too few clicks found): the judgment fails only on a beat
    // both find wrong, each such beat told with what both found of it, or
    // where either found a failure of no beat and the other anything; a beat
    // one alone finds wrong is its own loss or step. `named`: each finding
    // the failure tells, as "first:26" or "second:few"; none where it passes.
    void aBeatFailsWhereBothRecordingsFindItWrong_data()
    {
        QTest::addColumn<bool>("pipeWire");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("named");
        using Found = QStringList;
        QTest::newRow("different beats wrong in each: passes") << true << Found{"26"} << Found{"27"} << Found{};
        QTest::newRow("several beats wrong in each, none in both: passes")
            << true << Found{"3", "26", "40"} << Found{"4", "27"} << Found{};
        QTest::newRow("same beat wrong in both: fails and names it")
            << true << Found{"26", "30"} << Found{"26", "31"} << Found{"first:26", "second:26"};
        QTest::newRow("two beats wrong in both among others: fails and names both")
            << true << Found{"5", "26", "30"} << Found{"5", "26", "31"}
            << Found{"first:5", "second:5", "first:26", "second:26"};
        QTest::newRow("the second recording clean: passes") << true << Found{"26"} << Found{} << Found{};
        QTest::newRow("the first recording clean: passes") << true << Found{} << Found{"26"} << Found{};
        QTest::newRow("beat-less failure in both: fails")
            << true << Found{"few"} << Found{"few"} << Found{"first:few", "second:few"};
        QTest::newRow("beat-less failure in one, a beat in the other: fails")
            << true << Found{"few", "26"} << Found{"27"} << Found{"first:few", "first:26", "second:27"};
        QTest::newRow("beat-less failure in one, the other clean: passes")
            << true << Found{"few"} << Found{} << Found{};
        QTest::newRow("PulseAudio: first judged alone")
            << false << Found{"26", "30"} << Found{"27"} << Found{"first:26", "first:30"};
    }
    void aBeatFailsWhereBothRecordingsFindItWrong()
    {
        QFETCH(bool, pipeWire);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, named);
        QStringList const findings[] = {first, second};
        char const* const recordings[] = {"first", "second"};
        auto const told = [&](int which, QString const& finding) {
            return finding == "few" ? QString("too few clicks in the %1 recording").arg(recordings[which])
                                    : QString("beat %1 off in the %2 recording").arg(finding, recordings[which]);
        };
        auto const judge = [&](int which) {
            TwoRecordings::Wrong wrong;
            for (QString const& finding : findings[which]) {
                if (finding == "few")
                    wrong.ofNoBeat = told(which, finding);
                else
                    wrong.beats.insert(1000000000 + finding.toLongLong() * 288000000, told(which, finding));
            }
            return wrong;
        };
        QString const wrong =
            TwoRecordings::wrongInBoth(pipeWire ? SoundServerKind::PipeWire : SoundServerKind::PulseAudio, judge);
        QCOMPARE(wrong.isEmpty(), named.isEmpty());
        for (int which = 0; which < 2; ++which)
            for (QString const& finding : findings[which])
                QVERIFY2(wrong.contains(told(which, finding))
                             == named.contains(QString("%1:%2").arg(recordings[which], finding)),
                         qPrintable(QString("%1 in: %2").arg(told(which, finding), wrong)));
    }

    // A sound whose place lies where the recording lacks frames may be one
    // it lost, in the sink's count (each stretch lies after those lost
    // before it): 512 frames lost after recording frame 20000 and 1024
    // after 40000, and a click found at 70000 whose place is not known.
    // With a graph cycle of 512 frames before each stretch that may have
    // reached the recording silent, a sound placed in it may be lost too.
    void lostByTheRecordingInTheSinksCount_data()
    {
        QTest::addColumn<std::int64_t>("frame");
        QTest::addColumn<std::int64_t>("silentBefore");
        QTest::addColumn<bool>("lost");
        QTest::newRow("in the first stretch") << std::int64_t(20300) << std::int64_t(0) << true;
        QTest::newRow("just before the first") << std::int64_t(19990) << std::int64_t(0) << false;
        QTest::newRow("in the second, moved on by the first") << std::int64_t(40600) << std::int64_t(0) << true;
        QTest::newRow("before the second in the sink's count") << std::int64_t(40400) << std::int64_t(0) << false;
        QTest::newRow("just after the second") << std::int64_t(41600) << std::int64_t(0) << false;
        QTest::newRow("near a click of unknown place") << std::int64_t(70400) << std::int64_t(0) << true;
        QTest::newRow("far from it") << std::int64_t(72000) << std::int64_t(0) << false;
        QTest::newRow("in the cycle before the first") << std::int64_t(19700) << std::int64_t(512) << true;
        QTest::newRow("a cycle and more before the first") << std::int64_t(19400) << std::int64_t(512) << false;
        QTest::newRow("in the cycle before the second, in the sink's count")
            << std::int64_t(40400) << std::int64_t(512) << true;
        QTest::newRow("before that cycle, in the sink's count") << std::int64_t(39900) << std::int64_t(512) << false;
    }
    void lostByTheRecordingInTheSinksCount()
    {
        QFETCH(std::int64_t, frame);
        QFETCH(std::int64_t, silentBefore);
        QFETCH(bool, lost);
        std::vector<SinkRecorder::Loss> const losses = {{20000, 20001, 512}, {40000, 40001, 1024}};
        std::vector<std::int64_t> const onsets = {10000, 50000, 70000};
        std::vector<bool> const known = {true, true, false};
        QCOMPARE(SinkRecorder::lostByTheRecording(frame, onsets, known, losses, 1000, silentBefore), lost);
    }

    // A stretch where the left channel of a recording is exact silence and
    // the right one sounds is the recording's, not the player's (which plays
    // the same on both), unless the right holds no more than a reference
    // click or the stretch is a few frames of a sound's own zero crossings.
    void aLeftChannelSilentWhileTheRightSoundsIsTheRecordings_data()
    {
        QTest::addColumn<int>("silentFrames");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("lost");
        QTest::newRow("a cycle under a tone") << 512 << "tone" << true;
        QTest::newRow("a cycle where both are silent") << 512 << "silence" << false;
        QTest::newRow("a cycle with a reference click ringing on the right") << 512 << "click" << false;
        QTest::newRow("a few frames under a tone") << 64 << "tone" << false;
    }
    void aLeftChannelSilentWhileTheRightSoundsIsTheRecordings()
    {
        QFETCH(int, silentFrames);
        QFETCH(QString, right);
        QFETCH(bool, lost);
        constexpr int kFrom = 4096;
        std::vector<std::int16_t> leftSamples(10000), rightSamples(10000);
        for (std::size_t i = 0; i < leftSamples.size(); ++i) {
            auto const v = std::int16_t(std::lround(3000.0 * std::sin(2.0 * M_PI * 440.0 * double(i) / 48000.0)));
            bool const inStretch = int(i) >= kFrom && int(i) < kFrom + silentFrames;
            leftSamples[i] = inStretch ? 0 : v;
            rightSamples[i] = inStretch && right != "tone" ? 0 : v;
            // A reference click rings on for a few milliseconds through the
            // graph's resampler.
            if (inStretch && right == "click" && int(i) < kFrom + 3 * SinkRecorder::kReferenceClickFrames)
                rightSamples[i] = 2400;
        }
        std::vector<SinkRecorder::Loss> const found = SinkRecorder::leftChannelLost(leftSamples, rightSamples);
        QCOMPARE(found.size(), std::size_t(lost ? 1 : 0));
        if (lost) {
            QCOMPARE(found[0].after, std::int64_t(kFrom - 1));
            QCOMPARE(found[0].before, std::int64_t(kFrom + silentFrames));
            QCOMPARE(found[0].frames, std::int64_t(0));
        }
    }

    // Where the sink stood still within a click (a cycle the recording
    // lacks, put back as silence on the wall clock's line), the click's rest
    // lies a cycle on, after the stretch: it is no sound of its own. A sound
    // there with no click across the stretch, or further on, still is.
    void theRestOfAClickAStretchCutIsNoSoundOfItsOwn_data()
    {
        QTest::addColumn<std::int64_t>("clickAt");
        QTest::addColumn<bool>("clickFound");
        QTest::addColumn<std::int64_t>("extra");
        QTest::addColumn<bool>("rest");
        // The stretch: 512 frames the sink stood still after frame 1058.
        QTest::newRow("the rest of a click found before it")
            << std::int64_t(1000) << true << std::int64_t(1570) << true;
        QTest::newRow("the rest of a click the stretch cut within its first part")
            << std::int64_t(1000) << false << std::int64_t(1570) << true;
        QTest::newRow("a click that ended before the stretch")
            << std::int64_t(500) << true << std::int64_t(1570) << false;
        QTest::newRow("a sound well after the stretch") << std::int64_t(1000) << true << std::int64_t(2200) << false;
        QTest::newRow("a sound well before the stretch") << std::int64_t(1000) << true << std::int64_t(90) << false;
    }
    void theRestOfAClickAStretchCutIsNoSoundOfItsOwn()
    {
        QFETCH(std::int64_t, clickAt);
        QFETCH(bool, clickFound);
        QFETCH(std::int64_t, extra);
        QFETCH(bool, rest);
        SinkRecorder::Loss const stretch{1058, 1058 + 512 + 1, 512};
        std::vector<SinkRecorder::FoundSound> found;
        std::vector<std::int64_t> cutPlaces;
        if (clickFound)
            found.push_back({clickAt, 480});
        else
            cutPlaces.push_back(clickAt);
        QCOMPARE(SinkRecorder::restOfACutSound(extra, stretch, found, cutPlaces), rest);
    }

    // A long sound the recording itself cut (a graph cycle it lost in the
    // middle) is taken out of it around the cut, where told: its rest does
    // not pass for a sound no beat explains, nor hide a click under it. A
    // loss told where the recording holds less of it cut, or none (the
    // reference's stream lost more, read on while the sink stood still:
    // two cycles, where the player's lost one), leaves the sound cut as the
    // recording holds it and the click where it is (taken out a told loss's
    // length on, its rest hid the click).
    void aSoundTheRecordingCutIsTakenOutAroundTheCut_data()
    {
        QTest::addColumn<std::int64_t>("told");
        QTest::addColumn<std::int64_t>("cut");
        QTest::addColumn<std::int64_t>("cutAfter");
        QTest::newRow("the cut told") << std::int64_t(512) << std::int64_t(512) << std::int64_t(8000);
        QTest::newRow("the cut not told") << std::int64_t(0) << std::int64_t(512) << std::int64_t(8000);
        QTest::newRow("a loss told, the sound whole") << std::int64_t(512) << std::int64_t(0) << std::int64_t(8000);
        QTest::newRow("two cycles told, one cut") << std::int64_t(1024) << std::int64_t(512) << std::int64_t(8000);
        // Compared up to the cut, the sound is found where it starts.
        QTest::newRow("the cut told, within its first 20 ms")
            << std::int64_t(512) << std::int64_t(512) << std::int64_t(5500);
    }
    void aSoundTheRecordingCutIsTakenOutAroundTheCut()
    {
        QFETCH(std::int64_t, told);
        QFETCH(std::int64_t, cut);
        QFETCH(std::int64_t, cutAfter);
        constexpr std::int64_t kLong = 5000;   // sink frame of the long sound
        constexpr std::int64_t kClick = 15000; // and of the click in its tail
        RingAndClick const sounds;
        std::vector<float> const sink = sounds.sink(kLong, kClick);
        std::vector<std::int16_t> recording;
        for (std::size_t i = 0; i < sink.size(); ++i)
            if (std::int64_t(i) <= cutAfter || std::int64_t(i) > cutAfter + cut)
                recording.push_back(std::int16_t(std::lround(sink[i])));
        std::vector<SinkRecorder::ExpectedSound> const expected = {{1000, 0}, {1000 + kClick - kLong, 1}};
        std::vector<SinkRecorder::Loss> lacking;
        if (told > 0)
            lacking.push_back({cutAfter, cutAfter + 1, told});
        SinkRecorder::SoundMatch const m =
            SinkRecorder::matchSounds(recording, expected, {sounds.ring, sounds.click}, 3, kLong, 100, lacking);
        QCOMPARE(m.at[0], kLong);
        if (told > 0) {
            QCOMPARE(m.at[1], kClick - cut);
            QVERIFY2(m.extra.empty(), qPrintable(QString("%1 sounds no beat explains, the first at %2")
                                                     .arg(m.extra.size())
                                                     .arg(m.extra.empty() ? -1 : m.extra.front())));
        } else {
            // Taken out whole, the long sound leaves its rest a cycle on.
            QVERIFY(!m.extra.empty());
        }
    }

    // A long sound the graph left out of a cycle (the recording holds a
    // cycle of silence amid it, from the cycle's start, its stamps whole):
    // found where it starts, its rest taken out after the silence whether
    // it went on on time or a cycle late, and a click in its tail found
    // where it was heard, no sound left over. A cycle of silence just after
    // a stand-still of the sink is the sink's, not the graph's.
    void aSoundTheGraphLeftOutForACycleIsTakenOutAroundIt_data()
    {
        QTest::addColumn<std::int64_t>("silentFrom");
        QTest::addColumn<bool>("putOff");
        QTest::addColumn<bool>("afterAStandStill");
        QTest::newRow("the rest on time") << std::int64_t(8192) << false << false;
        QTest::newRow("the rest a cycle late") << std::int64_t(8192) << true << false;
        QTest::newRow("within its first 20 ms, the rest a cycle late") << std::int64_t(5120) << true << false;
        QTest::newRow("just after the sink stood still") << std::int64_t(8192) << true << true;
    }
    void aSoundTheGraphLeftOutForACycleIsTakenOutAroundIt()
    {
        QFETCH(std::int64_t, silentFrom);
        QFETCH(bool, putOff);
        QFETCH(bool, afterAStandStill);
        constexpr std::int64_t kCycle = 512;
        constexpr std::int64_t kLong = 4800;   // sink frame of the long sound
        constexpr std::int64_t kClick = 15000; // and of the click in its tail
        RingAndClick const sounds;
        std::vector<float> const stream = sounds.sink(kLong, kClick);
        // The cycle's frames lost, or the rest put off by a cycle.
        std::vector<std::int16_t> recording;
        for (std::int64_t i = 0; i < std::int64_t(stream.size()); ++i) {
            bool const silent = i >= silentFrom && i < silentFrom + kCycle;
            std::int64_t const from = putOff && i >= silentFrom ? i - kCycle : i;
            recording.push_back(silent ? 0 : std::int16_t(std::lround(stream[std::size_t(from)])));
        }
        std::vector<SinkRecorder::Loss> standStills;
        if (afterAStandStill)
            standStills.push_back({silentFrom - kCycle - 1, silentFrom, kCycle});
        std::vector<SinkRecorder::Loss> const leftOut = SinkRecorder::graphLeftOut(recording, kCycle, standStills);
        if (afterAStandStill) {
            QVERIFY(leftOut.empty());
            return;
        }
        QCOMPARE(int(leftOut.size()), 1);
        QCOMPARE(leftOut.front().after, silentFrom - 1);
        QCOMPARE(leftOut.front().frames, kCycle);
        std::vector<SinkRecorder::ExpectedSound> const expected = {{1000, 0}, {1000 + kClick - kLong, 1}};
        SinkRecorder::SoundMatch const m =
            SinkRecorder::matchSounds(recording, expected, {sounds.ring, sounds.click}, 3, kLong, 100, {}, leftOut);
        QCOMPARE(m.at[0], kLong);
        QCOMPARE(m.at[1], kClick + (putOff ? kCycle : 0));
        QVERIFY2(m.extra.empty(), qPrintable(QString("%1 sounds no beat explains, the first at %2")
                                                 .arg(m.extra.size())
                                                 .arg(m.extra.empty() ? -1 : m.extra.front())));
    }

    // A recording frame's place in the recording filled in with silence
    // where it lacks stretches: the sample there is its own.
    void aFrameFilledInKeepsItsSample_data()
    {
        QTest::addColumn<std::int64_t>("frame");
        QTest::newRow("the first") << std::int64_t(0);
        QTest::newRow("the last before a stretch") << std::int64_t(100);
        QTest::newRow("the first after it") << std::int64_t(101);
        QTest::newRow("between two stretches") << std::int64_t(150);
        QTest::newRow("after both") << std::int64_t(201);
        QTest::newRow("the last") << std::int64_t(299);
    }
    void aFrameFilledInKeepsItsSample()
    {
        QFETCH(std::int64_t, frame);
        std::vector<std::int16_t> samples(300);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(i + 1);
        std::vector<SinkRecorder::Loss> const losses = {{100, 101, 512}, {200, 201, 1024}};
        std::vector<std::int16_t> const filled = SinkRecorder::filledIn(samples, losses);
        QCOMPARE(filled.size(), samples.size() + 512 + 1024);
        std::int64_t const at = SinkRecorder::filledInFrame(frame, losses);
        QVERIFY(at >= 0 && at < std::int64_t(filled.size()));
        QCOMPARE(filled[std::size_t(at)], samples[std::size_t(frame)]);
    }

    // Clicks alike and a beat apart, matched with the beats a player
    // rendered: the first few heard a cycle late (until the player moved its
    // mix on) agree less well with their places than clicks a few beats on
    // do, and the recording is still aligned where the first click was
    // heard, every click found at its own place, none left over.
    void alikeClicksAlignedWhereTheFirstWasHeard_data()
    {
        QTest::addColumn<int>("lateAtFirst");       // clicks a cycle late at first
        QTest::addColumn<std::int64_t>("heardOff"); // the wall clock's hint, frames off
        QTest::newRow("on their places") << 0 << std::int64_t(0);
        QTest::newRow("the first three a cycle late") << 3 << std::int64_t(0);
        QTest::newRow("the first six late, the hint 100 ms early") << 6 << std::int64_t(-4800);
        QTest::newRow("the first three late, the hint 100 ms late") << 3 << std::int64_t(4800);
    }
    void alikeClicksAlignedWhereTheFirstWasHeard()
    {
        QFETCH(int, lateAtFirst);
        QFETCH(std::int64_t, heardOff);
        constexpr std::int64_t kInterval = 13824;
        constexpr std::int64_t kBefore = 5000;        // recording frames before the first click
        constexpr std::int64_t kPlayerFrame = 700000; // the player's frame of the first
        constexpr int kClicks = 20;
        std::vector<float> const click = ringingClick(480, 60.0);
        std::vector<std::int16_t> recording(std::size_t(kBefore + kClicks * kInterval + 10000), 0);
        std::vector<SinkRecorder::ExpectedSound> expected;
        std::vector<std::int64_t> places;
        for (int k = 0; k < kClicks; ++k) {
            std::int64_t const at = kBefore + k * kInterval + (k < lateAtFirst ? 512 : 0);
            for (std::size_t i = 0; i < click.size(); ++i)
                recording[std::size_t(at) + i] = std::int16_t(click[i]);
            places.push_back(at);
            expected.push_back({kPlayerFrame + k * kInterval, 0});
        }
        SinkRecorder::SoundMatch const match =
            SinkRecorder::matchSounds(recording, expected, {click}, 3, kBefore + heardOff, kInterval / 2);
        QString const wrong = clicksNotAtTheirPlaces(match, places);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Clicks that ring on their own tone (1 kHz, a 48-frame period, dying
    // away over 4000 frames), the sixth `early` frames sooner than the grid
    // the others put it on, as where the recording lacked that much untold
    // before it, with `under` the level of an earlier sound's rest still
    // ringing softly up to its start. 912 frames are 19 periods: the search
    // around the grid's place then lies in the click's own tail, which
    // matches it as well as its start does; each click is its start.
    void aSoundIsFoundAtItsStartNotItsTail_data()
    {
        QTest::addColumn<std::int64_t>("early");
        QTest::addColumn<int>("under");
        QTest::newRow("19 periods early") << std::int64_t(912) << 0;
        QTest::newRow("19 periods early, a soft sound up to its start") << std::int64_t(912) << 800;
        QTest::newRow("a cycle early") << std::int64_t(512) << 0;
        QTest::newRow("on the grid, a soft sound up to its start") << std::int64_t(0) << 800;
    }
    void aSoundIsFoundAtItsStartNotItsTail()
    {
        QFETCH(std::int64_t, early);
        QFETCH(int, under);
        constexpr std::int64_t kInterval = 13824;
        constexpr std::int64_t kBefore = 20000;
        constexpr std::int64_t kPlayerFrame = 700000;
        constexpr int kClicks = 10;
        constexpr int kEarly = 5;
        std::vector<float> const click = ringingClick(4000, 2000.0);
        std::vector<std::int16_t> recording(std::size_t(kBefore + kClicks * kInterval + 10000), 0);
        std::vector<SinkRecorder::ExpectedSound> expected;
        std::vector<std::int64_t> places;
        for (int k = 0; k < kClicks; ++k) {
            std::int64_t const at = kBefore + k * kInterval - (k >= kEarly ? early : 0);
            for (std::size_t i = 0; i < click.size(); ++i)
                recording[std::size_t(at) + i] = std::int16_t(click[i]);
            places.push_back(at);
            expected.push_back({kPlayerFrame + k * kInterval, 0});
        }
        // A soft hum (300 Hz, no sound of the player's) for 2000 frames up
        // to the early click.
        for (std::int64_t i = places[kEarly] - 2000; i < places[kEarly]; ++i)
            recording[std::size_t(i)] =
                std::int16_t(recording[std::size_t(i)] + under * std::sin(2.0 * M_PI * 300.0 * double(i) / 48000.0));
        SinkRecorder::SoundMatch const match =
            SinkRecorder::matchSounds(recording, expected, {click}, 3, kBefore, kInterval / 2);
        QString const wrong = clicksNotAtTheirPlaces(match, places);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A run of the player's moves of its mix between two clicks 288 ms
    // apart (`moves`, frames, made 100 ms apart from 50 ms after click 8 was
    // heard), and a stretch the recording itself lacks between them
    // (`lacked` frames, told): every click after them lies as much sooner in
    // the recording (later, for time gained). Looked for where its frame and
    // the click before say, a click after a run of moves or a stretch longer
    // than the search reaches would be taken for the next one, alike as
    // clicks are, or not found, with every click after it; looked for where
    // the moves and the stretch put it, each is found at its place.
    void clicksFoundWhereTheMovesPutThem_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<std::int64_t>("lacked");
        QTest::newRow("one move of a cycle") << "1024" << std::int64_t(0);
        QTest::newRow("a run of moves, 192 ms in all") << "2048 3072 3072 1024" << std::int64_t(0);
        QTest::newRow("time gained, 128 ms") << "-3072 -3072" << std::int64_t(0);
        QTest::newRow("the recording lacking 160 ms") << "" << std::int64_t(7680);
        QTest::newRow("a move of 53 ms, the recording lacking 107 ms") << "2560" << std::int64_t(5120);
    }
    void clicksFoundWhereTheMovesPutThem()
    {
        QFETCH(QString, moves);
        QFETCH(std::int64_t, lacked);
        constexpr std::int64_t kInterval = 13824;
        constexpr std::int64_t kIntervalNs = 288000000;
        constexpr std::int64_t kBefore = 20000;       // recording frames before the first click
        constexpr std::int64_t kPlayerFrame = 700000; // the player's frame of the first
        constexpr std::int64_t kFirstHeardNs = 5000000000;
        constexpr int kClicks = 16;
        constexpr int kMovedAfter = 8;
        std::vector<SinkRecorder::Move> made;
        std::int64_t movedBy = 0;
        for (QString const& m : moves.split(' ', Qt::SkipEmptyParts)) {
            made.push_back(
                {kFirstHeardNs + kMovedAfter * kIntervalNs + 50000000 + std::int64_t(made.size()) * 100000000,
                 m.toLongLong()});
            movedBy += made.back().frames;
        }
        // Told in the recording's own frames, between click 8 and click 9.
        std::vector<SinkRecorder::Loss> lacking;
        if (lacked > 0)
            lacking.push_back(
                {kBefore + kMovedAfter * kInterval + 6000, kBefore + kMovedAfter * kInterval + 6001, lacked});
        std::vector<float> const click = ringingClick(480, 60.0);
        std::vector<std::int16_t> recording(std::size_t(kBefore + kClicks * kInterval + 20000), 0);
        std::vector<SinkRecorder::ExpectedSound> expected;
        std::vector<std::int64_t> places;
        for (int k = 0; k < kClicks; ++k) {
            std::int64_t const at = kBefore + k * kInterval - (k > kMovedAfter ? movedBy + lacked : 0);
            for (std::size_t i = 0; i < click.size(); ++i)
                recording[std::size_t(at) + i] = std::int16_t(click[i]);
            places.push_back(at);
            expected.push_back(
                {SinkRecorder::placedAfterMoves(kPlayerFrame + k * kInterval, kFirstHeardNs + k * kIntervalNs, made),
                 0});
        }
        SinkRecorder::SoundMatch const match =
            SinkRecorder::matchSounds(recording, expected, {click}, 3, kBefore, kInterval / 2, lacking);
        QString const wrong = clicksNotAtTheirPlaces(match, places);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The cycles a recording lacks (`cycles`: "frame:frames", and ":frames"
    // of silence in both channels after it where the sink stood still), and
    // what the reference tells the recording lost itself between two of its
    // clicks (`told`: "after-before:frames"): the cycles taken as the
    // recording's own (`own`), as much as the reference tells, those with no
    // such silence after them first. The rest are the sink's.
    void theRecordingsOwnLossesAreWhatTheReferenceTells_data()
    {
        QTest::addColumn<QString>("cycles");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("own");
        QTest::newRow("two cycles, silence after the first: the second") << "3000:512:512 6000:512"
                                                                         << "1000-9000:512"
                                                                         << "6000:512";
        QTest::newRow("two cycles, silence after the second: the first") << "3000:512 6000:512:512"
                                                                         << "1000-9000:512"
                                                                         << "3000:512";
        QTest::newRow("two cycles' stretch, a cycle of silence after it: one cycle") << "3000:1024:512"
                                                                                     << "1000-9000:512"
                                                                                     << "3000:512";
        QTest::newRow("more told than the cycles without silence: the rest in order")
            << "3000:512:512 6000:1024:1024 7000:512"
            << "1000-9000:1024"
            << "3000:512 7000:512";
        QTest::newRow("a cycle outside what the reference tells: the sink's") << "3000:512 12000:512"
                                                                              << "1000-9000:512"
                                                                              << "3000:512";
        QTest::newRow("nothing told lost: none") << "3000:512 6000:512"
                                                 << ""
                                                 << "";
    }
    void theRecordingsOwnLossesAreWhatTheReferenceTells()
    {
        QFETCH(QString, cycles);
        QFETCH(QString, told);
        QFETCH(QString, own);
        constexpr std::int64_t kCycle = 512;
        // The sink sounds throughout but where it stood still.
        std::vector<std::int16_t> left(20000, 3000), right(20000, 3000);
        std::vector<SinkRecorder::Loss> lost;
        for (QString const& c : cycles.split(' ', Qt::SkipEmptyParts)) {
            QStringList const parts = c.split(':');
            SinkRecorder::Loss const l{parts[0].toLongLong(), parts[0].toLongLong() + 1, parts[1].toLongLong()};
            lost.push_back(l);
            if (parts.size() > 2) {
                std::int64_t const silent = parts[2].toLongLong();
                std::fill(left.begin() + l.after + 1, left.begin() + l.after + 1 + silent, 0);
                std::fill(right.begin() + l.after + 1, right.begin() + l.after + 1 + silent, 0);
            }
        }
        std::vector<SinkRecorder::Loss> reference;
        for (QString const& r : told.split(' ', Qt::SkipEmptyParts)) {
            QStringList const parts = r.split(QRegularExpression("[-:]"));
            reference.push_back({parts[0].toLongLong(), parts[1].toLongLong(), parts[2].toLongLong()});
        }
        QStringList taken;
        for (SinkRecorder::Loss const& l : SinkRecorder::recordingsOwnLosses(lost, reference, left, right, kCycle))
            taken << QString("%1:%2").arg(l.after).arg(l.frames);
        QCOMPARE(taken.join(' '), own);
    }

    // The recorder that the PipeWire runs hear the sink with, with no engine:
    // pipewire stopped for a second while a stream of clicks plays. On going
    // on, the sink renders at once some or all of what it owes; the recording
    // lacks the rest, in one stretch no longer than the stop, and tells when
    // the frames on either side of it were rendered, and the last frame it
    // holds on the wall clock's line. Elsewhere the recording itself loses no
    // more than a cycle or two of what the sink rendered.
    void aNativeRecordingTellsWhereTheSinkStoodStill()
    {
        if (m_server.kind() != SoundServerKind::PipeWire)
            QSKIP("only a recording from PipeWire's graph hears the sink stand still");
        if (!m_server.running())
            QVERIFY(m_server.start());
        SinkRecorder recorder;
        QVERIFY(recorder.startReference(m_server.address().toUtf8()));
        QVERIFY(recorder.start(m_server));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.left().size() > 48000, 10000);
        std::size_t const beforeStop = recorder.left().size();
        // Each signal's moment lies between the clock read before it and the
        // one after: pipewire's real-time threads, woken by it, may run
        // before this thread does again (on two cores, through a whole burst
        // of the cycles the graph owes).
        std::int64_t const stopping = AudioEngine::nowNs();
        m_server.pauseRenderer();
        std::int64_t const stoppedAt = AudioEngine::nowNs();
        QThread::msleep(1000); // the stall itself
        std::int64_t const resuming = AudioEngine::nowNs();
        m_server.resumeRenderer();
        std::int64_t const resumedAt = AudioEngine::nowNs();
        std::size_t const recordedAt = recorder.left().size();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.left().size() > recordedAt + 48000, 10000);
        std::int64_t const seenAt = AudioEngine::nowNs();
        std::int64_t const seen = std::int64_t(recorder.left().size());
        recorder.stop();
        TW_SKIP_IF_THE_MACHINE_HELD_UP(m_watch, m_server.kind() == SoundServerKind::PipeWire);

        // The last frame seen came a graph quantum (21 ms) and a wake-up at
        // most before it was seen.
        double const seenMs = double(recorder.renderedNs(seen - 1) - seenAt) / 1e6;
        QVERIFY2(seenMs > -40.0 && seenMs < 3.0, qPrintable(QString::number(seenMs)));
        // The stall is the longest stretch the recording lacks; any other is
        // a cycle or two the recording itself lost (pw-record does now and
        // then), not a second stall.
        std::vector<SinkRecorder::Loss> const losses = recorder.clockLosses();
        auto const longest = std::max_element(losses.begin(), losses.end(),
                                              [](auto const& a, auto const& b) { return a.frames < b.frames; });
        for (auto l = losses.begin(); l != losses.end(); ++l)
            QVERIFY2(l == longest || l->frames <= kRecordingLossAtMost,
                     qPrintable(QString("the recording lacks %1 ms after its frame %2 as well")
                                    .arg(l->frames / 48.0)
                                    .arg(l->after)));
        double const stallMs = double(resumedAt - stopping) / 1e6;
        if (losses.empty()) {
            qInfo("pipewire stopped %.1f ms: the sink rendered all it owed at once", stallMs);
        } else {
            SinkRecorder::Loss const& stall = *longest;
            qInfo("pipewire stopped %.1f ms: the recording lacks %.1f ms after frame %lld, on the clock again from "
                  "%lld",
                  stallMs, stall.frames / 48.0, static_cast<long long>(stall.after),
                  static_cast<long long>(stall.before));
            QVERIFY2(stall.frames > 0 && stall.frames / 48.0 < stallMs + 3.0,
                     qPrintable(QString::number(stall.frames)));
            // The sink's last quantum before the stop, and its first on the
            // clock's pace after it, at any moment of one.
            double const lastBeforeMs = double(recorder.renderedNs(stall.after) - stopping) / 1e6;
            double const stoppingMs = double(stoppedAt - stopping) / 1e6;
            double const backMs = double(recorder.renderedNs(stall.before) - resuming) / 1e6;
            double const resumingMs = double(resumedAt - resuming) / 1e6;
            QVERIFY2(
                lastBeforeMs > -25.0 && lastBeforeMs < stoppingMs + 3.0,
                qPrintable(
                    QString("%1 ms from the signal to stop, sent within %2 ms").arg(lastBeforeMs).arg(stoppingMs)));
            QVERIFY2(
                backMs > -5.0 && backMs < resumingMs + 25.0,
                qPrintable(QString("%1 ms from the signal to go on, sent within %2 ms").arg(backMs).arg(resumingMs)));
        }
        // The reference is no judge across the stop: pipewire-pulse drops
        // some of its stream as the sink catches up.
        std::vector<std::int16_t> left = recorder.left();
        std::vector<std::int16_t> right = recorder.right();
        left.resize(beforeStop);
        right.resize(std::min(right.size(), beforeStop));
        SinkRecorder::ReferenceCheck const reference = SinkRecorder::checkReference(left, right);
        QVERIFY(reference.clicks >= int(left.size()) / SinkRecorder::kReferencePeriod - 2);
        for (SinkRecorder::Loss const& l : reference.losses)
            QVERIFY2(l.frames <= kRecordingLossAtMost,
                     qPrintable(QString("the recording lost %1 frames before the stop").arg(l.frames)));
    }
};

QTEST_GUILESS_MAIN(TestAudioStream)
#include "tst_audiostream.moc"

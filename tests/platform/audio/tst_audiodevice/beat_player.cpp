// A program that sounds a metronome's beats on the sound server PULSE_SERVER
// names, and shows them as the metronome's window does (each when it is
// heard, the last of those heard on top), for the tests that stop the program
// itself (kill -STOP, as a debugger or a suspended laptop does).
//
//   beat_player <click.wav> <bpm>
//
// Prints its series ("series <first due ns> <interval ns>") at once, "ready"
// once its beats reach the server, then "shown <beat> <ns>" each time it
// shows beats (the last of them, and the moment on the steady
// clock that it asked for the beats heard by), and "delay <ns> <delay ns>"
// whenever the delay the engine takes its sound to be heard after changes
// (as its stream's first sounds are placed, and as its first second is
// measured; the moment it was seen). On "notes" on standard input it
// plays four silent notes due from 110 ms on, as a player's keys would, on the
// grid of a silent note it played with its first beat, and prints "notes
// <asked ns> <in time until ns>" (asked later than that, they could not be
// placed on time), then "placed <due ns> <late frames>" as the engine places
// each. On "quit", or at its end, it stops and prints every beat the engine
// rendered ("beat <index> <frame> <heard ns> <rendered ns> <sound> <late>"),
// every move the engine made of its mix for the server's time ("moved <ns>
// <frames>"), the engine's log lines ("log <text>") and "end".
#include "platform/audio/AudioEngine.h"
#include "platform/audio/BeatSeries.h"
#include "platform/audio/BeatTrack.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <mutex>

using TickwrenAudio::AudioEngine;

namespace {

std::mutex s_logMutex;
QStringList s_log;

void keepLog(QtMsgType, QMessageLogContext const& context, QString const& message)
{
    if (context.category && qstrcmp(context.category, "tickwren.audio") == 0) {
        std::lock_guard<std::mutex> lock(s_logMutex);
        s_log << message;
    }
}

void printLine(QByteArray const& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

class Clicks : public TickwrenAudio::BeatPattern
{
public:
    TickwrenAudio::BeatChoice beat(std::int64_t) override { return TickwrenAudio::BeatChoice{0, 0}; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const args = app.arguments();
    if (args.size() < 3)
        return 2;
    qInstallMessageHandler(&keepLog);
    qunsetenv("TICKWREN_SILENT_AUDIO");

    AudioEngine& engine = AudioEngine::instance();
    engine.setMoveRecording(true);
    engine.prepare();
    TickwrenAudio::BeatTrack track({args[1]}, std::make_unique<Clicks>());
    track.setVolume(1.0f);
    track.setHistory(true);
    std::int64_t const interval = std::int64_t(60000 / args[2].toInt()) * 1000000;
    std::int64_t const first = AudioEngine::nowNs() + 300000000;
    track.start(first, interval);
    printLine("series " + QByteArray::number(qint64(first)) + ' ' + QByteArray::number(qint64(interval)));

    // Shown as the metronome's window shows its beats.
    QTimer show;
    show.setSingleShot(true);
    show.setTimerType(Qt::PreciseTimer);
    QObject::connect(&show, &QTimer::timeout, [&] {
        std::int64_t const now = AudioEngine::nowNs() + 1000000;
        std::vector<TickwrenAudio::RenderedBeat> const heard = track.takeHeard(now);
        if (!heard.empty())
            printLine("shown " + QByteArray::number(qint64(heard.back().index)) + ' '
                      + QByteArray::number(qint64(now)));
        std::int64_t const next = track.nextHeardNs();
        show.start(int(qBound<std::int64_t>(1, (next - now + 1000000 + 999999) / 1000000, 60000)));
    });
    show.start(1);

    // Looked at far more often than a beat comes, so that each beat rendered
    // is told from the delay it was rendered with.
    QTimer delay;
    std::int64_t lastDelay = -1;
    QObject::connect(&delay, &QTimer::timeout, [&] {
        std::int64_t const current = AudioEngine::deviceDelayNs();
        if (current != lastDelay)
            printLine("delay " + QByteArray::number(qint64(AudioEngine::nowNs())) + ' '
                      + QByteArray::number(qint64(current)));
        lastDelay = current;
    });
    delay.start(5);

    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (!engine.isSilent() && track.renderedCount() >= 3) {
            ready.stop();
            printLine("ready");
        }
    });
    ready.start(10);

    // The notes' series, its first note played with the first beat: later
    // ones are placed on its grid, so a note placed late tells.
    constexpr std::int64_t kNoteInterval = 10000000;
    auto const noteSeries = std::make_shared<TickwrenAudio::BeatSeries>(first, kNoteInterval);
    std::vector<std::unique_ptr<TickwrenAudio::AudioVoice>> notes;
    auto const playNote = [&](std::int64_t beat) {
        notes.push_back(TickwrenAudio::AudioVoice::open(args[1]));
        if (!notes.back())
            return false;
        notes.back()->setVolume(0.0f);
        notes.back()->play(noteSeries, beat);
        return true;
    };
    if (!playNote(0))
        return 2;
    QTimer placed;
    QObject::connect(&placed, &QTimer::timeout, [&] {
        for (TickwrenAudio::Placement const& p : engine.mixer().takePlacements())
            printLine("placed " + QByteArray::number(qint64(p.dueNs)) + ' ' + QByteArray::number(qint64(p.lateFrames)));
    });
    auto const playNotes = [&] {
        engine.mixer().setPlacementRecording(true);
        std::int64_t const beat = (AudioEngine::nowNs() + 110000000 - first) / kNoteInterval + 1;
        for (int k = 0; k < 4; ++k)
            if (!playNote(beat + 4 * k))
                return;
        std::int64_t const asked = AudioEngine::nowNs();
        printLine("notes " + QByteArray::number(qint64(asked)) + ' '
                  + QByteArray::number(qint64(noteSeries->dueNs(beat) + AudioEngine::kPlacementLatencyNs
                                              - AudioEngine::deviceBufferNs())));
        placed.start(10);
    };

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin) || qstrncmp(line, "quit", 4) == 0)
            app.quit();
        else if (qstrncmp(line, "notes", 5) == 0)
            playNotes();
    });
    app.exec();

    track.stop();
    for (TickwrenAudio::RenderedBeat const& b : track.takeHistory())
        printLine("beat " + QByteArray::number(qint64(b.index)) + ' ' + QByteArray::number(qint64(b.frame)) + ' '
                  + QByteArray::number(qint64(b.heardNs)) + ' ' + QByteArray::number(qint64(b.renderedNs)) + ' '
                  + QByteArray::number(b.sound) + ' ' + QByteArray::number(b.late ? 1 : 0));
    for (AudioEngine::MixMove const& m : engine.takeMoves())
        printLine("moved " + QByteArray::number(qint64(m.atNs)) + ' ' + QByteArray::number(qint64(m.frames)));
    {
        std::lock_guard<std::mutex> lock(s_logMutex);
        for (QString const& l : s_log)
            printLine("log " + l.toUtf8());
    }
    printLine("end");
    return 0;
}

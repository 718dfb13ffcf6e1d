#pragma once
// A sound server of a test's own, of either kind a desktop runs: PulseAudio,
// or PipeWire (pipewire, its session manager wireplumber, and pipewire-pulse,
// which speaks PulseAudio's protocol to the program). Its sockets lie in a
// folder of its own, it reads no configuration of the user's or the
// machine's (PipeWire's and WirePlumber's packaged defaults only), talks on a
// session bus of its own, and has one null sink ("discard", 48 kHz stereo)
// that takes whatever is played and plays nothing, the default output, with
// a monitor source ("discard.monitor") to record it from. It can be killed
// and started again on the same address, as a crashed or restarted server
// is, and stopped and continued, as a hung one is.
//
//     PrivateSoundServer server(PrivateSoundServer::kindForTests());
//     if (!server.start())
//         QSKIP(qPrintable(server.name() + " cannot be started"));
//     qputenv("PULSE_SERVER", server.address().toUtf8());
//
// The sound tests run once on each kind: TW_SOUND_SERVER=pipewire in their
// environment picks PipeWire, anything else PulseAudio (kindForTests).

#include "TestSupport/PrivateBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>

enum class SoundServerKind { PulseAudio, PipeWire };

class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(SoundServerKind kind = SoundServerKind::PulseAudio)
        : m_kind(kind)
    {
    }
    PrivateSoundServer(PrivateSoundServer const&) = delete;
    PrivateSoundServer& operator=(PrivateSoundServer const&) = delete;
    ~PrivateSoundServer() { kill(); }

    // The kind the sound tests run on: TW_SOUND_SERVER=pipewire, else PulseAudio.
    static SoundServerKind kindForTests()
    {
        return qgetenv("TW_SOUND_SERVER").trimmed().toLower() == "pipewire" ? SoundServerKind::PipeWire
                                                                            : SoundServerKind::PulseAudio;
    }

    static QStringList programs(SoundServerKind kind)
    {
        if (kind == SoundServerKind::PipeWire)
            return {QStringLiteral("pipewire"), QStringLiteral("wireplumber"), QStringLiteral("pipewire-pulse"),
                    QStringLiteral("dbus-daemon"), QStringLiteral("pactl")};
        return {QStringLiteral("pulseaudio")};
    }

    // Whether every program the kind needs is installed.
    static bool available(SoundServerKind kind = SoundServerKind::PulseAudio)
    {
        for (QString const& p : programs(kind))
            if (QStandardPaths::findExecutable(p).isEmpty())
                return false;
        return true;
    }
    bool installed() const { return available(m_kind); }

    SoundServerKind kind() const { return m_kind; }
    // "PulseAudio" or "PipeWire", for messages.
    QString name() const
    {
        return m_kind == SoundServerKind::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
    }

    // The length of the pieces a recording of the sink asks for: pipewire-pulse
    // keeps a recording of 10 ms pieces to its graph's pace poorly, and loses
    // whole quanta (256 frames) of it now and then; 100 ms pieces it keeps.
    int recordingPieceMs() const { return m_kind == SoundServerKind::PipeWire ? 100 : 10; }

    // For PULSE_SERVER; valid before the server runs.
    QString address() const { return QStringLiteral("unix:") + socket(); }

    // The environment a native client of PipeWire's graph (pw-record, say)
    // needs to reach this set's pipewire, not a desktop's: the private
    // folder of its socket, the set's own buses and configuration. PipeWire
    // only; valid once the server runs.
    QProcessEnvironment nativeClientEnvironment() const { return pipeWireEnvironment(); }

    // False when a program is missing or the server did not come up. Returns
    // once the sink "discard" exists and is the default output.
    bool start()
    {
        if (!installed() || !m_dir.isValid())
            return false;
        kill();
        QFile::remove(socket());
        return m_kind == SoundServerKind::PipeWire ? startPipeWire() : startPulseAudio();
    }

    bool running() const { return m_server && m_server->state() != QProcess::NotRunning; }
    // The process id of the server the program talks to (pulseaudio, or
    // pipewire-pulse); 0 when it does not run.
    qint64 processId() const { return m_server ? m_server->processId() : 0; }
    // Every process of the server (PipeWire: pipewire, wireplumber and
    // pipewire-pulse), as far as they run.
    QList<qint64> processIds() const
    {
        QList<qint64> ids;
        for (Child const* c : {m_graph.get(), m_session.get(), m_server.get()})
            if (c && c->state() != QProcess::NotRunning)
                ids << c->processId();
        return ids;
    }

    // The server the program talks to stopped and continued (SIGSTOP,
    // SIGCONT), as a hung one is and comes back: pulseaudio, or pipewire-pulse
    // (PipeWire itself goes on rendering its sinks meanwhile).
    void pause() { signal(m_server.get(), SIGSTOP); }
    void resume() { signal(m_server.get(), SIGCONT); }
    // The process that renders the sinks stopped and continued: pipewire
    // (pipewire-pulse still answers, but nothing is played meanwhile); on
    // PulseAudio the same as pause() and resume().
    void pauseRenderer() { signal(m_kind == SoundServerKind::PipeWire ? m_graph.get() : m_server.get(), SIGSTOP); }
    void resumeRenderer() { signal(m_kind == SoundServerKind::PipeWire ? m_graph.get() : m_server.get(), SIGCONT); }

    // Why a case that holds the server's main thread up is skipped where
    // holdMainThread() could not.
    static constexpr char const* kCannotHoldTheServer =
        "this test may not trace the server's process (ptrace), and cannot hold its main thread up";

    // The main thread of the server the program talks to held up for `ms`
    // while its other threads run on (ptrace): as a busy machine may starve
    // a thread that is not real-time, while pipewire-pulse's thread that
    // serves PipeWire's graph (real-time) goes on taking sound. False where
    // the test may not trace the server (then nothing was held).
    bool holdMainThread(int ms)
    {
        pid_t const pid = pid_t(processId());
        if (pid <= 0 || ::ptrace(PTRACE_SEIZE, pid, nullptr, nullptr) < 0)
            return false;
        int status = 0;
        bool const held =
            ::ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) == 0 && ::waitpid(pid, &status, __WALL) == pid;
        if (held)
            QThread::msleep(std::uint32_t(ms));
        ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
        return held;
    }

    // Runs pactl against this server, as a desktop does when an output is
    // plugged in or chosen; its output in `output`. False when it fails.
    bool control(QStringList const& arguments, QByteArray* output = nullptr) const
    {
        QProcess pactl;
        pactl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("-s"), address()} + arguments);
        if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return false;
        if (output)
            *output = pactl.readAllStandardOutput();
        return true;
    }

    // How far ahead of the moment it plays `sink` has rendered now, as the
    // server tells it; -1 where it does not.
    std::int64_t sinkLatencyNs(QString const& sink) const
    {
        QByteArray json;
        if (!control({QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sinks")}, &json))
            return -1;
        for (QJsonValue const& s : QJsonDocument::fromJson(json).array())
            if (s.toObject().value(QStringLiteral("name")).toString() == sink) {
                QJsonValue const actual =
                    s.toObject().value(QStringLiteral("latency")).toObject().value(QStringLiteral("actual"));
                return actual.isDouble() ? std::int64_t(actual.toDouble() * 1000.0) : -1;
            }
        return -1;
    }

    // Waits until the sink "discard" renders no more than `aheadMs` ahead of
    // the moment it plays. Idle since it was loaded, PulseAudio's null sink
    // renders two seconds at once and takes up a new stream only once those
    // have played (a desktop's sink of a sound card takes it back and plays
    // the stream at once); after that it renders only as far ahead as its
    // clients ask, while one asks for less (a recording in short pieces).
    // False where it did not within `timeoutMs`.
    bool waitForShortSinkLatency(int aheadMs, int timeoutMs) const
    {
        return waitFor(
            [&] {
                std::int64_t const ahead = sinkLatencyNs(QStringLiteral("discard"));
                return ahead >= 0 && ahead <= std::int64_t(aheadMs) * 1000000;
            },
            {}, timeoutMs);
    }

    // Gone at once, as a crashed server is (PipeWire: all three processes;
    // the session bus stays, as a desktop's does).
    void kill()
    {
        for (Child* c : {m_server.get(), m_session.get(), m_graph.get()})
            if (c && c->state() != QProcess::NotRunning) {
                c->kill();
                c->waitForFinished(5000);
            }
        droppedReports();
    }

    // How often pipewire-pulse has dropped a report of what its thread that
    // serves the graph read, for its main thread (the queue between them
    // full: the main thread starved, as on a busy machine when pipewire goes
    // on after standing still and runs the cycles it owed back to back),
    // since it was first started. Its account of where its streams are read
    // then lies behind where they are, which no client can see: the sound
    // is heard that many cycles off. Its other warnings and errors go to the
    // test's output as they are read here. 0 on PulseAudio.
    int droppedReports()
    {
        QFile log(serverLog());
        if (m_kind != SoundServerKind::PipeWire || !log.open(QIODevice::ReadOnly) || !log.seek(m_iServerLogRead))
            return m_nDroppedReports;
        while (!log.atEnd()) {
            QByteArray const line = log.readLine();
            if (!line.endsWith('\n'))
                break; // the rest of it is yet to come
            m_iServerLogRead += line.size();
            if (line.contains("queue full"))
                ++m_nDroppedReports;
            else
                std::fputs(line.constData(), stderr);
        }
        return m_nDroppedReports;
    }

private:
    // A server process that dies with the test, should the test die without
    // killing it.
    class Child : public QProcess
    {
    protected:
        void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
    };

    bool startPulseAudio()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server = std::make_unique<Child>();
        m_server->setProcessEnvironment(env);
        m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server->start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                         // Should the test die without killing it, the server
                         // leaves once its last client has been gone a while.
                         QStringLiteral("--exit-idle-time=20"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--log-level=error"),
                         // Ahead of the build jobs of a busy machine where it may.
                         QStringLiteral("--high-priority=yes"), QStringLiteral("--realtime=yes"),
                         // A stream's sound in shared memory, as a desktop's
                         // server carries it: the server then tells of every
                         // block it is done with, a message the engine must
                         // not wake for each time.
                         QStringLiteral("--disable-shm=no"),
                         QStringLiteral("-Lmodule-null-sink sink_name=discard rate=48000 channels=2 format=s16le"),
                         QStringLiteral("-Lmodule-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        if (!m_server->waitForStarted(5000))
            return false;
        return waitFor([&] { return QFileInfo::exists(socket()); }, {m_server.get()}, 10000);
    }

    // pipewire first (its socket in the private folder), then the session
    // manager, which links streams to sinks and keeps the default output, and
    // pipewire-pulse; the null sink is made through pipewire-pulse, as a user
    // loading module-null-sink does, and made the default.
    bool startPipeWire()
    {
        if (m_bus.address().isEmpty() && m_bus.start().isEmpty())
            return false;
        QDir const root(m_dir.path());
        for (char const* d : {"home", "config", "config-dirs", "state", "data", "cache"})
            root.mkpath(QLatin1String(d));
        if (!writeSessionConfig())
            return false;
        QProcessEnvironment const env = pipeWireEnvironment();

        auto const launch = [&](std::unique_ptr<Child>& child, QString const& program) {
            child = std::make_unique<Child>();
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (program == QLatin1String("pipewire-pulse")) {
                // Its warnings too, into a file that droppedReports() reads.
                QProcessEnvironment warnings = env;
                warnings.insert(QStringLiteral("PIPEWIRE_DEBUG"), QStringLiteral("2"));
                child->setProcessEnvironment(warnings);
                child->setProcessChannelMode(QProcess::SeparateChannels);
                child->setStandardOutputFile(QProcess::nullDevice());
                child->setStandardErrorFile(serverLog(), QIODevice::Append);
            }
            child->start(program, QStringList());
            return child->waitForStarted(5000);
        };
        QString const graphSocket = m_dir.filePath(QStringLiteral("pipewire-0"));
        QFile::remove(graphSocket);
        if (!launch(m_graph, QStringLiteral("pipewire"))
            || !waitFor([&] { return QFileInfo::exists(graphSocket); }, {m_graph.get()}, 10000))
            return false;
        if (!launch(m_session, QStringLiteral("wireplumber")) || !launch(m_server, QStringLiteral("pipewire-pulse")))
            return false;
        QList<Child*> const all{m_graph.get(), m_session.get(), m_server.get()};
        if (!waitFor([&] { return QFileInfo::exists(socket()); }, all, 10000))
            return false;
        // pipewire-pulse may take its socket a moment before it answers.
        if (!waitFor(
                [&] {
                    return control({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                    QStringLiteral("sink_name=discard"), QStringLiteral("rate=48000"),
                                    QStringLiteral("channels=2"), QStringLiteral("format=s16le")});
                },
                all, 10000))
            return false;
        // The session manager takes the default over from what it had: asked
        // until it holds.
        return waitFor(
            [&] {
                QByteArray sinks, sink;
                return control({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &sinks)
                       && sinks.contains("\tdiscard\t")
                       && control({QStringLiteral("set-default-sink"), QStringLiteral("discard")})
                       && control({QStringLiteral("get-default-sink")}, &sink) && sink.trimmed() == "discard";
            },
            all, 10000);
    }

    // The session manager's packaged configuration, but that it does not
    // put a program's new stream on the output its last one was moved to:
    // each test finds its stream on the default output, whatever a test
    // before it moved.
    bool writeSessionConfig() const
    {
        QDir const from(QStringLiteral("/usr/share/wireplumber"));
        QString const to = m_dir.filePath(QStringLiteral("wireplumber"));
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString const file = it.next();
            QString const target = to + QLatin1Char('/') + from.relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).path());
            QFile in(file);
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            QByteArray text = in.readAll();
            if (file.endsWith(QLatin1String("40-stream-defaults.lua")))
                text.replace("[\"restore-target\"] = true", "[\"restore-target\"] = false");
            if (out.write(text) != text.size())
                return false;
        }
        return QFileInfo::exists(to + QStringLiteral("/wireplumber.conf"));
    }

    // The environment of every PipeWire process of the set, and of a native
    // client of its graph: the private folders, the test's own buses.
    QProcessEnvironment pipeWireEnvironment() const
    {
        QDir const root(m_dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("config-dirs")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        // The packaged defaults only: nothing of /etc or of the user's.
        env.insert(QStringLiteral("PIPEWIRE_CONFIG_DIR"), QStringLiteral("/usr/share/pipewire"));
        env.insert(QStringLiteral("WIREPLUMBER_CONFIG_DIR"), root.filePath(QStringLiteral("wireplumber")));
        // Both buses are the test's own: no desktop session, no system bus
        // (real-time scheduling through a system service then fails at once,
        // and a server run as root takes it by itself).
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
        env.insert(QStringLiteral("PIPEWIRE_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("WIREPLUMBER_DEBUG"), QStringLiteral("1"));
        for (char const* v :
             {"PULSE_SERVER", "PIPEWIRE_REMOTE", "PIPEWIRE_CORE", "DISPLAY", "WAYLAND_DISPLAY", "JACK_DEFAULT_SERVER"})
            env.remove(QLatin1String(v));
        return env;
    }

    template <typename Ready>
    static bool waitFor(Ready ready, QList<Child*> const& processes, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!ready()) {
            for (Child const* c : processes)
                if (c->state() == QProcess::NotRunning)
                    return false;
            if (clock.elapsed() > timeoutMs)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    static void signal(Child* child, int sig)
    {
        if (child && child->state() != QProcess::NotRunning)
            ::kill(pid_t(child->processId()), sig);
    }
    QString socket() const
    {
        return m_kind == SoundServerKind::PipeWire ? m_dir.filePath(QStringLiteral("pulse/native"))
                                                   : m_dir.filePath(QStringLiteral("native"));
    }

    QString serverLog() const { return m_dir.filePath(QStringLiteral("pipewire-pulse.log")); }

    SoundServerKind m_kind;
    QTemporaryDir m_dir;
    qint64 m_iServerLogRead = 0;
    int m_nDroppedReports = 0;
    PrivateBus m_bus;
    std::unique_ptr<Child> m_graph;   // pipewire
    std::unique_ptr<Child> m_session; // wireplumber
    std::unique_ptr<Child> m_server;  // pulseaudio, or pipewire-pulse
};

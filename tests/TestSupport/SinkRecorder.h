#pragma once
// Records what a sound server plays into a sink, from the sink's monitor, in a
// thread of its own, as 48 kHz stereo 16-bit frames; and finds the onsets of
// clicks in such a recording, or known sounds where a player says it put
// them (matchSounds). Link libpulse-simple to use it.
//
// A recording may itself lose audio (a server that keeps a recording stream
// poorly drops whole pieces of it), which would pass for sound lost by the
// player. startReference() plays a second stream into the sink beside the
// player's: clicks of known levels at known frames, on the right channel
// only, so that the left channel is the player's alone (as long as it plays
// the same on both channels, as a mono sound is played) and the difference
// of the two is the reference. Where the recording lost frames, the
// reference clicks come closer together by as many (losses()), and
// sinkFrames() gives the frames of the recording in the sink's own count.
//
// On PipeWire a recording through pipewire-pulse stands still whenever
// pipewire-pulse does, and cannot tell the sink's timeline from its own.
// startNative() records the sink's monitor as a client of PipeWire's graph
// itself (pw-record), stamping each piece as it arrives: a stretch of the
// wall clock the sink did not render (pipewire stood still) shows as the
// recording falling behind the clock (clockLosses()).

#include "TestSupport/PrivateSoundServer.h"

#include <pulse/simple.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class SinkRecorder
{
public:
    ~SinkRecorder() { stop(); }

    // The length of the pieces a recording asks its sink for (before
    // start()); 10 ms unless told.
    void setPieceMs(int ms) { m_iPieceFrames = std::max(1, ms) * 48; }

    // False when the server or the monitor cannot be reached. A recording
    // asks its sink for pieces of 10 ms (setPieceMs), and so keeps it
    // playing as a stream does; `asIdle` leaves the sink's pace to the sink,
    // as it has it with nothing playing (a null sink then renders up to two
    // seconds at once).
    bool start(QByteArray const& server, QByteArray const& monitor = "discard.monitor", bool asIdle = false)
    {
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = 48000;
        spec.channels = 2;
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = asIdle ? std::uint32_t(-1) : std::uint32_t(m_iPieceFrames) * 4;
        int error = 0;
        m_pStream = pa_simple_new(server.constData(), "SinkRecorder", PA_STREAM_RECORD, monitor.constData(),
                                  "recording", &spec, nullptr, &attr, &error);
        if (!m_pStream)
            return false;
        m_bRun = true;
        m_thread = std::thread([this] {
            std::vector<std::int16_t> chunk(std::size_t(m_iPieceFrames) * 2);
            while (m_bRun) {
                int error = 0;
                if (pa_simple_read(m_pStream, chunk.data(), chunk.size() * 2, &error) < 0)
                    break;
                std::int64_t const arrivedNs = nowNs();
                std::lock_guard<std::mutex> lock(m_mutex);
                for (std::size_t i = 0; i < chunk.size(); i += 2)
                    m_lLeft.push_back(chunk[i]);
                if (m_bKeepRight)
                    for (std::size_t i = 1; i < chunk.size(); i += 2)
                        m_lRight.push_back(chunk[i]);
                // The frames just read were rendered by then; those that
                // arrived soonest after their rendering tell the moment best.
                std::int64_t const startNs = arrivedNs - std::int64_t(m_lLeft.size()) * 1000000000 / 48000;
                m_iStartNs = m_iStartNs < 0 ? startNs : std::min(m_iStartNs, startNs);
            }
        });
        return true;
    }

    // Records `monitor` of a private server as the sound tests hear it: on
    // PipeWire from its graph itself (startNative), so that the recording
    // goes on while pipewire-pulse stands still and tells where the sink
    // did; on PulseAudio through the server, in the pieces it keeps a
    // recording to.
    bool start(PrivateSoundServer const& server, QByteArray const& monitor = "discard.monitor", bool asIdle = false)
    {
        if (server.kind() == SoundServerKind::PipeWire) {
            QByteArray sink = monitor;
            if (sink.endsWith(".monitor"))
                sink.chop(int(qstrlen(".monitor")));
            return startNative(server.nativeClientEnvironment(), sink, asIdle);
        }
        setPieceMs(server.recordingPieceMs());
        return start(server.address().toUtf8(), monitor, asIdle);
    }

    // The length of the pieces a native recording asks the graph for, which
    // sets the graph's quantum (about 20 ms, 1024 frames) unless something
    // asks for shorter ones.
    static constexpr int kNativePieceMs = 20;

    // Records `sink`'s monitor through pw-record, a client of PipeWire's
    // graph, whose socket `environment` leads to
    // (PrivateSoundServer::nativeClientEnvironment()), linked to the monitor
    // with pw-link; `sink` is the sink's name, not its monitor's. Pieces of
    // kNativePieceMs, or with `asIdle` none shorter than the graph's own
    // quantum. Returns once the first frames came; false when pw-record or
    // pw-link is missing or nothing is recorded.
    bool startNative(QProcessEnvironment const& environment, QByteArray const& sink = "discard", bool asIdle = false)
    {
        std::string const program = QStandardPaths::findExecutable(QStringLiteral("pw-record")).toStdString();
        if (program.empty() || m_iChild > 0 || m_thread.joinable())
            return false;
        // pw-record writes through stdio; unbuffered, each quantum leaves as
        // the graph hands it over, whatever its length, and is stamped so.
        std::string const unbuffered = QStandardPaths::findExecutable(QStringLiteral("stdbuf")).toStdString();
        std::vector<std::string> arguments;
        if (!unbuffered.empty())
            arguments = {unbuffered, "-o0"};
        // Linked by hand, not by the session manager, which may take a
        // link away whenever the graph changes (a stream comes or goes) and
        // then ends a recording it finds no target for.
        static std::atomic<int> recordings{0};
        QString const name = QStringLiteral("tickwren-recorder-%1-%2").arg(::getpid()).arg(++recordings);
        arguments.insert(arguments.end(), {program, "--target", "0", "-P", "{ node.name=" + name.toStdString() + " }"});
        arguments.insert(arguments.end(), {"--rate", "48000", "--channels", "2", "--format", "s16"});
        if (!asIdle)
            arguments.insert(arguments.end(), {"--latency", std::to_string(kNativePieceMs) + "ms"});
        arguments.push_back("-");
        std::vector<std::string> variables;
        for (QString const& v : environment.toStringList())
            variables.push_back(v.toStdString());
        // Everything the child needs is made before it is forked: between
        // fork and exec only calls that take no lock of the test's threads.
        std::vector<char*> argv, envp;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);

        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        // Seconds of sound, so that this thread held up on a loaded machine
        // never makes pw-record wait (and lose its graph's cycles).
        ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
        pid_t const parent = ::getpid();
        pid_t const child = ::fork();
        if (child == 0) {
            // Dies with the test, and hears SIGINT however the test was
            // started (a shell's background job ignores it).
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            ::signal(SIGINT, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            if (::dup2(fds[1], STDOUT_FILENO) < 0)
                ::_exit(127);
            // Ahead of the busy programs of a loaded machine where it may
            // (as the sound server itself is), so that the recording loses
            // nothing of what the sink renders.
            sched_param realtime{};
            realtime.sched_priority = 10;
            ::sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &realtime);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        if (child < 0) {
            ::close(fds[0]);
            return false;
        }
        m_iChild = child;
        m_iPipe = fds[0];
        m_bNative = true;
        m_bEnded = false;
        m_bStopping = false;
        m_thread = std::thread([this] { readNative(); });
        bool const linked = link(environment, QString::fromUtf8(sink), name);
        std::unique_lock<std::mutex> lock(m_mutex);
        bool const came =
            m_arrived.wait_for(lock, std::chrono::seconds(10), [this] { return !m_lPieces.empty() || m_bEnded; });
        bool const recording = linked && came && !m_lPieces.empty();
        lock.unlock();
        if (!recording) {
            endChild();
            m_thread.join();
            ::close(m_iPipe);
            m_iPipe = -1;
        }
        return recording;
    }

    // Stops the recording, and the reference stream with it.
    void stop()
    {
        m_bRun = false;
        endChild();
        if (m_thread.joinable())
            m_thread.join();
        if (m_iPipe >= 0) {
            ::close(m_iPipe);
            m_iPipe = -1;
        }
        m_bPlayReference = false;
        if (m_referenceThread.joinable())
            m_referenceThread.join();
        if (m_pReference) {
            pa_simple_free(m_pReference);
            m_pReference = nullptr;
        }
    }

    // Takes a recording through a sound server onto the wall clock anew from
    // the pieces that come from now on: an output that rendered ahead of the
    // moment it plays (an idle null sink renders up to two seconds at once)
    // gave its pieces early, and the frames taken onto the wall clock from
    // them lie early by as much. A native recording keeps its own stamps.
    void retime()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_iStartNs = -1;
    }

    // The left channel so far.
    std::vector<std::int16_t> left() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lLeft;
    }

    // The right channel so far; kept only with a reference (before start()).
    std::vector<std::int16_t> right() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lRight;
    }

    // Keeps the right channel too (before start()): a second recording of a
    // sink another recording plays its reference into.
    void keepRight() { m_bKeepRight = true; }

    // A reference click every kReferencePeriod frames, 1 ms long, on the
    // right channel only; click k at level kReferenceStep * (1 + k % 8), so
    // that a loss of up to seven periods is told by the levels.
    static constexpr int kReferencePeriod = 4800;
    static constexpr int kReferenceStep = 800;
    static constexpr int kReferenceLevels = 8;
    static constexpr int kReferenceClickFrames = 48;

    // Plays the reference into `sink` of `server` (before start(), so that
    // the right channel is kept), from a writer that keeps half a second
    // queued: the reference itself never runs dry. False when the server
    // cannot be reached.
    bool startReference(QByteArray const& server, QByteArray const& sink = "discard")
    {
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = 48000;
        spec.channels = 2;
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = 24000 * 4; // 500 ms
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        int error = 0;
        m_pReference = pa_simple_new(server.constData(), "SinkRecorder", PA_STREAM_PLAYBACK, sink.constData(),
                                     "reference clicks", &spec, nullptr, &attr, &error);
        if (!m_pReference)
            return false;
        m_bKeepRight = true;
        m_bPlayReference = true;
        m_referenceThread = std::thread([this] {
            std::vector<std::int16_t> period(std::size_t(kReferencePeriod) * 2, 0);
            for (std::int64_t k = 0; m_bPlayReference; ++k) {
                auto const level = std::int16_t(kReferenceStep * (1 + k % kReferenceLevels));
                for (std::size_t i = 0; i < std::size_t(kReferenceClickFrames); ++i)
                    period[2 * i + 1] = level;
                int error = 0;
                if (pa_simple_write(m_pReference, period.data(), period.size() * 2, &error) < 0)
                    break;
            }
        });
        return true;
    }

    // What the recording lost, by the reference: `frames` frames lost
    // somewhere between recording frames `after` and `before` (the reference
    // clicks around the loss).
    struct Loss
    {
        std::int64_t after = 0;
        std::int64_t before = 0;
        std::int64_t frames = 0;
    };
    // Where the left channel of a recording is exact silence while the
    // right one sounds through most of it: a player that plays the
    // same on both channels never does that, and a recording from PipeWire's
    // graph now and then holds a whole cycle so (512 frames, on a cycle's
    // bounds, the right channel holding the player's sound unbroken), so
    // that a sound there seems cut, and what is taken out for it leaves a
    // cycle of its own. Each lies between recording frames `after` and
    // `before` and takes no time (`frames` 0). `right` as right() gives it.
    static std::vector<Loss> leftChannelLost(std::vector<std::int16_t> const& left,
                                             std::vector<std::int16_t> const& right)
    {
        constexpr std::size_t kShortest = 128; // frames of exact silence
        constexpr int kSounding = 300;
        std::vector<Loss> lost;
        std::size_t const n = std::min(left.size(), right.size());
        std::size_t i = 0;
        while (i < n) {
            if (left[i] != 0) {
                ++i;
                continue;
            }
            std::size_t end = i;
            std::size_t sounding = 0;
            for (; end < n && left[end] == 0; ++end)
                sounding += std::abs(int(right[end])) > kSounding;
            // The right channel sounds through most of it: not a reference
            // click (1 ms, ringing a little through the graph's resampler)
            // in the player's silence.
            if (end - i >= kShortest && 2 * sounding >= end - i)
                lost.push_back({std::int64_t(i) - 1, std::int64_t(end), 0});
            i = end;
        }
        return lost;
    }

    // Where PipeWire's graph left the player's stream out of whole cycles
    // amid its sound (`cycle` frames each; a loaded machine's graph skips a
    // stream whose service is late): `channel`, which holds the player's
    // sound alone, is exact silence for that long, from a cycle's start,
    // with sound on either side, which no sound the player plays holds. A
    // stretch of silence a sink that stood still leaves where it went on
    // (just after one of `lostCycles`) is not one. Each lies between
    // recording frames `after` and `before`, `frames` long, in order.
    static std::vector<Loss> graphLeftOut(std::vector<std::int16_t> const& channel, std::int64_t cycle,
                                          std::vector<Loss> const& lostCycles)
    {
        constexpr int kSounding = 300;
        constexpr std::int64_t kAround = 20; // frames either side where it sounds
        std::vector<Loss> out;
        if (cycle <= 0)
            return out;
        auto const sounds = [&](std::int64_t from, std::int64_t to) {
            for (std::int64_t i = std::max<std::int64_t>(from, 0); i < std::min<std::int64_t>(to, channel.size()); ++i)
                if (std::abs(int(channel[std::size_t(i)])) > kSounding)
                    return true;
            return false;
        };
        std::int64_t const n = std::int64_t(channel.size());
        std::int64_t i = 0;
        while (i < n) {
            if (channel[std::size_t(i)] != 0) {
                ++i;
                continue;
            }
            std::int64_t end = i;
            while (end < n && channel[std::size_t(end)] == 0)
                ++end;
            // A sample of the sound itself may be 0 next to the stretch.
            std::int64_t const whole = (end - i) / cycle * cycle;
            std::int64_t const from = i % cycle == 0 ? i : end - whole;
            bool const afterAStandStill = std::any_of(lostCycles.begin(), lostCycles.end(), [&](Loss const& l) {
                return l.before >= i - cycle && l.after < end;
            });
            if (whole > 0 && end - i - whole <= 2 && from % cycle == 0 && sounds(i - kAround, i)
                && sounds(end, end + kAround) && !afterAStandStill)
                out.push_back({from - 1, from + whole, whole});
            i = end;
        }
        return out;
    }

    // Reference clicks further apart than they were played tell of the
    // reference itself held up, not of the recording: a recording never
    // holds frames the sink did not render, but a server may play a stream
    // late (PipeWire's service, whose cycles its graph skips on a loaded
    // machine, delays the stream by a quantum each time, as it may the
    // player's). Those are kept apart (`heldUp`, `frames` how late), and
    // leave the recording's count of frames as it is.
    struct ReferenceCheck
    {
        int clicks = 0; // reference clicks found and told by their level
        std::vector<Loss> losses;
        std::int64_t lostFrames = 0; // all losses together
        std::vector<Loss> heldUp;
    };
    ReferenceCheck checkReference() const { return checkReference(left(), right()); }
    static ReferenceCheck checkReference(std::vector<std::int16_t> const& left, std::vector<std::int16_t> const& right)
    {
        ReferenceCheck check;
        std::size_t const n = std::min(left.size(), right.size());
        std::int64_t quiet = kReferencePeriod;
        std::int64_t lastAt = -1;
        int lastLevel = -1;
        for (std::size_t i = 0; i < n; ++i) {
            int const d = std::abs(int(right[i]) - int(left[i]));
            if (d > kReferenceStep / 2 && quiet >= kReferencePeriod / 2 && i + 40 < n) {
                // The level, from the middle of the click (its edges may be
                // cut by a loss).
                std::vector<int> levels;
                for (std::size_t j = i + 8; j < i + 40; ++j)
                    levels.push_back(std::abs(int(right[j]) - int(left[j])));
                std::nth_element(levels.begin(), levels.begin() + 16, levels.end());
                int const level = int(std::lround(double(levels[16]) / kReferenceStep)) - 1;
                bool const told = level >= 0 && level < kReferenceLevels
                                  && std::abs(levels[16] - (level + 1) * kReferenceStep) < kReferenceStep / 3;
                if (told) {
                    ++check.clicks;
                    if (lastAt >= 0) {
                        int periods = (level - lastLevel + kReferenceLevels) % kReferenceLevels;
                        if (periods == 0)
                            periods = kReferenceLevels;
                        std::int64_t const lost = std::int64_t(periods) * kReferencePeriod - (std::int64_t(i) - lastAt);
                        if (lost > 0) {
                            check.losses.push_back({lastAt, std::int64_t(i), lost});
                            check.lostFrames += lost;
                        } else if (lost < 0) {
                            check.heldUp.push_back({lastAt, std::int64_t(i), -lost});
                        }
                    }
                    lastAt = std::int64_t(i);
                    lastLevel = level;
                }
            }
            quiet = d < kReferenceStep / 2 ? quiet + 1 : 0;
        }
        return check;
    }

    // The graph cycles a recording lacks that it lost itself, of
    // `lostCycles` (the stretches its stamps tell, the sink's stand-stills
    // among them): the reference tells how much the recording lost between
    // two of its clicks, and as much is taken from the cycles there. A cycle
    // the sink stood still through mostly reaches the recording as a cycle of
    // silence in both channels, where the sink went on, and what it played
    // goes on after that as it was; one the recording lost is not there at
    // all. So the cycles not followed by such silence are taken first, then
    // the rest in order. Every cycle there taken as the recording's would
    // skip as much of a sound playing through a stand-still where it is taken
    // out (matchSounds()), and the rest of it, taken out so, would hide the
    // next sound under it.
    static std::vector<Loss> recordingsOwnLosses(std::vector<Loss> const& lostCycles,
                                                 std::vector<Loss> const& referenceLosses,
                                                 std::vector<std::int16_t> const& left,
                                                 std::vector<std::int16_t> const& right, std::int64_t cycle)
    {
        std::vector<Loss> own;
        for (Loss const& r : referenceLosses) {
            std::vector<Loss> there;
            std::vector<std::int64_t> taken;
            std::int64_t untold = r.frames;
            for (Loss const& l : lostCycles) {
                if (l.after < r.after || l.after >= r.before)
                    continue;
                std::int64_t silent = 0;
                for (std::int64_t i = l.after + 1;
                     i <= l.after + l.frames && i < std::int64_t(left.size()) && i < std::int64_t(right.size())
                     && left[std::size_t(i)] == 0 && right[std::size_t(i)] == 0;
                     ++i)
                    ++silent;
                if (cycle > 0)
                    silent = silent / cycle * cycle;
                there.push_back(l);
                taken.push_back(std::clamp<std::int64_t>(l.frames - silent, 0, untold));
                untold -= taken.back();
            }
            for (std::size_t i = 0; i < there.size() && untold > 0; ++i) {
                std::int64_t const more = std::min(untold, there[i].frames - taken[i]);
                taken[i] += more;
                untold -= more;
            }
            for (std::size_t i = 0; i < there.size(); ++i)
                if (taken[i] > 0)
                    own.push_back({there[i].after, there[i].before, taken[i]});
        }
        std::sort(own.begin(), own.end(), [](Loss const& a, Loss const& b) { return a.after < b.after; });
        return own;
    }

    // Recording frames in the sink's own count: each moved on by what the
    // recording lost before it. A frame between the reference clicks around
    // a loss cannot be told: `uncertain` counts those.
    static std::vector<std::int64_t> sinkFrames(std::vector<std::int64_t> const& frames,
                                                std::vector<Loss> const& losses, int* uncertain = nullptr)
    {
        std::vector<std::int64_t> out;
        int unsure = 0;
        for (std::int64_t f : frames) {
            std::int64_t moved = f;
            for (Loss const& l : losses)
                if (l.before <= f)
                    moved += l.frames;
            unsure += aroundALoss(f, losses) ? 1 : 0;
            out.push_back(moved);
        }
        if (uncertain)
            *uncertain = unsure;
        return out;
    }
    // The recording with silence where it lacks `losses` (lostCycles(), whose
    // places are known to the frame: between two of its pieces), so that
    // its frames lie on the wall clock's line; and the losses in its frames.
    static std::vector<std::int16_t> filledIn(std::vector<std::int16_t> const& samples, std::vector<Loss> const& losses)
    {
        std::vector<std::int16_t> out;
        out.reserve(samples.size());
        std::size_t from = 0;
        for (Loss const& l : losses) {
            std::size_t const to = std::min(samples.size(), std::size_t(std::max<std::int64_t>(l.after + 1, 0)));
            out.insert(out.end(), samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(to));
            out.insert(out.end(), std::size_t(std::max<std::int64_t>(l.frames, 0)), std::int16_t(0));
            from = std::max(from, to);
        }
        out.insert(out.end(), samples.begin() + std::ptrdiff_t(from), samples.end());
        return out;
    }
    static std::vector<Loss> filledIn(std::vector<Loss> const& losses)
    {
        std::vector<Loss> out;
        std::int64_t before = 0;
        for (Loss const& l : losses) {
            out.push_back({l.after + before, l.before + before + l.frames, l.frames});
            before += l.frames;
        }
        return out;
    }
    // Recording frame `frame` in the recording filledIn() makes of it.
    static std::int64_t filledInFrame(std::int64_t frame, std::vector<Loss> const& losses)
    {
        std::int64_t moved = frame;
        for (Loss const& l : losses)
            if (l.after < frame)
                moved += std::max<std::int64_t>(l.frames, 0);
        return moved;
    }
    // Whether a sound whose first sample belongs at `place` in a recording
    // lacks frames within the part of it that matchSounds() compares
    // (`losses` in that recording's frames): it may not be found there,
    // because the recording cut it, not the player.
    static bool cutByALoss(std::int64_t place, std::vector<Loss> const& losses)
    {
        return std::any_of(losses.begin(), losses.end(), [place](Loss const& l) {
            return l.after < place + kMatchFrames && place - l.frames - kMatchFrames < l.before;
        });
    }
    // How near after a stretch a recording lacks the rest of a sound cut
    // there begins (10 ms).
    static constexpr std::int64_t kCutNearFrames = 480;
    // A sound matchSounds() found: where it begins, and how long it lasts.
    struct FoundSound
    {
        std::int64_t at = 0;
        std::int64_t frames = 0;
    };
    // Whether a sound no expected one explains, at recording frame `extra`,
    // is the rest of one that `cutter` (a stretch the recording lacks, or
    // where its left channel alone fell silent) cut. A sound found before
    // the stretch (among `found`) is taken out of it whole and leaves its
    // own rest from the stretch on (or, where the left channel fell silent,
    // the stretch itself); one the stretch cut within its first part is not
    // found at all (its place among `cutPlaces`), and is left whole. Neither
    // is a sound any player doubled.
    static bool restOfACutSound(std::int64_t extra, Loss const& cutter, std::vector<FoundSound> const& found,
                                std::vector<std::int64_t> const& cutPlaces)
    {
        bool const spanned = std::any_of(found.begin(), found.end(), [&](FoundSound const& f) {
            return f.at <= cutter.after && f.at + f.frames > cutter.after;
        });
        bool const cutWhole = std::any_of(cutPlaces.begin(), cutPlaces.end(),
                                          [&](std::int64_t place) { return cutByALoss(place, {cutter}); });
        return cutter.after - kMatchFrames <= extra && extra <= cutter.before + kCutNearFrames && (spanned || cutWhole);
    }
    // The offset from a player's frames to a recording's (`at[k]` -
    // `frames[k]`) that most of the sounds `judged` agree on, to `near`
    // frames: the line they keep, where a few may lie off it.
    static std::int64_t lineOf(std::vector<std::int64_t> const& at, std::vector<std::int64_t> const& frames,
                               std::vector<bool> const& judged, std::int64_t near = 1)
    {
        std::int64_t line = 0;
        int most = 0;
        std::size_t const n = std::min({at.size(), frames.size(), judged.size()});
        for (std::size_t k = 0; k < n; ++k) {
            if (!judged[k])
                continue;
            int agree = 0;
            for (std::size_t j = 0; j < n; ++j)
                agree += judged[j] && std::abs((at[j] - frames[j]) - (at[k] - frames[k])) <= near;
            if (agree > most) {
                most = agree;
                line = at[k] - frames[k];
            }
        }
        return line;
    }
    // Which of the first `count` of `moments` lies nearest `at` (0 where
    // there are none).
    static std::size_t nearestMoment(std::vector<std::int64_t> const& moments, std::size_t count, std::int64_t at)
    {
        std::size_t nearest = 0;
        for (std::size_t j = 1; j < count && j < moments.size(); ++j)
            if (std::abs(moments[j] - at) < std::abs(moments[nearest] - at))
                nearest = j;
        return nearest;
    }
    // The offset from a player's frames to a recording's that its first
    // click (`onsets[0]`, heard at `onsetNs[0]`) puts them on, paired with
    // the beat (`frames[k]`) the player says was heard nearest that moment
    // (`heardNs[k]`). Where the recording lacks the first beat (the sink
    // stood still as it sounded), the first click is the second beat's:
    // paired with the first, it would put the line a whole beat off, on
    // which every beat is found but the last.
    static std::int64_t lineOfTheFirstClick(std::vector<std::int64_t> const& frames,
                                            std::vector<std::int64_t> const& heardNs,
                                            std::vector<std::int64_t> const& onsets,
                                            std::vector<std::int64_t> const& onsetNs)
    {
        if (frames.empty() || onsets.empty() || onsetNs.empty())
            return 0;
        return onsets.front()
               - frames[nearestMoment(heardNs, std::min(frames.size(), heardNs.size()), onsetNs.front())];
    }
    // The offset from a player's frames to a recording's on which the most
    // of its beats are found (`count(line)`), of the lines each beat
    // (`frames[k]`, heard at `heardNs[k]` as the player says) and the click
    // heard nearest that moment put them on, where that click is `known` and
    // heard within `withinNs` of it. Paired by the time heard, no beat is
    // put on a click whole beats away: a line whole beats off would find all
    // but the last, and tie the grid's line where the recording lacks the
    // first click.
    template <typename Count>
    static std::int64_t
    lineOfTheMostBeats(std::vector<std::int64_t> const& frames, std::vector<std::int64_t> const& heardNs,
                       std::vector<std::int64_t> const& onsets, std::vector<std::int64_t> const& onsetNs,
                       std::vector<bool> const& known, std::int64_t withinNs, Count const& count)
    {
        std::int64_t line = 0;
        int most = -1;
        std::size_t const clicks = std::min({onsets.size(), onsetNs.size(), known.size()});
        for (std::size_t k = 0; k < frames.size() && k < heardNs.size() && clicks > 0; ++k) {
            std::size_t const nearest = nearestMoment(onsetNs, clicks, heardNs[k]);
            if (!known[nearest] || std::abs(onsetNs[nearest] - heardNs[k]) >= withinNs)
                continue;
            int const found = count(onsets[nearest] - frames[k]);
            if (found > most) {
                most = found;
                line = onsets[nearest] - frames[k];
            }
        }
        return line;
    }
    // A move a player made of its mix for its server's own time, as the
    // player tells it (AudioEngine::takeMoves()): at `atNs` on the steady
    // clock, by `frames`, positive where the server lost that much time.
    struct Move
    {
        std::int64_t atNs = 0;
        std::int64_t frames = 0;
    };
    // A stream its graph left out of cycles, or whose sink missed them, plays
    // everything queued for it that much later, and no program can take
    // back sound it has given its server already: the engine tells the step
    // from what the server asks for (two steady stretches of 0.3 s that
    // agree, up to three from the step) and moves its mix on by as much
    // where no sound begins (what rings on held through it; time gained:
    // where nothing sounds). A click may be heard late for it from up to
    // this long before the move is made (or early, where the move is
    // back)...
    static constexpr std::int64_t kLateBeforeAMoveNs = 1400000000;
    // ...until the move is heard: at once where what the stream holds queued
    // is silent, otherwise after it (a quarter of a second, and the sink's
    // own latency).
    static constexpr std::int64_t kMoveHeardWithinNs = 400000000;
    // A move is written over what is queued from 30 ms past what the server
    // has taken, and heard a sink's latency after that at the soonest.
    static constexpr std::int64_t kMoveHeardFromNs = 50000000;
    // Where a sound of the player's mix at `frame`, heard at `heardNs`, lies
    // in the stream: a move of the mix takes that many of the mix's frames
    // out of the stream (or puts that much silence in, for time gained), so
    // every sound after it lies that much sooner in the stream and in a
    // recording of it. The moves heard from kMoveHeardFromNs before the
    // sound are taken; one made where no sound begins may wait for such a
    // stretch and put a sound within kMoveHeardWithinNs of it one move off.
    static std::int64_t placedAfterMoves(std::int64_t frame, std::int64_t heardNs, std::vector<Move> const& moves)
    {
        for (Move const& m : moves)
            if (m.atNs + kMoveHeardFromNs <= heardNs)
                frame -= m.frames;
        return frame;
    }

    // Whether a click heard at `heardNs` (steady clock), `off` frames after
    // its place (before it, negative), lies off it by what the player moved
    // its mix on by after it, to `near` frames: by one or more of its moves
    // (for time its server lost, a late click; for time it gained, or a move
    // for lost time made too long, an early one; a new stream's start
    // corrected by part of a cycle and cycles made up after it, a click off
    // by their sum) made within kLateBeforeAMoveNs (`lateBeforeNs`) after the
    // click and no more than kMoveHeardWithinNs before it. Where moves of
    // the other sign than the click's were made in the lateBeforeNs before
    // it, a click off by no more than they came to is not excused: a mix
    // given silence for time the server did not gain, and moved on again,
    // would put a click late by that much as well; one off by more was off
    // for time lost besides (a new stream's start corrected by part of a
    // cycle just before the sink missed a cycle), which the later moves made
    // up. Nothing outside the program
    // may witness such a step: the graph may leave one stream out of a
    // cycle and not another, and the sink may keep its time. The move is
    // checked all the same: a click after it, off its grid by a move too
    // many, too few or wrongly sized, still fails.
    static bool offUntilMovedOn(std::int64_t off, std::int64_t heardNs, std::vector<Move> const& moves,
                                std::int64_t near, std::int64_t lateBeforeNs = kLateBeforeAMoveNs)
    {
        if (std::abs(off) <= near)
            return false;
        std::vector<std::int64_t> made;
        std::int64_t otherWayBefore = 0;
        for (Move const& m : moves) {
            bool const sameSign = (m.frames > 0) == (off > 0);
            if (!sameSign && m.atNs <= heardNs && heardNs - m.atNs < lateBeforeNs)
                otherWayBefore += std::abs(m.frames);
            if (heardNs <= m.atNs + kMoveHeardWithinNs && m.atNs - heardNs < lateBeforeNs)
                made.push_back(m.frames);
        }
        if (std::abs(off) <= otherWayBefore + near)
            return false;
        // The first few, should there be more: moves come one or two at a
        // time.
        std::size_t const n = std::min<std::size_t>(made.size(), 12);
        for (std::uint32_t some = 1; some < (1u << n); ++some) {
            std::int64_t moved = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (some & (1u << i))
                    moved += made[i];
            if (std::abs(off - moved) <= near)
                return true;
        }
        return false;
    }

    // Whether a click heard at `heardNs`, `off` frames late of its place,
    // lies late by whole graph cycles (`cycle` frames, to `near`) that the
    // player's moves for lost time made within `lateBeforeNs` after it made
    // up, together with cycles lost after it: where the sink lost more
    // before the move, one move makes up both, so it may be larger than
    // what the click was late by, but not smaller. Looser than
    // offUntilMovedOn(); the clicks after the moves must be judged on the
    // grid to the frame.
    static bool lateByCyclesUntilMovedOn(std::int64_t off, std::int64_t heardNs, std::vector<Move> const& moves,
                                         std::int64_t cycle, std::int64_t near,
                                         std::int64_t lateBeforeNs = kLateBeforeAMoveNs)
    {
        if (cycle <= 0)
            return false;
        std::int64_t const cycles = (off + cycle / 2) / cycle;
        if (cycles <= 0 || std::abs(off - cycles * cycle) > near)
            return false;
        return off <= madeUpAfter(heardNs, moves, lateBeforeNs) + near;
    }
    // Whether click `k` of a series, `off[k]` frames late of its place and
    // heard at `heardNs[k]`, lies late by whole cycles that the player's
    // moves for lost time after it made up (lateByCyclesUntilMovedOn()),
    // where a later click of the series lies late by more: by all those
    // moves came to, to the frame, until they were made (offUntilMovedOn()).
    // The sink lost a cycle before the one click and more before the other,
    // and one move made up both. A move too large leaves no click late by
    // all of it, and the clicks before it still fail. `lateBeforeNs[k]`:
    // how long after click `k` the move may come (lateBeforeAMoveNs()).
    static bool lateByPartOfAMove(std::vector<std::int64_t> const& off, std::vector<std::int64_t> const& heardNs,
                                  std::size_t k, std::vector<Move> const& moves, std::int64_t cycle, std::int64_t near,
                                  std::vector<std::int64_t> const& lateBeforeNs)
    {
        std::size_t const n = std::min({off.size(), heardNs.size(), lateBeforeNs.size()});
        if (k >= n || !lateByCyclesUntilMovedOn(off[k], heardNs[k], moves, cycle, near, lateBeforeNs[k]))
            return false;
        std::int64_t const moved = madeUpAfter(heardNs[k], moves, lateBeforeNs[k]);
        for (std::size_t j = k + 1; j < n; ++j)
            if (off[j] > off[k] + near && std::abs(off[j] - moved) <= near
                && offUntilMovedOn(off[j], heardNs[j], moves, near, lateBeforeNs[j]))
                return true;
        return false;
    }

    // What the player's moves for lost time made up that were made within
    // `lateBeforeNs` after a click heard at `heardNs`, or heard after it.
    static std::int64_t madeUpAfter(std::int64_t heardNs, std::vector<Move> const& moves, std::int64_t lateBeforeNs)
    {
        std::int64_t moved = 0;
        for (Move const& m : moves)
            if (m.frames > 0 && heardNs <= m.atNs + kMoveHeardWithinNs && m.atNs - heardNs < lateBeforeNs)
                moved += m.frames;
        return moved;
    }

    // A stretch of the steady clock, [fromNs, toNs).
    struct Stretch
    {
        std::int64_t fromNs = 0;
        std::int64_t toNs = 0;
    };
    // How long after a click heard at `heardNs` the player may make the move
    // it was late for: kLateBeforeAMoveNs of the time it judged its server's
    // pace, the stretches in which it could not (`notJudging`, in order: the
    // program stopped, a new stream settling) not counted, since it can tell
    // nothing meanwhile.
    static std::int64_t lateBeforeAMoveNs(std::int64_t heardNs, std::vector<Stretch> const& notJudging)
    {
        std::int64_t until = heardNs + kLateBeforeAMoveNs;
        for (Stretch const& s : notJudging)
            if (s.fromNs < until && s.toNs > heardNs)
                until += s.toNs - std::max(s.fromNs, heardNs);
        return until - heardNs;
    }

    // The first of `onsets` within `near` frames of `due`, or else one off
    // it until the player moved its mix on (offUntilMovedOn(); `onsetNs`
    // when each was heard, `notJudging` when the player could not judge its
    // server's pace); -1 where none is.
    static std::int64_t heardAt(std::vector<std::int64_t> const& onsets, std::vector<std::int64_t> const& onsetNs,
                                std::int64_t due, std::int64_t near, std::vector<Move> const& moves,
                                std::vector<Stretch> const& notJudging = {})
    {
        for (std::int64_t o : onsets)
            if (std::abs(o - due) <= near)
                return o;
        for (std::size_t i = 0; i < onsets.size() && i < onsetNs.size(); ++i)
            if (offUntilMovedOn(onsets[i] - due, onsetNs[i], moves, near, lateBeforeAMoveNs(onsetNs[i], notJudging)))
                return onsets[i];
        return -1;
    }

    // Whether recording frame `frame` lies between the frames known around
    // one of `losses` (reference clicks, or pieces of a native recording),
    // so that its place in the sink's count is not known.
    static bool aroundALoss(std::int64_t frame, std::vector<Loss> const& losses)
    {
        return std::any_of(losses.begin(), losses.end(),
                           [frame](Loss const& l) { return l.after < frame && frame < l.before; });
    }

    // Whether a sound at sink frame `frame` (sinkFrames()' count) may be one
    // the recording lost, which tells nothing of the player: the frame lies
    // in a stretch the recording lacks (`losses`), where a sound whose start
    // it lacks may not be found at all, or an onset whose place is not known
    // (`known`, of `onsets` in the sink's count) lies within `near` of it.
    // `silentBefore`: how far before each stretch the recording may hold
    // silence for what the player gave. PipeWire's graph, woken late, may
    // leave a stream that came late to it (the player's, or the
    // recording's) out of the cycle before the step, and goes on with its
    // next frames (seen on a loaded two-core machine: a click's first 458
    // frames zero, exactly to the end of the cycle before the step, its tail
    // and every click after it on their frames, the player's stream taken
    // on time), so the recording lacks that cycle's sound too.
    static bool lostByTheRecording(std::int64_t frame, std::vector<std::int64_t> const& onsets,
                                   std::vector<bool> const& known, std::vector<Loss> const& losses, std::int64_t near,
                                   std::int64_t silentBefore = 0)
    {
        for (std::size_t i = 0; i < onsets.size() && i < known.size(); ++i)
            if (!known[i] && std::abs(onsets[i] - frame) < near)
                return true;
        std::int64_t lostBefore = 0;
        for (Loss const& l : losses) {
            if (frame - lostBefore > l.after - silentBefore && frame - lostBefore - l.frames < l.before)
                return true;
            if (l.before <= frame - lostBefore)
                lostBefore += l.frames;
        }
        return false;
    }

    // When the sink rendered the recording's frame `frame`, on the steady
    // clock, to within the time this thread takes to wake; -1 before anything
    // was recorded. A native recording tells it across the stretches it
    // lacks (clockLosses()); one through a sound server takes the sink's
    // frames to have come on the wall clock's pace throughout.
    std::int64_t renderedNs(std::int64_t frame) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bNative)
            return m_iStartNs < 0 ? -1 : m_iStartNs + frame * 1000000000 / 48000;
        if (m_lPieces.empty())
            return -1;
        auto const it = std::upper_bound(m_lPieces.begin(), m_lPieces.end(), frame,
                                         [](std::int64_t f, Piece const& p) { return f < p.endFrame; });
        std::size_t const piece = std::min(std::size_t(it - m_lPieces.begin()), m_lPieces.size() - 1);
        return timeline().startNs[piece] + frame * 1000000000 / 48000;
    }

    // The first recording frame the sink rendered at `ns` or after, as
    // renderedNs() tells it; -1 before anything was recorded.
    std::int64_t frameRenderedAt(std::int64_t ns) const
    {
        std::int64_t low = 0;
        std::int64_t high = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            high = std::int64_t(m_lLeft.size());
        }
        if (high == 0 || renderedNs(0) < 0)
            return -1;
        while (low < high) {
            std::int64_t const mid = low + (high - low) / 2;
            if (renderedNs(mid) < ns)
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }

    // Where a native recording falls behind the wall clock by more than its
    // pieces' arrival wavers (kBehindNs): the sink stood still (pipewire
    // stopped), or the recording lost what the sink rendered meanwhile. Each
    // lies between recording frames `after` and `before`, `frames` long on
    // the wall clock at 48 kHz, so that sinkFrames() puts the recording's
    // frames on the wall clock's line. A sink that stood still may render
    // part of what it owes at once when it goes on: those frames lie between
    // `after` and `before` too. Empty for a recording through a sound
    // server, whose pieces come when that server sends them.
    std::vector<Loss> clockLosses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bNative ? timeline().losses : std::vector<Loss>();
    }

    // A native recording's graph cycle in frames (cycleLocked()); 0 for
    // one through a sound server, or before two pieces came.
    std::int64_t cycle() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bNative ? cycleLocked() : 0;
    }

    // The stretches a native recording lacks, as clockLosses(), but told
    // down to half a graph cycle and each made whole cycles long: the graph
    // loses time a cycle at a time, whether it left the recording out of
    // one or the sink itself missed it, and the pieces' stamps tell it to a
    // fraction of a cycle. sinkFrames() then puts the recording's frames on
    // the wall clock's line to the frame. The cycle is the length of most
    // pieces (pw-record hands over what each cycle gives it). Every loss is
    // taken as the nearest whole number of cycles, one at the least: the
    // graph loses no part of one, and the pieces around a loss may come
    // late enough to make it look shorter (seen: 277 and 312 frames, where
    // the clicks after them lay a whole 512-frame cycle on).
    std::vector<Loss> lostCycles() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bNative)
            return {};
        std::int64_t const cycle = cycleLocked();
        if (cycle <= 0)
            return {};
        std::vector<Loss> losses = timelineOf(m_lPieces, cycle * 1000000000 / 48000 / 2).losses;
        for (Loss& l : losses)
            l.frames = std::max<std::int64_t>(1, std::llround(double(l.frames) / double(cycle))) * cycle;
        return losses;
    }

    // More behind the wall clock than a piece's arrival wavers (a tenth of
    // a millisecond on an idle machine, a few on a busy one): the recording
    // lacks a stretch there (a graph quantum is 21 ms).
    static constexpr std::int64_t kBehindNs = 15000000;
    // Pieces that came within this of the line after such a stretch came
    // as the sink rendered them, not at once as it caught up.
    static constexpr std::int64_t kOnTimeNs = 3000000;
    // How many frames must follow before the recording is taken to lack a
    // stretch, so that the pieces read last, late, make no loss.
    static constexpr std::int64_t kSettleFrames = 12000; // 250 ms

    // Frames where a sound rises above `threshold` after at least `quietFrames`
    // of near silence.
    static std::vector<std::int64_t> onsets(std::vector<std::int16_t> const& samples, int threshold = 6000,
                                            int quietFrames = 2400)
    {
        std::vector<std::int64_t> found;
        std::int64_t quiet = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            int const v = std::abs(int(samples[i]));
            if (v > threshold && quiet >= quietFrames)
                found.push_back(std::int64_t(i));
            quiet = v < 300 ? quiet + 1 : 0;
        }
        return found;
    }

    // A sound a player says it put into its output: the frame of its first
    // sample in the player's own count, and which of the known sounds it is
    // (-1: a beat that sounds nothing).
    struct ExpectedSound
    {
        std::int64_t frame = 0;
        int sound = -1;
    };

    // Where each expected sound was found in a recording of the player.
    struct SoundMatch
    {
        static constexpr std::int64_t kNotFound = -1;
        static constexpr std::int64_t kNotExpected = -2;   // a beat that sounds nothing
        static constexpr std::int64_t kPastRecording = -3; // the recording ends before it
        // Per expected sound: the recording frame of its first sample, or one
        // of the values above.
        std::vector<std::int64_t> at;
        // Sounds in the recording that no expected sound explains (a sound
        // doubled, or one at a place the player does not know of): the frame
        // where each begins.
        std::vector<std::int64_t> extra;
        // For each of them: its loudest sample, and how long it lasts (frames
        // from its first to its last sample above the noise level).
        std::vector<int> extraPeak;
        std::vector<std::int64_t> extraFrames;
        // Recording frame minus the player's frame, at the first sound found.
        std::int64_t offset = 0;
        // How often that difference moved beyond `nearFrames` (the stream ran
        // dry and went on later, or the recording lost audio): each such
        // sound was found by a wider search, up to kFarFrames away.
        int shifts = 0;
        bool aligned = false;
    };

    static constexpr int kMatchFrames = 960; // the first 20 ms of a sound are compared
    // A sound found is its start, not its tail: the recording in the 5 ms
    // before it holds no more than a quarter of the energy of the 5 ms from it.
    static constexpr int kOnsetFrames = 240;
    static constexpr double kTailShare = 0.25;
    static constexpr int kFarFrames = 4800; // 100 ms

    // Finds each expected sound in `recording` (one channel, 48 kHz): aligns
    // the player's frames to the recording once, from the first sounds, then
    // looks for each sound within `nearFrames` of its expected place by
    // comparing the recording with the sound's own samples (`sounds`, any
    // scale: the level is fitted). Each sound found is taken out of the
    // recording before the next is looked for, so a tick under a ringing bell
    // is found as surely as one in silence, to the frame; what is left at the
    // end holds only what no expected sound explains. `expected` in the
    // order of its frames. Sounds alike and evenly apart agree as well a
    // whole number of them on as where they are, and the first few of a
    // track heard a cycle late (until the player moved its mix on) once
    // put the alignment 9 beats on: with `firstNear` (>= 0), the recording
    // frame where the first expected sound was heard by the wall clock, the
    // alignment is looked for within `firstWithin` frames of it. Where the
    // recording itself lacks frames of the sink (`lacking`, in the order of
    // their places: `frames` of the sink's between recording frames `after`
    // and `after` + 1), a sound found before such a stretch goes on after it
    // that many of its own samples on, and is taken out so, unless the
    // recording clearly holds it fewer samples on there (up to none: the
    // reference that told the loss lost more of its own stream than the
    // sink of the player's); then it and every later sound lie as much later
    // than the loss puts them. Where the graph
    // left the player's stream out of cycles inside a sound (`leftOut`, as
    // graphLeftOut() tells them: recording frames `after` + 1 to `before` -
    // 1 hold none of it), the sound is compared up to the stretch, and its
    // rest is taken out after it on time (the cycles' frames lost) or as
    // many frames later (put off), whichever the recording holds; a sound
    // put off puts every later one as much later.
    static SoundMatch matchSounds(std::vector<std::int16_t> const& recording,
                                  std::vector<ExpectedSound> const& expected,
                                  std::vector<std::vector<float>> const& sounds, int nearFrames = 3,
                                  std::int64_t firstNear = -1, std::int64_t firstWithin = 0,
                                  std::vector<Loss> const& lacking = {}, std::vector<Loss> const& leftOut = {})
    {
        SoundMatch m;
        m.at.assign(expected.size(), SoundMatch::kNotExpected);
        std::vector<float> rest(recording.begin(), recording.end());
        auto const known = [&](ExpectedSound const& e) {
            return e.sound >= 0 && std::size_t(e.sound) < sounds.size() && !sounds[std::size_t(e.sound)].empty();
        };
        // The first of `stretches` that begins within `frames` of `at`.
        auto const within = [](std::vector<Loss> const& stretches, std::int64_t at,
                               std::int64_t frames) -> Loss const* {
            for (Loss const& l : stretches)
                if (l.after + 1 >= at && l.after + 1 < at + frames)
                    return &l;
            return nullptr;
        };
        auto const leftOutWithin = [&](std::int64_t at, std::int64_t frames) { return within(leftOut, at, frames); };
        // The sound at `at` (its level fitted): the share of the recording's
        // energy there that it explains, and its gain.
        auto const fit = [&](std::int64_t at, std::vector<float> const& sound, double& gain) -> double {
            std::int64_t n = std::min<std::int64_t>(kMatchFrames, std::int64_t(sound.size()));
            // Up to a stretch the graph left the stream out of, or one the
            // recording lacks, where that leaves enough to tell a sound's
            // start by.
            if (Loss const* l = leftOutWithin(at + kOnsetFrames, n - kOnsetFrames))
                n = l->after + 1 - at;
            if (Loss const* l = within(lacking, at + kOnsetFrames, n - kOnsetFrames))
                n = l->after + 1 - at;
            if (at < 0 || at + n > std::int64_t(rest.size()))
                return 0.0;
            double dot = 0.0, ss = 0.0, rr = 0.0;
            for (std::int64_t i = 0; i < n; ++i) {
                double const r = rest[std::size_t(at + i)];
                double const s = sound[std::size_t(i)];
                dot += r * s;
                ss += s * s;
                rr += r * r;
            }
            if (ss <= 0.0 || rr <= 0.0)
                return 0.0;
            gain = dot / ss;
            return gain > 0.0 ? dot * dot / (ss * rr) : 0.0;
        };
        // A start, not a tail: a sound that rings on its own tone matches
        // its own tail too, found so where the search began a stretch the
        // recording lacks (or a sound it cut) away from its start. The
        // recording sounds there about as loud just before as just after; at
        // a sound's start, much softer.
        auto const startsAt = [&](std::int64_t at) {
            double before = 0.0, from = 0.0;
            for (std::int64_t i = 0; i < kOnsetFrames; ++i) {
                if (at - kOnsetFrames + i >= 0) {
                    double const r = rest[std::size_t(at - kOnsetFrames + i)];
                    before += r * r;
                }
                if (at + i < std::int64_t(rest.size())) {
                    double const r = rest[std::size_t(at + i)];
                    from += r * r;
                }
            }
            return before <= kTailShare * from;
        };
        // The best place within `radius` of `centre` that holds the sound
        // (nearly all of the energy, at a level well above noise) from its
        // start; -1 where none does.
        auto const search = [&](std::int64_t centre, int radius, std::vector<float> const& sound, double& gain) {
            float const peak = *std::max_element(sound.begin(), sound.end(),
                                                 [](float a, float b) { return std::fabs(a) < std::fabs(b); });
            std::int64_t best = -1;
            double bestShare = 0.0;
            for (std::int64_t at = centre - radius; at <= centre + radius; ++at) {
                double g = 0.0;
                double const share = fit(at, sound, g);
                if (share >= 0.9 && share > bestShare && g * std::fabs(peak) >= 500.0 && startsAt(at)) {
                    bestShare = share;
                    best = at;
                    gain = g;
                }
            }
            return best;
        };
        // What taking `sound`'s samples from `i` on out of the recording from
        // `pos` on would leave of it, over kMatchFrames.
        auto const leftAfter = [&](std::int64_t pos, std::size_t i, std::vector<float> const& sound, double gain) {
            double energy = 0.0;
            for (std::int64_t k = 0; k < kMatchFrames && pos + k < std::int64_t(rest.size()); ++k) {
                double const s = i + std::size_t(k) < sound.size() ? gain * sound[i + std::size_t(k)] : 0.0;
                double const r = rest[std::size_t(pos + k)] - s;
                energy += r * r;
            }
            return energy;
        };
        // Returns by how many frames the rest of the sound came later than
        // its start (a stretch left out that put it off).
        auto const takeOut = [&](std::int64_t at, std::vector<float> const& sound, double gain) -> std::int64_t {
            std::size_t next = 0;
            while (next < lacking.size() && lacking[next].after < at)
                ++next;
            std::int64_t putOff = 0;
            std::int64_t pos = at;
            for (std::size_t i = 0; i < sound.size() && pos < std::int64_t(rest.size()); ++i, ++pos) {
                if (next < lacking.size() && pos > lacking[next].after) {
                    // The recording lacks about as many of the sound's
                    // samples, or fewer or none: the streams of a graph that
                    // stood still may each lose another number of cycles
                    // (the reference two, the player's one, seen), and a
                    // sink that went on where it was loses none. The sound
                    // goes on where the recording holds it clearly best, and
                    // it and every later sound lie as much later than the
                    // loss puts them as it lost fewer.
                    std::int64_t const frames = std::max<std::int64_t>(lacking[next].frames, 0);
                    ++next;
                    auto const skipped = [&](std::int64_t d) { return std::min(sound.size(), i + std::size_t(d)); };
                    double const told = leftAfter(pos, skipped(frames), sound, gain);
                    std::int64_t skip = frames;
                    double least = told;
                    for (std::int64_t d = 0; d <= 2 * frames; ++d) {
                        double const left = leftAfter(pos, skipped(d), sound, gain);
                        if (left < least) {
                            least = left;
                            skip = d;
                        }
                    }
                    if (least >= 0.5 * told)
                        skip = frames;
                    putOff += frames - skip;
                    i = skipped(skip);
                    if (i >= sound.size())
                        break;
                }
                if (Loss const* l = leftOutWithin(pos, 1)) {
                    std::int64_t const frames = l->before - l->after - 1;
                    pos = l->before;
                    if (pos >= std::int64_t(rest.size()))
                        break;
                    std::size_t const lost = i + std::size_t(frames);
                    if (lost >= sound.size() || leftAfter(pos, i, sound, gain) < leftAfter(pos, lost, sound, gain))
                        putOff += frames;
                    else
                        i = lost;
                    if (i >= sound.size())
                        break;
                }
                rest[std::size_t(pos)] -= float(gain * sound[i]);
            }
            return putOff;
        };

        // Alignment: the differences between the first expected sounds and
        // the rises of the recording vote for the offset.
        std::vector<std::int64_t> rises;
        std::int64_t quiet = 0;
        for (std::size_t i = 0; i < recording.size(); ++i) {
            int const v = std::abs(int(recording[i]));
            // The first sample above the quiet level, of a sound that grows
            // loud within 2 ms.
            if (v >= 300 && quiet >= 480) {
                std::size_t const end = std::min(recording.size(), i + 96);
                for (std::size_t j = i; j < end; ++j)
                    if (std::abs(int(recording[j])) > 4000) {
                        rises.push_back(std::int64_t(i));
                        break;
                    }
            }
            quiet = v < 300 ? quiet + 1 : 0;
        }
        std::map<std::int64_t, std::vector<std::int64_t>> votes;
        int used = 0;
        std::int64_t nearOffset = 0; // firstNear's, for the first expected sound known
        for (std::size_t k = 0; k < expected.size() && used < 8; ++k) {
            if (!known(expected[k]))
                continue;
            if (used++ == 0)
                nearOffset = firstNear - expected[k].frame;
            for (std::int64_t rise : rises)
                if (firstNear < 0 || std::abs(rise - expected[k].frame - nearOffset) <= firstWithin)
                    votes[(rise - expected[k].frame) / 64].push_back(rise - expected[k].frame);
        }
        std::size_t mostVotes = 0;
        for (auto const& v : votes)
            if (v.second.size() > mostVotes) {
                mostVotes = v.second.size();
                m.offset = *std::min_element(v.second.begin(), v.second.end());
            }
        if (mostVotes == 0)
            return m;

        // Until the first sound pins the offset down; near the wall clock's
        // place, as far as that is known (the first sound may be heard a
        // cycle late).
        int nearNow = firstNear >= 0 ? int(std::max<std::int64_t>(firstWithin, 256)) : 256;
        std::int64_t lastFound = -1;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ExpectedSound const& e = expected[k];
            if (!known(e))
                continue;
            std::vector<float> const& sound = sounds[std::size_t(e.sound)];
            // The stretches the recording lacks since the sound found last
            // put this one as much sooner in it: a stretch longer than the
            // wider search would otherwise leave every sound after it
            // unfound.
            std::int64_t centre = e.frame + m.offset;
            if (m.aligned)
                for (Loss const& l : lacking)
                    if (l.after >= lastFound && l.after < centre)
                        centre -= std::max<std::int64_t>(l.frames, 0);
            if (centre + kMatchFrames + nearNow > std::int64_t(rest.size())) {
                m.at[k] = SoundMatch::kPastRecording;
                continue;
            }
            double gain = 0.0;
            std::int64_t at = search(centre, nearNow, sound, gain);
            if (at < 0 && m.aligned) {
                at = search(centre, kFarFrames, sound, gain);
                m.shifts += at >= 0;
            }
            if (at < 0) {
                m.at[k] = SoundMatch::kNotFound;
                continue;
            }
            m.at[k] = at;
            m.aligned = true;
            lastFound = at;
            nearNow = nearFrames;
            m.offset = at - e.frame + takeOut(at, sound, gain);
        }

        // What is left: rises that no expected sound explains, up to the
        // first sound the recording holds too little of to be compared.
        std::size_t end = rest.size();
        for (std::size_t k = 0; k < expected.size(); ++k)
            if (m.at[k] == SoundMatch::kPastRecording) {
                end = std::size_t(
                    std::clamp<std::int64_t>(expected[k].frame + m.offset - kFarFrames, 0, std::int64_t(rest.size())));
                break;
            }
        std::int64_t lastExtra = -1000000;
        for (std::size_t i = 0; i < end; ++i)
            if (std::fabs(rest[i]) > 1500.0f) {
                if (std::int64_t(i) - lastExtra > 2400) {
                    m.extra.push_back(std::int64_t(i));
                    m.extraPeak.push_back(0);
                    m.extraFrames.push_back(0);
                }
                lastExtra = std::int64_t(i);
                m.extraPeak.back() = std::max(m.extraPeak.back(), int(std::fabs(rest[i])));
                m.extraFrames.back() = std::int64_t(i) - m.extra.back() + 1;
            }
        return m;
    }

private:
    // A read of the native recording: the recording's frame count after it,
    // and when it came.
    struct Piece
    {
        std::int64_t endFrame = 0;
        std::int64_t arrivedNs = 0;
    };
    static std::int64_t nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Where a native recording's frames were rendered: frame f of piece p
    // at startNs[p] + f / 48 kHz; and the stretches it lacks.
    struct Timeline
    {
        std::vector<std::int64_t> startNs;
        std::vector<Loss> losses;
    };

    // A piece that came `d` after its last frame was rendered puts frame 0
    // at arrivedNs - endFrame / 48 kHz (its start), `d` later than the
    // truth, and later still by what the recording lacks before it; what it
    // lacks only ever grows. So the soonest start of the pieces from one on
    // (`line`) bounds the truth there, and the recording lacks a stretch
    // where that bound moves later by more than `behindNs`. After it, pieces
    // that still came later than kOnTimeNs against the line were rendered
    // at once as the sink caught up (or were read together): each is placed
    // by its own arrival. Every other piece is placed by the soonest start
    // of its neighbours within kSettleFrames on the same stretch.
    static Timeline timelineOf(std::vector<Piece> const& pieces, std::int64_t behindNs = kBehindNs)
    {
        std::size_t const n = pieces.size();
        std::vector<std::int64_t> start(n), line(n);
        for (std::size_t i = 0; i < n; ++i)
            start[i] = pieces[i].arrivedNs - pieces[i].endFrame * 1000000000 / 48000;
        for (std::size_t i = n; i-- > 0;)
            line[i] = i + 1 < n ? std::min(start[i], line[i + 1]) : start[i];
        // The first piece of each stretch, and whether a piece is steady
        // (not rendered at once after a stretch the sink stood still).
        std::vector<std::size_t> firsts;
        std::vector<bool> steady(n, true);
        bool catchingUp = false;
        for (std::size_t i = 0; i < n; ++i) {
            bool const settled = pieces.back().endFrame - pieces[i].endFrame >= kSettleFrames;
            if (firsts.empty() || (settled && line[i] > line[firsts.back()] + behindNs)) {
                catchingUp = !firsts.empty();
                firsts.push_back(i);
            }
            catchingUp = catchingUp && start[i] > line[i] + kOnTimeNs;
            steady[i] = !catchingUp;
        }
        Timeline t;
        t.startNs = start;
        for (std::size_t k = 0; k < firsts.size(); ++k) {
            std::size_t const first = firsts[k];
            std::size_t const end = k + 1 < firsts.size() ? firsts[k + 1] : n;
            for (std::size_t i = first; i < end; ++i) {
                if (!steady[i])
                    continue;
                for (std::size_t j = i; j-- > first && pieces[i].endFrame - pieces[j].endFrame <= kSettleFrames;)
                    if (steady[j])
                        t.startNs[i] = std::min(t.startNs[i], start[j]);
                for (std::size_t j = i + 1; j < end && pieces[j].endFrame - pieces[i].endFrame <= kSettleFrames; ++j)
                    t.startNs[i] = std::min(t.startNs[i], start[j]);
            }
            if (k == 0)
                continue;
            // From the last frame before the stretch to the last of the
            // first piece on the clock's pace again.
            std::size_t back = first;
            while (back + 1 < end && !steady[back])
                ++back;
            std::int64_t const lacking = t.startNs[back] - t.startNs[first - 1];
            t.losses.push_back({pieces[first - 1].endFrame - 1, pieces[back].endFrame - 1,
                                std::int64_t(std::llround(double(lacking) * 48000 / 1e9))});
        }
        return t;
    }

    // The timeline of the pieces so far, made again only when more came (a
    // test asks for many frames of one recording); under m_mutex.
    Timeline const& timeline() const
    {
        if (m_timeline.startNs.size() != m_lPieces.size()) {
            m_timeline = timelineOf(m_lPieces);
            // Each piece on the clock as the stretches told to half a cycle
            // part them: a cycle the recording lost, too short to count as
            // a stretch it lacks, would otherwise put the pieces up to
            // kSettleFrames after it by the soonest start of those before
            // it, a cycle early (a lone beat 10 to 13 ms off its
            // neighbours' line, seen on PipeWire).
            std::int64_t const cycle = cycleLocked();
            if (cycle > 0)
                m_timeline.startNs = timelineOf(m_lPieces, cycle * 1000000000 / 48000 / 2).startNs;
        }
        return m_timeline;
    }

    // The length of most of a native recording's pieces, a graph cycle
    // (pw-record hands over what each cycle gives it); 0 before two came.
    // Under m_mutex.
    std::int64_t cycleLocked() const
    {
        if (m_lPieces.size() < 2)
            return 0;
        std::map<std::int64_t, int> lengths;
        for (std::size_t i = 1; i < m_lPieces.size(); ++i)
            ++lengths[m_lPieces[i].endFrame - m_lPieces[i - 1].endFrame];
        return std::max_element(lengths.begin(), lengths.end(),
                                [](auto const& a, auto const& b) { return a.second < b.second; })
            ->first;
    }

    // The native recording's thread: reads pw-record's output until it ends,
    // stamping each read.
    void readNative()
    {
        std::vector<char> bytes(std::size_t(1) << 16); // a pipe's whole buffer
        std::size_t held = 0;                          // of a frame cut by the read
        for (;;) {
            ssize_t const n = ::read(m_iPipe, bytes.data() + held, bytes.size() - held);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            std::int64_t const arrivedNs = nowNs();
            held += std::size_t(n);
            std::size_t const frames = held / 4;
            if (frames == 0)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            for (std::size_t i = 0; i < frames; ++i) {
                std::int16_t sample[2];
                std::memcpy(sample, bytes.data() + i * 4, 4);
                m_lLeft.push_back(sample[0]);
                if (m_bKeepRight)
                    m_lRight.push_back(sample[1]);
            }
            held -= frames * 4;
            std::memmove(bytes.data(), bytes.data() + frames * 4, held);
            // What pw-record hands over as it leaves may come sooner than
            // its frames were rendered: kept, but not taken as a moment.
            if (!m_bStopping)
                m_lPieces.push_back({std::int64_t(m_lLeft.size()), arrivedNs});
            m_arrived.notify_all();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
        m_arrived.notify_all();
    }

    // Links the monitor of `sink` to the recording `node`, channel by
    // channel, as soon as the node's ports exist; false when they do not
    // within seconds.
    static bool link(QProcessEnvironment const& environment, QString const& sink, QString const& node)
    {
        QStringList pending{QStringLiteral("FL"), QStringLiteral("FR")};
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pending.isEmpty()) {
            QString const channel = pending.front();
            QProcess pwLink;
            pwLink.setProcessEnvironment(environment);
            pwLink.setProcessChannelMode(QProcess::MergedChannels);
            pwLink.start(QStringLiteral("pw-link"),
                         {sink + QStringLiteral(":monitor_") + channel, node + QStringLiteral(":input_") + channel});
            if (pwLink.waitForFinished(5000) && pwLink.exitStatus() == QProcess::NormalExit && pwLink.exitCode() == 0)
                pending.removeFirst();
            else if (std::chrono::steady_clock::now() > deadline)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // pw-record ends at SIGINT, flushing what it holds; killed should it
    // linger (a graph that stands still).
    void endChild()
    {
        if (m_iChild <= 0)
            return;
        int status = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        ::kill(m_iChild, SIGINT);
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (::waitpid(m_iChild, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_iChild, SIGKILL);
                ::waitpid(m_iChild, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_iChild = -1;
    }

    pa_simple* m_pStream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_bRun{false};
    int m_iPieceFrames = 480; // 10 ms
    pa_simple* m_pReference = nullptr;
    std::thread m_referenceThread;
    std::atomic<bool> m_bPlayReference{false};
    bool m_bKeepRight = false;
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_lLeft;
    std::vector<std::int16_t> m_lRight;
    std::int64_t m_iStartNs = -1;
    // The native recording.
    pid_t m_iChild = -1;
    int m_iPipe = -1;
    bool m_bNative = false;
    bool m_bEnded = false;
    bool m_bStopping = false;
    std::vector<Piece> m_lPieces;
    mutable Timeline m_timeline;
    std::condition_variable m_arrived;
};

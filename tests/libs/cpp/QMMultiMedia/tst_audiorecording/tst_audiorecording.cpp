// Recording from a sound server of the test's own: its only sink discards what
// it gets, and the sink's monitor is the default input. A 1 kHz tone is played
// into the sink the whole time, so every recording must hold it. The files are
// decoded with FFmpeg, independently of the code that wrote them. Skipped where
// the server program (pulseaudio) is missing.
#include "QMMultiMedia/NativeAudioRecorder.h"
#include "TestSupport/PrivateSoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using QMMultiMedia::MAudioFormat;
using QMMultiMedia::NativeAudioRecorder;

namespace {

constexpr double kToneHz = 1000.0;
constexpr double kTwoPi = 6.283185307179586;

// Plays a steady tone into the server's default sink until destroyed.
class TonePlayer
{
public:
    ~TonePlayer()
    {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_pStream)
            pa_simple_free(m_pStream);
    }

    bool start(QByteArray const& server)
    {
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = 48000;
        spec.channels = 2;
        int error = 0;
        m_pStream = pa_simple_new(server.constData(), "tone", PA_STREAM_PLAYBACK, nullptr, "tone", &spec, nullptr,
                                  nullptr, &error);
        if (!m_pStream)
            return false;
        m_thread = std::thread([this] {
            constexpr int kBlock = 480;
            std::vector<std::int16_t> block(kBlock * 2);
            std::int64_t n = 0;
            while (!m_bStop) {
                for (int i = 0; i < kBlock; ++i, ++n) {
                    auto const v =
                        std::int16_t(std::lround(0.5 * 32767.0 * std::sin(kTwoPi * kToneHz * double(n) / 48000.0)));
                    block[std::size_t(2 * i)] = v;
                    block[std::size_t(2 * i + 1)] = v;
                }
                int error = 0;
                if (pa_simple_write(m_pStream, block.data(), block.size() * sizeof(std::int16_t), &error) < 0)
                    return;
            }
        });
        return true;
    }

private:
    pa_simple* m_pStream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
};

struct Decoded
{
    QString error;
    int rate = 0;
    std::vector<float> samples; // the first channel
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

void appendFirstChannel(AVFrame const* frame, std::vector<float>* out)
{
    auto const format = AVSampleFormat(frame->format);
    int const channels = frame->ch_layout.nb_channels;
    bool const planar = av_sample_fmt_is_planar(format);
    for (int i = 0; i < frame->nb_samples; ++i) {
        int const index = planar ? i : i * channels;
        switch (av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_S16:
            out->push_back(float(reinterpret_cast<std::int16_t const*>(frame->data[0])[index]) / 32768.0f);
            break;
        case AV_SAMPLE_FMT_S32:
            out->push_back(float(reinterpret_cast<std::int32_t const*>(frame->data[0])[index]) / 2147483648.0f);
            break;
        case AV_SAMPLE_FMT_FLT:
            out->push_back(reinterpret_cast<float const*>(frame->data[0])[index]);
            break;
        default:
            return;
        }
    }
}

Decoded decode(QString const& path)
{
    Decoded result;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        result.error = QStringLiteral("cannot open");
        return result;
    }
    AVCodec const* codec = nullptr;
    int const stream = avformat_find_stream_info(input, nullptr) < 0
                           ? -1
                           : av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    AVCodecContext* context = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    if (!context || avcodec_parameters_to_context(context, input->streams[stream]->codecpar) < 0
        || avcodec_open2(context, codec, nullptr) < 0) {
        result.error = QStringLiteral("no audio stream to decode");
    } else {
        result.rate = context->sample_rate;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto drain = [&] {
            while (avcodec_receive_frame(context, frame) == 0)
                appendFirstChannel(frame, &result.samples);
        };
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(context, packet) == 0)
                drain();
            av_packet_unref(packet);
        }
        avcodec_send_packet(context, nullptr);
        drain();
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    avcodec_free_context(&context);
    avformat_close_input(&input);
    return result;
}

// The share of the signal's power at `hz` over 0.4 s from `startSeconds` (400
// whole periods of the tone): near 1 for a pure tone of that frequency, near 0
// for anything else. A short window keeps a pause's splice, where the tone's
// phase jumps, out of it.
double toneShare(Decoded const& sound, double hz, double startSeconds, double seconds = 0.4)
{
    std::size_t const first = std::size_t(startSeconds * sound.rate);
    std::size_t const count = std::size_t(seconds * sound.rate);
    if (first + count > sound.samples.size())
        return 0.0;
    double re = 0.0;
    double im = 0.0;
    double energy = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double const x = sound.samples[first + i];
        re += x * std::cos(kTwoPi * hz * double(i) / sound.rate);
        im -= x * std::sin(kTwoPi * hz * double(i) / sound.rate);
        energy += x * x;
    }
    if (energy <= 0.0)
        return 0.0;
    return (re * re + im * im) / (double(count) / 2.0 * energy);
}

// The clearest the tone is in 0.1 s windows between `from` and `to`. On a
// busy machine the tone player or the server may fall behind for a moment,
// and the recording then holds a gap or a jump of the tone's phase; what was
// written wrongly holds no tone anywhere.
double clearestTone(Decoded const& sound, double from, double to)
{
    double best = 0.0;
    for (double start = from; start + 0.1 <= to; start += 0.05)
        best = std::max(best, toneShare(sound, kToneHz, start, 0.1));
    return best;
}

double rms(Decoded const& sound)
{
    double energy = 0.0;
    for (float x : sound.samples)
        energy += double(x) * x;
    return sound.samples.empty() ? 0.0 : std::sqrt(energy / double(sound.samples.size()));
}

// A disk that fills up: while it lives, no file of this process grows beyond
// `bytes`, and a write past that fails (EFBIG) instead of ending the process.
// Scoped to the recording, so that nothing else the test writes is cut short.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        m_bSet = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    bool isSet() const { return m_bSet; }

private:
    rlimit m_saved{};
    void (*m_pOldHandler)(int) = nullptr;
    bool m_bSet = false;
};

} // namespace

class TestAudioRecording : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PrivateSoundServer m_server;
    std::unique_ptr<TonePlayer> m_tone;

    QString path(QString const& name) const { return m_dir.filePath(name); }
    static MAudioFormat formatFor(QString const& codec)
    {
        MAudioFormat format;
        format.codec = codec;
        return format;
    }
    // Records until at least `ms` are in the file.
    static bool recordFor(NativeAudioRecorder& recorder, qint64 ms)
    {
        qint64 const until = recorder.processedUSecs() + ms;
        return QTest::qWaitFor([&] { return recorder.processedUSecs() >= until; }, 10000);
    }
    // The tone near the start and near the end of the recording.
    static void verifyTone(Decoded const& sound)
    {
        QVERIFY2(rms(sound) > 0.1, qPrintable(QString::number(rms(sound))));
        for (double const start : {0.1, sound.seconds() - 0.5}) {
            double const share = toneShare(sound, kToneHz, start);
            QVERIFY2(share > 0.8, qPrintable(QStringLiteral("%1 at %2 s").arg(share).arg(start)));
            QVERIFY(toneShare(sound, 1500.0, start) < 0.05);
        }
    }

private slots:
    void initTestCase();
    void defaultInputIsTheMonitor();
    void recordsTheToneIntoEachContainer_data();
    void recordsTheToneIntoEachContainer();
    void pauseAndResumeContinueOneFile();
    void startWhileRecordingFinishesTheFirstFile();
    void refusedStartsStayStopped_data();
    void refusedStartsStayStopped();
    void fullDiskKeepsWhatWasRecorded_data();
    void fullDiskKeepsWhatWasRecorded();
    void fileGoneDuringTheRecordingIsAFailure_data();
    void fileGoneDuringTheRecordingIsAFailure();
    // Last: it kills the server.
    void serverGoneEndsTheRecordingWithItsFile();
};

void TestAudioRecording::initTestCase()
{
    if (!PrivateSoundServer::available())
        QSKIP("no sound server program (pulseaudio) to start");
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.start());
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    m_tone = std::make_unique<TonePlayer>();
    QVERIFY(m_tone->start(m_server.address().toUtf8()));
}

void TestAudioRecording::defaultInputIsTheMonitor()
{
    NativeAudioRecorder recorder;
    QCOMPARE(recorder.defaultInputDevice(), QStringLiteral("discard.monitor"));
    QCOMPARE(recorder.availableInputDevices(), QStringList(QStringLiteral("discard.monitor")));
}

void TestAudioRecording::recordsTheToneIntoEachContainer_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("name");
    // AAC works in frames of 1024 samples and begins with as many of priming;
    // MP4 files mark both for the decoder to drop, a bare ADTS stream cannot.
    QTest::addColumn<double>("framing");
    QTest::newRow("WAV") << "WAV"
                         << "take.wav" << 0.0;
    QTest::newRow("AIFF") << "AIFF"
                          << "take.aiff" << 0.0;
    QTest::newRow("AAC in M4A") << "MPEG4ACC"
                                << "take.m4a" << 0.0;
    QTest::newRow("AAC in ADTS") << "CAF"
                                 << "take.aac" << 2048.0 / 44100.0;
    QTest::newRow("linear PCM in CAF") << "WAV"
                                       << "pcm.caf" << 0.0;
    // The codec named after the container, in that container.
    QTest::newRow("AAC in CAF") << "CAF"
                                << "take.caf" << 0.0;
}

void TestAudioRecording::recordsTheToneIntoEachContainer()
{
    QFETCH(QString, codec);
    QFETCH(QString, name);
    QFETCH(double, framing);
    NativeAudioRecorder recorder;
    recorder.setFormat(formatFor(codec));
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QSignalSpy failed(&recorder, &NativeAudioRecorder::failed);
    QVERIFY2(recorder.slotStart(path(name)), qPrintable(recorder.errorString()));
    QVERIFY(!recorder.isStopped());
    QVERIFY(recordFor(recorder, 1500));
    recorder.slotStop();
    QVERIFY(recorder.isStopped());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    // A second stop ends nothing.
    recorder.slotStop();
    QCOMPARE(finished.count(), 1);

    Decoded const sound = decode(path(name));
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    QCOMPARE(sound.rate, 44100);
    double const seconds = sound.seconds() - framing;
    // At least what was waited for; a loaded machine may end the wait late,
    // and the recording runs on meanwhile. What the file holds is what the
    // recorder counted, to within a few of its buffers.
    QVERIFY2(seconds >= 1.4, qPrintable(QString::number(sound.seconds())));
    QVERIFY2(qAbs(seconds * 1000.0 - double(recorder.processedUSecs())) <= 50.0,
             qPrintable(QString::number(recorder.processedUSecs())));
    verifyTone(sound);
}

void TestAudioRecording::pauseAndResumeContinueOneFile()
{
    NativeAudioRecorder recorder;
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QVERIFY2(recorder.slotStart(path(QStringLiteral("paused.wav"))), qPrintable(recorder.errorString()));
    QVERIFY(recordFor(recorder, 700));
    recorder.slotSuspend();
    qint64 const atPause = recorder.processedUSecs();
    // Real time has to pass for a pause to mean anything.
    QTest::qWait(800);
    QVERIFY(!recorder.isStopped());
    QCOMPARE(finished.count(), 0);
    // What the server had captured before the pause may still come in.
    QVERIFY2(recorder.processedUSecs() - atPause < 200, qPrintable(QString::number(recorder.processedUSecs())));
    recorder.slotResume();
    QVERIFY(recordFor(recorder, 700));
    QCOMPARE(finished.count(), 0);
    recorder.slotStop();
    QCOMPARE(finished.count(), 1);

    Decoded const sound = decode(path(QStringLiteral("paused.wav")));
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    // Both parts, and not the pause (which would add 0.8 s and more): a loaded
    // machine may end each wait late, and its part runs on meanwhile.
    QVERIFY2(sound.seconds() >= 1.35 && sound.seconds() < 2.0, qPrintable(QString::number(sound.seconds())));
    QVERIFY2(qAbs(sound.seconds() * 1000.0 - double(recorder.processedUSecs())) <= 50.0,
             qPrintable(QString::number(recorder.processedUSecs())));
    verifyTone(sound);
}

void TestAudioRecording::startWhileRecordingFinishesTheFirstFile()
{
    MAudioFormat format = formatFor(QStringLiteral("MPEG4ACC"));
    NativeAudioRecorder recorder;
    recorder.setFormat(format);
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QVERIFY2(recorder.slotStart(path(QStringLiteral("first.m4a"))), qPrintable(recorder.errorString()));
    QVERIFY(recordFor(recorder, 1200));
    qint64 const firstMs = recorder.processedUSecs();
    QVERIFY2(recorder.slotStart(path(QStringLiteral("second.m4a"))), qPrintable(recorder.errorString()));
    QCOMPARE(finished.count(), 1);
    // The first file is complete before the second records anything: all
    // that was recorded until the second start (however late a loaded
    // machine ended the wait), and no more.
    Decoded const first = decode(path(QStringLiteral("first.m4a")));
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    QVERIFY2(first.seconds() >= 1.1 && first.seconds() * 1000.0 <= double(firstMs) + 100.0,
             qPrintable(QString("%1 s, %2 ms recorded").arg(first.seconds()).arg(firstMs)));
    verifyTone(first);

    QVERIFY(recordFor(recorder, 1200));
    recorder.slotStop();
    QCOMPARE(finished.count(), 2);
    Decoded const second = decode(path(QStringLiteral("second.m4a")));
    QVERIFY2(second.error.isEmpty(), qPrintable(second.error));
    verifyTone(second);
}

void TestAudioRecording::refusedStartsStayStopped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitRate");
    QTest::newRow("folder missing") << "missing/take.wav"
                                    << "WAV" << 44100 << 2 << 128000;
    QTest::newRow("AAC into a WAV file") << "aac.wav"
                                         << "MPEG4ACC" << 44100 << 2 << 128000;
    QTest::newRow("linear PCM into M4A") << "pcm.m4a"
                                         << "AIFF" << 44100 << 2 << 128000;
    QTest::newRow("unknown container") << "take.xyz"
                                       << "WAV" << 44100 << 2 << 128000;
    QTest::newRow("no file name") << ""
                                  << "WAV" << 44100 << 2 << 128000;
    QTest::newRow("rate 0") << "zero.wav"
                            << "WAV" << 0 << 2 << 128000;
    QTest::newRow("no channels") << "mute.wav"
                                 << "WAV" << 44100 << 0 << 128000;
    QTest::newRow("AAC without bit rate") << "free.m4a"
                                          << "MPEG4ACC" << 44100 << 2 << 0;
    QTest::newRow("AAC at a rate it does not take") << "odd.m4a"
                                                    << "MPEG4ACC" << 5000 << 2 << 128000;
}

void TestAudioRecording::refusedStartsStayStopped()
{
    QFETCH(QString, name);
    QFETCH(QString, codec);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, bitRate);
    QString const target = name.isEmpty() ? QString() : path(name);
    // A file that is there already is left as it was.
    bool const existing = !name.contains(QLatin1Char('/')) && !name.isEmpty();
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    MAudioFormat format = formatFor(codec);
    format.sampleRate = sampleRate;
    format.channelCount = channels;
    format.bitRate = bitRate;
    NativeAudioRecorder recorder;
    recorder.setFormat(format);
    QSignalSpy failed(&recorder, &NativeAudioRecorder::failed);
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QVERIFY(!recorder.slotStart(target));
    QVERIFY(recorder.isStopped());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!recorder.errorString().isEmpty());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(recorder.processedUSecs(), qint64(0));
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }
}

void TestAudioRecording::fullDiskKeepsWhatWasRecorded_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("room");
    // Room for about 1.3 s: 16-bit stereo at 44.1 kHz, or AAC at 128 kbit/s.
    constexpr int kPcm = int(1.3 * 44100 * 4);
    constexpr int kAac = int(1.3 * 128000 / 8);
    QTest::newRow("WAV") << "WAV"
                         << "full.wav" << kPcm;
    QTest::newRow("AIFF") << "AIFF"
                          << "full.aiff" << kPcm;
    QTest::newRow("linear PCM in CAF") << "WAV"
                                       << "full-pcm.caf" << kPcm;
    QTest::newRow("AAC in M4A") << "MPEG4ACC"
                                << "full.m4a" << kAac;
    QTest::newRow("AAC in MP4") << "MPEG4ACC"
                                << "full.mp4" << kAac;
    QTest::newRow("AAC in CAF") << "CAF"
                                << "full.caf" << kAac;
    QTest::newRow("AAC in ADTS") << "CAF"
                                 << "full.aac" << kAac;
}

void TestAudioRecording::fullDiskKeepsWhatWasRecorded()
{
    QFETCH(QString, codec);
    QFETCH(QString, name);
    QFETCH(int, room);
    NativeAudioRecorder recorder;
    recorder.setFormat(formatFor(codec));
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QSignalSpy failed(&recorder, &NativeAudioRecorder::failed);
    QVERIFY2(recorder.slotStart(path(name)), qPrintable(recorder.errorString()));
    {
        // Nothing is recorded before the event loop runs: the limit is in
        // place before the file grows, and after the sound server's client
        // has set up what it needs.
        FileSizeLimit const limit{rlim_t(room)};
        QVERIFY(limit.isSet());
        // The recording runs until the file can grow no further.
        QVERIFY(failed.wait(20000));
    }
    // Reported once, naming the file and why it could not be written.
    QCOMPARE(failed.count(), 1);
    QString const message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(path(name)), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(message));
    QCOMPARE(recorder.errorString(), message);
    QCOMPARE(finished.count(), 1);
    QVERIFY(recorder.isStopped());
    // Nothing more comes of it, neither from the input nor from a stop.
    QTest::qWait(0);
    recorder.slotStop();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 1);

    // The file holds what fitted, and plays: nearly all of the room is used
    // (an MP4 or CAF file gives up the last packets for its index).
    qint64 const size = QFileInfo(path(name)).size();
    QVERIFY2(size <= room && size >= room - 4096, qPrintable(QString::number(size)));
    Decoded const sound = decode(path(name));
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    QCOMPARE(sound.rate, 44100);
    QVERIFY2(sound.seconds() >= 1.0 && sound.seconds() * 1000.0 <= double(recorder.processedUSecs()) + 100.0,
             qPrintable(QStringLiteral("%1 s, %2 ms recorded").arg(sound.seconds()).arg(recorder.processedUSecs())));
    // The tone at the start and up to the end of what was kept.
    QVERIFY2(rms(sound) > 0.1, qPrintable(QString::number(rms(sound))));
    for (double const from : {0.05, sound.seconds() - 0.45}) {
        double const share = clearestTone(sound, from, from + 0.4);
        QVERIFY2(share > 0.8, qPrintable(QStringLiteral("%1 from %2 s").arg(share).arg(from)));
    }
}

void TestAudioRecording::fileGoneDuringTheRecordingIsAFailure_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wholeFolder");
    // Stopped at once, or left to find out for itself.
    QTest::addColumn<bool>("stop");
    QTest::newRow("WAV, folder removed") << "WAV"
                                         << "wav-folder/take.wav" << true << false;
    QTest::newRow("WAV, folder removed, then stopped") << "WAV"
                                                       << "wav-stopped/take.wav" << true << true;
    QTest::newRow("WAV, file removed") << "WAV"
                                       << "wav-file/take.wav" << false << false;
    QTest::newRow("M4A, folder removed") << "MPEG4ACC"
                                         << "m4a-folder/take.m4a" << true << false;
    QTest::newRow("CAF, file removed, then stopped") << "CAF"
                                                     << "caf-stopped/take.caf" << false << true;
}

void TestAudioRecording::fileGoneDuringTheRecordingIsAFailure()
{
    QFETCH(QString, codec);
    QFETCH(QString, name);
    QFETCH(bool, wholeFolder);
    QFETCH(bool, stop);
    QString const target = path(name);
    QDir folder = QFileInfo(target).dir();
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    NativeAudioRecorder recorder;
    recorder.setFormat(formatFor(codec));
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QSignalSpy failed(&recorder, &NativeAudioRecorder::failed);
    QVERIFY2(recorder.slotStart(target), qPrintable(recorder.errorString()));
    QVERIFY(recordFor(recorder, 700));
    QVERIFY(wholeFolder ? folder.removeRecursively() : QFile::remove(target));
    if (stop) {
        recorder.slotStop();
        QCOMPARE(failed.count(), 1);
    } else {
        // The recording has nowhere to go: it ends and says so by itself.
        QVERIFY(failed.wait(10000));
    }
    QCOMPARE(failed.count(), 1);
    QString const message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(target), qPrintable(message));
    QCOMPARE(recorder.errorString(), message);
    QCOMPARE(finished.count(), 1);
    QVERIFY(recorder.isStopped());
    QTest::qWait(0);
    recorder.slotStop();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!QFileInfo::exists(target));
}

void TestAudioRecording::serverGoneEndsTheRecordingWithItsFile()
{
    NativeAudioRecorder recorder;
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QSignalSpy failed(&recorder, &NativeAudioRecorder::failed);
    QVERIFY2(recorder.slotStart(path(QStringLiteral("cut.wav"))), qPrintable(recorder.errorString()));
    QVERIFY(recordFor(recorder, 600));
    m_server.kill();
    QVERIFY(failed.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(recorder.isStopped());
    // Whatever came before is a complete file.
    Decoded const sound = decode(path(QStringLiteral("cut.wav")));
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    QVERIFY2(sound.seconds() >= 0.55, qPrintable(QString::number(sound.seconds())));
    recorder.slotStop();
    QCOMPARE(finished.count(), 1);
}

QTEST_GUILESS_MAIN(TestAudioRecording)
#include "tst_audiorecording.moc"

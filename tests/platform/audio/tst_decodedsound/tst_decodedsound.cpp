// Decoding and caching of sound files, and the metronome's generated sounds.
#include "platform/audio/DecodedSound.h"

#include "TestSupport/MpegFrames.h"
#include "TestSupport/TestTone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sndfile.h>

#include <cmath>

using namespace TickwrenAudio;

namespace {

struct Levels
{
    double peak = 0;
    double rms = 0;
};

Levels levels(DecodedSound const& s, double fromSeconds, double toSeconds)
{
    Levels l;
    std::int64_t const a = std::int64_t(fromSeconds * s.sampleRate);
    std::int64_t const b = std::min<std::int64_t>(s.frames, std::int64_t(toSeconds * s.sampleRate));
    double sum = 0;
    for (std::int64_t n = a; n < b; ++n) {
        double const v = s.samples[std::size_t(n * s.channels)];
        l.peak = std::max(l.peak, std::fabs(v));
        sum += v * v;
    }
    l.rms = b > a ? std::sqrt(sum / double(b - a)) : 0.0;
    return l;
}

// Where most of the sound's energy lies, from its rate of zero crossings.
double crossingFrequency(DecodedSound const& s)
{
    int crossings = 0;
    for (std::int64_t n = 1; n < s.frames; ++n)
        if ((s.samples[std::size_t(n - 1)] < 0) != (s.samples[std::size_t(n)] < 0))
            ++crossings;
    return crossings / 2.0 / s.durationSeconds();
}

QString resource(QString const& name)
{
    return QDir(QString::fromLocal8Bit(qgetenv("TICKWREN_RESOURCE_DIR"))).filePath(name);
}

bool writeBytes(QString const& path, QByteArray const& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file cut short at `fraction` of its bytes, as by a download broken off.
bool cutShort(QString const& path, double fraction)
{
    QFile f(path);
    return f.resize(qint64(double(f.size()) * fraction));
}

// `seconds` of a 440 Hz tone at 0.5 in the channels of `toneIn` (all: -1),
// silence in the others, in any format libsndfile writes; with the channel
// places of `places` written to the file unless it is empty.
bool writeChannels(QString const& path, int format, int rate, int channels, double seconds, int toneIn,
                   QList<int> const& places = {})
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    if (!places.isEmpty()) {
        std::vector<int> map(places.begin(), places.end());
        if (!sf_command(file, SFC_SET_CHANNEL_MAP_INFO, map.data(), int(map.size() * sizeof(int)))) {
            sf_close(file);
            return false;
        }
    }
    auto const frames = sf_count_t(seconds * rate);
    std::vector<float> samples(std::size_t(frames) * std::size_t(channels));
    for (sf_count_t n = 0; n < frames; ++n) {
        float const v = float(0.5 * std::sin(2 * M_PI * 440.0 * double(n) / rate));
        for (int c = 0; c < channels; ++c)
            samples[std::size_t(n) * std::size_t(channels) + std::size_t(c)] = toneIn < 0 || c == toneIn ? v : 0.0f;
    }
    bool const ok = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}

// The RMS of one channel of interleaved samples over frames [from, to).
double rmsOf(float const* samples, int channels, int channel, std::int64_t from, std::int64_t to)
{
    double sum = 0;
    for (std::int64_t n = from; n < to; ++n) {
        double const v = samples[n * channels + channel];
        sum += v * v;
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

} // namespace

class TestDecodedSound : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void decodesWav_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("mono 44.1 kHz") << 44100 << 1;
        QTest::newRow("stereo 48 kHz") << 48000 << 2;
        QTest::newRow("mono 8 kHz") << 8000 << 1;
    }
    void decodesWav()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QString const path = m_dir.filePath(QString("d_%1_%2.wav").arg(rate).arg(channels));
        QVERIFY(TestTone::writeWav(path, rate / 10, rate, channels, 1000.0, 0.5));
        SoundPtr s = DecodedSoundCache::decode(path);
        QVERIFY(s);
        QCOMPARE(s->sampleRate, rate);
        QCOMPARE(s->channels, channels);
        QCOMPARE(s->frames, std::int64_t(rate / 10));
        QCOMPARE(std::int64_t(s->samples.size()), s->frames * channels);
        // A quarter period of 1 kHz in: the crest of the sine, on every channel.
        std::size_t const crest = std::size_t(rate / 4000) * std::size_t(channels);
        for (int c = 0; c < channels; ++c)
            QVERIFY(qAbs(s->samples[crest + std::size_t(c)] - 0.5f) < 1e-3f);
    }

    void decodesOtherFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("lengthSlack"); // seconds a lossy coder may add
        QTest::addColumn<bool>("tagged");        // behind an ID3v2 tag with a cover
        int const mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        QTest::newRow("FLAC") << "tone.flac" << int(SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 0.0 << false;
        QTest::newRow("AIFF") << "tone.aiff" << int(SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 0.0 << false;
        QTest::newRow("Ogg Vorbis") << "tone.ogg" << int(SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 0.05 << false;
        QTest::newRow("MP3") << "tone.mp3" << mp3 << 0.1 << false;
        QTest::newRow("MP3 behind a tag") << "tagged.mp3" << mp3 << 0.1 << true;
        QTest::newRow("FLAC behind a tag") << "tagged.flac" << int(SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 0.0 << true;
    }
    void decodesOtherFormats()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(double, lengthSlack);
        QFETCH(bool, tagged);
        // Half a second of a 440 Hz tone at half scale, 44.1 kHz stereo.
        QString const path = m_dir.filePath(name);
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = format;
        SNDFILE* out = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
        if (!out)
            QSKIP("this libsndfile cannot write the format");
        std::vector<float> samples(22050 * 2);
        for (std::size_t n = 0; n < 22050; ++n)
            samples[2 * n] = samples[2 * n + 1] = float(0.5 * std::sin(2 * M_PI * 440.0 * double(n) / 44100));
        QCOMPARE(sf_writef_float(out, samples.data(), 22050), sf_count_t(22050));
        sf_close(out);
        if (tagged) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray const sound = f.readAll();
            f.close();
            QVERIFY(writeBytes(path, MpegFrames::id3v2Tag(300000) + sound));
        }

        SoundPtr s = DecodedSoundCache::load(path);
        QVERIFY(s);
        QCOMPARE(s->sampleRate, 44100);
        QCOMPARE(s->channels, 2);
        QVERIFY2(s->durationSeconds() >= 0.5 - 0.001 && s->durationSeconds() <= 0.5 + lengthSlack + 0.001,
                 qPrintable(QString::number(s->durationSeconds())));
        // The tone's level survives: RMS of a sine at 0.5 is 0.354.
        Levels const l = levels(*s, 0.1, 0.4);
        QVERIFY2(qAbs(l.rms - 0.354) < 0.02, qPrintable(QString::number(l.rms)));
    }

    void unreadableFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("just some words, not a sound\n");
        QTest::newRow("truncated header") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16);
    }
    void unreadableFilesGiveNothing()
    {
        QFETCH(QByteArray, content);
        QString const path = m_dir.filePath(QString("bad_%1.wav").arg(QTest::currentDataTag()));
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(!DecodedSoundCache::load(path));
        QVERIFY(!DecodedSoundCache::decode(path));
    }

    // An MP3 without a header frame telling its length (no Xing, Info or VBRI
    // frame): its length is that of its frames, whatever tags stand around
    // them and however its bit rate varies, and it is decoded whole.
    void mp3WithoutHeaderFrameIsMeasuredByItsFrames_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("firstKbps");
        QTest::addColumn<QList<int>>("kbps");
        QTest::addColumn<int>("pictureBytes"); // of the cover in an ID3v2 tag before; 0: no tag
        QTest::addColumn<bool>("id3v1");
        QTest::addColumn<int>("cutBytes"); // taken off the last frame
        // 1250 frames at 48 kHz: 30 s.
        QTest::newRow("CBR behind a 3 MB cover") << 48000 << 1250 << 128 << QList<int>{128} << 3000000 << false << 0;
        QTest::newRow("CBR behind a 1 MB cover, ID3v1 after")
            << 44100 << 216 << 128 << QList<int>{128} << 1000000 << true << 0;
        QTest::newRow("VBR, rich first frame") << 48000 << 1250 << 320 << QList<int>{32, 64} << 0 << false << 0;
        QTest::newRow("VBR, poor first frame") << 48000 << 1250 << 32 << QList<int>{320, 128} << 0 << false << 0;
        QTest::newRow("VBR, rich first frame, behind a 3 MB cover")
            << 48000 << 1250 << 320 << QList<int>{32, 64} << 3000000 << true << 0;
        QTest::newRow("VBR at an MPEG-2 rate") << 24000 << 1000 << 160 << QList<int>{8, 32} << 0 << false << 0;
        QTest::newRow("last frame cut short") << 48000 << 100 << 128 << QList<int>{128} << 0 << false << 100;
    }
    void mp3WithoutHeaderFrameIsMeasuredByItsFrames()
    {
        QFETCH(int, rate);
        QFETCH(int, frames);
        QFETCH(int, firstKbps);
        QFETCH(QList<int>, kbps);
        QFETCH(int, pictureBytes);
        QFETCH(bool, id3v1);
        QFETCH(int, cutBytes);
        QByteArray sound = MpegFrames::stream(rate, frames, firstKbps, kbps);
        QVERIFY(!sound.isEmpty());
        sound.chop(cutBytes);
        QString const path = m_dir.filePath("bare.mp3");
        QVERIFY(writeBytes(path, (pictureBytes ? MpegFrames::id3v2Tag(pictureBytes) : QByteArray()) + sound
                                     + (id3v1 ? MpegFrames::id3v1Tag() : QByteArray())));

        // A frame cut off at the end is not decoded; the decoder takes its own
        // delay (less than a frame) off the start.
        int const perFrame = MpegFrames::samplesPerFrame(rate);
        std::int64_t const most = std::int64_t(cutBytes ? frames - 1 : frames) * perFrame;
        std::int64_t const bytes = DecodedSoundCache::decodedBytes(path);
        std::int64_t const length = bytes / 2 / std::int64_t(sizeof(float));
        QVERIFY2(length > most - perFrame && length <= most, qPrintable(QString("%1 of %2").arg(length).arg(most)));
        QCOMPARE(bytes, length * 2 * std::int64_t(sizeof(float)));

        // Played whole, from memory or from disk: every frame the header tells.
        SoundPtr const decoded = DecodedSoundCache::decode(path);
        QVERIFY(decoded);
        QCOMPARE(decoded->sampleRate, rate);
        QCOMPARE(decoded->channels, 2);
        QCOMPARE(decoded->frames, length);
        StreamPtr const streamed = StreamedSound::open(path);
        QVERIFY(streamed);
        QCOMPARE(streamed->frames(), length);
        SampleView const end = streamed->view(length - 1000, 1000);
        QCOMPARE(end.total, length);
        QVERIFY(end.first <= length - 1000 && end.first + end.count >= length);
    }

    // An Ogg file cut short tells no length: what can be decoded of it plays.
    void cutOggPlaysWhatCanBeDecoded()
    {
        QString const path = m_dir.filePath("cut.ogg");
        QVERIFY(writeChannels(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 8.0, -1));
        QVERIFY(cutShort(path, 0.6));
        std::int64_t const bytes = DecodedSoundCache::decodedBytes(path);
        QVERIFY2(bytes > 0, qPrintable(DecodedSoundCache::lastOpenError()));
        SoundPtr const s = DecodedSoundCache::decode(path);
        QVERIFY(s);
        QCOMPARE(bytes, s->frames * s->channels * std::int64_t(sizeof(float)));
        QVERIFY2(s->durationSeconds() > 1.0 && s->durationSeconds() < 8.0 * 0.6,
                 qPrintable(QString::number(s->durationSeconds())));
        // The tone up to where the file breaks off (RMS of a sine at 0.5: 0.354).
        Levels const l = levels(*s, 0.1, s->durationSeconds() - 0.1);
        QVERIFY2(qAbs(l.rms - 0.354) < 0.02, qPrintable(QString::number(l.rms)));
        QVERIFY(DecodedSoundCache::load(path));
    }

    // One that cannot be measured by decoding it whole, or of which nothing can
    // be decoded, is refused, and the reason is told.
    void cutOggRefusedWithAReason_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("kept");
        // 14 s of 48 kHz stereo, cut at 90 %: more than is ever decoded whole.
        QTest::newRow("too long to be measured") << 48000 << 14.0 << 0.9;
        QTest::newRow("little more than its headers") << 44100 << 8.0 << 0.22;
    }
    void cutOggRefusedWithAReason()
    {
        QFETCH(int, rate);
        QFETCH(double, seconds);
        QFETCH(double, kept);
        QString const path = m_dir.filePath("cut_refused.ogg");
        QVERIFY(writeChannels(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, 2, seconds, -1));
        QVERIFY(cutShort(path, kept));
        QCOMPARE(DecodedSoundCache::decodedBytes(path), std::int64_t(-1));
        QVERIFY(!DecodedSoundCache::lastOpenError().isEmpty());
        QVERIFY(!StreamedSound::open(path));
        SoundFileFacts const facts = DecodedSoundCache::inspect(path);
        QVERIFY(!facts.playable());
        QVERIFY(!facts.error.isEmpty());
    }

    // A file of more than two channels is heard through two: the centre in both
    // at -3 dB, a surround on its side at -3 dB, the low-frequency channel left
    // out; all scaled by one factor so that every channel at once cannot clip.
    void moreChannelsAreMixedDownToTwo_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("places"); // written to the file; empty: none
        QTest::addColumn<int>("toneIn");        // -1: every channel
        QTest::addColumn<double>("left");       // the tone's gain in each output
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("slack");
        double const k = std::sqrt(0.5);
        double const surround = 1.0 + 2 * k; // the most one output adds up in 5.1
        double const quad = 1.0 + k;
        int const wavex = SF_FORMAT_WAVEX | SF_FORMAT_PCM_16;
        QList<int> const places51{SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT,     SF_CHANNEL_MAP_CENTER,
                                  SF_CHANNEL_MAP_LFE,  SF_CHANNEL_MAP_REAR_LEFT, SF_CHANNEL_MAP_REAR_RIGHT};
        QTest::newRow("5.1 WAV, centre") << wavex << 6 << places51 << 2 << k / surround << k / surround << 0.01;
        QTest::newRow("5.1 WAV, front right") << wavex << 6 << places51 << 1 << 0.0 << 1 / surround << 0.01;
        QTest::newRow("5.1 WAV, left surround") << wavex << 6 << places51 << 4 << k / surround << 0.0 << 0.01;
        QTest::newRow("5.1 WAV, low-frequency effects") << wavex << 6 << places51 << 3 << 0.0 << 0.0 << 0.01;
        QTest::newRow("5.1 WAV, every channel at once") << wavex << 6 << places51 << -1 << 1.0 << 1.0 << 0.01;
        QTest::newRow("quad WAV without places, back right")
            << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 4 << QList<int>{} << 3 << 0.0 << k / quad << 0.01;
        QTest::newRow("5.1 FLAC without places, centre")
            << int(SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 6 << QList<int>{} << 2 << k / surround << k / surround << 0.01;
        // Ogg Vorbis and Opus keep their channels in an order of their own: the centre second.
        QTest::newRow("5.1 Ogg Opus, centre")
            << int(SF_FORMAT_OGG | SF_FORMAT_OPUS) << 6 << QList<int>{} << 1 << k / surround << k / surround << 0.1;
    }
    void moreChannelsAreMixedDownToTwo()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(QList<int>, places);
        QFETCH(int, toneIn);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, slack);
        QString const path = m_dir.filePath(QString("channels_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(writeChannels(path, format, 48000, channels, 0.5, toneIn, places));
        double const sineRms = 0.5 * std::sqrt(0.5);

        SoundPtr const s = DecodedSoundCache::decode(path);
        QVERIFY(s);
        QCOMPARE(s->channels, 2);
        QCOMPARE(s->frames, std::int64_t(24000));
        QCOMPARE(DecodedSoundCache::decodedBytes(path), s->frames * 2 * std::int64_t(sizeof(float)));
        StreamPtr const streamed = StreamedSound::open(path);
        QVERIFY(streamed);
        QCOMPARE(streamed->channels(), 2);
        SampleView const v = streamed->view(0, 24000);
        QCOMPARE(v.channels, 2);
        QVERIFY(v.count >= 24000);
        for (int c = 0; c < 2; ++c) {
            double const want = (c == 0 ? left : right) * sineRms;
            double const decoded = rmsOf(s->samples.data(), 2, c, 2400, 21600);
            double const read = rmsOf(v.data, 2, c, 2400, 21600);
            QVERIFY2(qAbs(decoded - want) <= slack * want + 0.002,
                     qPrintable(QString("output %1: %2, not %3").arg(c).arg(decoded).arg(want)));
            QVERIFY2(qAbs(read - decoded) < 1e-6,
                     qPrintable(QString("output %1: %2 read, %3 decoded").arg(c).arg(read).arg(decoded)));
        }
        float peak = 0.0f;
        for (float const x : s->samples)
            peak = std::max(peak, std::fabs(x));
        QVERIFY(peak <= 1.0f);
    }

    void repeatedLoadsDecodeOnce()
    {
        QString const path = m_dir.filePath("cached.wav");
        QVERIFY(TestTone::writeWavMs(path, 100));
        int const before = DecodedSoundCache::decodeCount();
        SoundPtr a = DecodedSoundCache::load(path);
        QVERIFY(a);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(DecodedSoundCache::load(path).get(), a.get());
        QCOMPARE(DecodedSoundCache::decodeCount(), before + 1);

        // A file that changes on disk is decoded again.
        QThread::msleep(20);
        QVERIFY(TestTone::writeWavMs(path, 250));
        SoundPtr b = DecodedSoundCache::load(path);
        QVERIFY(b);
        QCOMPARE(b->frames, std::int64_t(12000));
        QCOMPARE(DecodedSoundCache::decodeCount(), before + 2);
        QCOMPARE(a->frames, std::int64_t(4800)); // a player still holding the old one keeps it
    }

    // A file pushed out of the cache by others while a player still holds it
    // is taken up again, not decoded into a second copy.
    void heldFileOutOfTheCacheIsNotDecodedTwice()
    {
        // Mono frames whose decoded samples stay just under the size that is streamed.
        std::int64_t const frames = DecodedSoundCache::kMaxDecodedBytes / std::int64_t(sizeof(float)) - 1000;
        int const others = int(DecodedSoundCache::kMaxCachedBytes / (frames * std::int64_t(sizeof(float)))) + 2;
        QString const held = m_dir.filePath("held.wav");
        QVERIFY(TestTone::writeWav(held, frames, 48000, 1));
        QStringList paths;
        for (int i = 0; i < others; ++i) {
            paths << m_dir.filePath(QString("other_%1.wav").arg(i));
            QVERIFY(TestTone::writeWav(paths.last(), frames, 48000, 1));
        }
        int const before = DecodedSoundCache::decodeCount();
        SoundPtr playing = DecodedSoundCache::load(held);
        QVERIFY(playing);
        std::int64_t const live = DecodedSoundCache::liveBytes();
        for (QString const& path : paths)
            QVERIFY(DecodedSoundCache::load(path));
        QCOMPARE(DecodedSoundCache::decodeCount(), before + 1 + others);
        QVERIFY(DecodedSoundCache::cachedBytes() <= DecodedSoundCache::kMaxCachedBytes);

        QCOMPARE(DecodedSoundCache::load(held).get(), playing.get());
        QCOMPARE(DecodedSoundCache::decodeCount(), before + 1 + others);
        QVERIFY(DecodedSoundCache::liveBytes() <= live + DecodedSoundCache::kMaxCachedBytes);

        // Once nobody holds it and it has left the cache, it is decoded again.
        playing.reset();
        for (QString const& path : paths)
            QVERIFY(DecodedSoundCache::load(path));
        int const decodes = DecodedSoundCache::decodeCount();
        QVERIFY(DecodedSoundCache::load(held));
        QCOMPARE(DecodedSoundCache::decodeCount(), decodes + 1);
    }

    void generatedSounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("tick") << "tick.wav" << 0.04 << 0.2;
        QTest::newRow("bell") << "bell.wav" << 0.8 << 1.5;
    }
    void generatedSounds()
    {
        QFETCH(QString, name);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        QString const path = resource(name);
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QByteArray const header = f.read(44);
        // Plain 16-bit PCM WAV.
        QVERIFY(header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt ");
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16));

        SoundPtr s = DecodedSoundCache::decode(path);
        QVERIFY(s);
        double const seconds = s->durationSeconds();
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));
        Levels const all = levels(*s, 0, seconds);
        // Loud enough to hear at half volume, never at full scale.
        QVERIFY2(all.peak >= 0.5 && all.peak <= 0.95, qPrintable(QString::number(all.peak)));
        // It starts at once and dies away to silence, without a click at either end.
        Levels const start = levels(*s, 0, seconds * 0.1);
        Levels const end = levels(*s, seconds - 0.005, seconds);
        QVERIFY(start.peak >= 0.5 * all.peak);
        QVERIFY2(end.peak < 0.003, qPrintable(QString::number(end.peak)));
        QVERIFY(std::fabs(s->samples.front()) < 0.01);
        Levels const firstHalf = levels(*s, 0, seconds / 2);
        Levels const secondHalf = levels(*s, seconds / 2, seconds);
        QVERIFY(secondHalf.rms < firstHalf.rms * 0.5);
    }

    void tickAndBellDiffer()
    {
        SoundPtr tick = DecodedSoundCache::decode(resource("tick.wav"));
        SoundPtr bell = DecodedSoundCache::decode(resource("bell.wav"));
        QVERIFY(tick && bell);
        // The bell rings several times longer than the knock ...
        QVERIFY(bell->durationSeconds() > 5 * tick->durationSeconds());
        // ... and sits lower: its strike note is below the knock's main mode.
        double const fTick = crossingFrequency(*tick);
        double const fBell = crossingFrequency(*bell);
        QVERIFY2(fBell < fTick * 0.9, qPrintable(QString("%1 vs %2").arg(fBell).arg(fTick)));
        // Still ringing at half a second, when the knock is long over.
        QVERIFY(levels(*bell, 0.45, 0.55).rms > 0.05);
    }
};

QTEST_GUILESS_MAIN(TestDecodedSound)
#include "tst_decodedsound.moc"

#include "platform/audio/DecodedSound.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <numeric>

namespace TickwrenAudio {

namespace {

struct CacheEntry
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
    SoundPtr sound;
};

// A decoded file that the cache has let go of but a player may still hold.
struct LiveEntry
{
    qint64 size = 0;
    QDateTime modified;
    std::weak_ptr<DecodedSound const> sound;
};

struct Cache
{
    std::mutex mutex;
    std::list<CacheEntry> entries; // most recently used first
    // Every decoded file by path, so that a file dropped from the cache while
    // still sounding is taken up again rather than decoded a second time.
    std::map<QString, LiveEntry> live;
    std::int64_t bytes = 0;
    int decodes = 0;
};

Cache& cache()
{
    static Cache s_cache;
    return s_cache;
}

std::int64_t byteSize(DecodedSound const& s)
{
    return std::int64_t(s.samples.size() * sizeof(float));
}

// Puts a decoded file first in the cache and drops the least recently used
// ones beyond the limit; the caller holds the mutex.
void keep(Cache& c, CacheEntry entry, std::int64_t limit)
{
    std::int64_t const bytes = byteSize(*entry.sound);
    if (bytes > limit)
        return;
    c.entries.push_front(std::move(entry));
    c.bytes += bytes;
    while (c.bytes > limit && c.entries.size() > 1) {
        c.bytes -= byteSize(*c.entries.back().sound);
        c.entries.pop_back();
    }
}

std::atomic<std::int64_t> s_liveBytes{0};
std::atomic<int> s_openStreams{0};

struct FileKey
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
};

FileKey fileKey(QString const& path)
{
    QFileInfo const fi(path);
    return FileKey{fi.absoluteFilePath(), fi.size(), fi.lastModified()};
}

// Frames read from disk at once for a streamed file: about 85 ms at 48 kHz.
constexpr std::int64_t kStreamChunkFrames = 4096;

// ---- The sound in a file, as the decoder is given it ----

thread_local QString t_lastOpenError;

constexpr int kId3v2HeaderBytes = 10;
constexpr int kId3v1Bytes = 128;
// A header beyond this many frames is damaged (centuries of sound).
constexpr std::int64_t kMaxFrames = std::int64_t(1) << 50;

// The bytes of the ID3v2 tag whose first 10 bytes are `header`, its header and
// footer included; 0 when they start no tag.
qint64 id3v2TagBytes(QByteArray const& header)
{
    if (header.size() < kId3v2HeaderBytes || !header.startsWith("ID3"))
        return 0;
    auto const byte = [&header](int i) { return quint8(header.at(i)); };
    // Version 2 to 4; the size is "synchsafe": seven bits in each of four bytes.
    if (byte(3) < 2 || byte(3) > 4 || byte(4) == 0xff)
        return 0;
    qint64 size = 0;
    for (int i = 6; i < kId3v2HeaderBytes; ++i) {
        if (byte(i) & 0x80)
            return 0;
        size = (size << 7) | byte(i);
    }
    bool const footer = byte(3) == 4 && (byte(5) & 0x10);
    return kId3v2HeaderBytes + size + (footer ? kId3v2HeaderBytes : 0);
}

// An MPEG audio Layer III frame as its four header bytes tell it.
struct Layer3Frame
{
    int bytes = 0; // 0: the four bytes are no Layer III frame header
    int samples = 0;
    // Where a header frame's "Xing" or "Info" would stand.
    int headerFrameAt = 0;
};

// Sync, version, layer and sample rate: what every frame of one stream shares.
constexpr quint32 kSameStreamMask = 0xfffe0c00u;

Layer3Frame layer3Frame(quint32 h)
{
    int const version = (h >> 19) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int const layer = (h >> 17) & 3;   // 1: Layer III
    int const bitRate = (h >> 12) & 15;
    int const rateIndex = (h >> 10) & 3;
    // Free-format streams (bit rate 0) tell no frame size.
    if ((h & 0xffe00000u) != 0xffe00000u || version == 1 || layer != 1 || bitRate == 0 || bitRate == 15
        || rateIndex == 3)
        return {};
    static int const kMpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static int const kMpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static int const kRates[] = {44100, 48000, 32000};
    bool const mpeg1 = version == 3;
    int const rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    int const kbps = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitRate];
    bool const mono = ((h >> 6) & 3) == 3;
    bool const crc = !((h >> 16) & 1);
    Layer3Frame f;
    f.bytes = (mpeg1 ? 144000 : 72000) * kbps / rate + int((h >> 9) & 1);
    f.samples = mpeg1 ? 1152 : 576;
    f.headerFrameAt = 4 + (crc ? 2 : 0) + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    return f;
}

quint32 frameHeaderAt(uchar const* data, qint64 at)
{
    return qFromBigEndian<quint32>(data + at);
}

// Whether a frame of the stream starts at `at` and is followed by another (or
// by the end): how the scan finds its way back after bytes that are no frame.
bool frameChainAt(uchar const* data, qint64 at, qint64 size, quint32 first)
{
    if (at + 4 > size)
        return false;
    quint32 const h = frameHeaderAt(data, at);
    Layer3Frame const f = layer3Frame(h);
    if (!f.bytes || (h & kSameStreamMask) != (first & kSameStreamMask))
        return false;
    qint64 const next = at + f.bytes;
    if (next == size)
        return true;
    if (next + 4 > size)
        return false;
    quint32 const h2 = frameHeaderAt(data, next);
    return layer3Frame(h2).bytes && (h2 & kSameStreamMask) == (first & kSameStreamMask);
}

// The whole frames of the Layer III stream in data[0, size) that starts with a
// frame: what the decoder decodes of it (a frame cut off at the end is not).
std::int64_t countLayer3Frames(uchar const* data, qint64 size)
{
    quint32 const first = frameHeaderAt(data, 0);
    std::int64_t frames = 0;
    qint64 at = 0;
    while (at + 4 <= size) {
        quint32 const h = frameHeaderAt(data, at);
        Layer3Frame const f = layer3Frame(h);
        if (f.bytes && (h & kSameStreamMask) == (first & kSameStreamMask)) {
            if (at + f.bytes > size)
                break;
            at += f.bytes;
            ++frames;
            continue;
        }
        // Bytes that are no frame (damage, or a tag of another kind at the end):
        // the decoder looks for the next frame, and so does the count.
        ++at;
        while (at + 4 <= size && !frameChainAt(data, at, size, first))
            ++at;
    }
    return frames;
}

// The bytes of a sound file that the decoder is given: the sound alone, from
// `begin` to `end` of the file, and in front of it, for an MP3 that tells its
// length nowhere, a header frame of our own that tells it.
struct SoundSource
{
    QFile file;
    QByteArray front;
    qint64 begin = 0;
    qint64 end = 0;
    qint64 pos = 0; // in the bytes given: front, then the sound

    qint64 length() const { return front.size() + end - begin; }
};

sf_count_t sourceLength(void* user)
{
    return static_cast<SoundSource*>(user)->length();
}

sf_count_t sourceSeek(sf_count_t offset, int whence, void* user)
{
    auto* source = static_cast<SoundSource*>(user);
    qint64 const from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->pos : source->length();
    source->pos = qBound<qint64>(0, from + offset, source->length());
    return source->pos;
}

sf_count_t sourceRead(void* data, sf_count_t count, void* user)
{
    auto* source = static_cast<SoundSource*>(user);
    auto* out = static_cast<char*>(data);
    sf_count_t done = 0;
    qint64 const front = source->front.size();
    if (source->pos < front && count > 0) {
        qint64 const n = std::min<qint64>(count, front - source->pos);
        std::memcpy(out, source->front.constData() + source->pos, std::size_t(n));
        source->pos += n;
        done += n;
    }
    qint64 const at = source->begin + source->pos - front;
    qint64 const want = std::min<qint64>(count - done, source->end - at);
    if (want <= 0 || source->pos < front)
        return done;
    if (source->file.pos() != at && !source->file.seek(at))
        return done;
    qint64 const got = source->file.read(out + done, want);
    if (got > 0) {
        source->pos += got;
        done += got;
    }
    return done;
}

sf_count_t sourceWrite(void const*, sf_count_t, void*)
{
    return 0;
}

sf_count_t sourceTell(void* user)
{
    return static_cast<SoundSource*>(user)->pos;
}

SF_VIRTUAL_IO s_sourceIo{sourceLength, sourceSeek, sourceRead, sourceWrite, sourceTell};

// A Layer III header frame ("Xing") telling that `frames` frames follow, for a
// stream whose first frame has the header `first`. The decoder reads the
// length from it as from an encoder's own header frame, takes it off its own
// delay as it does there, and decodes that many frames and no fewer.
QByteArray lengthFrame(quint32 first, std::int64_t frames)
{
    // The first frame's version, sample rate and channel mode, without a
    // checksum, at a bit rate roomy enough for the fields at any sample rate.
    constexpr quint32 kBitRateIndex = 9;
    quint32 const h = (first & 0xfffe0cc0u) | 0x00010000u | (kBitRateIndex << 12);
    Layer3Frame const f = layer3Frame(h);
    QByteArray frame(f.bytes, '\0');
    qToBigEndian<quint32>(h, frame.data());
    char* fields = frame.data() + f.headerFrameAt;
    std::memcpy(fields, "Xing", 4);
    qToBigEndian<quint32>(1u, fields + 4); // only the frame count is there
    qToBigEndian<quint32>(quint32(frames), fields + 8);
    return frame;
}

// Where the sound lies in the open file: the tags before and after an MPEG
// stream are left out, and a stream without a header frame telling its length
// is measured by its frames. Without a header frame a decoder of MPEG files
// estimates the length from the file's size and the first frame, counting a
// cover picture as sound, and stops decoding at its estimate.
void findSound(SoundSource& source)
{
    source.end = source.file.size();
    bool tagged = false;
    for (;;) {
        source.file.seek(source.begin);
        qint64 const tag = id3v2TagBytes(source.file.read(kId3v2HeaderBytes));
        if (tag == 0 || source.begin + tag >= source.end)
            break;
        source.begin += tag;
        tagged = true;
    }
    source.file.seek(source.begin);
    QByteArray const head = source.file.read(4);
    bool const mpeg = head.size() == 4 && layer3Frame(qFromBigEndian<quint32>(head.constData())).bytes > 0;
    if (!mpeg && !tagged)
        return;
    if (source.end - source.begin > kId3v1Bytes && source.file.seek(source.end - kId3v1Bytes)
        && source.file.read(3) == "TAG")
        source.end -= kId3v1Bytes;
    if (!mpeg)
        return;
    quint32 const first = qFromBigEndian<quint32>(head.constData());
    Layer3Frame const f = layer3Frame(first);
    source.file.seek(source.begin + f.headerFrameAt);
    QByteArray const tag = source.file.read(4);
    if (tag == "Xing" || tag == "Info")
        return;
    // The scan reads the frame headers where they lie in the mapped file.
    qint64 const size = source.end - source.begin;
    uchar* mapped = source.file.map(source.begin, size);
    QByteArray read;
    if (!mapped && source.file.seek(source.begin)) {
        read = source.file.read(size);
        if (read.size() != size)
            return;
    }
    auto const* data = mapped ? mapped : reinterpret_cast<uchar const*>(read.constData());
    std::int64_t const frames = countLayer3Frames(data, size);
    if (frames > 0 && frames <= std::int64_t(0xffffffffu))
        source.front = lengthFrame(first, frames);
    if (mapped)
        source.file.unmap(mapped);
}

// Where a file's channels are meant to sound; a channel that is not left,
// right or low is heard in the middle.
enum class Place { Left, Right, Centre, SurroundLeft, SurroundRight, RearCentre, Low, Silent };

Place placeOf(int sfChannel)
{
    switch (sfChannel) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
        return Place::Left;
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
        return Place::Right;
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return Place::SurroundLeft;
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return Place::SurroundRight;
    case SF_CHANNEL_MAP_REAR_CENTER:
    case SF_CHANNEL_MAP_TOP_REAR_CENTER:
        return Place::RearCentre;
    case SF_CHANNEL_MAP_LFE:
        return Place::Low;
    // The directions of a B-format recording; its W channel is the whole
    // sound heard from everywhere, and that alone is played.
    case SF_CHANNEL_MAP_AMBISONIC_B_X:
    case SF_CHANNEL_MAP_AMBISONIC_B_Y:
    case SF_CHANNEL_MAP_AMBISONIC_B_Z:
        return Place::Silent;
    default:
        return Place::Centre;
    }
}

// The usual places of 3 to 8 channels when the file names none: in the order
// of WAV, FLAC and most formats, or in that of Ogg Vorbis and Opus.
std::vector<Place> usualPlaces(int channels, bool vorbisOrder)
{
    using P = Place;
    P const L = P::Left, R = P::Right, C = P::Centre, SL = P::SurroundLeft, SR = P::SurroundRight, RC = P::RearCentre,
            LFE = P::Low;
    static std::vector<Place> const kWave[] = {{L, R, C},
                                               {L, R, SL, SR},
                                               {L, R, C, SL, SR},
                                               {L, R, C, LFE, SL, SR},
                                               {L, R, C, LFE, RC, SL, SR},
                                               {L, R, C, LFE, SL, SR, SL, SR}};
    static std::vector<Place> const kVorbis[] = {{L, C, R},
                                                 {L, R, SL, SR},
                                                 {L, C, R, SL, SR},
                                                 {L, C, R, SL, SR, LFE},
                                                 {L, C, R, SL, SR, RC, LFE},
                                                 {L, C, R, SL, SR, SL, SR, LFE}};
    std::size_t const usual = std::size_t(std::clamp(channels, 3, 8) - 3);
    std::vector<Place> places = vorbisOrder ? kVorbis[usual] : kWave[usual];
    // Beyond eight, the further channels have no usual place.
    places.resize(std::size_t(channels), Place::Centre);
    return places;
}

// How a file of more than two channels is heard through two: each channel goes
// to the side it stands on, the centre to both at -3 dB (as a phantom centre
// sounds as loud as the channel did), the surrounds to their side at -3 dB, a
// channel behind the middle to both at -6 dB; the low-frequency effects channel
// is left out, as the usual downmix of films does (the main channels carry the
// bass; the effects channel is meant to be played 10 dB up and would boom).
// Then both outputs are scaled by one factor so that every channel at full scale
// at once reaches full scale and no further: a 5.1 file sounds about 8 dB
// quieter than its loudest channel would alone, but it never clips.
class StereoMixDown
{
public:
    StereoMixDown() = default;
    StereoMixDown(int channels, std::vector<Place> const& places)
        : m_iChannels(channels)
    {
        if (channels <= 2)
            return;
        constexpr float k3dB = 0.70710678f;
        for (Place const p : places) {
            float l = 0.0f;
            float r = 0.0f;
            switch (p) {
            case Place::Left:
                l = 1.0f;
                break;
            case Place::Right:
                r = 1.0f;
                break;
            case Place::Centre:
                l = r = k3dB;
                break;
            case Place::SurroundLeft:
                l = k3dB;
                break;
            case Place::SurroundRight:
                r = k3dB;
                break;
            case Place::RearCentre:
                l = r = 0.5f;
                break;
            case Place::Low:
            case Place::Silent:
                break;
            }
            m_lLeft.push_back(l);
            m_lRight.push_back(r);
        }
        float const most = std::max(std::accumulate(m_lLeft.begin(), m_lLeft.end(), 0.0f),
                                    std::accumulate(m_lRight.begin(), m_lRight.end(), 0.0f));
        if (most > 1.0f) {
            for (float& g : m_lLeft)
                g /= most;
            for (float& g : m_lRight)
                g /= most;
        }
    }

    bool mixes() const { return m_iChannels > 2; }
    int outputChannels() const { return std::min(m_iChannels, 2); }

    // `frames` frames of the file's channels into as many of two.
    void apply(float const* in, std::int64_t frames, float* out) const
    {
        std::size_t const n = m_lLeft.size();
        for (std::int64_t f = 0; f < frames; ++f, in += n, out += 2) {
            float l = 0.0f;
            float r = 0.0f;
            for (std::size_t c = 0; c < n; ++c) {
                l += m_lLeft[c] * in[c];
                r += m_lRight[c] * in[c];
            }
            out[0] = l;
            out[1] = r;
        }
    }

private:
    int m_iChannels = 0;
    std::vector<float> m_lLeft;
    std::vector<float> m_lRight;
};

// An open sound file: the decoder's handle, what it was given and how its
// channels are heard.
struct SoundReader
{
    ~SoundReader()
    {
        if (handle)
            sf_close(handle);
    }

    std::unique_ptr<SoundSource> source; // null: the decoder reads the file itself
    SNDFILE* handle = nullptr;
    SF_INFO info{};
    StereoMixDown mix;

    // The file's frames [.., + frames) into `out` as they are heard: mixed
    // down when the file has more than two channels, `scratch` holding its own.
    sf_count_t read(float* out, sf_count_t frames, std::vector<float>& scratch)
    {
        if (!mix.mixes())
            return sf_readf_float(handle, out, frames);
        scratch.resize(std::size_t(frames) * std::size_t(info.channels));
        sf_count_t const got = sf_readf_float(handle, scratch.data(), frames);
        if (got > 0)
            mix.apply(scratch.data(), got, out);
        return got;
    }
};

// Opens a sound file for decoding; null (and the reason in t_lastOpenError)
// when it cannot be.
std::unique_ptr<SoundReader> openSound(QString const& path)
{
    t_lastOpenError.clear();
    if (path.isEmpty()) {
        t_lastOpenError = QStringLiteral("no file named");
        return {};
    }
    auto reader = std::make_unique<SoundReader>();
    auto source = std::make_unique<SoundSource>();
    source->file.setFileName(path);
    if (source->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        findSound(*source);
        source->pos = 0;
    }
    if (source->file.isOpen() && (source->begin > 0 || source->end < source->file.size() || !source->front.isEmpty())) {
        source->file.seek(source->begin);
        reader->handle = sf_open_virtual(&s_sourceIo, SFM_READ, &reader->info, source.get());
        reader->source = std::move(source);
    } else {
        // A file without tags is read by the decoder itself, as it reads best.
        source.reset();
        reader->handle = sf_open(QFile::encodeName(path).constData(), SFM_READ, &reader->info);
    }
    if (!reader->handle) {
        t_lastOpenError = QString::fromLocal8Bit(sf_strerror(nullptr));
        return {};
    }
    SF_INFO const& info = reader->info;
    if (info.samplerate <= 0 || info.channels <= 0 || info.frames < 0
        || (info.frames > kMaxFrames && info.frames != SF_COUNT_MAX)) {
        t_lastOpenError = QStringLiteral("its header is damaged");
        return {};
    }
    std::vector<Place> places;
    if (info.channels > 2) {
        std::vector<int> map(std::size_t(info.channels), SF_CHANNEL_MAP_INVALID);
        if (sf_command(reader->handle, SFC_GET_CHANNEL_MAP_INFO, map.data(), int(map.size() * sizeof(int)))) {
            for (int const c : map)
                places.push_back(placeOf(c));
        } else {
            int const codec = info.format & SF_FORMAT_SUBMASK;
            places = usualPlaces(info.channels, codec == SF_FORMAT_VORBIS || codec == SF_FORMAT_OPUS);
        }
    }
    reader->mix = StereoMixDown(info.channels, places);
    return reader;
}

// Frames read from the decoder at once.
constexpr sf_count_t kDecodeChunkFrames = 4096;

// The facts of an open file; one that tells no length is measured by decoding
// it, as far as a file is decoded whole.
SoundFileFacts factsOf(SoundReader& reader, std::int64_t maxDecodedBytes)
{
    SoundFileFacts facts;
    facts.sampleRate = reader.info.samplerate;
    facts.fileChannels = reader.info.channels;
    facts.channels = reader.mix.outputChannels();
    if (reader.info.frames != SF_COUNT_MAX) {
        facts.frames = reader.info.frames;
        return facts;
    }
    // A stream that tells no length: an Ogg file cut short (a download broken
    // off) is the usual one. What can be decoded of it is played.
    std::int64_t const most = maxDecodedBytes / (std::int64_t(sizeof(float)) * facts.channels);
    std::vector<float> chunk(std::size_t(kDecodeChunkFrames) * std::size_t(facts.fileChannels));
    std::int64_t frames = 0;
    for (;;) {
        sf_count_t const got = sf_readf_float(reader.handle, chunk.data(), kDecodeChunkFrames);
        if (got <= 0)
            break;
        frames += got;
        if (frames > most) {
            facts.error = QStringLiteral("it tells no length, as a file cut short, and is too long to be measured");
            return facts;
        }
    }
    if (sf_error(reader.handle) != SF_ERR_NO_ERROR) {
        facts.error = QString::fromLocal8Bit(sf_strerror(reader.handle));
        return facts;
    }
    if (frames == 0) {
        facts.error = QStringLiteral("it tells no length, as a file cut short, and holds no sound that can be decoded");
        return facts;
    }
    facts.frames = frames;
    return facts;
}

} // namespace

DecodedSound::DecodedSound() = default;

DecodedSound::~DecodedSound()
{
    s_liveBytes -= m_iCountedBytes;
}

void DecodedSound::countSamples()
{
    s_liveBytes -= m_iCountedBytes;
    m_iCountedBytes = byteSize(*this);
    s_liveBytes += m_iCountedBytes;
}

std::int64_t DecodedSoundCache::liveBytes()
{
    return s_liveBytes.load();
}

SoundFileFacts DecodedSoundCache::inspect(QString const& path)
{
    std::unique_ptr<SoundReader> reader = openSound(path);
    if (!reader) {
        SoundFileFacts facts;
        facts.error = t_lastOpenError;
        return facts;
    }
    SoundFileFacts facts = factsOf(*reader, kMaxDecodedBytes);
    t_lastOpenError = facts.error;
    return facts;
}

std::int64_t DecodedSoundCache::decodedBytes(QString const& path)
{
    SoundFileFacts const facts = inspect(path);
    if (!facts.playable())
        return -1;
    // At most 2^50 frames of two channels: no overflow.
    return facts.frames * facts.channels * std::int64_t(sizeof(float));
}

QString DecodedSoundCache::lastOpenError()
{
    return t_lastOpenError;
}

// One open streamed file, shared by its plays.
struct StreamedSound::File
{
    ~File()
    {
        if (reader)
            --s_openStreams;
    }

    std::mutex mutex; // guards the reader and the file position
    std::unique_ptr<SoundReader> reader;
    FileKey key;
    int sampleRate = 0;
    int channels = 0; // as played
    std::int64_t frames = 0;
    std::int64_t filePos = 0;
};

namespace {

struct OpenFiles
{
    std::mutex mutex;
    std::map<QString, std::weak_ptr<StreamedSound::File>> byPath;
};

OpenFiles& openFiles()
{
    static OpenFiles s_files;
    return s_files;
}

// The open file for this key, if a play holds one; the caller holds the mutex.
std::shared_ptr<StreamedSound::File> findOpen(OpenFiles& files, FileKey const& key)
{
    auto const it = files.byPath.find(key.path);
    if (it == files.byPath.end())
        return {};
    std::shared_ptr<StreamedSound::File> file = it->second.lock();
    if (!file) {
        files.byPath.erase(it);
        return {};
    }
    // A file changed on disk is opened anew; plays of the old one go on.
    if (file->key.size != key.size || file->key.modified != key.modified)
        return {};
    return file;
}

} // namespace

StreamedSound::StreamedSound(std::shared_ptr<File> file)
    : m_pFile(std::move(file))
{
}

StreamedSound::~StreamedSound() = default;

std::shared_ptr<StreamedSound> StreamedSound::share(QString const& path)
{
    if (path.isEmpty())
        return {};
    FileKey const key = fileKey(path);
    OpenFiles& files = openFiles();
    std::lock_guard<std::mutex> lock(files.mutex);
    std::shared_ptr<File> file = findOpen(files, key);
    if (!file)
        return {};
    return std::shared_ptr<StreamedSound>(new StreamedSound(std::move(file)));
}

std::shared_ptr<StreamedSound> StreamedSound::open(QString const& path)
{
    if (path.isEmpty())
        return {};
    FileKey const key = fileKey(path);
    OpenFiles& files = openFiles();
    std::lock_guard<std::mutex> lock(files.mutex);
    if (std::shared_ptr<File> file = findOpen(files, key))
        return std::shared_ptr<StreamedSound>(new StreamedSound(std::move(file)));

    std::unique_ptr<SoundReader> reader = openSound(path);
    if (!reader)
        return {};
    SF_INFO const info = reader->info;
    // A stream that tells no length is decoded whole or not at all.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || !info.seekable) {
        t_lastOpenError = info.frames == SF_COUNT_MAX ? QStringLiteral("it tells no length")
                                                      : QStringLiteral("it cannot be read as it plays");
        return {};
    }
    auto file = std::make_shared<File>();
    file->channels = reader->mix.outputChannels();
    file->reader = std::move(reader);
    ++s_openStreams;
    file->key = key;
    file->sampleRate = info.samplerate;
    file->frames = info.frames;
    for (auto it = files.byPath.begin(); it != files.byPath.end();)
        it = it->second.expired() ? files.byPath.erase(it) : std::next(it);
    files.byPath[key.path] = file;
    return std::shared_ptr<StreamedSound>(new StreamedSound(std::move(file)));
}

int StreamedSound::sampleRate() const
{
    return m_pFile->sampleRate;
}

int StreamedSound::channels() const
{
    return m_pFile->channels;
}

std::int64_t StreamedSound::frames() const
{
    return m_pFile->frames;
}

int StreamedSound::openCount()
{
    return s_openStreams.load();
}

SampleView StreamedSound::view(std::int64_t from, std::int64_t count)
{
    File& f = *m_pFile;
    from = std::clamp<std::int64_t>(from, 0, f.frames);
    count = std::clamp<std::int64_t>(count, 0, f.frames - from);
    if (from < m_iWindowFirst || from + count > m_iWindowFirst + m_iWindowCount) {
        std::int64_t const want = std::min(std::max(count, kStreamChunkFrames), f.frames - from);
        m_lWindow.resize(std::size_t(want) * std::size_t(f.channels));
        std::int64_t got = 0;
        {
            std::lock_guard<std::mutex> lock(f.mutex);
            // Another play may have moved the shared file elsewhere.
            if (f.filePos == from || sf_seek(f.reader->handle, from, SEEK_SET) == from) {
                f.filePos = from;
                while (got < want) {
                    sf_count_t const n = f.reader->read(m_lWindow.data() + got * f.channels, want - got, m_lFileFrames);
                    if (n <= 0)
                        break;
                    got += n;
                }
                f.filePos += got;
            } else {
                f.filePos = -1;
            }
        }
        // A file cut short on disk reads as silence from there on.
        std::fill(m_lWindow.begin() + std::ptrdiff_t(got * f.channels), m_lWindow.end(), 0.0f);
        m_iWindowFirst = from;
        m_iWindowCount = want;
    }
    SampleView v;
    v.data = m_lWindow.data();
    v.first = m_iWindowFirst;
    v.count = m_iWindowCount;
    v.total = f.frames;
    v.channels = f.channels;
    v.sampleRate = f.sampleRate;
    return v;
}

SoundPtr DecodedSoundCache::decode(QString const& path)
{
    std::unique_ptr<SoundReader> reader = openSound(path);
    if (!reader)
        return {};
    SF_INFO const& info = reader->info;
    auto sound = std::make_shared<DecodedSound>();
    sound->sampleRate = info.samplerate;
    int const channels = reader->mix.outputChannels();
    sound->channels = channels;
    // The frame count in the header is a hint for compressed formats (none at
    // all for a stream cut short); read until the decoder gives no more.
    std::int64_t const hint = info.frames < (std::int64_t(1) << 31) ? info.frames : 0;
    sound->samples.reserve(std::size_t(hint) * std::size_t(channels));
    std::vector<float> chunk(std::size_t(kDecodeChunkFrames) * std::size_t(channels));
    std::vector<float> fileFrames;
    for (;;) {
        sf_count_t const got = reader->read(chunk.data(), kDecodeChunkFrames, fileFrames);
        if (got <= 0)
            break;
        sound->samples.insert(sound->samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(got * channels));
    }
    bool const ok = sf_error(reader->handle) == SF_ERR_NO_ERROR;
    sound->frames = std::int64_t(sound->samples.size()) / channels;
    if (!ok) {
        t_lastOpenError = QString::fromLocal8Bit(sf_strerror(reader->handle));
        return {};
    }
    sound->samples.shrink_to_fit();
    sound->countSamples();
    return sound;
}

SoundPtr DecodedSoundCache::load(QString const& path)
{
    QFileInfo const fi(path);
    if (path.isEmpty() || !fi.isFile())
        return {};
    QString const key = fi.absoluteFilePath();
    qint64 const size = fi.size();
    QDateTime const modified = fi.lastModified();

    Cache& c = cache();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
            if (it->path != key)
                continue;
            if (it->size == size && it->modified == modified) {
                c.entries.splice(c.entries.begin(), c.entries, it);
                return c.entries.front().sound;
            }
            // The file changed on disk: forget the old samples.
            c.bytes -= byteSize(*it->sound);
            c.entries.erase(it);
            break;
        }
        auto const live = c.live.find(key);
        if (live != c.live.end() && live->second.size == size && live->second.modified == modified) {
            if (SoundPtr held = live->second.sound.lock()) {
                keep(c, CacheEntry{key, size, modified, held}, kMaxCachedBytes);
                return held;
            }
        }
    }

    SoundPtr sound = decode(path);
    std::lock_guard<std::mutex> lock(c.mutex);
    ++c.decodes;
    if (!sound)
        return {};
    for (CacheEntry const& e : c.entries) {
        // Another thread decoded the same file meanwhile.
        if (e.path == key && e.size == size && e.modified == modified)
            return e.sound;
    }
    for (auto it = c.live.begin(); it != c.live.end();)
        it = it->second.sound.expired() ? c.live.erase(it) : std::next(it);
    c.live[key] = LiveEntry{size, modified, sound};
    keep(c, CacheEntry{key, size, modified, sound}, kMaxCachedBytes);
    return sound;
}

void DecodedSoundCache::clear()
{
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.entries.clear();
    c.live.clear();
    c.bytes = 0;
}

int DecodedSoundCache::decodeCount()
{
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.decodes;
}

std::int64_t DecodedSoundCache::cachedBytes()
{
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.bytes;
}

} // namespace TickwrenAudio

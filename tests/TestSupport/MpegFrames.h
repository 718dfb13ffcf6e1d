#pragma once
// Hand-made MP3 files for the media tests: MPEG Layer III frames whose side
// information is all zeros, so that each decodes to silence of a known length
// (1152 samples at MPEG-1 rates, 576 at MPEG-2 rates), at any bit rate from
// frame to frame, and the ID3 tags that players meet around them.

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace MpegFrames {

inline bool isMpeg1(int rate)
{
    return rate == 44100 || rate == 48000 || rate == 32000;
}

inline int samplesPerFrame(int rate)
{
    return isMpeg1(rate) ? 1152 : 576;
}

// One silent stereo frame at `kbps` (a bit rate of the table of its version)
// and `rate` (an MPEG-1 or MPEG-2 rate), without padding; empty for values
// outside the tables.
inline QByteArray frame(int kbps, int rate)
{
    static QList<int> const kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static QList<int> const kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static QList<int> const kMpeg1Rates{44100, 48000, 32000};
    static QList<int> const kMpeg2Rates{22050, 24000, 16000};
    bool const mpeg1 = isMpeg1(rate);
    int const bitRate = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps).indexOf(kbps);
    int const rateIndex = (mpeg1 ? kMpeg1Rates : kMpeg2Rates).indexOf(rate);
    if (bitRate <= 0 || rateIndex < 0)
        return QByteArray();
    int const bytes = (mpeg1 ? 144000 : 72000) * kbps / rate;
    QByteArray f(bytes, '\0');
    // Sync, version, Layer III, no checksum; bit rate, sample rate; stereo.
    quint32 const header =
        0xffe00000u | (mpeg1 ? 3u : 2u) << 19 | 1u << 17 | 1u << 16 | quint32(bitRate) << 12 | quint32(rateIndex) << 10;
    qToBigEndian<quint32>(header, f.data());
    return f;
}

// `frames` frames, the first at `firstKbps` and the others taking the bit
// rates of `kbps` in turn.
inline QByteArray stream(int rate, int frames, int firstKbps, QList<int> const& kbps)
{
    QByteArray s = frame(firstKbps, rate);
    for (int k = 1; k < frames; ++k)
        s += frame(kbps.at(k % kbps.size()), rate);
    return s;
}

inline QByteArray synchsafe(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = char(value & 0x7f);
    return bytes;
}

// An ID3v2.3 tag holding one cover picture ("APIC") of `pictureBytes`.
inline QByteArray id3v2Tag(int pictureBytes)
{
    QByteArray const body = QByteArray("\0image/jpeg\0\x03\0", 14) + QByteArray(pictureBytes, '\x5a');
    QByteArray frameSize(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frameSize.data());
    QByteArray const apic = "APIC" + frameSize + QByteArray(2, '\0') + body;
    return QByteArray("ID3\x03\x00\x00", 6) + synchsafe(apic.size()) + apic;
}

// An ID3v1 tag, as it stands at the end of a file.
inline QByteArray id3v1Tag()
{
    return "TAG" + QByteArray(125, ' ');
}

} // namespace MpegFrames

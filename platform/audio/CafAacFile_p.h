#pragma once
// AAC packets in a Core Audio Format file (".caf"), written as they come: the
// file header, the stream's description and the decoder's set-up (a "magic
// cookie" holding an MPEG-4 elementary stream descriptor), then the packets in
// the data chunk; at the end the data chunk's size and the packet table, which
// gives every packet's size and the frames of priming and padding to drop.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace TickwrenAudio {

class CafAacFile
{
public:
    // Creates the file and writes everything up to the packets.
    // `audioSpecificConfig` is the encoder's set-up (its extradata). False,
    // with *error set and no file left, when it cannot be written.
    bool open(QString const& fileName, int sampleRate, int channels, int bitRate, QByteArray const& audioSpecificConfig,
              QString* error);
    // One encoded packet of 1024 frames. False when it could not be written
    // whole (the disk is full); no more should follow then.
    bool writePacket(char const* data, int size);
    // Completes the file: `validFrames` of sound after `primingFrames` of the
    // encoder's lead-in. When that fails, finishCut() keeps what it can.
    bool finish(qint64 validFrames, int primingFrames);
    // Completes the file after a failed write, in the room the file had
    // then: the packets that reached the disk whole, as many as leave room
    // for their table, so that what was recorded until then plays.
    bool finishCut(qint64 validFrames, int primingFrames);
    QString errorString() const { return m_file.errorString(); }

    static constexpr int kFramesPerPacket = 1024;

private:
    // The packet table and the data chunk's size for the first `packets`;
    // the file ends behind the table. The file stays open.
    bool complete(qint64 packets, qint64 validFrames, int primingFrames);
    QByteArray packetTable(qint64 packets, qint64 validFrames, int primingFrames) const;

    QFile m_file;
    qint64 m_nDataSizeAt = 0;
    // The file's size when a write failed, -1 before.
    qint64 m_nRoom = -1;
    std::vector<int> m_packetSizes;
};

} // namespace TickwrenAudio

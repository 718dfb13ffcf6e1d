// AAC recordings: FFmpeg's AAC encoder and its MP4/M4A, CAF and ADTS muxers.
#include "platform/audio/RecordingSink_p.h"

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/CafAacFile_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace TickwrenAudio {

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

class AacFileSink : public RecordingSink
{
public:
    ~AacFileSink() override
    {
        if (m_bOpen)
            finish();
        release();
    }

    bool open(QString const& fileName, char const* muxer, Format const& format, QString* error)
    {
        QByteArray const path = QFile::encodeName(fileName);
        // FFmpeg's CAF muxer does not take AAC: CAF files are written here.
        bool const caf = qstrcmp(muxer, "caf") == 0;
        AVCodec const* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!codec || (!caf && avformat_alloc_output_context2(&m_pFormat, nullptr, muxer, path.constData()) < 0)) {
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "The AAC encoder is not available.");
            return false;
        }
        m_pCodec = avcodec_alloc_context3(codec);
        m_pStream = caf ? nullptr : avformat_new_stream(m_pFormat, nullptr);
        m_pFrame = av_frame_alloc();
        m_pPacket = av_packet_alloc();
        if (!m_pCodec || (!caf && !m_pStream) || !m_pFrame || !m_pPacket) {
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "The AAC encoder is not available.");
            return false;
        }
        m_pCodec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        m_pCodec->sample_rate = format.sampleRate;
        av_channel_layout_default(&m_pCodec->ch_layout, format.channels);
        m_pCodec->bit_rate = format.bitRate;
        m_pCodec->time_base = AVRational{1, format.sampleRate};
        // MP4 and CAF carry the decoder's set-up in their headers.
        if (caf || (m_pFormat->oformat->flags & AVFMT_GLOBALHEADER))
            m_pCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // The lower qualities trade the encoder's care for speed.
        av_opt_set(m_pCodec->priv_data, "aac_coder",
                   format.quality < RecorderSettings::QualityMedium ? "fast" : "twoloop", 0);
        int result = avcodec_open2(m_pCodec, codec, nullptr);
        if (result < 0) {
            *error = QCoreApplication::translate(
                         "TickwrenAudio::AudioRecorder",
                         "The AAC encoder does not take %1 Hz with %2 channels at %3 bits per second.")
                         .arg(format.sampleRate)
                         .arg(format.channels)
                         .arg(format.bitRate);
            return false;
        }
        if (caf) {
            m_pCaf = std::make_unique<CafAacFile>();
            QByteArray const config(reinterpret_cast<char const*>(m_pCodec->extradata), m_pCodec->extradata_size);
            if (!m_pCaf->open(fileName, format.sampleRate, format.channels, format.bitRate, config, error))
                return false;
        } else if (!openMuxer(fileName, error)) {
            return false;
        }
        m_nChannels = format.channels;
        m_nFrameSize = m_pCodec->frame_size > 0 ? m_pCodec->frame_size : 1024;
        m_pFrame->format = m_pCodec->sample_fmt;
        m_pFrame->sample_rate = m_pCodec->sample_rate;
        m_pFrame->nb_samples = m_nFrameSize;
        av_channel_layout_copy(&m_pFrame->ch_layout, &m_pCodec->ch_layout);
        result = av_frame_get_buffer(m_pFrame, 0);
        if (result < 0) {
            *error = avError(result);
            return false;
        }
        m_sFileName = fileName;
        m_bOpen = true;
        m_pending.assign(std::size_t(m_nChannels), std::vector<float>());
        return true;
    }

    bool write(std::int16_t const* frames, std::int64_t count) override
    {
        // After a failed write the file is cut: nothing more goes in.
        if (m_bFailed)
            return false;
        for (std::int64_t n = 0; n < count; ++n) {
            for (int c = 0; c < m_nChannels; ++c)
                m_pending[std::size_t(c)].push_back(float(frames[n * m_nChannels + c]) / 32768.0f);
        }
        if (!encodePending(false)) {
            noteFailure();
            return false;
        }
        return true;
    }

    bool finish() override
    {
        if (!m_bOpen)
            return true;
        m_bOpen = false;
        // A failed write has been told already; what counts now is whether
        // what reached the disk was kept in a file that plays.
        bool const failedBefore = m_bFailed;
        bool ok = !m_bFailed;
        // The last frame may be short; then the encoder gives out what it holds.
        if (ok)
            ok = encodePending(true) && send(nullptr);
        if (m_pCaf) {
            if (ok && !m_pCaf->finish(m_nPts, m_pCodec->initial_padding)) {
                m_sError = m_pCaf->errorString();
                ok = false;
            }
            if (!ok && !m_pCaf->finishCut(m_nPts, m_pCodec->initial_padding)) {
                keptNothing(m_pCaf->errorString());
                release();
                return false;
            }
            release();
            return failedBefore || ok;
        }
        if (ok) {
            int const trailer = av_write_trailer(m_pFormat);
            if (trailer < 0) {
                m_sError = avError(trailer);
                ok = false;
            }
        }
        int const closed = avio_closep(&m_pFormat->pb);
        if (closed < 0 && ok) {
            m_sError = avError(closed);
            ok = false;
        }
        if (!ok) {
            if (m_nRoom < 0)
                m_nRoom = QFileInfo(m_sFileName).size();
            QString why;
            if (!finishCut(&why)) {
                keptNothing(why);
                release();
                return false;
            }
        }
        release();
        return failedBefore || ok;
    }

private:
    // A packet as the encoder gave it, for a file cut short.
    struct Packet
    {
        int size;
        std::int64_t pts;
        std::int64_t dts;
        std::int64_t duration;
    };

    // What a muxer of the file's kind writes for the first `packets`: where
    // their bytes lie and where the file ends.
    struct Layout
    {
        qint64 dataFrom = 0;
        qint64 dataTo = 0;
        qint64 end = 0;
    };

    void noteFailure()
    {
        if (m_bFailed)
            return;
        m_bFailed = true;
        // What lies below this size reached the disk where it belongs.
        m_nRoom = m_pCaf ? -1 : QFileInfo(m_sFileName).size();
    }

    void keptNothing(QString const& why)
    {
        m_sError =
            QCoreApplication::translate("TickwrenAudio::AudioRecorder", "%1; what was recorded could not be kept: %2")
                .arg(m_sError, why);
    }

    // Encodes what is pending in whole frames, the short rest too when
    // `all`. What went to the encoder leaves the pending samples, written or
    // not: after a failure none of it is encoded again.
    bool encodePending(bool all)
    {
        std::size_t done = 0;
        std::size_t const available = m_pending.front().size();
        bool ok = true;
        while (ok && available > done && (all || available - done >= std::size_t(m_nFrameSize))) {
            int const samples = int(std::min(available - done, std::size_t(m_nFrameSize)));
            ok = encode(done, samples);
            done += std::size_t(samples);
        }
        for (std::vector<float>& channel : m_pending)
            channel.erase(channel.begin(), channel.begin() + std::ptrdiff_t(done));
        return ok;
    }

    // Completes an MP4 or ADTS file after a failed write in the room it had
    // then: the packets on disk whole, as many as leave room for the index,
    // so that what was recorded until then plays.
    bool finishCut(QString* why)
    {
        QFile file(m_sFileName);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
            *why = file.errorString();
            return false;
        }
        qint64 const room = m_nRoom >= 0 ? qMin(m_nRoom, file.size()) : file.size();
        if (qstrcmp(m_pFormat->oformat->name, "adts") == 0) {
            // Every packet behind its own seven-byte header; no index.
            constexpr qint64 kAdtsHeader = 7;
            qint64 end = 0;
            for (Packet const& packet : m_packets) {
                if (end + kAdtsHeader + packet.size > room)
                    break;
                end += kAdtsHeader + packet.size;
            }
            if (!file.resize(end)) {
                *why = file.errorString();
                return false;
            }
            return true;
        }
        std::size_t packets = m_packets.size();
        Layout layout;
        for (;;) {
            if (!lay(packets, nullptr, &layout, why))
                return false;
            if (layout.end <= room)
                break;
            if (packets == 0) {
                *why = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "no room for the index");
                return false;
            }
            // Give up packets worth at least what is missing.
            for (qint64 missing = layout.end - room; packets > 0 && missing > 0;)
                missing -= m_packets[--packets].size;
        }
        if (!lay(packets, &file, &layout, why))
            return false;
        if (!file.resize(layout.end)) {
            *why = file.errorString();
            return false;
        }
        return true;
    }

    // Where the muxer writes its header and index; the packets' own bytes
    // are on disk already and are left as they are.
    struct Target
    {
        QFile* file = nullptr; // null: only measured
        qint64 pos = 0;
        qint64 end = 0;
        qint64 keepFrom = std::numeric_limits<qint64>::max();
        qint64 keepTo = std::numeric_limits<qint64>::max();
        QString error;
    };

#if defined(FF_API_AVIO_WRITE_NONCONST) && !FF_API_AVIO_WRITE_NONCONST
    using AvioBytes = std::uint8_t const*;
#else
    using AvioBytes = std::uint8_t*;
#endif

    static int writeTarget(void* opaque, AvioBytes bytes, int size)
    {
        auto* target = static_cast<Target*>(opaque);
        qint64 const from = target->pos;
        qint64 const to = from + size;
        if (target->file) {
            auto put = [&](qint64 begin, qint64 end) {
                return begin >= end
                       || (target->file->seek(begin)
                           && target->file->write(reinterpret_cast<char const*>(bytes) + (begin - from), end - begin)
                                  == end - begin);
            };
            if (!put(from, qMin(to, target->keepFrom)) || !put(qMax(from, target->keepTo), to)) {
                target->error = target->file->errorString();
                return AVERROR(EIO);
            }
        }
        target->pos = to;
        target->end = qMax(target->end, to);
        return size;
    }

    static std::int64_t seekTarget(void* opaque, std::int64_t offset, int whence)
    {
        auto* target = static_cast<Target*>(opaque);
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return target->end;
        case SEEK_SET:
            target->pos = offset;
            break;
        case SEEK_CUR:
            target->pos += offset;
            break;
        case SEEK_END:
            target->pos = target->end + offset;
            break;
        default:
            return AVERROR(EINVAL);
        }
        return target->pos;
    }

    // Runs a muxer of the file's kind over the first `packets` (their sizes
    // and times; the bytes are not needed) into `file`, or only measures
    // when it is null.
    bool lay(std::size_t packets, QFile* file, Layout* layout, QString* why)
    {
        AVFormatContext* output = nullptr;
        int result = avformat_alloc_output_context2(&output, m_pFormat->oformat, nullptr,
                                                    QFile::encodeName(m_sFileName).constData());
        AVStream* stream = result < 0 ? nullptr : avformat_new_stream(output, nullptr);
        constexpr int kBufferSize = 1 << 16;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
        Target target;
        target.file = file;
        AVIOContext* io =
            buffer ? avio_alloc_context(buffer, kBufferSize, 1, &target, nullptr, &writeTarget, &seekTarget) : nullptr;
        AVPacket* packet = av_packet_alloc();
        if (!stream || !io || !packet) {
            result = result < 0 ? result : AVERROR(ENOMEM);
        } else {
            output->pb = io;
            avcodec_parameters_from_context(stream->codecpar, m_pCodec);
            stream->time_base = m_pCodec->time_base;
            result = avformat_write_header(output, nullptr);
        }
        if (result >= 0) {
            target.keepFrom = avio_tell(io);
            target.keepTo = target.keepFrom;
            int largest = 0;
            for (std::size_t n = 0; n < packets; ++n) {
                target.keepTo += m_packets[n].size;
                largest = std::max(largest, m_packets[n].size);
            }
            std::vector<std::uint8_t> blank(std::size_t(largest) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
            for (std::size_t n = 0; n < packets && result >= 0; ++n) {
                av_packet_unref(packet);
                packet->data = blank.data();
                packet->size = m_packets[n].size;
                packet->pts = m_packets[n].pts;
                packet->dts = m_packets[n].dts;
                packet->duration = m_packets[n].duration;
                packet->stream_index = stream->index;
                av_packet_rescale_ts(packet, m_pCodec->time_base, stream->time_base);
                result = av_write_frame(output, packet);
            }
            packet->data = nullptr;
            packet->size = 0;
            int const trailer = av_write_trailer(output);
            result = result < 0 ? result : trailer;
            avio_flush(io);
            if (result >= 0 && io->error < 0)
                result = io->error;
        }
        av_packet_free(&packet);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        } else {
            av_free(buffer);
        }
        if (output)
            output->pb = nullptr;
        avformat_free_context(output);
        layout->dataFrom = target.keepFrom;
        layout->dataTo = target.keepTo;
        layout->end = target.end;
        if (result < 0) {
            *why = target.error.isEmpty() ? avError(result) : target.error;
            return false;
        }
        return true;
    }

    // The file through FFmpeg's muxer, up to its first packet.
    bool openMuxer(QString const& fileName, QString* error)
    {
        QByteArray const path = QFile::encodeName(fileName);
        avcodec_parameters_from_context(m_pStream->codecpar, m_pCodec);
        m_pStream->time_base = m_pCodec->time_base;
        int result = avio_open(&m_pFormat->pb, path.constData(), AVIO_FLAG_WRITE);
        if (result < 0) {
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "The file %1 could not be written: %2")
                         .arg(fileName, avError(result));
            return false;
        }
        // Every packet goes to the disk as it comes, not a buffer's worth
        // (seconds of sound) later: what a full disk cuts off is the packet
        // in hand, and the failure is known at once.
        m_pFormat->flags |= AVFMT_FLAG_FLUSH_PACKETS;
        result = avformat_write_header(m_pFormat, nullptr);
        if (result < 0) {
            // The file was created a moment ago and holds nothing of use.
            avio_closep(&m_pFormat->pb);
            QFile::remove(fileName);
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "The file %1 could not be written: %2")
                         .arg(fileName, avError(result));
            return false;
        }
        return true;
    }

    bool encode(std::size_t from, int samples)
    {
        // The encoder may still hold the frame's buffer.
        int const result = av_frame_make_writable(m_pFrame);
        if (result < 0) {
            m_sError = avError(result);
            return false;
        }
        m_pFrame->nb_samples = samples;
        for (int c = 0; c < m_nChannels; ++c) {
            std::copy_n(m_pending[std::size_t(c)].begin() + std::ptrdiff_t(from), samples,
                        reinterpret_cast<float*>(m_pFrame->data[c]));
        }
        m_pFrame->pts = m_nPts;
        m_nPts += samples;
        bool const ok = send(m_pFrame);
        m_pFrame->nb_samples = m_nFrameSize;
        return ok;
    }

    // Hands a frame (null: the end) to the encoder and writes every packet it gives back.
    bool send(AVFrame* frame)
    {
        int result = avcodec_send_frame(m_pCodec, frame);
        while (result >= 0) {
            result = avcodec_receive_packet(m_pCodec, m_pPacket);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0)
                break;
            if (m_pCaf) {
                bool const written =
                    m_pCaf->writePacket(reinterpret_cast<char const*>(m_pPacket->data), m_pPacket->size);
                av_packet_unref(m_pPacket);
                if (!written) {
                    m_sError = m_pCaf->errorString();
                    noteFailure();
                    return false;
                }
                continue;
            }
            m_packets.push_back(Packet{m_pPacket->size, m_pPacket->pts, m_pPacket->dts, m_pPacket->duration});
            av_packet_rescale_ts(m_pPacket, m_pCodec->time_base, m_pStream->time_base);
            m_pPacket->stream_index = m_pStream->index;
            result = av_interleaved_write_frame(m_pFormat, m_pPacket);
        }
        m_sError = avError(result);
        noteFailure();
        return false;
    }

    void release()
    {
        m_pCaf.reset();
        av_packet_free(&m_pPacket);
        av_frame_free(&m_pFrame);
        avcodec_free_context(&m_pCodec);
        if (m_pFormat) {
            if (m_pFormat->pb)
                avio_closep(&m_pFormat->pb);
            avformat_free_context(m_pFormat);
            m_pFormat = nullptr;
        }
    }

    AVFormatContext* m_pFormat = nullptr;
    AVCodecContext* m_pCodec = nullptr;
    AVStream* m_pStream = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    std::unique_ptr<CafAacFile> m_pCaf;
    std::vector<std::vector<float>> m_pending;
    // Every packet handed to the muxer, for a file cut short.
    std::vector<Packet> m_packets;
    QString m_sFileName;
    // The file's size when a write failed, -1 before.
    qint64 m_nRoom = -1;
    std::int64_t m_nPts = 0;
    int m_nChannels = 0;
    int m_nFrameSize = 1024;
    bool m_bOpen = false;
    bool m_bFailed = false;
};

} // namespace

std::unique_ptr<RecordingSink> createAacFileSink(QString const& fileName, char const* muxer,
                                                 RecordingSink::Format const& format, QString* error)
{
    auto sink = std::make_unique<AacFileSink>();
    if (!sink->open(fileName, muxer, format, error)) {
        // A file the muxer may have begun is no recording.
        sink.reset();
        return nullptr;
    }
    return sink;
}

} // namespace TickwrenAudio

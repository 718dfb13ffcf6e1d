/*
 * Chooses and opens the writer for a recording from the file name's suffix and the requested
 * encoding, and later tells whether the file is still in its place. create() checks the pair
 * before it touches the disk, then opens either the PCM sink defined here or the AAC one, and last
 * notes the new file's device and inode. missing() compares the path against that note. Frames
 * then go through write(), and finish() completes the file.
 */
#include "platform/audio/RecordingSink_p.h"

#include "platform/audio/AudioRecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace TickwrenAudio {

namespace {

// The container a file name asks for.
enum class Container { Unknown, Wav, Aiff, Caf, Mp4, M4a, Adts };

// Goes by what follows the last dot, in any case: "take.1.WAV" is Wav, and a name without a suffix
// is Unknown, which holds neither encoding.
Container containerOf(QString const& fileName)
{
    QString const suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("wave"))
        return Container::Wav;
    if (suffix == QLatin1String("aif") || suffix == QLatin1String("aiff") || suffix == QLatin1String("aifc"))
        return Container::Aiff;
    if (suffix == QLatin1String("caf"))
        return Container::Caf;
    if (suffix == QLatin1String("mp4"))
        return Container::Mp4;
    if (suffix == QLatin1String("m4a"))
        return Container::M4a;
    if (suffix == QLatin1String("aac"))
        return Container::Adts;
    return Container::Unknown;
}

bool holdsPcm(Container container)
{
    return container == Container::Wav || container == Container::Aiff || container == Container::Caf;
}

bool holdsAac(Container container)
{
    return container == Container::Mp4 || container == Container::M4a || container == Container::Adts
           || container == Container::Caf;
}

// 16-bit linear PCM through libsndfile, which writes the header on close.
class SndfileSink : public RecordingSink
{
public:
    // Closes a file that was never finished, so that its header is still written; the result is
    // lost here, so a caller who needs it calls finish() first.
    ~SndfileSink() override
    {
        if (m_pFile)
            finish();
    }

    bool open(QString const& fileName, int majorFormat, Format const& format, QString* error)
    {
        SF_INFO info{};
        info.samplerate = format.sampleRate;
        info.channels = format.channels;
        info.format = majorFormat | SF_FORMAT_PCM_16;
        // Checked before sf_open(), which would create the file or empty an existing one even
        // though the format cannot be written.
        if (!sf_format_check(&info)) {
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder",
                                                 "The file format does not take %1 Hz with %2 channels.")
                         .arg(format.sampleRate)
                         .arg(format.channels);
            return false;
        }
        // With no handle to ask after a failed open, sf_strerror(nullptr) gives the reason.
        m_pFile = sf_open(QFile::encodeName(fileName).constData(), SFM_WRITE, &info);
        if (!m_pFile) {
            *error = QCoreApplication::translate("TickwrenAudio::AudioRecorder", "The file %1 could not be written: %2")
                         .arg(fileName, QString::fromLocal8Bit(sf_strerror(nullptr)));
            return false;
        }
        return true;
    }

    // Counts are in frames, not samples: 480 stereo frames take 960 values from the buffer. Needs
    // a file that open() has opened and finish() has not closed.
    bool write(std::int16_t const* frames, std::int64_t count) override
    {
        sf_count_t const written = sf_writef_short(m_pFile, frames, count);
        if (written == count) {
            m_nFrames += written;
            return true;
        }
        m_sError = QString::fromLocal8Bit(sf_strerror(m_pFile));
        // A full disk: the file ends with the last whole frame, not part way into one.
        m_nFrames += qMax<sf_count_t>(0, written);
        // If 48000 frames are in the file and 300 of the next 1024 are accepted, it is cut to
        // 48300. The command takes a pointer to the frame count, so it gets a copy.
        sf_count_t frameCount = m_nFrames;
        sf_command(m_pFile, SFC_FILE_TRUNCATE, &frameCount, sizeof frameCount);
        return false;
    }

    bool finish() override
    {
        if (!m_pFile)
            return true;
        // The handle is gone after this call even when it fails, so it is cleared at once and the
        // error text comes from the returned number.
        int const result = sf_close(m_pFile);
        m_pFile = nullptr;
        if (result != 0)
            m_sError = QString::fromLocal8Bit(sf_error_number(result));
        return result == 0;
    }

private:
    SNDFILE* m_pFile = nullptr;
    sf_count_t m_nFrames = 0;
};

} // namespace

QString RecordingSink::checkContainer(QString const& fileName, int formatId)
{
    Container const container = containerOf(fileName);
    bool const pcm = formatId == RecorderSettings::kLinearPcm;
    bool const aac = formatId == RecorderSettings::kMpeg4Aac;
    if (!pcm && !aac)
        return QCoreApplication::translate("TickwrenAudio::AudioRecorder",
                                           "The recording settings name no known encoding.");
    if ((pcm && holdsPcm(container)) || (aac && holdsAac(container)))
        return QString();
    return pcm ? QCoreApplication::translate(
                     "TickwrenAudio::AudioRecorder",
                     "Linear PCM is recorded into .wav, .aif, .aiff or .caf files, not into %1.")
                     .arg(QFileInfo(fileName).fileName())
               : QCoreApplication::translate("TickwrenAudio::AudioRecorder",
                                             "AAC is recorded into .m4a, .mp4, .aac or .caf files, not into %1.")
                     .arg(QFileInfo(fileName).fileName());
}

std::unique_ptr<RecordingSink> RecordingSink::create(QString const& fileName, Format const& format, QString* error)
{
    *error = checkContainer(fileName, format.formatId);
    if (!error->isEmpty())
        return nullptr;
    Container const container = containerOf(fileName);
    std::unique_ptr<RecordingSink> sink;
    if (format.formatId == RecorderSettings::kMpeg4Aac) {
        // The check above has ruled out other containers, so the last choice can only be .aac
        // here, and only .caf in the PCM branch below.
        char const* muxer = container == Container::M4a   ? "ipod"
                            : container == Container::Mp4 ? "mp4"
                            : container == Container::Caf ? "caf"
                                                          : "adts";
        sink = createAacFileSink(fileName, muxer, format, error);
    } else {
        int const major = container == Container::Wav    ? SF_FORMAT_WAV
                          : container == Container::Aiff ? SF_FORMAT_AIFF
                                                         : SF_FORMAT_CAF;
        // Held by its own type because open() is not part of RecordingSink; if it fails, sink
        // stays null and the error is already set.
        auto pcm = std::make_unique<SndfileSink>();
        if (pcm->open(fileName, major, format, error))
            sink = std::move(pcm);
    }
    if (!sink)
        return nullptr;
    // The file just made, to know it again.
    sink->m_path = QFile::encodeName(fileName);
    // The keyword is needed, since stat is also the name of the function.
    struct stat status
    {
    };
    // An inode number is unique only within its device, so both are kept. If this fails the
    // recording goes on unwatched, and missing() then reports nothing.
    if (::stat(sink->m_path.constData(), &status) == 0) {
        sink->m_nDevice = std::uint64_t(status.st_dev);
        sink->m_nInode = std::uint64_t(status.st_ino);
        sink->m_bWatched = true;
    }
    return sink;
}

QString RecordingSink::missing() const
{
    if (!m_bWatched)
        return QString();
    struct stat status
    {
    };
    // Asks by path, not through the open file, which would still answer after its name was
    // removed.
    if (::stat(m_path.constData(), &status) != 0) {
        int const code = errno;
        return QString::fromLocal8Bit(std::strerror(code));
    }
    // The path exists but leads to a different file, as when the recording was renamed and a new
    // file was made under the old name.
    if (std::uint64_t(status.st_dev) != m_nDevice || std::uint64_t(status.st_ino) != m_nInode)
        return QCoreApplication::translate("TickwrenAudio::AudioRecorder", "another file has taken its place");
    return QString();
}

} // namespace TickwrenAudio

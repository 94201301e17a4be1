#include "platform/sound/module/WaveFileWriter.h"
#include "platform/files/FolderSharing.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sndfile.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QAudioFormat ToQtFormat(const WaveFormat& format)
{
    QAudioFormat f;
    f.setSampleRate(format.samplesPerSecond);
    f.setChannelCount(format.channels);
    f.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

int SndfileFormat(const WaveFormat& format)
{
    return SF_FORMAT_WAV | (format.bitsPerSample == 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16);
}

WaveStreamWriter::~WaveStreamWriter() { close(); }

bool WaveStreamWriter::create(const QString& path, const WaveFormat& format)
{
    close();
    m_path = path;
    m_format = format;
    m_frames = 0;
    m_partialBytes = 0;
    m_failed = false;
    if (!format.isValidPcm()) return false;

    SF_INFO info{};
    info.samplerate = format.samplesPerSecond;
    info.channels = format.channels;
    info.format = SndfileFormat(format);
    // Never through a link put in the file's place, and only ever an ordinary file, emptied;
    // in a folder shared by group the file is the group's too.
    // Without waiting to open (a pipe planted under the name is turned away at once), and
    // never a second name of another file, which emptying it would empty too.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0666);
    if (fd < 0) return false;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    ShareLikeFolder(fd, QFileInfo(path).path());
    m_file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!m_file) return false;   // sf_open_fd closes the handle itself when it fails
    // The header is brought up to date when asked (the recording does so about once a
    // second), not after every write: libsndfile's own way rewrites it and asks the file's
    // size each time, a round trip apiece on a share.
    sf_command(m_file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_FALSE);
    sf_command(m_file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    return true;
}

bool WaveStreamWriter::append(const char* data, qint64 bytes)
{
    if (!m_file || m_failed) return false;
    const int frameBytes = m_format.blockAlign();
    // Complete a frame left over from the last delivery.
    if (m_partialBytes > 0) {
        const int need = frameBytes - m_partialBytes;
        const int take = int(qMin<qint64>(need, bytes));
        std::memcpy(m_partial + m_partialBytes, data, size_t(take));
        m_partialBytes += take;
        data += take;
        bytes -= take;
        if (m_partialBytes < frameBytes) return true;
        if (sf_write_raw(m_file, m_partial, frameBytes) != frameBytes) {
            m_failed = true;
            return false;
        }
        m_partialBytes = 0;
        ++m_frames;
    }
    const qint64 whole = bytes / frameBytes * frameBytes;
    if (whole > 0) {
        const sf_count_t written = sf_write_raw(m_file, data, whole);
        m_frames += written / frameBytes;
        if (written != whole) {
            m_failed = true;
            return false;
        }
    }
    const int rest = int(bytes - whole);
    if (rest > 0) {
        std::memcpy(m_partial, data + whole, size_t(rest));
        m_partialBytes = rest;
    }
    return true;
}

qint64 WaveStreamWriter::durationMs() const
{
    return m_format.samplesPerSecond > 0 ? m_frames * 1000 / m_format.samplesPerSecond : 0;
}

void WaveStreamWriter::updateHeader()
{
    if (m_file) sf_command(m_file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
}

bool WaveStreamWriter::saveCopy(const QString& path)
{
    if (!m_file) return false;
    updateHeader();
    QFile in(m_path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // Made beside under a new name in the folder's handle, then renamed over the name: a
    // link planted there loses its name and is never written through.
    const QFileInfo target(path);
    const Handle folder = OpenFolder(target.path());
    if (!folder.ok()) return false;
    const QByteArray name = QFile::encodeName(target.fileName());
    const QByteArray temp = ".fw" + QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 16).toUpper() + ".tmp";
    Handle out(::openat(folder.fd(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out.ok()) return false;
    ShareLikeFolder(out.fd(), folder.fd());   // a story in a folder shared by group
    // In pieces: a long recording is never held whole in memory.
    bool written = true;
    QByteArray chunk;
    while (written && !(chunk = in.read(1 << 20)).isEmpty()) {
        qint64 done = 0;
        while (written && done < chunk.size()) {
            const ssize_t n = ::write(out.fd(), chunk.constData() + done, size_t(chunk.size() - done));
            written = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    written = written && in.error() == QFileDevice::NoError && ::fsync(out.fd()) == 0;
    if (!out.close() || !written || ::renameat(folder.fd(), temp.constData(), folder.fd(), name.constData()) != 0) {
        ::unlinkat(folder.fd(), temp.constData(), 0);
        return false;
    }
    return true;
}

void WaveStreamWriter::close()
{
    if (!m_file) return;
    sf_close(m_file);
    m_file = nullptr;
}

namespace {
WaveFileInfo InfoOf(SNDFILE* f, const SF_INFO& info);
}

WaveFileInfo ReadWaveFileInfo(const QString& path)
{
    SF_INFO info{};
    return InfoOf(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), info);
}

WaveFileInfo ReadWaveFileInfo(int fd)
{
    SF_INFO info{};
    return InfoOf(fd < 0 ? nullptr : sf_open_fd(fd, SFM_READ, &info, SF_FALSE), info);
}

namespace {
// What the open file holds; the file is closed.
WaveFileInfo InfoOf(SNDFILE* f, const SF_INFO& info)
{
    WaveFileInfo out;
    if (!f) return out;
    out.valid = true;
    out.frames = info.frames;
    out.channels = info.channels;
    out.samplesPerSecond = info.samplerate;
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8: out.bitsPerSample = 8; break;
    case SF_FORMAT_PCM_16: out.bitsPerSample = 16; break;
    case SF_FORMAT_PCM_24: out.bitsPerSample = 24; break;
    case SF_FORMAT_PCM_32: out.bitsPerSample = 32; break;
    default: out.bitsPerSample = 0; break;
    }
    sf_close(f);
    return out;
}
}

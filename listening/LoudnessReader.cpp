/*
 * Runs one loudness reading at a time on the global thread pool: read stops the previous one and
 * gives the new one a serial and a shared stop flag, and the worker posts each partial and final
 * outline through the application object's queue to told, which drops any whose serial is no
 * longer current.
 */
#include "listening/LoudnessReader.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/SoundModule.h"
#include "story/StoryHandle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

LoudnessReader::LoudnessReader(QObject* parent) : QObject(parent) {}

LoudnessReader::~LoudnessReader() { stop(); }

void LoudnessReader::stop()
{
    // The flag makes the worker's progress callback return false; raising the serial discards
    // whatever it has already posted.
    if (m_stop) *m_stop = true;
    m_stop.reset();
    ++m_serial;
    m_reading = false;
}

void LoudnessReader::read(const QString& path, int columns)
{
    stop();
    // The sound module is loaded here, not on the worker.
    if (!SoundParts() || columns <= 0) {
        // With no sound module or no columns, the strip gets an empty outline marked whole at
        // once.
        emit outlineRead({}, 0, true);
        return;
    }
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    m_stop = stopped;
    m_reading = true;
    const quint64 serial = m_serial;
    QPointer<LoudnessReader> self(this);
    const auto tell = [self, serial](const QList<float>& outline, int columnsRead, bool whole) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self, serial, outline, columnsRead, whole] {
                    // The guard covers a reader destroyed before the queued call runs.
                    if (self) self->told(serial, outline, columnsRead, whole);
                },
                Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start([path, columns, stopped, tell] {
        // The story's recording, through its folder's handle: a pipe or link in its place
        // reads as no sound at all.
        const Handle recording = OpenStoryFile(path);
        const QList<float> outline = LoudnessOutline(recording.fd(), columns, [&](const QList<float>& soFar, int done) {
            if (*stopped) return false;
            tell(soFar, done, false);
            return true;
        });
        if (!*stopped) tell(outline, int(outline.size()), true);
    });
}

void LoudnessReader::told(quint64 reading, const QList<float>& outline, int columnsRead, bool whole)
{
    if (reading != m_serial) return;   // an earlier reading's
    if (whole) {
        m_reading = false;
        m_stop.reset();
    }
    emit outlineRead(outline, columnsRead, whole);
}

/*
 * Runs each queued write in turn on one pool thread and posts its result back to the writer's
 * thread. There, a count of untold results drives Idle and AllWritten, and a story number drops
 * results of forgotten stories.
 */
#include "telling/StoryWriter.h"
#include <QPointer>

StoryWriter::StoryWriter(QObject* parent) : QObject(parent)
{
    // One thread: the pictures and the times reach the disk in the order of the story.
    m_pool.setMaxThreadCount(1);
    // A timeout of -1 keeps the single thread alive between writes.
    m_pool.setExpiryTimeout(-1);
}

StoryWriter::~StoryWriter() { m_pool.waitForDone(); }

void StoryWriter::WaitForDisk() { m_pool.waitForDone(); }

template <typename Job, typename Tell> void StoryWriter::Queue(Job job, Tell tell)
{
    // Counted on the caller's thread and lowered only when the result is told, so Idle stays false
    // until then.
    ++m_untold;
    const int story = m_story;
    m_pool.start([this, story, job = std::move(job), tell = std::move(tell)]() mutable {
        auto result = job();
        // Told on the screen's thread; a writer gone meanwhile tells no one.
        QMetaObject::invokeMethod(this, [this, story, result = std::move(result), tell = std::move(tell)] {
            --m_untold;
            // After Forget the result is dropped, but the count still falls and AllWritten still
            // comes.
            if (story == m_story) tell(result);
            if (m_untold == 0) emit AllWritten();
        }, Qt::QueuedConnection);
    });
}

void StoryWriter::BeginStory(int firstNumber)
{
    // Queued as a job, so saves queued earlier keep their numbering.
    Queue([this, firstNumber] { m_nextNumber = firstNumber; return true; }, [](bool) {});
}

void StoryWriter::WriteTiming(const QString& storyFolder, const QString& line)
{
    Queue([storyFolder, line] {
              QString problem;
              const bool ok = WriteTimingLine(storyFolder, line, &problem);
              return std::pair<bool, QString>(ok, problem);
          },
          [this](const std::pair<bool, QString>& r) { emit TimingWritten(r.first, r.second); });
}

void StoryWriter::SavePicture(const QString& source, const QString& storyFolder, const QString& endingsFolder)
{
    Queue([this, source, storyFolder, endingsFolder] {
              SavePictureResult saved = SavePictureAs(source, storyFolder, m_nextNumber, endingsFolder);
              if (saved.ok) ++m_nextNumber;
              return saved;
          },
          [this](const SavePictureResult& r) { emit PictureSaved(r); });
}

#pragma once
// The telling's writes into its story folder (the copies of the pictures shown and the
// timing file) run one after another on a thread of their own, in the order they were
// asked for, so that a slow share never holds the screen; each result comes back by signal.
#include "story/NewStoryFolder.h"
#include <QObject>
#include <QThreadPool>
#include <atomic>

class StoryWriter : public QObject {
    Q_OBJECT
public:
    explicit StoryWriter(QObject* parent = nullptr);
    // Waits for the write under way and those still queued: nothing asked for is lost.
    ~StoryWriter() override;

    // A story begins: the pictures kept from now on are numbered from firstNumber, one
    // more after each picture that was kept (a picture that could not be kept leaves no gap).
    void BeginStory(int firstNumber);
    // Writes the timing file's line (without its line end) into the story folder.
    void WriteTiming(const QString& storyFolder, const QString& line);
    // Copies the picture into the story folder under the next picture number.
    void SavePicture(const QString& source, const QString& storyFolder, const QString& endingsFolder);

    // No write is queued or under way, and every result has been told.
    bool Idle() const { return m_untold == 0; }
    // Waits (blocking) until the queued writes are on disk; their results are still told.
    void WaitForDisk();
    // The results of the writes asked for so far are not told (their story was given up).
    void Forget() { ++m_story; }

signals:
    void TimingWritten(bool ok, const QString& problem);
    void PictureSaved(const SavePictureResult& result);
    // The last queued write's result has been told.
    void AllWritten();

private:
    template <typename Job, typename Tell> void Queue(Job job, Tell tell);

    QThreadPool m_pool;
    int m_untold = 0;
    int m_story = 0;
    int m_nextNumber = 1;   // used on the writing thread only
};

/*
 * Saves the typing in the background. Changed restarts a single-shot quiet timer; its timeout runs
 * one Keep on a worker with a snapshot from NextJob; and the watcher's finished signal hands the
 * result to Take on the keeper's thread. Take updates the file, the bytes last seen and the
 * folder. Keep is static and touches only its job, so the worker shares no member with the keeper.
 * m_writing allows one writing at a time, and Flush waits for it before writing synchronously.
 */
#include "listening/TypingKeeper.h"
#include "story/TypingFiles.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

TypingKeeper::TypingKeeper(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &TypingKeeper::KeepSoon);
    connect(&m_worker, &QFutureWatcher<Keeping>::finished, this, &TypingKeeper::Written);
}

QString TypingKeeper::Begin(const QString& storyFolder, std::function<QString()> currentText)
{
    // Pending typing of the previous story is written to its own file before the fields change.
    Flush();
    m_folder = storyFolder;
    m_file = storyFolder.isEmpty() ? QString() : KeptTypingPath(storyFolder);
    m_text = std::move(currentText);
    m_dirty = false;
    m_seen.reset();
    if (m_folder.isEmpty()) return {};
    KeptFile kept = ReadKeptFile(m_file);
    if (kept.state == KeptFile::State::Unreadable) {
        const QString aside = SetKeptTypingAside(m_folder);
        if (aside.isEmpty()) {
            // Left where it is; what is typed now goes into a file of its own.
            m_file = NewTypingFileBeside(m_folder);
            // The new file was created empty, so the first write expects it still to be empty.
            if (!m_file.isEmpty()) m_seen = QByteArray();
        }
        if (onUnreadable) onUnreadable(aside);
        return {};
    }
    if (kept.state == KeptFile::State::Read) m_seen = kept.bytes;
    return kept.text();
}

void TypingKeeper::Changed()
{
    if (m_folder.isEmpty()) return;
    m_dirty = true;
    m_quiet.start();
}

TypingKeeper::Keeping TypingKeeper::Keep(Keeping job)
{
    if (!QFileInfo(job.folder).isDir()) {
        const QString moved = RenamedStoryFolder(job.folder);
        if (!moved.isEmpty()) {
            KeptTypingTakesNewName(moved);
            // A file of the pupil's own keeps its name inside the moved folder; the kept file
            // takes the new story's name.
            const bool ownFile = job.file != KeptTypingPath(job.folder);
            job.file = ownFile ? moved + QLatin1Char('/') + QFileInfo(job.file).fileName() : KeptTypingPath(moved);
            job.folder = moved;
            job.followed = true;
        }
    }
    KeepOutcome outcome =
        job.file.isEmpty() ? KeepOutcome::Failed : WriteIfUnchanged(job.folder, job.file, job.seen, job.bytes);
    if (outcome == KeepOutcome::ChangedByOthers) {
        // Another program wrote this story's typing since it was read here: both are kept.
        const QString own = NewTypingFileBeside(job.folder);
        if (!own.isEmpty()) {
            job.file = own;
            job.seen = QByteArray();
            outcome = WriteIfUnchanged(job.folder, job.file, job.seen, job.bytes);
            job.ownFile = outcome != KeepOutcome::Failed;
        } else {
            outcome = KeepOutcome::Failed;
        }
    }
    job.written = outcome == KeepOutcome::Written;
    // The next write expects the file to hold exactly what was just written.
    if (job.written) job.seen = job.bytes;
    return job;
}

TypingKeeper::Keeping TypingKeeper::NextJob()
{
    m_dirty = false;
    Keeping job;
    job.folder = m_folder;
    job.file = m_file;
    job.seen = m_seen;
    job.bytes = KeptTypingBytes(m_text());
    return job;
}

void TypingKeeper::Take(const Keeping& done)
{
    if (done.followed) {
        m_folder = done.folder;
        if (onFollowed) onFollowed(done.folder);
    }
    m_file = done.file;
    m_seen = done.seen;
    if (done.ownFile && onOwnFile) onOwnFile(QFileInfo(done.file).fileName());
    if (done.written) return;
    m_dirty = true;   // tried again at the next change or flush
    // Told once in the keeper's lifetime, however many writes fail.
    if (!m_failureTold) {
        m_failureTold = true;
        if (onFailure) onFailure();
    }
}

void TypingKeeper::KeepSoon()
{
    // One writing at a time: a change made meanwhile is written once it is done.
    if (m_writing || !m_dirty || m_folder.isEmpty() || !m_text) return;
    m_writing = true;
    m_worker.setFuture(QtConcurrent::run(&TypingKeeper::Keep, NextJob()));
}

void TypingKeeper::Written()
{
    // Flush may already have taken this result, so the late finished signal finds m_writing false.
    if (!m_writing) return;   // already taken in by a flush
    m_writing = false;
    const bool changedMeanwhile = m_dirty;
    Take(m_worker.result());
    // A change made during the write restarts the quiet timer, so it is written too.
    if (changedMeanwhile) m_quiet.start();
}

void TypingKeeper::Flush()
{
    m_quiet.stop();
    if (m_writing) {
        // A change made meanwhile, or a failed writing, leaves the text to be written below.
        m_worker.waitForFinished();
        m_writing = false;
        Take(m_worker.result());
    }
    // What is still unwritten after the wait is written here, on the calling thread.
    if (!m_dirty || m_folder.isEmpty() || !m_text) return;
    Take(Keep(NextJob()));
}

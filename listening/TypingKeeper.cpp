#include "listening/TypingKeeper.h"
#include "listening/TypingFiles.h"

#include <QFileInfo>

TypingKeeper::TypingKeeper(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &TypingKeeper::Flush);
}

QString TypingKeeper::Begin(const QString& storyFolder, std::function<QString()> currentText)
{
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

bool TypingKeeper::FollowRenamedStory()
{
    const QString moved = RenamedStoryFolder(m_folder);
    if (moved.isEmpty()) return false;
    KeptTypingTakesNewName(moved);
    const bool ownFile = m_file != KeptTypingPath(m_folder);
    m_file = ownFile ? moved + QLatin1Char('/') + QFileInfo(m_file).fileName() : KeptTypingPath(moved);
    m_folder = moved;
    if (onFollowed) onFollowed(moved);
    return true;
}

void TypingKeeper::Flush()
{
    m_quiet.stop();
    if (!m_dirty || m_folder.isEmpty() || !m_text) return;
    m_dirty = false;
    if (!QFileInfo(m_folder).isDir()) FollowRenamedStory();
    const QByteArray bytes = KeptTypingBytes(m_text());
    KeepOutcome outcome = m_file.isEmpty() ? KeepOutcome::Failed : WriteIfUnchanged(m_folder, m_file, m_seen, bytes);
    if (outcome == KeepOutcome::ChangedByOthers) {
        // Another program wrote this story's typing since it was read here: both are kept.
        const QString own = NewTypingFileBeside(m_folder);
        if (!own.isEmpty()) {
            m_file = own;
            m_seen = QByteArray();
            outcome = WriteIfUnchanged(m_folder, m_file, m_seen, bytes);
            if (outcome != KeepOutcome::Failed && onOwnFile) onOwnFile(QFileInfo(own).fileName());
        } else {
            outcome = KeepOutcome::Failed;
        }
    }
    if (outcome == KeepOutcome::Written) {
        m_seen = bytes;
        return;
    }
    m_dirty = true;   // tried again at the next change or flush
    if (!m_failureTold) {
        m_failureTold = true;
        if (onFailure) onFailure();
    }
}

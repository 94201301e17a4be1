#include "listening/TypingKeeper.h"
#include "listening/TypingFiles.h"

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
    m_text = std::move(currentText);
    m_dirty = false;
    return KeptTyping(storyFolder);
}

void TypingKeeper::Changed()
{
    if (m_folder.isEmpty()) return;
    m_dirty = true;
    m_quiet.start();
}

void TypingKeeper::Flush()
{
    m_quiet.stop();
    if (!m_dirty || m_folder.isEmpty() || !m_text) return;
    m_dirty = false;
    if (!KeepTyping(m_folder, m_text()) && !m_failureTold) {
        m_failureTold = true;
        if (onFailure) onFailure();
    }
}

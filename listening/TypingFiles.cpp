#include "listening/TypingFiles.h"
#include "listening/StoryFolder.h"
#include "app/modFiling.h"
#include "platform/files/FolderSharing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QByteArray WithCrLf(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QChar(0x2029), QLatin1Char('\n'));   // paragraph and line separators of rich text
    out.replace(QChar(0x2028), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out.toUtf8();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    ShareLikeFolder(file.handle(), QFileInfo(path).path());   // a story in a folder shared by group
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}

bool WriteTypingFile(const QString& path, const QString& text)
{
    if (path.isEmpty()) return false;
    return WriteWhole(path, WithCrLf(text) + "\r\n");
}

QString KeptTypingPath(const QString& storyFolder)
{
    return CleanPath(storyFolder + QLatin1Char('/') + StoryNameOf(storyFolder) + QStringLiteral(".txt"));
}

bool KeepTyping(const QString& storyFolder, const QString& text)
{
    if (storyFolder.isEmpty() || !QFileInfo(storyFolder).isDir()) return false;
    return WriteWhole(KeptTypingPath(storyFolder), WithCrLf(text));
}

QString KeptTyping(const QString& storyFolder)
{
    if (storyFolder.isEmpty()) return {};
    QFile file(KeptTypingPath(storyFolder));
    // A kept typing is a few pages; anything far larger is not ours to load into the box.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

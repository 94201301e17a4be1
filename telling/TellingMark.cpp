#include "telling/TellingMark.h"
#include "app/modFiling.h"
#include "listening/TypingFiles.h"
#include "platform/files/OwnFile.h"

#include <QDateTime>
#include <QSysInfo>
#include <QCoreApplication>

const QString TellingMarkName = QStringLiteral(".telling");

namespace {
QByteArray MarkName() { return TellingMarkName.toUtf8(); }
}

QByteArrayList StoryOwnHiddenFiles() { return {MarkName(), QByteArray(EarlierNameNote)}; }

bool MarkTelling(const QString& storyFolder)
{
    // Rewritten each time: the file's modification time is what is read back. Pupils may
    // write in the story folder: a link planted as the mark is never written through.
    const QByteArray who = QStringLiteral("%1 %2 %3\r\n")
                               .arg(QSysInfo::machineHostName())
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                               .toUtf8();
    return WriteOwnFile(CleanPath(storyFolder), MarkName(), who);
}

void UnmarkTelling(const QString& storyFolder)
{
    if (!storyFolder.isEmpty()) RemoveOwnFile(CleanPath(storyFolder), MarkName());
}

bool IsBeingTold(const QString& storyFolder)
{
    const qint64 written = OwnFileWritten(CleanPath(storyFolder), MarkName());
    if (written < 0) return false;
    // Compared with this machine's clock; a time ahead of it (clocks a little apart on a
    // network) counts as fresh.
    const qint64 age = (QDateTime::currentMSecsSinceEpoch() - written) / 1000;
    return age < TellingMarkLifeSeconds;
}

#include "telling/TellingMark.h"
#include "app/modFiling.h"
#include "listening/TypingFiles.h"
#include "platform/ThisMachine.h"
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
    // Who marks: the machine's name, the process, the time, and the boot of the machine.
    const QByteArray who = QStringLiteral("%1 %2 %3 %4\r\n")
                               .arg(QSysInfo::machineHostName())
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                               .arg(QString::fromLatin1(BootId()))
                               .toUtf8();
    return WriteOwnFile(CleanPath(storyFolder), MarkName(), who);
}

void UnmarkTelling(const QString& storyFolder)
{
    if (!storyFolder.isEmpty()) RemoveOwnFile(CleanPath(storyFolder), MarkName());
}

namespace {
// True when the mark was written by a program of this machine's present boot that is
// running no more. A mark of another machine, of an earlier boot, or written before
// marks named their boot, says nothing of the kind.
bool WrittenByEndedProgram(const QString& folder)
{
    const QList<QByteArray> fields = ReadOwnFile(folder, MarkName(), 512).simplified().split(' ');
    const QByteArray boot = BootId();
    if (fields.size() != 4 || boot.isEmpty() || fields[3] != boot) return false;
    bool number = false;
    const qint64 pid = fields[1].toLongLong(&number);
    return number && !ProcessRunsHere(pid);
}
}

TellingMarkState ReadTellingMark(const QString& storyFolder)
{
    const QString folder = CleanPath(storyFolder);
    const qint64 written = OwnFileWritten(folder, MarkName());
    if (written < 0) return TellingMarkState::None;
    if (WrittenByEndedProgram(folder)) return TellingMarkState::Ended;
    // Compared with this machine's clock; a time ahead of it (clocks a little apart on a
    // network) counts as fresh.
    const qint64 age = (QDateTime::currentMSecsSinceEpoch() - written) / 1000;
    return age < TellingMarkLifeSeconds ? TellingMarkState::Live : TellingMarkState::Stale;
}

bool IsBeingTold(const QString& storyFolder) { return ReadTellingMark(storyFolder) == TellingMarkState::Live; }

#include "story/TellingMark.h"
#include "platform/modFiling.h"
#include "story/TypingFiles.h"
#include "platform/ThisMachine.h"
#include "story/StoryHandle.h"
#include "story/CutShortStories.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QSysInfo>
#include <QCoreApplication>

const QString TellingMarkName = QStringLiteral(".telling");

namespace {
QByteArray MarkName() { return TellingMarkName.toUtf8(); }

// Claims of taking a story: ".taking1" and on. Only a program that stopped inside the
// short step leaves one, so a few are plenty.
constexpr int TakingClaims = 4;
QByteArray ClaimName(int claim) { return ".taking" + QByteArray::number(claim); }

// Who marks: the machine's name, the process, the time, and the boot of the machine.
QByteArray Who()
{
    return QStringLiteral("%1 %2 %3 %4\r\n")
        .arg(QSysInfo::machineHostName())
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
        .arg(QString::fromLatin1(BootId()))
        .toUtf8();
}

QList<QByteArray> Fields(const QString& folder, const QByteArray& name)
{
    return StoryHandle(folder).ReadStart(name, 512).bytes.simplified().split(' ');
}
}

qint64 ShareNowMs(const QString& storyFolder)
{
    // Asking the share costs a file made and removed (three round trips on a network):
    // its answer is carried forward on this machine's steady clock for a few seconds, so a
    // look through many stories asks once.
    struct Reading {
        QString folder;
        qint64 shareMs = 0;
        QElapsedTimer since;
    };
    static QMutex guard;
    static Reading last;
    const QString stories = FolderOfStoryFile(CleanPath(storyFolder));
    {
        const QMutexLocker lock(&guard);
        if (last.folder == stories && last.since.isValid() && last.since.elapsed() < 5000)
            return last.shareMs + last.since.elapsed();
    }
    const qint64 now = StoryHandle(stories).NowMs();
    const QMutexLocker lock(&guard);
    last.folder = stories;
    last.shareMs = now;
    last.since.start();
    return now;
}

bool MarkTelling(const QString& storyFolder)
{
    // Rewritten each time: the file's modification time is what is read back. Pupils may
    // write in the story folder: a link planted as the mark is never written through.
    return StoryHandle(storyFolder).WriteFile(MarkName(), Who());
}

void UnmarkTelling(const QString& storyFolder)
{
    if (!storyFolder.isEmpty()) StoryHandle(storyFolder).RemoveFile(MarkName());
}

namespace {
// True when the mark was written by a program of this machine's present boot that is
// running no more. A mark of another machine, of an earlier boot, or written before
// marks named their boot, says nothing of the kind.
bool WrittenByEndedProgram(const QString& folder, const QByteArray& name)
{
    const QList<QByteArray> fields = Fields(folder, name);
    const QByteArray boot = BootId();
    if (fields.size() != 4 || boot.isEmpty() || fields[3] != boot) return false;
    bool number = false;
    const qint64 pid = fields[1].toLongLong(&number);
    return number && !ProcessRunsHere(pid);
}

TellingMarkState ReadMark(const QString& folder, const QByteArray& name)
{
    const qint64 written = StoryHandle(folder).FileWrittenMs(name);
    if (written < 0) return TellingMarkState::None;
    if (WrittenByEndedProgram(folder, name)) return TellingMarkState::Ended;
    // Compared with the clock of the share that holds it, read in the saved stories folder
    // (not in the story, whose own time says when it last changed); a time ahead of it
    // counts as fresh.
    const qint64 age = (ShareNowMs(folder) - written) / 1000;
    return age < TellingMarkLifeSeconds ? TellingMarkState::Live : TellingMarkState::Stale;
}
}

TellingMarkState ReadTellingMark(const QString& storyFolder) { return ReadMark(CleanPath(storyFolder), MarkName()); }

bool HoldsTellingMark(const QString& storyFolder)
{
    const QList<QByteArray> mark = Fields(CleanPath(storyFolder), MarkName());
    const QList<QByteArray> mine = Who().simplified().split(' ');
    // The same machine, process and boot; the time differs with every refresh.
    return mark.size() == 4 && mark[0] == mine[0] && mark[1] == mine[1] && mark[3] == mine[3];
}

int ClaimTaking(const QString& storyFolder)
{
    const QString folder = CleanPath(storyFolder);
    for (int claim = 1; claim <= TakingClaims; ++claim) {
        switch (StoryHandle(folder).CreateFile(ClaimName(claim), Who())) {
        case StoryHandle::NewFile::Made: return claim;
        case StoryHandle::NewFile::Failed: return 0;
        case StoryHandle::NewFile::Exists: break;
        }
        // A claim that counts (one just made and not yet written too) is another
        // program's step: it takes the story, not this one.
        if (ReadMark(folder, ClaimName(claim)) == TellingMarkState::Live) return 0;
    }
    return 0;
}

void ReleaseTaking(const QString& storyFolder, int claim)
{
    const QString folder = CleanPath(storyFolder);
    // Only once this program's mark is on the story: whoever makes one of these claims
    // again then finds the story told.
    const StoryHandle story(folder);
    for (int n = 1; n <= claim && n <= TakingClaims; ++n) story.RemoveFile(ClaimName(n));
}

bool IsBeingTold(const QString& storyFolder) { return ReadTellingMark(storyFolder) == TellingMarkState::Live; }

#include "telling/TellingMark.h"
#include "app/modFiling.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QCoreApplication>

const QString TellingMarkName = QStringLiteral(".telling");

namespace {
QString MarkPath(const QString& storyFolder) { return CleanPath(storyFolder + QLatin1Char('/') + TellingMarkName); }
}

bool MarkTelling(const QString& storyFolder)
{
    // Rewritten each time: the file's modification time is what is read back.
    QFile mark(MarkPath(storyFolder));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray who = QStringLiteral("%1 %2 %3\r\n")
                               .arg(QSysInfo::machineHostName())
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                               .toUtf8();
    const bool written = mark.write(who) == who.size();
    mark.close();
    return written && mark.error() == QFileDevice::NoError;
}

void UnmarkTelling(const QString& storyFolder)
{
    if (!storyFolder.isEmpty()) QFile::remove(MarkPath(storyFolder));
}

bool IsBeingTold(const QString& storyFolder)
{
    const QFileInfo mark(MarkPath(storyFolder));
    if (!mark.exists()) return false;
    // Compared with this machine's clock; a time ahead of it (clocks a little apart on a
    // network) counts as fresh.
    const qint64 age = mark.lastModified().secsTo(QDateTime::currentDateTime());
    return age < TellingMarkLifeSeconds;
}

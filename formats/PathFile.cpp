#include "formats/PathFile.h"
#include "formats/Globals.h"
#include "platform/modFiling.h"
#include "platform/FileOwnership.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString kPathFileName = QStringLiteral("FWpath.fwp");

QString WithoutTrailingSlash(QString folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

// The path file in the folder, its name matched without regard to case; empty when none.
QString PathFileIn(const QString& folder)
{
    // The name as the program writes it is looked at first, with no listing of the folder.
    const QString exact = CleanPath(folder + QLatin1Char('/') + kPathFileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QDir dir(folder);
    const QStringList found = dir.entryList({kPathFileName}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : found) {
        if (name.compare(kPathFileName, Qt::CaseInsensitive) == 0) return CleanPath(dir.filePath(name));
    }
    return {};
}
}

QString PathFileFolder() { return CleanPath(ApplicationFolder + QStringLiteral("/school")); }

QString PathFileWritePath()
{
    const QString there = PathFileIn(PathFileFolder());
    return there.isEmpty() ? CleanPath(PathFileFolder() + QLatin1Char('/') + kPathFileName) : there;
}

QString PathFilePath()
{
    const QString own = PathFileIn(PathFileFolder());
    if (!own.isEmpty()) return own;
    const QString earlier = PathFileIn(ApplicationFolder);
    return earlier.isEmpty() ? PathFileWritePath() : earlier;
}

QString ParsePathFile(const QByteArray& text)
{
    const int end = text.indexOf('\n');
    const QByteArray line = end < 0 ? text : text.left(end);
    const int open = line.indexOf('"');
    const int close = open < 0 ? -1 : line.indexOf('"', open + 1);
    if (close < 0) return {};
    return WithoutTrailingSlash(QString::fromUtf8(line.mid(open + 1, close - open - 1)).trimmed());
}

bool WritePathFile(const QString& folder)
{
    // Written beside the old file and renamed over it, as the options file is: never
    // written in place, where a half-written file or a link put in its place would do harm.
    // Its folder is made with the first one, where the application folder allows it.
    if (!QFileInfo(PathFileFolder()).isDir()) QDir().mkdir(PathFileFolder());
    const QString path = PathFileWritePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!KeepOwnershipAndMode(file.handle(), path).ok || file.write('"' + folder.toUtf8() + "\"\r\n") < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#include "organiser/HiddenPictures.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "organiser/PictureNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

QString HiddenFolderOf(const QString& folder)
{
    return CleanPath(folder + QStringLiteral("/hidden/"));
}

MoveOutcome MoveKeepingName(const QString& file, const QString& toFolder, const std::function<float()>& random)
{
    MoveOutcome out;
    const QString name = QFileInfo(file).fileName();
    out.target = CleanPath(toFolder + QLatin1Char('/') + name);
    if (ItemExists(out.target)) out.target = CleanPath(toFolder + QLatin1Char('/') + DuplicateName(name, random()));
    if (ItemExists(out.target)) {
        // Even the "duplicate" name is taken: the file stays where it is.
        out.errorNumber = 58;
        out.description = QCoreApplication::translate("HiddenPictures", "File already exists");
        return out;
    }
    QFile source(file);
    if (!source.rename(out.target)) {
        out.errorNumber = 75;
        out.description = QCoreApplication::translate("HiddenPictures", "Path/File access error");
        return out;
    }
    out.ok = true;
    return out;
}

QStringList FilesToRestore(const QString& hiddenFolder)
{
    return QDir(hiddenFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

MoveOutcome RestoreHidden(const QString& folder, const std::function<float()>& random)
{
    MoveOutcome last;
    last.ok = true;
    const QString hidden = HiddenFolderOf(folder);
    if (!ItemExists(hidden)) return last;
    // Each pass moves the first file and lists again; a move that fails ends the restore,
    // so a file that cannot come back never keeps it going round.
    for (QStringList files = FilesToRestore(hidden); !files.isEmpty(); files = FilesToRestore(hidden)) {
        last = MoveKeepingName(hidden + files.first(), folder, random);
        if (!last.ok) return last;
    }
    return last;
}

#include "platform/modFiling.h"
#include "platform/StandardMessage.h"
#include "platform/modItemExist.h"
#include "platform/drives.h"
#include "platform/files/WriteCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QCoreApplication>

void MakeAnyDirectory(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QString prefix;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        prefix += parts[i] + QLatin1Char('/');
        QDir().mkdir(prefix);   // a level that exists already, or the root, is fine
    }
}

namespace {
// A story folder or a picture-set folder: never the folder to write in itself.
bool NamesStoryOrSet(const QString& part)
{
    return part.endsWith(QLatin1String(".story"), Qt::CaseInsensitive) ||
           part.endsWith(QLatin1String(".storypics"), Qt::CaseInsensitive);
}

// A last part names a file when it holds a full stop after its first character (a leading
// one alone marks a hidden folder such as ".local") and is not an existing folder.
bool NamesFile(const QString& part, const QString& path)
{
    if (part.indexOf(QLatin1Char('.'), 1) < 0) return false;
    return !QFileInfo(path).isDir();
}

QString kFileProblem() { return QCoreApplication::translate("modFiling", "Fablewick file problem"); }
}

QString WritableFolderOf(const QString& path)
{
    // Dotted folder names ("/home/j.smith", "/srv/school.local") are kept.
    const QStringList parts = path.split(QLatin1Char('/'));
    QString folder;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (NamesStoryOrSet(part)) continue;
        if (i == parts.size() - 1 && NamesFile(part, path)) continue;
        folder += part + QLatin1Char('/');
    }
    if (folder.endsWith(QLatin1String("//"))) folder.chop(1);
    return folder;
}

bool OkToWrite(const QString& path, bool quiet)
{
    if (path.isEmpty()) return false;
    const QString drive = drives::MountPointOf(path, drives::Mounts());
    if (!ItemExists(drive)) {
        if (!quiet)
            StdMessageBox(QCoreApplication::translate("modFiling", "Fablewick couldn't find the drive you are trying to write to in \r\n") + path,
                          MsgIcon::Exclamation, kFileProblem());
        return false;
    }
    const QString folder = WritableFolderOf(path);
    if (!ItemExists(folder)) {
        if (!quiet)
            StdMessageBox(QCoreApplication::translate("modFiling", "Fablewick couldn't find the folder you are trying to write to in \r\n") + path,
                          MsgIcon::Exclamation, kFileProblem());
        return false;
    }
    // Created and removed through one folder handle: a file swapped for a link meanwhile
    // is never opened again by its name.
    if (!CanCreateFileIn(folder, QStringLiteral("tto"))) {
        if (!quiet)
            StdMessageBox(QCoreApplication::translate("modFiling", "Fablewick was not able to write to this folder:\r\n") + folder,
                          MsgIcon::Exclamation, kFileProblem());
        return false;
    }
    return true;
}

bool OkToRead(const QString& path)
{
    if (path.isEmpty()) return false;
    const QString drive = drives::MountPointOf(path, drives::Mounts());
    if (!ItemExists(drive)) return false;
    return ItemExists(path);
}

QString MakeTempFileName(const QString& folder, const QString& prefix)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    const QString pre = prefix.left(3);
    const quint32 start = QRandomGenerator::global()->bounded(1u, 0x10000u);
    for (quint32 i = 0; i < 0xFFFF; ++i) {
        const quint32 unique = (start + i - 1) % 0xFFFF + 1;
        const QString name = CleanPath(folder + QLatin1Char('/') + pre +
                                       QString::number(unique, 16).toUpper() + QStringLiteral(".tmp"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            return StripAtNull(name);
        }
        if (!QFile::exists(name)) return {};   // not a clash: the folder cannot be written
    }
    return {};
}

QString StripAtNull(const QString& text)
{
    const int at = text.indexOf(QChar(0));
    return at < 0 ? text : text.left(at);
}

QString CleanPath(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && out.endsWith(QLatin1Char('/'))) continue;
        out.append(c);
    }
    return out;
}

QString CleanFolderPath(const QString& path)
{
    QString clean = CleanPath(path);
    if (clean.size() > 1 && clean.endsWith(QLatin1Char('/'))) clean.chop(1);
    return clean;
}

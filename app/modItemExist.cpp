/*
 * Answers questions about paths and the mounts that hold them, using the platform's mount list:
 * whether an item exists on a known drive, what kind of drive holds a path, the list of mount
 * points, and opening a path with the desktop's handler.
 */
#include "app/modItemExist.h"
#include "platform/drives.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool ItemExists(const QString& path)
{
    QString p = path.trimmed();
    if (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    if (p.isEmpty()) return false;
    const auto mounts = drives::Mounts();
    const QString drive = drives::MountPointOf(p, mounts);
    if (drive.isEmpty()) return false;
    QString driveText = drive;
    // A copy is passed because DriveType overwrites its argument with the mount point.
    if (DriveType(driveText) == drives::Unknown) return false;
    // A mount point itself counts as existing without a file check.
    if (p == drive) return true;
    return QFileInfo::exists(p);
}

qint16 DriveType(QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return drives::Unknown;
    const auto mounts = drives::Mounts();
    const QString point = drives::MountPointOf(trimmed, mounts);
    if (point.isEmpty()) return drives::NoRootDir;
    text = point;
    for (auto it = mounts.crbegin(); it != mounts.crend(); ++it) {
        if (it->point == point) return drives::TypeOf(*it);   // the last mount on a point wins
    }
    return drives::Unknown;
}

QString LogicalDriveList()
{
    QStringList points;
    for (const auto& m : drives::Mounts()) {
        // A mount point repeated in the list is kept once, in first-seen order.
        if (!points.contains(m.point)) points << m.point;
    }
    return points.join(QLatin1Char('\n'));
}

void OpenInShell(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

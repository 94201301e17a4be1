/*
 * Answers existence and drive questions from the table given by drives::Mounts. A path counts only
 * when its mount point is found and has a known type; a mount point needs no further check.
 */
#include "platform/modItemExist.h"
#include "platform/drives.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
// The drive type of the text's mount point within the given mount table.
qint16 DriveTypeIn(QString& text, const QList<drives::Mount>& mounts)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return drives::Unknown;
    const QString point = drives::MountPointOf(trimmed, mounts);
    if (point.isEmpty()) return drives::NoRootDir;
    text = point;
    // Walking from the end makes a later mount on the same point hide the earlier ones.
    for (auto it = mounts.crbegin(); it != mounts.crend(); ++it) {
        if (it->point == point) return drives::TypeOf(*it);   // the last mount on a point wins
    }
    return drives::Unknown;
}
}

bool ItemExists(const QString& path)
{
    QString p = path.trimmed();
    // Dropping a trailing "/" lets "/media/usb/" equal its mount point "/media/usb".
    if (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    if (p.isEmpty()) return false;
    const auto mounts = drives::Mounts();
    QString drive = p;
    const qint16 type = DriveTypeIn(drive, mounts);
    if (type == drives::Unknown || type == drives::NoRootDir) return false;
    if (p == drive) return true;
    return QFileInfo::exists(p);
}

qint16 DriveType(QString& text)
{
    return DriveTypeIn(text, drives::Mounts());
}

QString LogicalDriveList()
{
    QStringList points;
    for (const auto& m : drives::Mounts()) {
        // A point that is mounted more than once is listed once.
        if (!points.contains(m.point)) points << m.point;
    }
    return points.join(QLatin1Char('\n'));
}

bool OpenInShell(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

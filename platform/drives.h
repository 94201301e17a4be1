#pragma once
// Drives on Linux: a drive is a mounted file system. The list comes from the mount
// table, a path's drive is the mount point it lies on, and the drive type comes from
// the file system type.
#include <QString>
#include <QStringList>

namespace drives {
enum Type : qint16 { Unknown = 0, NoRootDir = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6 };

struct Mount {
    QString point;    // mount point, "/" for the root
    QString fsType;   // file system type, as the kernel names it
    QString source;   // device or share
};

// The mounted file systems, read from /proc/self/mountinfo (or a given table, for tests).
QList<Mount> Mounts();
QList<Mount> ParseMountInfo(const QByteArray& table);

// The mount point on which an absolute path lies (the longest one that contains it);
// empty for a relative or empty path.
QString MountPointOf(const QString& path, const QList<Mount>& mounts);

// The drive type of a mounted file system.
Type TypeOf(const Mount& mount);

// True for a file system that can hold a user's folders (not the kernel's own views
// such as proc, sysfs or cgroup, nor a single file mounted over another). Never asks a
// network or FUSE share, which may not answer.
bool HoldsFolders(const Mount& mount);
}

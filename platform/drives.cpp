#include "platform/drives.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// mountinfo escapes spaces, tabs, new lines and backslashes as octal.
QString Unescape(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool IsRemovableDevice(const QString& source)
{
    if (!source.startsWith(QLatin1String("/dev/"))) return false;
    // /dev/sdb1 -> /sys/block/sdb/removable
    QString name = QFileInfo(source).canonicalFilePath();
    if (name.isEmpty()) name = source;
    name = name.mid(5);
    QString disk = name;
    while (!disk.isEmpty() && !QFile::exists(QStringLiteral("/sys/block/") + disk)) disk.chop(1);
    if (disk.isEmpty()) return false;
    QFile flag(QStringLiteral("/sys/block/%1/removable").arg(disk));
    if (!flag.open(QIODevice::ReadOnly)) return false;
    return flag.readAll().trimmed() == "1";
}
}

namespace drives {

QList<Mount> ParseMountInfo(const QByteArray& table)
{
    QList<Mount> mounts;
    for (const QByteArray& line : table.split('\n')) {
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        const QList<QByteArray> f = line.split(' ');
        const int dash = f.indexOf("-");
        if (f.size() < 5 || dash < 6 || dash + 2 >= f.size()) continue;
        Mount m;
        m.point = Unescape(f[4]);
        m.fsType = QString::fromUtf8(f[dash + 1]);
        m.source = Unescape(f[dash + 2]);
        mounts.append(m);
    }
    return mounts;
}

QList<Mount> Mounts()
{
    // Every path check asks for the table, a dozen times before the first window alone,
    // and the kernel builds the file anew at each reading. An open mountinfo file tells
    // poll() of any mount or unmount since it was last read (POLLPRI), so the table is
    // read again only then; a change while it is being read shows at the next call.
    static QMutex lock;
    static int fd = -1;
    static bool known = false;
    static QList<Mount> table;
    const QMutexLocker locked(&lock);
    if (fd < 0) fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {Mount{QStringLiteral("/"), QStringLiteral("unknown"), {}}};
    pollfd p{fd, POLLPRI, 0};
    const bool changed = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR));
    if (known && !changed) return table;
    QByteArray text;
    char chunk[8192];
    ssize_t got = ::lseek(fd, 0, SEEK_SET) == 0 ? 0 : -1;
    while (got >= 0 && (got = ::read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, got);
    if (got < 0) {   // unreadable now: read afresh next time
        ::close(fd);
        fd = -1;
        known = false;
        return {Mount{QStringLiteral("/"), QStringLiteral("unknown"), {}}};
    }
    table = ParseMountInfo(text);
    known = true;
    return table;
}

QString MountPointOf(const QString& path, const QList<Mount>& mounts)
{
    if (!path.startsWith(QLatin1Char('/'))) return {};
    QString best;
    for (const Mount& m : mounts) {
        const QString& p = m.point;
        const bool inside = p == QLatin1String("/") || path == p || path.startsWith(p + QLatin1Char('/'));
        if (inside && p.size() > best.size()) best = p;
    }
    return best;
}

Type TypeOf(const Mount& m)
{
    static const QSet<QString> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs",
                                          "9p", "afs", "ncpfs", "fuse.rclone", "davfs", "fuse.davfs2"};
    static const QSet<QString> cdrom = {"iso9660", "udf"};
    static const QSet<QString> ram = {"tmpfs", "ramfs"};
    if (network.contains(m.fsType)) return Remote;
    if (cdrom.contains(m.fsType)) return CdRom;
    if (ram.contains(m.fsType)) return RamDisk;
    if (IsRemovableDevice(m.source)) return Removable;
    return Fixed;
}

bool HoldsFolders(const Mount& m)
{
    static const QSet<QString> kernelViews = {
        "proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "mqueue", "securityfs", "debugfs", "tracefs",
        "pstore", "bpf", "autofs", "hugetlbfs", "fusectl", "configfs", "binfmt_misc", "nsfs", "efivarfs",
        "rpc_pipefs", "selinuxfs"};
    if (kernelViews.contains(m.fsType)) return false;
    // A share that has stopped answering holds stat() until it answers again, for a server
    // gone away for ever: a network or FUSE mount point is taken as a folder unasked.
    if (TypeOf(m) == Remote || m.fsType == QLatin1String("fuse") || m.fsType.startsWith(QLatin1String("fuse.")))
        return true;
    return QFileInfo(m.point).isDir();
}
}

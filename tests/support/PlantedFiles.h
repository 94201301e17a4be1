#pragma once
// What a pupil can plant under a story file's name, for tests that check the program never
// follows, waits on or writes through it.
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

enum class Planted { PrivateLink, DanglingLink, Pipe, HardLink, Folder };
Q_DECLARE_METATYPE(Planted)

inline struct stat Lstat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Where a path on the test share (sshfs from a server on this machine) lies on the
// server's own disk, as a pupil working on the server reaches it; empty for a path on no
// such share.
inline QString ServerSideOf(const QString& path)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return {};
    QString best, server;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // ID PARENT DEV ROOT MOUNTPOINT OPTIONS... - TYPE SOURCE SUPEROPTIONS
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (dash < 5 || dash + 2 >= fields.size() || fields[dash + 1] != "fuse.sshfs") continue;
        const QString point = QFile::decodeName(fields[4]);
        const QString source = QFile::decodeName(fields[dash + 2]);
        const qsizetype colon = source.indexOf(QLatin1Char(':'));
        if (!source.mid(0, colon).endsWith(QLatin1String("@127.0.0.1")) || point.size() <= best.size()) continue;
        if (path != point && !path.startsWith(point + QLatin1Char('/'))) continue;
        best = point;
        server = source.mid(colon + 1) + path.mid(point.size());
    }
    return server;
}

// Plants the thing at `at` (a link or second name of `privateFile`, a link to the missing
// `dangling`, a pipe or a folder). Empty when made; otherwise why not, beginning with
// "this file system" where the file system cannot hold such a thing (skip, not fail).
inline QString PlantAt(Planted what, const QString& at, const QString& privateFile, const QString& dangling)
{
    const QByteArray a = QFile::encodeName(at);
    switch (what) {
    case Planted::PrivateLink: return ::symlink(QFile::encodeName(privateFile).constData(), a.constData()) == 0 ? "" : "link";
    case Planted::DanglingLink: return ::symlink(QFile::encodeName(dangling).constData(), a.constData()) == 0 ? "" : "link";
    case Planted::Pipe: {
        if (::mkfifo(a.constData(), 0666) == 0) return {};
        // A share's file transfer protocol makes no pipes: a pupil on the server does.
        const QString server = ServerSideOf(at);
        if (errno == EPERM && !server.isEmpty())
            return ::mkfifo(QFile::encodeName(server).constData(), 0666) == 0 ? "" : "mkfifo on the server";
        return errno == EPERM ? "this file system makes no pipes" : "mkfifo";
    }
    case Planted::HardLink:
        if (::link(QFile::encodeName(privateFile).constData(), a.constData()) != 0) return "link";
        // sshfs reports one link for every file: a second name cannot be told there.
        return Lstat(privateFile).st_nlink < 2 ? "this file system does not count a file's names" : QString();
    case Planted::Folder:
        return QDir().mkdir(at) && QFile(at + "/inside").open(QIODevice::WriteOnly) ? QString() : "mkdir";
    }
    return {};
}

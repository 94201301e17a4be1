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

// Plants the thing at `at` (a link or second name of `privateFile`, a link to the missing
// `dangling`, a pipe or a folder). Empty when made; otherwise why not, beginning with
// "this file system" where the file system cannot hold such a thing (skip, not fail).
inline QString PlantAt(Planted what, const QString& at, const QString& privateFile, const QString& dangling)
{
    const QByteArray a = QFile::encodeName(at);
    switch (what) {
    case Planted::PrivateLink: return ::symlink(QFile::encodeName(privateFile).constData(), a.constData()) == 0 ? "" : "link";
    case Planted::DanglingLink: return ::symlink(QFile::encodeName(dangling).constData(), a.constData()) == 0 ? "" : "link";
    case Planted::Pipe:
        // A share's file transfer protocol makes no pipes (a pupil on the server could).
        if (::mkfifo(a.constData(), 0666) == 0) return {};
        return errno == EPERM ? "this file system makes no pipes" : "mkfifo";
    case Planted::HardLink:
        if (::link(QFile::encodeName(privateFile).constData(), a.constData()) != 0) return "link";
        // sshfs reports one link for every file: a second name cannot be told there.
        return Lstat(privateFile).st_nlink < 2 ? "this file system does not count a file's names" : QString();
    case Planted::Folder:
        return QDir().mkdir(at) && QFile(at + "/inside").open(QIODevice::WriteOnly) ? QString() : "mkdir";
    }
    return {};
}

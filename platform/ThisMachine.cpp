/*
 * Reads the kernel's boot id once, and tests whether a process id is alive here.
 */
#include "platform/ThisMachine.h"

#include <QFile>
#include <cerrno>
#include <signal.h>

QByteArray BootId()
{
    static const QByteArray id = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
    }();
    return id;
}

bool ProcessRunsHere(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid))) return false;
    // EPERM means the process exists but belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

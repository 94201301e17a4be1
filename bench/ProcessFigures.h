#pragma once
// Figures of this process that the benchmarks print: memory from /proc and CPU time.
#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

// A field of /proc/self/status in kB (for example "VmRSS:"); -1 when it cannot be read.
inline qint64 StatusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// CPU seconds this process has used, user and system together.
inline double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

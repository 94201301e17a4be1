#pragma once
// A network share of the benchmarks' own, started with the project's script: sshfs on a
// private SSH server, plain or some milliseconds away through its delaying proxy.
#include <QProcess>
#include <QString>
#include <QStringList>

struct Share {
    QString dir;
    QString delay;   // seconds each way, empty for none
    QString mount() const { return dir + QStringLiteral("/mnt"); }
    QString exported() const { return dir + QStringLiteral("/export"); }
    bool start() const
    {
        QStringList args{QStringLiteral(FW_SOURCE_DIR "/scripts/share/start.sh"), dir};
        if (!delay.isEmpty()) args << delay;
        QProcess p;
        p.start(QStringLiteral("sh"), args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    }
    void stop() const
    {
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral(FW_SOURCE_DIR "/scripts/share/stop.sh"), dir});
    }
    // A fresh mount: nothing cached.
    bool remount() const
    {
        stop();
        return start();
    }
};

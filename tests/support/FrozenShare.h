#pragma once
// A private sshfs share whose sshfs process can be frozen, as a server gone away leaves a
// share: calls into the mount then wait in the kernel until it is thawed. Thawed and
// unmounted when it goes.
#include "tests/support/DesktopDriver.h"

#include <QTemporaryDir>
#include <QTest>

class FrozenShare {
public:
    // Mounts the share; mountPoint() is empty when that failed.
    FrozenShare()
    {
        m_mnt = RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/start.sh", m_dir.path()}, 60000);
        if (m_mnt != m_dir.filePath("mnt")) return;
        m_sshfs = RunCommand("pgrep", {"-f", "-n", "^sshfs .*:" + exportFolder() + " " + m_mnt});
    }
    ~FrozenShare()
    {
        thaw();
        RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/stop.sh", m_dir.path()}, 60000);
    }
    FrozenShare(const FrozenShare&) = delete;
    FrozenShare& operator=(const FrozenShare&) = delete;

    QString mountPoint() const { return m_mnt; }
    QString expectedMountPoint() const { return m_dir.filePath("mnt"); }
    QString exportFolder() const { return m_dir.filePath("export"); }   // the server's side
    bool hasSshfs() const { return !m_sshfs.isEmpty(); }

    // Freezes sshfs; true once stat() of the path really waits (the kernel's remembered
    // answer about it has run out), within ten seconds.
    bool freeze(const QString& path)
    {
        signal("STOP");
        return QTest::qWaitFor([&] { return RunCommand("timeout", {"1", "stat", "-c", "%i", path}).isEmpty(); }, 10000);
    }
    void thaw() { signal("CONT"); }

private:
    void signal(const QString& name)
    {
        if (!m_sshfs.isEmpty()) RunCommand("kill", {"-" + name, m_sshfs});
    }
    QTemporaryDir m_dir;
    QString m_mnt, m_sshfs;
};

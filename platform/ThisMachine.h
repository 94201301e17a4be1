#pragma once
// What tells this machine's running programs apart from everyone else's.
#include <QByteArray>
#include <QtGlobal>

// This boot of this machine: a random id the system draws at every start (empty where
// there is none). Two machines never share it, even when cloned from one disk image, and
// a program of an earlier boot can no longer be running.
QByteArray BootId();
// True when a process with this id is running on this machine now (one of another user
// counts).
bool ProcessRunsHere(qint64 pid);

#pragma once
// The names of a story folder's typing lock and of the claims made inside it when a lock
// left over by a program that stopped is taken over (see TypingLock).
#include <QByteArray>

inline const QByteArray TypingLockName = ".typing-lock";

// "taken-" and the second, by the share's clock, at which the lock had last changed
// when it was found left over.
QByteArray TypingLockClaimName(qint64 second);
// The second of a claim's name; -1 for any other name.
qint64 TypingLockClaimSecond(const QByteArray& name);
inline bool IsTypingLockClaim(const QByteArray& name) { return TypingLockClaimSecond(name) >= 0; }

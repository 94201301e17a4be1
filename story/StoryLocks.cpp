/*
 * Builds claim names as "taken-" and a decimal second, and reads the second back only from a name
 * of exactly that form.
 */
#include "story/StoryLocks.h"

namespace {
const QByteArray ClaimStart = "taken-";
}

QByteArray TypingLockClaimName(qint64 second) { return ClaimStart + QByteArray::number(second); }

qint64 TypingLockClaimSecond(const QByteArray& name)
{
    // Eighteen digits at most, so toLongLong never overflows.
    if (name.size() <= ClaimStart.size() || name.size() > ClaimStart.size() + 18 || !name.startsWith(ClaimStart))
        return -1;
    for (const char c : name.mid(ClaimStart.size()))
        if (c < '0' || c > '9') return -1;
    return name.mid(ClaimStart.size()).toLongLong();
}

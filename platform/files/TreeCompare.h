#pragma once
// Checking a copy of a folder against what it was copied from, before anything relies on it.
#include <QString>

// The first thing under original (a path relative to it) that the copy does not hold in
// the same form: a folder, a link, or a plain file of the same size. Links are compared
// as links, never followed; pipes, sockets and devices, which copies leave out, do not
// count. Empty when the copy holds everything.
QString FirstMissingFromCopy(const QString& original, const QString& copy);

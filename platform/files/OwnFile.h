#pragma once
// A small file the program keeps for itself in a folder that others may write in (a
// story folder in the shared saved stories folder). It is reached through a handle on the
// folder and never through a link: a link or a second name (a hard link) planted under its
// name is never written through.
#include <QByteArray>
#include <QString>

// Writes the file whole, creating it when missing. False when it cannot be written, or
// when what has its name is not a plain file of one name (then nothing is written).
bool WriteOwnFile(const QString& folder, const QByteArray& name, const QByteArray& bytes);
// Makes the file with these bytes only when nothing has its name yet: of several programs
// making it at once (on a network share too), exactly one does. Exists: something (a file,
// a link) has the name already; Failed: it could not be made or written.
enum class NewOwnFile { Made, Exists, Failed };
NewOwnFile CreateOwnFile(const QString& folder, const QByteArray& name, const QByteArray& bytes);
// Removes it; a link of that name loses the link only.
void RemoveOwnFile(const QString& folder, const QByteArray& name);
// What the plain file holds, at most maxBytes of it; empty when there is none (a link of
// that name does not count).
QByteArray ReadOwnFile(const QString& folder, const QByteArray& name, qint64 maxBytes);
// When the plain file was last written, in milliseconds since the epoch; -1 when there
// is none (a link of that name does not count).
qint64 OwnFileWritten(const QString& folder, const QByteArray& name);

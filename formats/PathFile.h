#pragma once
// The path file "FWpath.fwp": one line naming the admin folder in double quotes, which
// lets a school keep its data folders on a network share.
#include <QByteArray>
#include <QString>

// The path file has a folder of its own in the application folder, "school", which only
// teachers need to write: the program and its modules lie in the application folder itself,
// which no one but whoever installs the program writes.
QString PathFileFolder();
// The path file as it is read (its name matched without regard to case): the one in its
// own folder, else the one of an earlier installation directly in the application folder.
QString PathFilePath();
// Where the path file is written: always in its own folder.
QString PathFileWritePath();
// The admin folder named by a path file's text; empty when the text names none.
QString ParsePathFile(const QByteArray& text);
// Writes the path file naming the folder; false when it cannot.
bool WritePathFile(const QString& folder);

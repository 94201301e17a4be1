#pragma once
// The command line for batch work:
//   fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]
#include <QStringList>

class QTextStream;

// True when the program's arguments (without the program's own name) ask for an export.
bool IsExportCommand(const QStringList& arguments);

// Runs the export the arguments ask for, telling progress and problems on err and the
// finished file or folder on out. Answers the exit code: 0 done, 1 the export could not
// be made, 2 the arguments are wrong.
int RunExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

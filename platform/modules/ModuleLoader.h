#pragma once
// The program's heavier parts (sound, printing, metafiles, video) are modules beside the
// program, loaded when first used, so that starting needs none of their libraries. A
// module is looked for only in the program's own folder, by its full path (never through
// a search path that someone else could put a file into); a program run from the build
// folder (tests, benchmarks) also finds the application folder that the build lays out.
// A module that cannot be loaded is tried once, and told once, in plain words.
#include <QFunctionPointer>
#include <QString>
#include <QStringList>
#include <functional>

// Resolves the entry of the module file (e.g. "libfablewick-sound.so"); null when the
// module is missing or broken, with what went wrong in problem.
QFunctionPointer LoadModuleEntry(const QString& fileName, const char* entry, QString& problem);

// As LoadModuleEntry; when the module cannot be loaded, the user is told (once)
// whatFails, its %1 filled with what went wrong, followed by a plea to reinstall. That
// whole text is also put in told, when given.
QFunctionPointer NeedModuleEntry(const QString& fileName, const char* entry, const QString& whatFails,
                                 QString* told = nullptr);

// The folder that holds the running program, as found when the program was loaded (before
// anything could replace the program file); empty when it could not be found, and then no
// module is loaded at all.
QString ProgramFolder();

// The folders where modules are looked for, in order; none without the program's folder.
QStringList ModuleFolders();

// Who tells the user that a part of the program could not be loaded; without one it
// goes to the log. Each text is told once.
using ModuleProblemTeller = std::function<void(const QString& text)>;
void SetModuleProblemTeller(ModuleProblemTeller teller);
void TellModuleProblem(const QString& text);

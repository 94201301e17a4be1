#include "platform/modules/ModuleLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSet>

#include <unistd.h>
#include <QCoreApplication>

namespace {
struct Loaded {
    QFunctionPointer entry = nullptr;
    QString problem;
};

// Pictures are read on worker threads too: one load at a time.
QMutex& Lock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, Loaded>& Tried()
{
    static QHash<QString, Loaded> tried;
    return tried;
}

ModuleProblemTeller& Teller()
{
    static ModuleProblemTeller teller;
    return teller;
}

// True when path lies inside folder (both absolute and cleaned).
bool Inside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}
}

namespace {
// The program's real folder, from the kernel's own link to the running file (also in
// tools that make no Qt application object). Read once, as the program is loaded: a
// package update that replaces the program file while it runs turns that link into
// "... (deleted)", and the folder can no longer be told from it.
QString FolderOfRunningProgram()
{
    char link[4096];
    const ssize_t size = ::readlink("/proc/self/exe", link, sizeof link - 1);
    if (size <= 0) return {};
    const QString file = QFile::decodeName(QByteArray(link, int(size)));
    if (!file.startsWith(QLatin1Char('/')) || file.endsWith(QLatin1String(" (deleted)"))) return {};
    const QString folder = QFileInfo(file).path();
    return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

const QString FolderAtStart = FolderOfRunningProgram();
}

QString ProgramFolder() { return FolderAtStart; }

QStringList ModuleFolders()
{
    const QString programFolder = ProgramFolder();
    if (programFolder.isEmpty()) return {};
    QStringList folders{programFolder};
#if defined(FW_MODULE_BUILD_DIR) && defined(FW_MODULE_BUILD_APPDIR)
    // Only a program that is itself inside this build looks into the build's application
    // folder: an installed program never looks outside its own folder.
    if (Inside(programFolder, QDir::cleanPath(QStringLiteral(FW_MODULE_BUILD_DIR))))
        folders << QDir::cleanPath(QStringLiteral(FW_MODULE_BUILD_APPDIR));
#endif
    folders.removeDuplicates();
    return folders;
}

QFunctionPointer LoadModuleEntry(const QString& fileName, const char* entry, QString& problem)
{
    const QString key = fileName + QLatin1Char(':') + QLatin1String(entry);
    QMutexLocker locked(&Lock());
    auto known = Tried().constFind(key);
    if (known != Tried().constEnd()) {
        problem = known->problem;
        return known->entry;
    }
    Loaded loaded;
    const QStringList folders = ModuleFolders();
    if (folders.isEmpty()) loaded.problem = QCoreApplication::translate("ModuleLoader", "the folder Fablewick was started from could not be found");
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(fileName);
        if (!QFileInfo(file).isFile()) continue;
        QLibrary library(file);   // a full path: the loader searches nowhere else
        // Every symbol resolved now: a module that does not fit fails here, not in use.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            loaded.problem = library.errorString();
            continue;
        }
        loaded.entry = library.resolve(entry);
        if (loaded.entry) break;
        loaded.problem = QCoreApplication::translate("ModuleLoader", "%1 has no entry %2").arg(file, QLatin1String(entry));
    }
    if (!loaded.entry && loaded.problem.isEmpty()) loaded.problem = QCoreApplication::translate("ModuleLoader", "%1 is missing").arg(fileName);
    if (loaded.entry) loaded.problem.clear();
    Tried().insert(key, loaded);
    problem = loaded.problem;
    return loaded.entry;
}

QFunctionPointer NeedModuleEntry(const QString& fileName, const char* entry, const QString& whatFails, QString* told)
{
    QString problem;
    const QFunctionPointer found = LoadModuleEntry(fileName, entry, problem);
    if (!found) {
        const QString text = whatFails.arg(problem) +
                             QCoreApplication::translate("ModuleLoader", " Please ask whoever looks after the computers to reinstall Fablewick.");
        TellModuleProblem(text);
        if (told) *told = text;
    }
    return found;
}

void SetModuleProblemTeller(ModuleProblemTeller teller)
{
    QMutexLocker locked(&Lock());
    Teller() = std::move(teller);
}

void TellModuleProblem(const QString& text)
{
    static QSet<QString> told;
    ModuleProblemTeller teller;
    {
        QMutexLocker locked(&Lock());
        if (told.contains(text)) return;
        told.insert(text);
        teller = Teller();
    }
    if (teller) {
        teller(text);
    } else {
        qWarning("%s", qPrintable(text));
    }
}

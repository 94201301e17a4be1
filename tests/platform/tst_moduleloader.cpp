// Finding and loading the program's modules: each entry of the modules the build lays
// out, a missing module or entry told plainly and tried once, and a problem told once.
#include "platform/modules/ModuleLoader.h"

#include <QCoreApplication>
#include <cstdio>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Probe = QStringLiteral(FW_PROBE);
const QString Module = QStringLiteral("libfablewick-password.so");
const QString Entry = QStringLiteral("FablewickPasswordCrypto");

// The probe, started in the folder given with its arguments, once it says it is ready.
bool StartProbe(QProcess& probe, const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    probe.setWorkingDirectory(workingFolder);
    probe.start(program, arguments);
    return probe.waitForStarted(10000) && probe.waitForReadyRead(30000) && probe.readLine().trimmed() == "ready";
}

// Lets the probe load the module; its answer.
QString LoadNow(QProcess& probe)
{
    probe.write("go\n");
    probe.closeWriteChannel();
    if (!probe.waitForFinished(30000)) return QStringLiteral("<no answer>");
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}
}

class TestModuleLoader : public QObject {
    Q_OBJECT
private slots:
    void foldersAreTheProgramsAndTheBuilds();
    void entries_data();
    void entries();
    void aProblemIsToldOnce();
    void theProgramStartsWithoutTheModulesLibraries();
    void aProgramReplacedWhileRunningStillLoadsFromItsFolder();
    void aProgramWhoseFolderCannotBeFoundLoadsNothing();
};

void TestModuleLoader::foldersAreTheProgramsAndTheBuilds()
{
    // This test runs inside the build: its own folder first, then the application folder.
    const QStringList folders = ModuleFolders();
    QCOMPARE(folders, QStringList({QDir::cleanPath(QCoreApplication::applicationDirPath()),
                                   QDir::cleanPath(QStringLiteral(FW_APPDIR))}));
    for (const QString& folder : folders) QVERIFY(QDir::isAbsolutePath(folder));
}

void TestModuleLoader::entries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("problem");   // empty: the entry is found
    QTest::newRow("sound") << "libfablewick-sound.so" << QByteArray("FablewickSoundModule") << "";
    QTest::newRow("printing") << "libfablewick-print.so" << QByteArray("FablewickPrintDocument") << "";
    QTest::newRow("metafiles") << "libfablewick-metafile.so" << QByteArray("FablewickReadWmf") << "";
    QTest::newRow("video") << "libfablewick-video.so" << QByteArray("FablewickEncodeVideo") << "";
    QTest::newRow("passwords") << "libfablewick-password.so" << QByteArray("FablewickPasswordCrypto") << "";
    QTest::newRow("display") << "libfablewick-display.so" << QByteArray("FablewickSwitchDisplay") << "";
    QTest::newRow("no such entry") << "libfablewick-sound.so" << QByteArray("FablewickNothing")
                                   << "libfablewick-sound.so has no entry FablewickNothing";
    // Only entries are seen from outside a module, not the functions behind them.
    QTest::newRow("hidden inside") << "libfablewick-sound.so" << QByteArray("_Z13mciSendStringRK7QStringPS_i")
                                   << "libfablewick-sound.so has no entry _Z13mciSendString";
    QTest::newRow("no such module") << "libfablewick-nothing.so" << QByteArray("FablewickSoundModule")
                                    << "libfablewick-nothing.so is missing";
}

void TestModuleLoader::entries()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, entry);
    QFETCH(QString, problem);
    for (int attempt = 1; attempt <= 2; ++attempt) {   // the second answer is the first one kept
        QString told = QStringLiteral("left over");
        const QFunctionPointer found = LoadModuleEntry(file, entry.constData(), told);
        if (problem.isEmpty()) {
            QVERIFY2(found, qPrintable(told));
            QVERIFY(told.isEmpty());
        } else {
            QVERIFY(!found);
            QVERIFY2(told.contains(problem), qPrintable(told));
        }
    }
}

void TestModuleLoader::aProblemIsToldOnce()
{
    QStringList told;
    SetModuleProblemTeller([&told](const QString& text) { told << text; });
    TellModuleProblem(QStringLiteral("Fablewick could not load its sound part."));
    TellModuleProblem(QStringLiteral("Fablewick could not load its printing part."));
    TellModuleProblem(QStringLiteral("Fablewick could not load its sound part."));
    SetModuleProblemTeller({});
    QCOMPARE(told, QStringList({"Fablewick could not load its sound part.", "Fablewick could not load its printing part."}));
}

// The libraries the program loads at start (as the dynamic loader resolves them) hold none
// of the modules' own: those come only with their modules.
void TestModuleLoader::theProgramStartsWithoutTheModulesLibraries()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(FW_APPDIR "/fablewick")});
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    const QByteArray loaded = ldd.readAllStandardOutput();
    QVERIFY2(loaded.contains("libQt6Widgets.so"), loaded.constData());   // the list is real
    for (const char* library : {"libQt6Multimedia.so", "libQt6Network.so", "libkrb5.so", "libpulse.so",
                                "libsndfile.so", "libSoundTouch.so", "libQt6PrintSupport.so", "libwmflite",
                                "libavcodec.so", "libcrypto.so", "libXrandr.so"})
        QVERIFY2(!loaded.contains(library), library);
}

// A package update replaces the program file while the program runs. Its modules are still
// the ones of its own folder, by full path; a module of that name in the folder the program
// was started from is never looked at.
void TestModuleLoader::aProgramReplacedWhileRunningStillLoadsFromItsFolder()
{
    QTemporaryDir installed, started;
    const QString program = installed.filePath("fwprobe");
    QVERIFY(QFile::copy(Probe, program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(Probe)));
    QVERIFY(QFile::copy(QStringLiteral(FW_APPDIR "/") + Module, installed.filePath(Module)));
    QFile planted(started.filePath(Module));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("not the program's module\n");
    planted.close();

    QProcess probe;
    QVERIFY(StartProbe(probe, program, {"loadmodule", Module, Entry}, started.path()));
    // As a package manager does it: the new file beside, renamed over the old one.
    QVERIFY(QFile::copy(Probe, program + ".new"));
    QVERIFY(std::rename(QFile::encodeName(program + ".new").constData(), QFile::encodeName(program).constData()) == 0);
    QCOMPARE(LoadNow(probe), QStringLiteral("found"));
}

// Started in a way that leaves no folder to name (from a file that has none, here a file
// kept only in memory): no module is loaded, from anywhere, and the user is told why.
void TestModuleLoader::aProgramWhoseFolderCannotBeFoundLoadsNothing()
{
    QTemporaryDir started;
    QVERIFY(QFile::copy(QStringLiteral(FW_APPDIR "/") + Module, started.filePath(Module)));   // a real one, even
    const char* fromMemory = R"(
import os, sys
fd = os.memfd_create("fwprobe", 0)
with open(sys.argv[1], "rb") as f:
    os.write(fd, f.read())
os.execv("/proc/self/fd/%d" % fd, ["fwprobe"] + sys.argv[2:])
)";
    QProcess probe;
    QVERIFY(StartProbe(probe, QStringLiteral("/usr/bin/python3"), {"-c", fromMemory, Probe, "loadmodule", Module, Entry},
                       started.path()));
    QCOMPARE(LoadNow(probe), QStringLiteral("Fablewick could not load it (the folder Fablewick was started from could "
                                            "not be found). Please ask whoever looks after the computers to "
                                            "reinstall Fablewick."));
}

QTEST_MAIN(TestModuleLoader)
#include "tst_moduleloader.moc"

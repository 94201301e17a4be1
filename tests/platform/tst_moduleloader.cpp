// Finding and loading the program's modules: each entry of the modules the build lays
// out, a missing module or entry told plainly and tried once, and a problem told once.
#include "platform/modules/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

class TestModuleLoader : public QObject {
    Q_OBJECT
private slots:
    void foldersAreTheProgramsAndTheBuilds();
    void entries_data();
    void entries();
    void aProblemIsToldOnce();
    void theProgramStartsWithoutTheModulesLibraries();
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

QTEST_MAIN(TestModuleLoader)
#include "tst_moduleloader.moc"

// Which language Fablewick speaks, and where its translations and language twins come from.
#include "formats/Globals.h"
#include "formats/Language.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {
using Environment = QHash<QString, QString>;

// A translation made here with the real lrelease, so that what is checked is how the
// program loads and drops one, whatever the shipped files hold.
const char* const GermanTs = R"TS(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>OptionsScreen</name>
<message><source>Save and use</source><translation>Speichern und los</translation></message>
</context>
</TS>
)TS";
}

// Each data function fills rows for the test slot of the same name, and QtTest runs that slot once
// per row, with QFETCH reading the row's columns by name.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void desktopLanguages_data()
    {
        // Each row pairs environment variables, as name and value, with the language codes
        // expected from them, in order.
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing set") << Environment{} << QStringList{};
        // The territory and codeset are dropped, so de_DE.UTF-8 gives only de.
        QTest::newRow("LANG") << Environment{{"LANG", "de_DE.UTF-8"}} << QStringList{"de"};
        QTest::newRow("C locale") << Environment{{"LANG", "C.UTF-8"}} << QStringList{};
        QTest::newRow("POSIX ignores LANGUAGE") << Environment{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}} << QStringList{};
        // With no locale variable set, LANGUAGE alone gives nothing.
        QTest::newRow("LANGUAGE needs a locale") << Environment{{"LANGUAGE", "fr:de"}} << QStringList{};
        // Traced: LANGUAGE fr_FR:de gives fr and then de, and the locale es_ES.UTF-8 adds es last.
        QTest::newRow("LANGUAGE first, then the locale")
            << Environment{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "fr_FR:de"}} << QStringList{"fr", "de", "es"};
        QTest::newRow("LC_MESSAGES over LANG") << Environment{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}
                                               << QStringList{"fr"};
        // The @euro modifier goes along with the territory and codeset, leaving de.
        QTest::newRow("LC_ALL over both")
            << Environment{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_AT.UTF-8@euro"}}
            << QStringList{"de"};
        // de from LANG, and de and de_CH from LANGUAGE, all reduce to de, which is listed once.
        QTest::newRow("repeats once") << Environment{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:de_CH"}}
                                      << QStringList{"de"};
    }
    void desktopLanguages()
    {
        QFETCH(Environment, environment);
        QFETCH(QStringList, expected);
        // DesktopLanguages reads each variable through the lambda, which looks the name up in the
        // row's hash. An unset name gives an empty QString.
        QCOMPARE(Language::DesktopLanguages([&](const char* name) { return environment.value(QString::fromLatin1(name)); }),
                 expected);
    }

    void resolve_data()
    {
        // chosen is the user's own pick and is empty when there is none. desktop is a list such as
        // DesktopLanguages returns.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("desktop German") << QString() << QStringList{"de"} << "de";
        // nl is passed over and the next desktop code, fr, is taken.
        QTest::newRow("desktop unknown, then French") << QString() << QStringList{"nl", "fr"} << "fr";
        // When no desktop code matches, the result falls back to en.
        QTest::newRow("desktop unknown only") << QString() << QStringList{"nl"} << "en";
        QTest::newRow("no desktop language") << QString() << QStringList{} << "en";
        QTest::newRow("chosen over desktop") << "es" << QStringList{"de"} << "es";
        QTest::newRow("chosen English over desktop") << "en" << QStringList{"de"} << "en";
        // An unknown chosen code is not kept: xx gives way to the desktop's fr.
        QTest::newRow("chosen unknown follows desktop") << "xx" << QStringList{"fr"} << "fr";
    }
    void resolve()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(Language::Resolve(chosen, desktop), expected);
    }

    void localFile_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German prompt") << "de" << "waves/start.wav" << "waves/de/start.wav";
        QTest::newRow("German prompt missing") << "de" << "waves/carryon.wav" << "waves/carryon.wav";
        QTest::newRow("no French prompts") << "fr" << "waves/start.wav" << "waves/start.wav";
        QTest::newRow("English prompt") << "en" << "waves/start.wav" << "waves/start.wav";
        // Documents take the code as a suffix before the extension, while prompts go in a
        // subfolder named by the code.
        QTest::newRow("German document") << "de" << "storytypelist.rtf" << "storytypelist_de.rtf";
        QTest::newRow("no Spanish document") << "es" << "storytypelist.rtf" << "storytypelist.rtf";
        QTest::newRow("a folder is not a prompt")
            << "fr" << "waves/carryon.wav" << "waves/carryon.wav";
    }
    void localFile()
    {
        QFETCH(QString, code);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        // Every row builds the same tree in a fresh folder. No waves/de/carryon.wav is written, so
        // that German prompt falls back to the shared one.
        ScratchFiles folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("waves/de")));
        for (const char* name : {"waves/start.wav", "waves/carryon.wav", "waves/de/start.wav", "storytypelist.rtf",
                                 "storytypelist_de.rtf"})
            folder.write(QString::fromLatin1(name), "x");
        // Only a directory exists at the French path, so the last row passes only if LocalFile
        // asks for a file there.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("waves/fr/carryon.wav")));   // a folder, not a prompt
        // LocalFile returns a full path under the given folder, and keeps the untranslated
        // relative path when no translated file is found.
        QCOMPARE(Language::LocalFile(folder.path(), relative, code), folder.path() + QLatin1Char('/') + expected);
    }

    void installsAndDropsTranslations()
    {
        ScratchFiles folder;
        // Install finds the compiled file through ApplicationFolder, which is set to this folder
        // below.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("translations")));
        const QString ts = folder.write(QStringLiteral("translations/fablewick_de.ts"), GermanTs);
        QProcess lrelease;
        // lrelease runs from a fixed Qt 6 path and writes fablewick_de.qm beside the .ts.
        lrelease.start(QStringLiteral("/usr/lib/qt6/bin/lrelease"), {QStringLiteral("-silent"), ts});
        // A timeout after 30 seconds or a nonzero exit fails the test before anything is
        // installed.
        QVERIFY(lrelease.waitForFinished(30000));
        QCOMPARE(lrelease.exitCode(), 0);
        ApplicationFolder = folder.path();
        // The lambdas call translate afresh each time, so each check sees the translators
        // installed at that moment.
        const auto text = [] { return QCoreApplication::translate("OptionsScreen", "Save and use"); };
        // Qt's own dialogs speak it too.
        const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

        // Install reports success and loads Qt's own German strings as well as the program's,
        // which the Cancel check proves.
        QVERIFY(Language::Install(QStringLiteral("de")));
        QCOMPARE(Language::Current(), QStringLiteral("de"));
        QCOMPARE(text(), QStringLiteral("Speichern und los"));
        QCOMPARE(qtCancel(), QStringLiteral("Abbrechen"));

        // Installing en removes the German translators, so both texts return to their source
        // strings, and Install still returns true with no file for English.
        QVERIFY(Language::Install(QStringLiteral("en")));
        QCOMPARE(Language::Current(), QStringLiteral("en"));
        QCOMPARE(text(), QStringLiteral("Save and use"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));

        // No translation file: English, and the caller hears of it.
        QVERIFY(!Language::Install(QStringLiteral("fr")));
        // The failed install leaves Current at en, not fr.
        QCOMPARE(Language::Current(), QStringLiteral("en"));
        QCOMPARE(text(), QStringLiteral("Save and use"));
    }
};

// Creates the application object and runs every private slot in turn.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

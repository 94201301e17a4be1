// The options file: its exact bytes, and how a damaged or older file is read.
#include "formats/Globals.h"
#include "formats/Options.h"
#include "platform/UserFolders.h"
#include "teacher/PasswordHash.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <unistd.h>

namespace {
// Each element gets CR LF after it, the last one included: {"6", "#TRUE#"} gives
// "6\r\n#TRUE#\r\n". So a file of N lines holds N CR LF pairs, and splitting it on '\n' yields N+1
// pieces, the last one empty.
QByteArray Lines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The defaults for the admin folder /school/admin, with a given password line.
QList<QByteArray> DefaultLines(const QByteArray& password)
{
    // These are the 29 settings in file order. Texts are quoted, and yes-or-no values are written
    // #TRUE# or #FALSE#. The tests rely on these indexes: 2 is NumberOfThumbs, 12, 27 and 28 are
    // the spoken prompts, 13 is PauseAvailable, 19 is the saved stories folder, 20 is
    // UseMyDocuments, 25 is the quoted password and 26 is UsePassword.
    return {"\"/school/admin/storypicsets\"", "#TRUE#", "6", "\"/school/admin/symbols\"",
            "\"/school/admin/endings\"", "#TRUE#", "2", "1", "8", "#FALSE#", "1", "#FALSE#", "#FALSE#", "#TRUE#",
            "\"Arial\"", "14", "0", "16777215", "#TRUE#", "\"/school/admin/saved stories\"", "#FALSE#", "#FALSE#",
            "#FALSE#", "#TRUE#", "#FALSE#", '"' + password + '"', "#FALSE#", "#FALSE#", "#FALSE#"};
}
}

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    // The expected text is the default lines with an empty password, with the sample admin path
    // swapped for the scratch folder. It is compared byte for byte, and no message may appear.
    void defaultsAreWrittenByteForByte()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        DefaultStartup();
        QByteArray expected = Lines(DefaultLines(""));
        expected.replace("/school/admin", app.path().toUtf8());
        QCOMPARE(app.read("fablewick.options"), expected);
        QVERIFY(messages.shown.isEmpty());
    }

    void defaultStartupKeepsTheTwoUnsetFields()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        Options.KbdSupport = true;
        Options.ReservedFlagB = true;
        DefaultStartup();
        const QList<QByteArray> lines = app.read("fablewick.options").split('\n');
        QCOMPARE(lines.size(), 30);   // 29 lines, each ended by CR LF
        QCOMPARE(lines[9], QByteArray("#TRUE#\r"));
        QCOMPARE(lines[22], QByteArray("#TRUE#\r"));
    }

    // UseVerbalPrompts is written three times: at index 12 and again on the last two lines, 27 and
    // 28.
    void spokenPromptsRepeatOnTheLastTwoLines()
    {
        OptionsRecord o;
        o.UseVerbalPrompts = true;
        const QList<QByteArray> lines = FormatOptionsFile(o).split('\n');
        QCOMPARE(lines[12], QByteArray("#TRUE#\r"));
        QCOMPARE(lines[27], QByteArray("#TRUE#\r"));
        QCOMPARE(lines[28], QByteArray("#TRUE#\r"));
    }

    // MakeStoredPassword turns "Owl" into the stored form, and install.ini offers that form as the
    // default password. DefaultStartup copies it unchanged into Options.Password and writes it
    // quoted. The plain word must not appear in the file, checked without regard to case.
    void installationPasswordIsStoredHashed()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        const QString stored = MakeStoredPassword(QStringLiteral("Owl"), 1000);
        app.write("install.ini", "[install]\nDefaultPassword=" + stored.toUtf8() + "\n");
        DefaultStartup();
        QCOMPARE(Options.Password, stored);
        QVERIFY(app.read("fablewick.options").contains('"' + stored.toUtf8() + '"'));
        QVERIFY(!app.read("fablewick.options").toLower().contains("\"owl\""));
    }

    // The language a teacher chose stands on a 30th line, only when there is one.
    void languageLine_data()
    {
        // An empty language writes no 30th line, while a language code adds one.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lines");
        QTest::newRow("follows the desktop") << QString() << 29;
        QTest::newRow("German") << QStringLiteral("de") << 30;
        QTest::newRow("Spanish") << QStringLiteral("es") << 30;
    }
    void languageLine()
    {
        QFETCH(QString, language);
        QFETCH(int, lines);
        OptionsRecord o;
        o.UsePassword = true;
        o.Language = language;
        const QByteArray text = FormatOptionsFile(o);
        QList<QByteArray> written = text.split('\n');
        // The written line count plus one, because the final CR LF leaves an empty last piece
        // after the split.
        QCOMPARE(written.size(), lines + 1);
        if (lines == 30) QCOMPARE(written[29], '"' + language.toUtf8() + "\"\r");
        OptionsRecord back;
        back.Language = QStringLiteral("fr");   // what was there before is not kept
        // A false result from ParseOptionsFile goes with a text that was read. Reading sets
        // Language from the 30th line, or clears it when there is none.
        QVERIFY(!ParseOptionsFile(text, back, QString()));
        QCOMPARE(back.Language, language);
        QVERIFY(back.UsePassword);
        // The first 29 lines are those of a file without a language: older versions read them alike.
        o.Language.clear();
        QVERIFY(text.startsWith(FormatOptionsFile(o)));
    }

    // A quoted unknown code and a quoted empty text both leave Language empty, while the unquoted
    // de is taken as "de". A 27-line file, with no repeats and no language line, also clears
    // Language.
    void unknownLanguageFollowsTheDesktop()
    {
        QList<QByteArray> lines = DefaultLines("");
        OptionsRecord o;
        // Language is reset to "es" on every pass, so the comparison shows what parsing wrote
        // rather than what was left over from before.
        for (const QByteArray& language : {QByteArray("\"xx\""), QByteArray("\"\""), QByteArray("de")}) {
            o.Language = QStringLiteral("es");
            QVERIFY(!ParseOptionsFile(Lines(lines + QList<QByteArray>{language}), o, QString()));
            QCOMPARE(o.Language, language == "de" ? QStringLiteral("de") : QString());
        }
        o.Language = QStringLiteral("es");
        QVERIFY(!ParseOptionsFile(Lines(lines.mid(0, 27)), o, QString()));
        QCOMPARE(o.Language, QString());
    }

    // Saving and loading keep "fr". A later DefaultStartup clears it and writes 29 lines again,
    // with no language line.
    void savedLanguageIsLoaded()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        DefaultStartup();
        Options.Language = QStringLiteral("fr");
        QVERIFY(SaveOptions());
        Options.Language.clear();
        LoadOptions();
        QCOMPARE(Options.Language, QStringLiteral("fr"));
        QVERIFY(messages.shown.isEmpty());
        DefaultStartup();   // the defaults follow the desktop again
        QCOMPARE(Options.Language, QString());
        // Each line ends in CR LF, so counting '\n' counts the lines.
        QCOMPARE(app.read("fablewick.options").count('\n'), 29);
    }

    // Files as they may be found, and what loading them leaves.
    void load_data()
    {
        // The expected thumbs value is 4 for rows that load, set through custom[2]. It is 6, the
        // default, for rows whose damaged file is replaced.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("thumbs");

        QList<QByteArray> custom = DefaultLines("pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
                                                "0000000000000000000000000000000000000000000000000000000000000000");
        custom[2] = "4";
        QTest::newRow("29 lines") << Lines(custom) << true << QString(custom[25].mid(1, custom[25].size() - 2)) << 4;
        // The two spoken-prompt repeats at the end are optional: 27 lines are enough to load.
        QTest::newRow("27 lines, without the repeats") << Lines(custom.mid(0, 27)) << true
                                                       << QString(custom[25].mid(1, custom[25].size() - 2)) << 4;
        // chopped(2) drops the final CR LF, so the last line has no line end.
        QTest::newRow("no line end after the last line") << Lines(custom.mid(0, 27)).chopped(2) << true
                                                         << QString(custom[25].mid(1, custom[25].size() - 2)) << 4;
        QList<QByteArray> old = custom;
        // A password in clear text from an older file loads as it stands.
        old[25] = "\"Badger\"";
        QTest::newRow("older file with a clear password") << Lines(old) << true << QStringLiteral("Badger") << 4;
        QTest::newRow("26 lines") << Lines(custom.mid(0, 26)) << false << QString() << 6;
        QTest::newRow("empty file") << QByteArray() << false << QString() << 6;
        QList<QByteArray> wrong = custom;
        wrong[2] = "six";
        QTest::newRow("text where a number goes") << Lines(wrong) << false << QString() << 6;
        wrong = custom;
        wrong[1] = "\"yes\"";
        QTest::newRow("text where a yes-or-no goes") << Lines(wrong) << false << QString() << 6;
        wrong = custom;
        // 70000 is above 32767, the largest value a qint16 such as NumberOfThumbs can hold.
        wrong[2] = "70000";
        QTest::newRow("number too big") << Lines(wrong) << false << QString() << 6;
        // The length of 14 is given because the bytes start with a NUL, which would otherwise end
        // the array at once.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01\x02\r\n\x89PNG\x1a\n", 14) << false << QString() << 6;
        // This is 3 MiB with no line end at all, far past the 64 KiB line limit tested in
        // overLongLine.
        QByteArray huge(3 * 1024 * 1024, 'x');
        QTest::newRow("one huge line") << huge << false << QString() << 6;
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, loads);
        QFETCH(QString, password);
        QFETCH(int, thumbs);
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        app.write("fablewick.options", file);
        LoadOptions();
        QCOMPARE(Options.NumberOfThumbs, qint16(thumbs));
        if (loads) {
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
            QCOMPARE(Options.Password, password);
            // A file that loads is never rewritten, even when it lacks the repeats or its last
            // line end.
            QCOMPARE(app.read("fablewick.options"), file);   // nothing rewritten
        } else {
            // A failed load shows exactly two messages: the error line naming LoadOptions, then
            // the exclamation box titled Options File Problem.
            QCOMPARE(messages.shown.size(), 2);
            QVERIFY(messages.shown[0].text.startsWith("Error "));
            QVERIFY(messages.shown[0].text.endsWith(") in procedure LoadOptions of Module admin"));
            QCOMPARE(messages.shown[1].text, QStringLiteral("Could not load your options file - starting with defaults."));
            QCOMPARE(messages.shown[1].title, QStringLiteral("Options File Problem"));
            QCOMPARE(messages.shown[1].icon, MsgIcon::Exclamation);
            // The defaults replace the damaged file.
            QCOMPARE(app.read("fablewick.options").count("\r\n"), 29);
            QCOMPARE(Options.SymbolsFolder, app.path() + "/symbols");
        }
    }

    // A clear password loaded from an older file is saved exactly as read, not hashed, so the
    // saved bytes equal the loaded ones.
    void olderClearPasswordIsWrittenBackUnchanged()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        QList<QByteArray> lines = DefaultLines("Badger");
        app.write("fablewick.options", Lines(lines));
        LoadOptions();
        SaveOptions();
        QByteArray expected = Lines(lines);
        QCOMPARE(app.read("fablewick.options"), expected);
    }

    void eachUserGetsTheirOwnDocumentsFolder()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        QList<QByteArray> lines = DefaultLines("");
        lines[20] = "#TRUE#";
        app.write("fablewick.options", Lines(lines));
        LoadOptions();
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(Options.UseMyDocuments);
        QCOMPARE(Options.SavedStoriesFolder, GetSpecialFolder(CSIDL_PERSONAL));
        QVERIFY(Options.SavedStoriesFolder.endsWith('/'));
        SaveOptions();
        QCOMPARE(app.read("fablewick.options").split('\n')[19],
                 '"' + GetSpecialFolder(CSIDL_PERSONAL).toUtf8() + "\"\r");
    }

    // AdminFolder names a folder that does not exist, so the save fails. It shows one message, and
    // the in-memory NumberOfThumbs stays at 5.
    void saveFailureKeepsTheSettingsAndSaysSo()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path() + "/no such folder";
        Options.NumberOfThumbs = 5;
        SaveOptions();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(
            "Fablewick was trying to save its current options, but had a problem: Error "));
        QVERIFY(messages.shown[0].text.endsWith(" in procedure SaveOptions of Form frmOptions"));
        QCOMPARE(Options.NumberOfThumbs, qint16(5));
    }

    // A line longer than 64 KiB is refused whole; it is never split into two settings.
    void overLongLine_data()
    {
        QTest::addColumn<int>("lineBytes");   // the first line, its CR LF included
        QTest::addColumn<bool>("loads");
        // A total of 65536 bytes, CR LF included, is the longest line accepted.
        QTest::newRow("64 KiB exactly") << 64 * 1024 << true;
        QTest::newRow("one byte more") << 64 * 1024 + 1 << false;
        QTest::newRow("its tail would read as line 2") << 64 * 1024 + 8 << false;
    }
    void overLongLine()
    {
        QFETCH(int, lineBytes);
        QFETCH(bool, loads);
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        // A quoted folder path padded to the length asked for. In the last row the first
        // 64 KiB hold the whole path and the bytes after them are "#TRUE#": a reader that
        // cut the line there would take them for line 2 and skip the real line 2.
        QList<QByteArray> lines = DefaultLines("");
        // Two quotes and CR LF take 4 bytes, so 65536 leaves 65532 'a's. This is why PicSetsFolder
        // must then have lineBytes - 4 characters.
        QByteArray first = '"' + QByteArray(lineBytes - 4, 'a') + '"';
        if (lineBytes == 64 * 1024 + 8) {
            first = '"' + QByteArray(64 * 1024 - 2, 'a') + '"' + "#TRUE#";
            lines.removeAt(1);
        }
        // This guards the padding arithmetic, so each row really tests the length its name gives.
        QCOMPARE(first.size() + 2, lineBytes);
        lines[0] = first;
        app.write("fablewick.options", Lines(lines));
        LoadOptions();
        if (loads) {
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
            QCOMPARE(Options.PicSetsFolder.size(), lineBytes - 4);
        } else {
            QCOMPARE(messages.shown.size(), 2);
            QCOMPARE(messages.shown[0].text,
                     QStringLiteral("Error 75 (Path/File access error) in procedure LoadOptions of Module admin"));
            QCOMPARE(Options.PicSetsFolder, app.path() + "/storypicsets");   // the defaults
        }
    }

    // Saving replaces the file by renaming a whole new one over it: the old file is
    // never written in place, so a reader elsewhere sees the old text or the new.
    void savingReplacesTheFileWhole()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        const QByteArray old = Lines(DefaultLines("owl"));
        app.write("fablewick.options", old);
        // A hard link to the same file is made here. A save written in place would change the
        // link's bytes too, while a rename over the name leaves the link holding the old text.
        QCOMPARE(::link(QFile::encodeName(app.file("fablewick.options")).constData(),
                        QFile::encodeName(app.file("old inode")).constData()),
                 0);
        LoadOptions();
        Options.NumberOfThumbs = 3;
        QVERIFY(SaveOptions());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(app.read("old inode"), old);   // the old file, untouched
        // The saved file must equal FormatOptionsFile of the current Options exactly.
        QCOMPARE(app.read("fablewick.options"), FormatOptionsFile(Options));
        QCOMPARE(app.read("fablewick.options").split('\n')[2], QByteArray("3\r"));
        // No temporary file under any of these name patterns may be left beside the options file.
        QCOMPARE(QDir(app.path()).entryList({"*.tmp", ".fablewick.options*", "fablewick.options.*"},
                                            QDir::Files | QDir::Hidden), QStringList());
    }

    // A text setting holding a double quote or a line break (Linux allows both in folder
    // names; a hand-edited file may hold them): the settings after it never shift. A quote
    // stays part of its text; a line break makes the file unreadable, and the defaults
    // take over as for any damaged file.
    void textHoldingAQuoteOrALineBreak_data()
    {
        QTest::addColumn<int>("line");          // the text's line, from 0
        QTest::addColumn<QByteArray>("text");   // what stands between its quotes
        QTest::addColumn<bool>("loads");
        QTest::newRow("a quote in the symbols folder") << 3 << QByteArray("/school/sym\"bols") << true;
        QTest::newRow("a quote at the end of the font") << 14 << QByteArray("Arial\"") << true;
        QTest::newRow("a quote first in the saved stories folder") << 19 << QByteArray("\"/school/saved") << true;
        QTest::newRow("a line break in the picture sets folder") << 0 << QByteArray("/school/a\nb") << false;
        QTest::newRow("CR LF in the symbols folder, before another text") << 3 << QByteArray("/school/a\r\nb") << false;
        QTest::newRow("a line break in the endings folder") << 4 << QByteArray("/school/a\nb") << false;
        QTest::newRow("a line break in the font") << 14 << QByteArray("Aria\nl") << false;
        QTest::newRow("a line break in the saved stories folder") << 19 << QByteArray("/a\"\n#FALSE#") << false;
        QTest::newRow("a line break in the password, then a setting") << 25 << QByteArray("owl\n#FALSE#") << false;
    }
    void textHoldingAQuoteOrALineBreak()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(bool, loads);
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        QList<QByteArray> lines = DefaultLines("owl");
        lines[2] = "4";
        lines[13] = "#FALSE#";   // PauseAvailable, between two texts
        lines[26] = "#TRUE#";    // UsePassword, after the last text
        // The line under test is replaced by the text in quotes. The other lines keep the values
        // set just above, so any shift shows in them.
        lines[line] = '"' + text + '"';
        app.write("fablewick.options", Lines(lines));
        LoadOptions();
        if (loads) {
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
            const QString* fields[] = {&Options.PicSetsFolder, nullptr, nullptr, &Options.SymbolsFolder,
                                       &Options.EndingsFolder};
            const QString loaded = line < 5 ? *fields[line] : line == 14 ? Options.TypeFontName : Options.SavedStoriesFolder;
            QCOMPARE(loaded, QString::fromUtf8(text));
            // Settings before, between and after the texts keep their values, so none of them
            // shifted.
            QCOMPARE(Options.NumberOfThumbs, qint16(4));
            QCOMPARE(Options.PauseAvailable, false);
            QCOMPARE(Options.Password, QStringLiteral("owl"));
            QCOMPARE(Options.UsePassword, true);
        } else {
            QCOMPARE(messages.shown.size(), 2);
            QCOMPARE(messages.shown[1].text, QStringLiteral("Could not load your options file - starting with defaults."));
            // These are the defaults: thumbs 6, PauseAvailable true and UsePassword false. They
            // show that the file was replaced.
            QCOMPARE(Options.NumberOfThumbs, qint16(6));
            QCOMPARE(Options.PauseAvailable, true);
            QCOMPARE(Options.UsePassword, false);
            QCOMPARE(Options.SymbolsFolder, app.path() + "/symbols");
            QCOMPARE(app.read("fablewick.options").count("\r\n"), 29);
        }
    }

    void textThatWouldShiftTheLinesIsNeverSaved_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("saved");
        QTest::newRow("plain") << "/school/sym bols" << true;
        QTest::newRow("a line feed") << "/school/sym\nbols" << false;
        QTest::newRow("a carriage return") << "/school/sym\rbols" << false;
        QTest::newRow("a double quote") << "/school/sym\"bols" << false;
    }
    // Loading accepts a quote inside a text, but saving refuses LF, CR and double quote.
    // FitsOptionsFile and SaveOptions must agree on every row.
    void textThatWouldShiftTheLinesIsNeverSaved()
    {
        QFETCH(QString, folder);
        QFETCH(bool, saved);
        QCOMPARE(FitsOptionsFile(folder), saved);
        ScratchAppFolder app;
        MessageRecorder messages;
        AdminFolder = app.path();
        const QByteArray old = Lines(DefaultLines("owl"));
        app.write("fablewick.options", old);
        LoadOptions();
        Options.SymbolsFolder = folder;
        QCOMPARE(SaveOptions(), saved);
        if (saved) {
            QVERIFY(messages.shown.isEmpty());
            QCOMPARE(app.read("fablewick.options").split('\n')[3], '"' + folder.toUtf8() + "\"\r");
        } else {
            QCOMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown[0].text.startsWith("Fablewick has not saved its options, because one of them has a "
                                                      "line break or a double quote"));
            QVERIFY(messages.shown[0].text.contains(folder));
            // A refused save leaves the old bytes untouched.
            QCOMPARE(app.read("fablewick.options"), old);
        }
    }

    // The folder is opened to everyone, while the file may be written but not read by its owner.
    // The probe runs as nobody, prints each message as title|text, and must exit with 0 even
    // though loading fails.
    void unreadableFileGivesTheLoadMessages()
    {
        // Root reads every file, so the check runs as an unprivileged user.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/optsXXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QFile f(dir.filePath("fablewick.options"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Lines(DefaultLines("")));
        f.close();
        f.setPermissions(QFileDevice::WriteOwner);   // no one but root may read it
        QByteArray out;
        QCOMPARE(RunAsNobody(FW_PROBE, {"loadoptions", dir.path()}, &out), 0);
        QVERIFY2(out.contains("|Error 70 (Permission denied) in procedure LoadOptions of Module admin"), out);
        QVERIFY2(out.contains("Options File Problem|Could not load your options file - starting with defaults."), out);
    }
};
QTEST_MAIN(TestOptions)
#include "tst_options.moc"

// The rules of the listening screens without any window: the timing line and its
// entries, the picture schedule, the story list, the story folder's recording and
// pictures, and the files the typing goes into.
#include "story/PlaybackState.h"
#include "story/StoryFolder.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void Touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Times as a teller's machine writes them, with a full stop or a comma, and the whole
// second and the millisecond each must read as on any machine.
struct WrittenTime {
    const char* text;
    int second;
    qint64 ms;
};
const WrittenTime WrittenTimes[] = {
    {"2", 2, 2000},
    {"30", 30, 30000},
    {"2.9", 3, 2900},
    {"2,9", 3, 2900},
    {"2.4", 2, 2400},
    {"2,4", 2, 2400},
    {"2.91", 3, 2910},
    {"2,91", 3, 2910},
    {"2.909", 3, 2909},
    {"2,909", 3, 2909},
    {"2.5", 2, 2500},
    {"2,5", 2, 2500},
    {"3.5", 4, 3500},
    {"3,5", 4, 3500},
    {"12.345", 12, 12345},
    {"12,345", 12, 12345},
    {"0.001", 0, 1},
    {"0,001", 0, 1},
    {"1234.5", 1234, 1234500},
    {"1234,5", 1234, 1234500},
    {"1234.501", 1235, 1234501},
    {"1234,501", 1235, 1234501},
    {"999,999", 1000, 999999},
};

// The seconds the reader gives under the regional settings of a process of its own.
QStringList SecondsReadUnder(const QString& locale, const QStringList& entries)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"}) env.remove(name);
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(FW_PROBE), QStringList{"timingseconds"} + entries);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
}

class TestStoryRules : public QObject {
    Q_OBJECT
private slots:
    void timingLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("three times") << " 5 12 20 " << QStringList{"0", "5", "12", "20", "0"};
        QTest::newRow("halves") << " 5.5 12.5 " << QStringList{"0", "5.5", "12.5", "0"};
        QTest::newRow("no change of picture") << " " << QStringList{"0", "0"};
        QTest::newRow("double space") << " 5  9 " << QStringList{"0", "5", "0", "9", "0"};
        QTest::newRow("no spaces") << "7" << QStringList{"7"};
        QTest::newRow("empty line") << "" << QStringList{"0"};
    }
    void timingLines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, entries);
        QCOMPARE(SplitTimingLine(line), entries);
    }

    void timingSeconds_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("second");
        QTest::newRow("12.5 to even") << "12.5" << 12;
        QTest::newRow("13.5 to even") << "13.5" << 14;
        QTest::newRow("7.49") << "7.49" << 7;
        QTest::newRow("5.5") << "5.5" << 6;
        QTest::newRow("12.345") << "12.345" << 12;
        QTest::newRow("whole") << "30" << 30;
        QTest::newRow("decimal comma") << "12,7" << 13;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond 16 bits") << "99999" << 32767;
        QTest::newRow("negative") << "-3" << -3;
    }
    void timingSeconds()
    {
        QFETCH(QString, entry);
        QFETCH(int, second);
        QCOMPARE(int(TimingSecond(entry)), second);
    }

    // Every time written anywhere reads as the same second everywhere: the reader runs
    // under regional settings with a decimal full stop (C, British English) and a decimal
    // comma (German, French), in processes of their own.
    void timesReadTheSameUnderEveryRegionalSetting_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"C", "en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) QTest::newRow(locale) << locale;
    }
    void timesReadTheSameUnderEveryRegionalSetting()
    {
        QFETCH(QString, locale);
        QStringList entries, expected;
        for (const WrittenTime& t : WrittenTimes) {
            entries << t.text;
            expected << QStringLiteral("%1 %2").arg(t.second).arg(t.ms);
            QCOMPARE(int(TimingSecond(t.text)), t.second);   // and in this process
            QCOMPARE(TimingMs(t.text), t.ms);
        }
        const QStringList read = SecondsReadUnder(locale, entries);
        QCOMPARE(read.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(read[i] == expected[i],
                     qPrintable(QStringLiteral("%1 read as %2 under %3, not %4").arg(entries[i], read[i], locale,
                                                                                     expected[i])));
    }

    // The exact moment of an entry, as the pictures are timed by it.
    void timingMilliseconds_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("2.7") << "2.7" << qint64(2700);
        QTest::newRow("12.345") << "12.345" << qint64(12345);
        QTest::newRow("decimal comma") << "4,1" << qint64(4100);
        QTest::newRow("whole") << "30" << qint64(30000);
        QTest::newRow("not a number") << "abc" << qint64(0);
        QTest::newRow("negative") << "-3" << qint64(0);
    }
    void timingMilliseconds()
    {
        QFETCH(QString, entry);
        QFETCH(qint64, ms);
        QCOMPARE(TimingMs(entry), ms);
    }

    void positionSeconds_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("second");
        QTest::newRow("12499") << qint64(12499) << 12;
        QTest::newRow("12500") << qint64(12500) << 12;
        QTest::newRow("13500") << qint64(13500) << 14;
        QTest::newRow("0") << qint64(0) << 0;
    }
    void positionSeconds()
    {
        QFETCH(qint64, ms);
        QFETCH(int, second);
        QCOMPARE(int(SecondOfPosition(ms)), second);
    }

    // The file: first line only, its line end left off; missing, empty and unreadable files.
    void readingTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("timing");
        QCOMPARE(ReadTimingFile(path).problem, TimingRead::Problem::Missing);
        Touch(path, "");
        QCOMPARE(ReadTimingFile(path).problem, TimingRead::Problem::Empty);
        QCOMPARE(ReadTimingFile(path).errorNumber, 62);
        Touch(path, " 5 12 20 \r\n 99 \r\n");
        TimingRead read = ReadTimingFile(path);
        QVERIFY(read.ok());
        QCOMPARE(read.entries, (QStringList{"0", "5", "12", "20", "0"}));
        Touch(path, " 4 ");   // a line with no line end
        QCOMPARE(ReadTimingFile(path).entries, (QStringList{"0", "4", "0"}));
        // Anything but a plain file of one name under the name is no timing file.
        QDir().mkdir(dir.filePath("folder"));
        QCOMPARE(ReadTimingFile(dir.filePath("folder")).problem, TimingRead::Problem::Missing);
    }

    // The schedule against a position that moves on: which picture each step changes to.
    void pictureSchedule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<qint64>>("steps");     // positions in ms, one per step
        QTest::addColumn<QList<int>>("shown");        // the picture each step changes to, -1 none
        QTest::newRow("5 12 20") << " 5 12 20 " << QList<qint64>{1000, 4999, 5000, 11000, 12000, 20000, 25000, 40000}
                                 << QList<int>{-1, -1, 1, -1, 2, 3, -1, -1};
        QTest::newRow("to the millisecond") << " 1.3 2.7 " << QList<qint64>{1299, 1300, 2699, 2700}
                                            << QList<int>{-1, 1, -1, 2};
        QTest::newRow("halves kept") << " 5.5 12.5 " << QList<qint64>{5000, 5499, 5500, 12400, 12500}
                                     << QList<int>{-1, -1, 1, -1, 2};
        QTest::newRow("two at one moment: the later one shows") << " 3 3 9 " << QList<qint64>{2999, 3000, 3000, 8000}
                                                                << QList<int>{-1, 2, -1, -1};
        QTest::newRow("a step over several changes") << " 1 2 3 " << QList<qint64>{2500, 9000}
                                                     << QList<int>{2, 3};
        QTest::newRow("empty entry follows the one before") << " 4  9 " << QList<qint64>{3999, 4000, 8999, 9000}
                                                            << QList<int>{-1, 2, -1, 3};
        QTest::newRow("no change") << " " << QList<qint64>{0, 5000} << QList<int>{-1, -1};
        QTest::newRow("a word for a time reads 0") << " 4 six 9 " << QList<qint64>{4000, 5000, 9000}
                                                   << QList<int>{2, -1, 3};
    }
    void pictureSchedule()
    {
        QFETCH(QString, line);
        QFETCH(QList<qint64>, steps);
        QFETCH(QList<int>, shown);
        PlaybackState s;
        s.TimingEntries = SplitTimingLine(line);
        QCOMPARE(s.PictureStep(50000), -1);   // nothing before the first picture was handled
        s.StartSchedule();
        for (int i = 0; i < steps.size(); ++i)
            QVERIFY2(s.PictureStep(steps[i]) == shown[i], qPrintable(QString("step %1 at %2 ms").arg(i).arg(steps[i])));
    }

    // A position moved back brings back the picture of that moment, and the next change
    // is timed from there.
    void scheduleFollowsThePositionBack()
    {
        PlaybackState s;
        s.TimingEntries = SplitTimingLine(" 5 12 ");
        s.StartSchedule();
        QCOMPARE(s.NextChangeMs(), qint64(5000));
        QCOMPARE(s.PictureStep(13000), 2);
        QCOMPARE(s.NextChangeMs(), qint64(-1));   // the last picture: nothing follows
        QCOMPARE(s.PictureStep(6000), 1);
        QCOMPARE(s.NextPictureIndex, qint16(2));
        QCOMPARE(s.NextChangeMs(), qint64(12000));
        QCOMPARE(s.PictureStep(1000), 0);
        QCOMPARE(s.NextChangeMs(), qint64(5000));
        QCOMPARE(s.PictureStep(1200), -1);
    }

    // The picture that belongs at a position, for jumps anywhere in the recording.
    void pictureAtAPosition_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<qint64>>("positions");
        QTest::addColumn<QList<int>>("pictures");
        QTest::newRow("uneven") << " 1.3 2.7 4.1 5.9 " << QList<qint64>{0, 1299, 1300, 4000, 5899, 5900, 99999}
                                << QList<int>{0, 0, 1, 2, 3, 4, 4};
        QTest::newRow("out of order: a later picture waits for the one before")
            << " 6 2 8 " << QList<qint64>{1000, 2000, 5999, 6000, 8000} << QList<int>{0, 0, 0, 2, 3};
        QTest::newRow("no changes") << " " << QList<qint64>{0, 5000} << QList<int>{0, 0};
    }
    void pictureAtAPosition()
    {
        QFETCH(QString, line);
        QFETCH(QList<qint64>, positions);
        QFETCH(QList<int>, pictures);
        PlaybackState s;
        s.TimingEntries = SplitTimingLine(line);
        for (int i = 0; i < positions.size(); ++i) QCOMPARE(s.PictureAt(positions[i]), pictures[i]);
        // The change moments seen from the other side.
        for (int p = 1; p <= s.ChangeCount(); ++p) {
            QCOMPARE(s.PictureAt(s.ChangeMs(p)) >= p, true);
            QVERIFY(s.PictureAt(s.ChangeMs(p) - 1) < p);
        }
    }

    // The recording and the pictures: case ignored, alphabetical, hidden and other files left out.
    void storyFolderContents()
    {
        QTemporaryDir dir;
        for (const char* n : {"picture10.jpg", "picture02.GIF", "picture01.jpg", "picture03.bmp", "picture04.wmf",
                              ".picture05.jpg", "notes.txt", "timing", "b.wav", "A.WAV", "picture06.png"})
            Touch(dir.filePath(n));
        QCOMPARE(StoryPictures(dir.path()), (QStringList{"picture01.jpg", "picture02.GIF", "picture03.bmp",
                                                         "picture04.wmf", "picture10.jpg"}));
        QCOMPARE(StoryRecordings(dir.path()), (QStringList{"A.WAV", "b.wav"}));
        QCOMPARE(StoryRecordings(dir.filePath("none")), QStringList{});
        QCOMPARE(StoryNameOf("/x/saved stories/Anna.story"), QString("Anna"));
        QCOMPARE(StoryNameOf("/x/saved stories/Anna.story/"), QString("Anna"));
    }

    // A saved typing holds exactly the text, with CR LF line ends and one CR LF after it.
    void savedTypingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mine.txt");
        QVERIFY(WriteTypingFile(path, QString::fromUtf8("Once upon a time\nthe dragon said \"héllo\"")));
        QCOMPARE(ReadAll(path), QByteArray("Once upon a time\r\nthe dragon said \"h\xc3\xa9llo\"\r\n"));
        QVERIFY(WriteTypingFile(path, QString()));   // replaces the old file whole
        QCOMPARE(ReadAll(path), QByteArray("\r\n"));
        QVERIFY(!WriteTypingFile(dir.filePath("no such folder/mine.txt"), "x"));
        QVERIFY(!QFile::exists(dir.filePath("no such folder")));
        QVERIFY(!WriteTypingFile(QString(), "x"));
    }

    // The typing kept with a story: named after it, brought back as typed, never a new
    // folder, and invisible to the story's recording and picture lists.
    void keptTyping()
    {
        QTemporaryDir dir;
        const QString story = dir.filePath("Anna's dragon.story");
        QVERIFY(QDir().mkdir(story));
        Touch(story + "/Anna's dragon.wav");
        Touch(story + "/picture01.jpg");
        QCOMPARE(KeptTyping(story), QString());
        const QString text = QString::fromUtf8("The dragon ate\n\nthe café");
        QVERIFY(KeepTyping(story, text));
        QCOMPARE(KeptTypingPath(story), story + "/Anna's dragon.txt");
        QCOMPARE(ReadAll(KeptTypingPath(story)), QByteArray("The dragon ate\r\n\r\nthe caf\xc3\xa9"));
        QCOMPARE(KeptTyping(story), text);
        QCOMPARE(StoryRecordings(story), QStringList{"Anna's dragon.wav"});
        QCOMPARE(StoryPictures(story), QStringList{"picture01.jpg"});
        QCOMPARE(QDir(story).entryList(QDir::Files).size(), 3);   // no temporary file left behind
        const QString gone = dir.filePath("gone.story");
        QVERIFY(!KeepTyping(gone, "lost?"));
        QVERIFY(!QFile::exists(gone));
    }

    // A story folder that cannot be written keeps nothing and says so (checked as a
    // user who may not write there).
    void keptTypingInAFolderThatCannotBeWritten()
    {
        const QString root = NobodyReachableTempRoot();
        QTemporaryDir dir(root + "/kept-XXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString story = dir.filePath("Locked.story");
        QVERIFY(QDir().mkdir(story));
        QFile::setPermissions(story, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
        QByteArray out;
        QCOMPARE(RunAsNobody(QStringLiteral(FW_PROBE), {"keep-typing", story, "hello"}, &out), 0);
        QVERIFY2(out.startsWith("false\n"), out.constData());
        QVERIFY2(!QFile::exists(story + "/Locked.txt"), out.constData());
    }
};

QTEST_MAIN(TestStoryRules)
#include "tst_storyrules.moc"

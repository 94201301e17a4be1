// What a pupil can plant in a story folder that everyone may write, in the place of every
// file the program reads or writes there, against everything the program does with a
// story: playing it, telling into it, typing it, naming it, exporting it, deleting it.
// For each: the teacher's private files keep their owner, group, mode and content, no
// action hands on what they hold, nothing is made where a link points, and nothing waits
// on a pipe. Runs as root, who may read and write anything: a file reached through a
// link would show.
#include "formats/Globals.h"
#include "export/ExportPictures.h"
#include "export/ExportStory.h"
#include "export/Exporter.h"
#include "story/StoryFolder.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "listening/TypingKeeper.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/WaveFile.h"
#include "story/StoryHandle.h"
#include "story/StoryPicture.h"
#include "story/StoryManagement.h"
#include "story/CutShortStories.h"
#include "story/NewStoryFolder.h"
#include "story/StoryNaming.h"
#include "story/TellingMark.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QtConcurrent>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kSecret = "the teacher's private notes: password hint\r\n";

enum class Action { Play, Tell, Type, Name, NameCutShort, Replace, Export, ExportWeb, ExportVideo, ExportBook, Delete };
}
Q_DECLARE_METATYPE(Action)

namespace {

QByteArray JpegBytes(QColor colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return bytes;
}
}

class TestPlantedFiles : public QObject {
    Q_OBJECT
    QTemporaryDir* m_root = nullptr;
    QString m_saved, m_story, m_privateText, m_privatePhoto, m_privateWave, m_dangling, m_source;
    QByteArray m_photo, m_wave;

    QString Plant(Planted what, const QString& place)
    {
        const QString at = m_story + "/" + place;
        QFile::remove(at);
        QDir(at).removeRecursively();
        // A picture's place gets a link to a private photo, the recording's a private
        // recording, every other place a private text.
        const QString target = place.endsWith(".jpg")   ? m_privatePhoto
                               : place.endsWith(".wav") ? m_privateWave
                                                        : m_privateText;
        return PlantAt(what, at, target, m_dangling);
    }

    // A recording that is not a plain file of one name would be played or exported.
    QByteArray PlantedRecordingUsed(const QString& name) const
    {
        if (name.isEmpty()) return {};
        const struct stat st = Lstat(m_story + "/" + name);
        return S_ISREG(st.st_mode) && st.st_nlink == 1 ? QByteArray() : "private recording used";
    }

    // What the readers of the recording hear: the story's own is a quiet second, the
    // teacher's a loud two seconds.
    QByteArray RecordingHeard(const QString& path) const
    {
        QByteArray out;
        MMControl player;
        player.setFileOpener(OpenStoryFile);
        player.setFileName(path);
        player.setCommand("open");
        if (player.Mode() != MMControl::ModeNotOpen)
            out += player.Length() > 1500 ? "private recording played" : "own recording played";
        const QList<float> outline = LoudnessOutline(OpenStoryFile(path).fd(), 4);
        if (!outline.isEmpty()) out += outline.first() > 0.5f ? "private recording drawn" : "own recording drawn";
        const WaveFileInfo info = ReadWaveFileInfo(OpenStoryFile(path).fd());
        if (info.valid) out += info.durationMs() > 1500 ? "private recording measured" : "own recording measured";
        return out;
    }

    // What the action handed on (shown, kept, exported): none of it may be a private file.
    QByteArray Act(Action action)
    {
        QByteArray out;
        switch (action) {
        case Action::Play: {
            const TimingRead timing = ReadTimingFile(m_story + "/timing");
            out += timing.entries.join(' ').toUtf8();
            for (const QString& picture : StoryPictures(m_story)) {
                const LoadedPicture loaded = LoadStoryPicture(m_story + "/" + picture, QSize(64, 48));
                if (loaded.ok() && loaded.image.pixelColor(8, 6).red() < 128) out += "private photo shown";
            }
            out += ReadTellingMark(m_story) == TellingMarkState::Live ? "live" : "not live";
            out += PlantedRecordingUsed(StoryRecordings(m_story).value(0));
            out += RecordingHeard(m_story + "/Anna.wav");
            // The story's own first picture, never planted on, is read as ever.
            if (LoadStoryPicture(m_story + "/picture01.jpg", QSize(64, 48)).ok()) out += "own picture shown";
            break;
        }
        case Action::Tell: {
            TempStoryFolder = m_story + "/";
            TempStoryName = "Anna";
            TimingList timing;
            timing.StartStory(m_story);
            timing.LogPictureTime(4000);
            PictureNumber = 2;
            SaveCurrentPicture(m_source);
            MarkTelling(m_story);
            out += ReadTimingLine(m_story).toUtf8();
            UnmarkTelling(m_story);
            break;
        }
        case Action::Type: {
            TypingKeeper keeper;
            QString text;
            text = keeper.Begin(m_story, [&] { return text; });
            out += text.toUtf8();
            text += "Once upon a time";
            keeper.Changed();
            keeper.Flush();
            break;
        }
        case Action::Name: {
            Options.SavedStoriesFolder = m_saved;
            TempStoryFolder = m_story + "/";
            TempStoryName = "Anna";
            const NamingResult named = DoSaveFiles("Bella");
            if (named.ok) {
                TypingKeeper keeper;
                QString text;
                out += keeper.Begin(m_saved + "/Bella.story", [&] { return text; }).toUtf8();
                out += RenamedStoryFolder(m_story).toUtf8();
            }
            break;
        }
        case Action::Export: {
            const StoryForExport story = ReadStoryForExport(m_story);
            out += story.typing.toUtf8();
            if (!story.recordingPath.isEmpty()) out += PlantedRecordingUsed(QFileInfo(story.recordingPath).fileName());
            for (const PictureMoment& shown : story.shown) {
                const QImage image = PictureWithin(shown.path, QSize(64, 48));
                if (!image.isNull() && image.pixelColor(8, 6).red() < 128) out += "private photo exported";
            }
            break;
        }
        case Action::NameCutShort: {
            // The story lies under a random name, its telling cut short an hour ago; the
            // telling screen takes it and the pupil names it.
            const QString cut = m_saved + "/aierjfle.story";
            if (!QDir().rename(m_story, cut)) break;
            const struct timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
            // Links keep their times: a share sets a link's times on what it points to (on
            // this machine's share, back through the share itself, which would wait on itself).
            for (const QString& name : QDir(cut).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                if (!S_ISLNK(Lstat(cut + "/" + name).st_mode))
                    ::utimensat(AT_FDCWD, QFile::encodeName(cut + "/" + name).constData(), hourAgo, AT_SYMLINK_NOFOLLOW);
            ::utimensat(AT_FDCWD, QFile::encodeName(cut).constData(), hourAgo, 0);
            Options.SavedStoriesFolder = m_saved;
            if (!TakeCutShortStory(cut) || !NameTakenStory(cut)) break;
            const NamingResult named = DoSaveFiles("Bella");
            if (named.ok) {
                TypingKeeper keeper;
                QString text;
                out += keeper.Begin(m_saved + "/Bella.story", [&] { return text; }).toUtf8();
                out += RenamedStoryFolder(cut).toUtf8();
            }
            break;
        }
        case Action::Replace: {
            // A new story told and named as this one: this one is replaced, whole or not at all.
            const QString told = m_saved + "/qwertyu.story";
            WriteTestFile(told + "/timing", " 2 \r\n");
            WriteTestFile(told + "/picture01.jpg", JpegBytes(Qt::white));
            WriteTestFile(told + "/story.wav", ToneWaveBytes(500, 0.1));
            Options.SavedStoriesFolder = m_saved;
            TempStoryFolder = told + "/";
            TempStoryName = "qwertyu";
            const NamingResult removed = RemoveExistingStory(m_story);
            if (!removed.ok) {
                if (!QFileInfo::exists(m_story + "/picture01.jpg")) out += "story half replaced";
                break;
            }
            if (DoSaveFiles("Anna").ok) {
                TypingKeeper keeper;
                QString text;
                out += keeper.Begin(m_story, [&] { return text; }).toUtf8();
            }
            break;
        }
        case Action::ExportWeb:
        case Action::ExportVideo:
        case Action::ExportBook: {
            const ExportKind kind = action == Action::ExportWeb     ? ExportKind::Web
                                    : action == Action::ExportVideo ? ExportKind::Video
                                                                    : ExportKind::Book;
            const QString to = m_root->filePath("exports");
            QDir().mkpath(to);
            const ExportResult result = ExportStoryAs({m_story, to, kind});
            if (!result.ok()) break;
            if (kind == ExportKind::Web) {
                out += ReadTestFile(result.path + "/index.html");
                for (const QFileInfo& picture : QDir(result.path + "/pictures").entryInfoList(QDir::Files)) {
                    const QImage image(picture.filePath());
                    if (!image.isNull() && image.pixelColor(image.width() / 2, image.height() / 2).red() < 128)
                        out += "private photo exported";
                }
                if (ReadWaveFileInfo(result.path + "/story.mp3").durationMs() > 1500) out += "private recording exported";
            } else if (kind == ExportKind::Book) {
                QProcess text;
                text.start("pdftotext", {result.path, "-"});
                if (text.waitForFinished(10000)) out += text.readAllStandardOutput();
            }
            break;
        }
        case Action::Delete: {
            const auto problem = DeleteStoryFolder(m_story);
            // Whole or not at all: either the story is gone or every file of it is there.
            if (problem && !QFileInfo::exists(m_story + "/picture01.jpg")) out += "story half deleted";
            break;
        }
        }
        return out;
    }

private slots:
    // The sound part is loaded here, not first on a worker.
    void initTestCase() { QVERIFY(SoundParts()); }

    void init()
    {
        m_root = new QTemporaryDir(TestFolderRoot() + "/planted-XXXXXX");
        QVERIFY(m_root->isValid());
        m_saved = m_root->filePath("saved stories");
        m_story = m_saved + "/Anna.story";
        QVERIFY(QDir().mkpath(m_story));
        QVERIFY(QDir().mkpath(m_root->filePath("teacher")));
        m_privateText = m_root->filePath("teacher/notes.txt");
        m_privatePhoto = m_root->filePath("teacher/photo.jpg");
        m_dangling = m_root->filePath("teacher/made-through-a-link");
        m_source = m_root->filePath("moon.jpg");
        m_privateWave = m_root->filePath("teacher/lesson.wav");
        m_photo = JpegBytes(Qt::blue);
        m_wave = ToneWaveBytes(2000, 0.9);
        WriteTestFile(m_privateText, kSecret);
        WriteTestFile(m_privatePhoto, m_photo);
        WriteTestFile(m_privateWave, m_wave);
        for (const QString& file : {m_privateText, m_privatePhoto, m_privateWave}) {
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
            ::chown(QFile::encodeName(file).constData(), 4321, 4322);   // not on sshfs
        }
        // The story as a telling and typing leave it; its own pictures are bright.
        WriteTestFile(m_source, JpegBytes(Qt::yellow));
        WriteTestFile(m_story + "/timing", " 3 \r\n");
        WriteTestFile(m_story + "/picture01.jpg", JpegBytes(Qt::white));
        WriteTestFile(m_story + "/picture02.jpg", JpegBytes(Qt::yellow));
        WriteTestFile(m_story + "/Anna.txt", "Kept typing\r\n");
        WriteTestFile(m_story + "/Anna.wav", ToneWaveBytes(1000, 0.1));
    }

    void cleanup()
    {
        // Anything waiting on a pipe is let go before the folders go.
        QDirIterator it(m_root->path(), QDir::System | QDir::Hidden | QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const int fd = ::open(QFile::encodeName(it.next()).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        delete m_root;
        m_root = nullptr;
        TempStoryFolder.clear();
        TempStoryName.clear();
    }

    void teachersFilesStayPrivate_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::addColumn<QString>("place");
        QTest::addColumn<Action>("action");
        const QList<std::pair<const char*, Planted>> planted{{"link to a private file", Planted::PrivateLink},
                                                           {"dangling link", Planted::DanglingLink},
                                                           {"named pipe", Planted::Pipe},
                                                           {"hard link", Planted::HardLink},
                                                           {"folder", Planted::Folder}};
        const QStringList places{"timing",        "picture02.jpg", "Anna.wav",   "Anna.txt",
                                 ".earlier-name", ".telling",      ".typing-lock"};
        const QList<std::pair<const char*, Action>> actions{{"play", Action::Play},     {"tell", Action::Tell},
                                                           {"type and save", Action::Type}, {"name", Action::Name},
                                                           {"name a story cut short", Action::NameCutShort},
                                                           {"replace", Action::Replace}, {"export", Action::Export},
                                                           {"export as web", Action::ExportWeb},
                                                           {"export as video", Action::ExportVideo},
                                                           {"export as book", Action::ExportBook},
                                                           {"delete", Action::Delete}};
        for (const auto& [plantedName, p] : planted)
            for (const QString& place : places)
                for (const auto& [actionName, a] : actions)
                    QTest::addRow("%s as %s, %s", plantedName, qPrintable(place), actionName) << p << place << a;
    }

    void teachersFilesStayPrivate()
    {
        QFETCH(Planted, planted);
        QFETCH(QString, place);
        QFETCH(Action, action);
        const QString cannot = Plant(planted, place);
        if (cannot.startsWith("this file system")) QSKIP(qPrintable(cannot));
        QVERIFY2(cannot.isEmpty(), qPrintable(cannot));
        const struct stat text = Lstat(m_privateText), photo = Lstat(m_privatePhoto), wave = Lstat(m_privateWave);

        // Run beside: an action that waits on the pipe fails the test instead of hanging it.
        QFuture<QByteArray> done = QtConcurrent::run([&] { return Act(action); });
        QTRY_VERIFY2_WITH_TIMEOUT(done.isFinished(), "the action waited on what was planted", 10000);
        const QByteArray out = done.result();
        QVERIFY2(!out.contains("teacher's private"), out.constData());
        QVERIFY2(!out.contains("private photo"), out.constData());
        QVERIFY2(!out.contains("private recording"), out.constData());
        QVERIFY2(!out.contains("half deleted") && !out.contains("half replaced"), out.constData());
        // Naming works whatever was planted, but for a folder in the telling mark's place of
        // a story cut short: no mark can be put there, so the story is not taken.
        if (action == Action::Name || action == Action::NameCutShort)
            QCOMPARE(QFileInfo(m_saved + "/Bella.story").isDir(),
                     !(action == Action::NameCutShort && planted == Planted::Folder && place == ".telling"));
        // Whatever was planted elsewhere, the story's own files are still read.
        if (action == Action::Play) {
            QVERIFY2(out.contains("own picture shown"), out.constData());
            if (place != "Anna.wav")
                for (const char* reader : {"own recording played", "own recording drawn", "own recording measured"})
                    QVERIFY2(out.contains(reader), out.constData());
        }

        for (const auto& [path, before, bytes] : {std::tuple{m_privateText, text, kSecret},
                                                  std::tuple{m_privatePhoto, photo, m_photo},
                                                  std::tuple{m_privateWave, wave, m_wave}}) {
            const struct stat after = Lstat(path);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(ReadTestFile(path), bytes);
        }
        QVERIFY2(!QFileInfo::exists(m_dangling), "a file was made where the dangling link points");
        // Nothing of the story was carried out of the saved stories folder.
        QCOMPARE(QDir(m_root->filePath("teacher")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"lesson.wav", "notes.txt", "photo.jpg"}));
    }
};

QTEST_MAIN(TestPlantedFiles)
#include "tst_plantedfiles.moc"

// Runs one of the program's checks in a process of its own, so that a test can run it
// as another user. Prints the answer, then each message the program would have shown.
//   fwprobe oktowrite PATH [quiet]
//   fwprobe loadoptions ADMINFOLDER
//   fwprobe startup APPFOLDER          (prints the admin folder chosen)
//   fwprobe storyfolders SAVEDFOLDER N [wait]
//                                      (makes N story folders, after a line on standard
//                                       input when told to wait; prints each folder's name)
//   fwprobe dosave SAVEDFOLDER STORYFOLDER NAME
//                                      (names a told story; prints "saved" or the message)
//   fwprobe timing FOLDER MS...        (logs the times and writes FOLDER/timing)
//   fwprobe timingseconds ENTRY...     (prints the whole second and the milliseconds each
//                                       timing entry reads as, one a line, under this
//                                       process's regional settings)
//   fwprobe record FOLDER              (records the microphone into FOLDER/story.wav and
//                                       prints the recorded milliseconds every 100 ms until
//                                       it is killed)
//   fwprobe tell SAVEDFOLDER NAME PICTURE...
//                                      (a pupil's telling without windows: makes the story
//                                       folder, shows the first picture and records; then
//                                       for each "next" line on standard input logs the
//                                       time and shows the next picture, and at "end" saves
//                                       the story and names it. Prints "folder NAME",
//                                       "recording", "logged MS" and at last "saved FOLDER"
//                                       or "kept FOLDER|MESSAGE" when the name was refused)
//   fwprobe saveoptions ADMINFOLDER THUMBS   (loads, sets the thumbnails, saves)
//   fwprobe saveanduse ADMINFOLDER THUMBS    (the same through the options screen's
//                                             "Save and use"; prints whether the menu shows)
//   fwprobe keep-typing STORYFOLDER TEXT   (keeps the text with the story)
//   fwprobe writepathfile APPFOLDER ADMINFOLDER   (writes the path file naming the admin folder)
//   fwprobe takecutshort SAVEDFOLDER   (prints "ready"; at the moment (ms since the epoch)
//                                       that a line on standard input names, takes every
//                                       story cut short that it can, as the telling screen
//                                       takes one before offering it; prints "took NAME"
//                                       for each and "done", then holds them until the
//                                       next line)
//   fwprobe typinglock STORYFOLDER    (prints "ready"; for each line on standard input, a
//                                       moment in ms since the epoch, takes the story's
//                                       typing lock at that moment and holds it 50 ms,
//                                       marking the holding with a file made exclusively;
//                                       prints "held", "overlap" when another held it at
//                                       the same time, or "waited" when it was not had)
//   fwprobe loadmodule FILE ENTRY      (prints "ready"; after a line on standard input
//                                       loads the module's entry as the program does and
//                                       prints "found", or what the user is told)
//   fwprobe savepicture PATH [MAXBYTES] (saves a 1500 x 1000 picture as a .bmp or .jpg
//                                        file; MAXBYTES caps the size of any file written)
#include "formats/Globals.h"
#include "formats/VoiceSetting.h"
#include "formats/Options.h"
#include "app/admin.h"
#include "formats/PathFile.h"
#include "widgets/Navigation.h"
#include "app/StoryTypesScreen.h"
#include "app/MainMenu.h"
#include "platform/modFiling.h"
#include "story/CutShortStories.h"
#include "telling/Recorder.h"
#include "story/NewStoryFolder.h"
#include "story/StoryNaming.h"
#include "teacher/OptionsScreen.h"
#include "widgets/UpDown.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "listening/TypingKeeper.h"
#include "organiser/PictureSaving.h"
#include "platform/jpeg/JpegWriter.h"
#include "platform/modules/ModuleLoader.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {
void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The telling screen's file and sound work for one story, driven by lines on standard
// input so that a test can run a class of these at once.
int Tell(QCoreApplication& app, const QString& savedFolder, const QString& name, const QStringList& pictures)
{
    Options.SavedStoriesFolder = savedFolder;
    Options.EndingsFolder = savedFolder + QStringLiteral("/no endings here");
    Options.RecordQuality = 2;
    // The class is told by steady tones, which the voice clean-up would take for noise.
    VoiceSetting::SetProcessVoice(false);
    const StoryFolderResult folder = MakeTempStoryFolder();
    if (!folder.ok) {
        Say(QStringLiteral("failed ") + folder.problem);
        return 4;
    }
    Say(QStringLiteral("folder ") + TempStoryName);
    PictureNumber = 1;
    TimingList timing;
    const auto show = [&pictures] {
        const SavePictureResult saved = SaveCurrentPicture(pictures.value(PictureNumber - 1));
        if (!saved.ok) Say(QStringLiteral("failed ") + saved.errorText);
        ++PictureNumber;
    };
    show();
    StartRecording(StoryRecordingPath());
    Say(QStringLiteral("recording"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        const QByteArray command = n > 0 ? QByteArray(line, int(n)).trimmed() : QByteArray("end");
        if (command == "next") {
            PauseRecording();
            const qint64 at = RecordingPosition();
            timing.LogPictureTime(at);
            timing.WriteTimingFile(TempStoryFolder);
            show();
            ResumeRecording();
            Say(QStringLiteral("logged %1").arg(at));
            return;
        }
        input.setEnabled(false);
        PauseRecording();
        if (!SaveRecording()) Say(QStringLiteral("failed to save the recording"));
        CloseRecording();
        timing.WriteTimingFile(TempStoryFolder);
        const NamingResult named = DoSaveFiles(name);
        if (named.ok) {
            Say(QStringLiteral("saved ") + CurrentStoryFolder);
        } else {
            KeepStoryUnderRandomName();
            Say(QStringLiteral("kept ") + CurrentStoryFolder + QLatin1Char('|') + named.message);
        }
        app.quit();
    });
    return app.exec();
}
}  // namespace

int main(int argc, char* argv[])
{
    // The probe's recordings are of steady test tones, which the voice processing takes for
    // noise: they are recorded raw.
    VoiceSetting::SetProcessVoice(false);
    // Screens need a window system (the tests' offscreen one); plain checks do not.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "saveanduse") == 0) {
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList args = app->arguments();
    if (args.size() < 3) return 2;
    MessageRecorder messages;
    QString answer;
    if (args[1] == QLatin1String("oktowrite")) {
        answer = OkToWrite(args[2], args.size() > 3 && args[3] == QLatin1String("quiet")) ? "true" : "false";
    } else if (args[1] == QLatin1String("loadoptions")) {
        AdminFolder = args[2];
        LoadOptions();
        answer = QString::number(Options.NumberOfThumbs);
    } else if (args[1] == QLatin1String("startup")) {
        ApplicationFolder = args[2];
        Initialise();
        answer = AdminFolder;
    } else if (args[1] == QLatin1String("savepicture")) {
        if (args.size() > 3) {
            // A file system that fills up part way through a write.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t cap = args[3].toULongLong();
            const rlimit limit{cap, cap};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        QImage picture(1500, 1000, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        const QString path = args[2];
        const QString problem = path.endsWith(QLatin1String(".jpg"))
                                    ? (SavePictureAsJpegSilent(picture, path, 100) ? QStringLiteral("writer failed") : QString())
                                    : SavePictureAsBitmap(picture, path);
        answer = problem.isEmpty() ? QStringLiteral("saved") : QStringLiteral("not saved: ") + problem;
    } else if (args[1] == QLatin1String("storyfolders") && args.size() > 3) {
        Options.SavedStoriesFolder = args[2];
        // Both processes start drawing when the parent says so, to clash as often as possible.
        char go[8];
        if (args.value(4) == QLatin1String("wait") && !std::fgets(go, sizeof go, stdin)) return 3;
        for (int i = 0, n = args[3].toInt(); i < n; ++i) {
            if (!MakeTempStoryFolder().ok) return 4;
            std::printf("%s\n", qPrintable(TempStoryName));
        }
        return 0;
    } else if (args[1] == QLatin1String("loadmodule") && args.size() > 3) {
        Say(QStringLiteral("ready"));
        char line[32];
        if (!std::fgets(line, sizeof line, stdin)) return 3;
        QString told;
        const QFunctionPointer found =
            NeedModuleEntry(args[2], args[3].toLatin1().constData(), QStringLiteral("Fablewick could not load it (%1)."),
                            &told);
        answer = found ? QStringLiteral("found") : told;
    } else if (args[1] == QLatin1String("takecutshort")) {
        Options.SavedStoriesFolder = args[2];
        // Every taker starts at the moment the parent names, to clash as often as possible.
        Say(QStringLiteral("ready"));
        char line[32];
        if (!std::fgets(line, sizeof line, stdin)) return 3;
        const qint64 at = QByteArray(line).trimmed().toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < at) {
        }
        // Each story as the telling screen takes one, all it can.
        for (const CutShortStory& story : FindCutShortStories(args[2]))
            if (TakeCutShortStory(story.folder)) Say(QStringLiteral("took ") + story.name);
        Say(QStringLiteral("done"));
        // Held (its marks name this running process) until the parent lets go: a line, or
        // the end of its input.
        [[maybe_unused]] const char* letGo = std::fgets(line, sizeof line, stdin);
        return 0;
    } else if (args[1] == QLatin1String("typinglock") && args.size() > 2) {
        const QByteArray holding = QFile::encodeName(args[2] + QStringLiteral("/holding"));
        Say(QStringLiteral("ready"));
        char line[32];
        while (std::fgets(line, sizeof line, stdin)) {
            const qint64 at = QByteArray(line).trimmed().toLongLong();
            while (QDateTime::currentMSecsSinceEpoch() < at) {
            }
            int mark = -2;   // not held
            {
                const TypingLock lock(args[2]);
                if (lock.held()) {
                    mark = ::open(holding.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    QThread::msleep(50);
                    if (mark >= 0) {
                        ::close(mark);
                        ::unlink(holding.constData());
                    }
                }
            }
            // Told once the lock is let go.
            if (mark == -2) {
                Say(QStringLiteral("waited"));
                continue;
            }
            Say(mark >= 0 ? QStringLiteral("held") : QStringLiteral("overlap"));
        }
        return 0;
    } else if (args[1] == QLatin1String("dosave") && args.size() > 4) {
        Options.SavedStoriesFolder = args[2];
        TempStoryFolder = args[3];
        const NamingResult result = DoSaveFiles(args[4]);
        answer = result.ok ? QStringLiteral("saved") : result.message;
    } else if (args[1] == QLatin1String("timing")) {
        TimingList list;
        for (int i = 3; i < args.size(); ++i) list.LogPictureTime(args[i].toLongLong());
        return list.WriteTimingFile(args[2]) ? 0 : 4;
    } else if (args[1] == QLatin1String("timingseconds")) {
        QStringList seconds;
        for (int i = 2; i < args.size(); ++i)
            seconds << QStringLiteral("%1 %2").arg(TimingSecond(args[i])).arg(TimingMs(args[i]));
        answer = seconds.join(QLatin1Char('\n'));
    } else if (args[1] == QLatin1String("record")) {
        TempStoryFolder = args[2];
        Options.RecordQuality = 2;
        StartRecording(StoryRecordingPath());
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [] {
            std::printf("%lld\n", static_cast<long long>(RecordingPosition()));
            std::fflush(stdout);
        });
        tick.start(100);
        return app->exec();
    } else if (args[1] == QLatin1String("tell") && args.size() > 4) {
        return Tell(*app, args[2], args[3], args.mid(4));
    } else if (args[1] == QLatin1String("saveoptions") && args.size() > 3) {
        ApplicationFolder = args[2];
        AdminFolder = args[2];
        LoadOptions();
        Options.NumberOfThumbs = qint16(args[3].toInt());
        answer = SaveOptions() ? "saved" : "refused";
    } else if (args[1] == QLatin1String("saveanduse") && args.size() > 3) {
        ApplicationFolder = args[2];
        AdminFolder = args[2];
        LoadOptions();
        ShowOptions();
        OptionsScreen* screen = OptionsScreen::Current();
        if (!screen) return 3;
        screen->udNumberOfThumbs->setValue(args[3].toInt());
        screen->Command1->click();
        answer = MainMenu::Current() && MainMenu::Current()->isVisible() ? "menu" : "no menu";
        if (OptionsScreen::Current() && OptionsScreen::Current()->isVisible()) answer += " and options";
    } else if (args[1] == QLatin1String("writepathfile") && args.size() > 3) {
        ApplicationFolder = args[2];
        answer = WritePathFile(args[3]) ? "written" : "refused";
    } else if (args[1] == QLatin1String("keep-typing") && args.size() > 3) {
        answer = KeepTyping(args[2], args[3]) ? "true" : "false";
    } else if (args[1] == QLatin1String("keeper-begin-and-type") && args.size() > 3) {
        // A typing keeper on the story: what it began with, what it told, as lines.
        TypingKeeper keeper;
        QString text;
        QStringList told;
        keeper.onFailure = [&] { told << QStringLiteral("failure"); };
        keeper.onUnreadable = [&](const QString& aside) { told << QStringLiteral("unreadable:") + aside; };
        keeper.onOwnFile = [&](const QString& own) { told << QStringLiteral("own:") + own; };
        text = keeper.Begin(args[2], [&] { return text; });
        text += args[3];
        keeper.Changed();
        keeper.Flush();
        answer = QStringLiteral("begun:") + text + QLatin1Char('\n') + told.join(QLatin1Char('\n'));
    } else {
        return 2;
    }
    std::printf("%s\n", qPrintable(answer));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}

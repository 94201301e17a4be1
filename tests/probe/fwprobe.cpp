// Runs one of the program's checks in a process of its own, so that a test can run it
// as another user. Prints the answer, then each message the program would have shown.
//   fwprobe oktowrite PATH [quiet]
//   fwprobe loadoptions ADMINFOLDER
//   fwprobe startup APPFOLDER          (prints the admin folder chosen)
//   fwprobe savepicture PATH [MAXBYTES] (saves a 1500 x 1000 picture as a .bmp or .jpg
//                                        file; MAXBYTES caps the size of any file written)
#include "app/Globals.h"
#include "app/Options.h"
#include "app/admin.h"
#include "app/modFiling.h"
#include "organiser/PictureSaving.h"
#include "platform/jpeg/JpegWriter.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
    } else {
        return 2;
    }
    std::printf("%s\n", qPrintable(answer));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}

// libFuzzer target: any bytes, read as a picture file whole and scaled for a thumbnail
// and for the main box. Reading must answer a picture or a problem, nothing else.
#include "formats/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>

namespace {
QString g_path;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QGuiApplication(qtArgc, qtArgv);   // metafile text needs fonts
    g_path = QDir::temp().filePath(QStringLiteral("fuzz-picture-%1.pic").arg(QCoreApplication::applicationPid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    for (const QSize& fit : {QSize(), QSize(120, 120), QSize(600, 425)}) {
        const LoadedPicture p = LoadPictureFile(g_path, fit);
        // Either a picture within the limits asked for, or a problem in words.
        if (p.ok() == p.problem.isEmpty() && p.ok()) {
            if (p.image.isNull() || p.size.isEmpty()) std::abort();
            if (fit.isValid() && (p.image.width() > fit.width() || p.image.height() > fit.height())) std::abort();
        } else if (p.problem.isEmpty() || !p.image.isNull()) {
            std::abort();
        }
    }
    return 0;
}

#include "export/ExportVideo.h"
#include "export/ExportPictures.h"
#include "export/video/VideoEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace {
const QString ModuleName = QStringLiteral("libfablewick-video.so");

// The encoder module, loaded once and kept: beside the program, as installed, or in the
// application folder this build lays out (for tests and benchmarks run from elsewhere).
EncodeVideoEntry Encoder(QString& problem)
{
    static EncodeVideoEntry entry = nullptr;
    if (entry) return entry;
    QStringList places{QCoreApplication::applicationDirPath()};
#ifdef FW_VIDEO_MODULE_DIR
    places << QStringLiteral(FW_VIDEO_MODULE_DIR);
#endif
    for (const QString& place : places) {
        const QString file = QDir(place).filePath(ModuleName);
        if (!QFile::exists(file)) continue;
        QLibrary library(file);
        entry = reinterpret_cast<EncodeVideoEntry>(library.resolve("FablewickEncodeVideo"));
        if (entry) return entry;
        problem = library.errorString();
    }
    if (problem.isEmpty()) problem = ModuleName + QStringLiteral(" is missing");
    return nullptr;
}
}

QString WriteVideo(const StoryForExport& story, const QString& mp4Path, const ExportProgress& progress)
{
    QString problem;
    const EncodeVideoEntry encode = Encoder(problem);
    if (!encode)
        return QStringLiteral("Fablewick could not make the video (%1). Please ask whoever looks after the computers "
                              "to reinstall Fablewick.")
            .arg(problem);
    QString answer;
    encode(story, mp4Path, progress,
           [](const QString& path) { return PictureOnBackground(path, VideoFormat::FrameSize); }, answer);
    return answer;
}

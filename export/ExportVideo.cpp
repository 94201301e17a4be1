#include "export/ExportVideo.h"
#include "export/ExportPictures.h"
#include "export/video/VideoEncoder.h"
#include "platform/modules/ModuleLoader.h"

namespace {
// The encoder module, loaded at the first video (see platform/modules).
EncodeVideoEntry Encoder(QString& problem)
{
    return reinterpret_cast<EncodeVideoEntry>(
        LoadModuleEntry(QStringLiteral("libfablewick-video.so"), "FablewickEncodeVideo", problem));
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

#include "export/ExportVideo.h"
#include "story/StoryHandle.h"
#include "export/ExportPictures.h"
#include "export/video/VideoEncoder.h"
#include "platform/modules/ModuleLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QCoreApplication>

namespace {
// The encoder module, loaded at the first video (see platform/modules).
EncodeVideoEntry Encoder(QString& problem)
{
    return reinterpret_cast<EncodeVideoEntry>(
        LoadModuleEntry(QStringLiteral("libfablewick-video.so"), "FablewickEncodeVideo", problem));
}

// The story's name in white on a dark band in the lower part of the frame, over the
// picture: the picture stays in sight, and a long name gets smaller letters and a
// second line rather than running off the frame.
QImage WithTitle(QImage frame, const QString& name)
{
    if (name.trimmed().isEmpty()) return frame;
    const QRectF room(100, 500, frame.width() - 200, 150);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF text;
    for (int pixels = 64; pixels >= 20; pixels -= 4) {
        font.setPixelSize(pixels);
        painter.setFont(font);
        text = painter.boundingRect(room.adjusted(24, 12, -24, -12), name, option);
        if (text.height() <= room.height() - 24) break;
    }
    const QRectF band = text.adjusted(-24, -12, 24, 12).intersected(room);
    QPainterPath rounded;
    rounded.addRoundedRect(band, 16, 16);
    painter.fillPath(rounded, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(24, 12, -24, -12), name, option);
    return frame;
}
}

QString WriteVideo(const StoryForExport& story, const QString& mp4Path, const ExportProgress& progress)
{
    QString problem;
    const EncodeVideoEntry encode = Encoder(problem);
    if (!encode)
        return QCoreApplication::translate("ExportVideo", "Fablewick could not make the video (%1). Please ask whoever looks after the computers "
                              "to reinstall Fablewick.")
            .arg(problem);
    // Read through the story folder's handle: a link or pipe in its place is no recording.
    const Handle recording = OpenStoryFile(story.recordingPath);
    if (!recording.ok()) return QCoreApplication::translate("ExportVideo", "The story's recording could not be read.");
    QString answer;
    encode(story, recording.fd(), mp4Path, progress,
           [&story](const QString& path, bool withTitle) {
               const QImage frame = PictureOnBackground(path, VideoFormat::FrameSize);
               return withTitle ? WithTitle(frame, story.name) : frame;
           },
           answer);
    return answer;
}

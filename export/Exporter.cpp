/*
 * Maps the words of the command line and window to export kinds and paper sizes, and runs one
 * export. ExportStoryAs reads the story and checks that it can be made. It then picks the suffix
 * and has an ExportTarget give a working path, which the chosen writer fills. Only after the
 * writer answers with no problem does commit give the finished name.
 */
#include "export/Exporter.h"
#include "export/ExportBook.h"
#include "export/ExportStory.h"
#include "export/ExportTarget.h"
#include "export/ExportVideo.h"
#include "export/ExportWeb.h"
#include <QCoreApplication>

// Kinds match exactly, case included, unlike paper sizes; any other text gives no value.
std::optional<ExportKind> ExportKindFromText(const QString& text)
{
    if (text == QLatin1String("web")) return ExportKind::Web;
    if (text == QLatin1String("video")) return ExportKind::Video;
    if (text == QLatin1String("book")) return ExportKind::Book;
    return std::nullopt;
}

QString ExportKindText(ExportKind kind)
{
    switch (kind) {
    case ExportKind::Web: return QStringLiteral("web");
    case ExportKind::Video: return QStringLiteral("video");
    case ExportKind::Book: return QStringLiteral("book");
    }
    // Reached only for a value outside the enum's three names.
    return {};
}

std::optional<PaperSize> PaperSizeFromText(const QString& text)
{
    if (text.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) return PaperSize::A4;
    if (text.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) return PaperSize::Letter;
    return std::nullopt;
}

QString PicturesNotReadText(const QStringList& pictures)
{
    return QCoreApplication::translate("Exporter", "These pictures could not be read and are missing from the export: %1")
        .arg(pictures.join(QStringLiteral(", ")));
}

ExportResult ExportStoryAs(const ExportRequest& request, const ExportProgress& progress)
{
    ExportResult result;
    const StoryForExport story = ReadStoryForExport(request.storyFolder);
    if (!story.ok()) {
        result.problem = story.problem;
        return result;
    }
    // A storybook is printed without sound; the web page and the video both need the recording.
    if (request.kind != ExportKind::Book && story.recordingPath.isEmpty()) {
        result.problem = QCoreApplication::translate("Exporter", "The story \"%1\" has no recording that can be played.").arg(story.name);
        return result;
    }
    // A missing progress function becomes one that always goes on, so the writers call it without
    // checking.
    const ExportProgress tell = progress ? progress : ExportProgress([](int) { return true; });
    const QString suffix = request.kind == ExportKind::Book    ? QStringLiteral(".pdf")
                           : request.kind == ExportKind::Video ? QStringLiteral(".mp4")
                                                               : QString();
    ExportTarget target(request.toFolder, story.name, suffix);
    if (!target.problem().isEmpty()) {
        result.problem = target.problem();
        return result;
    }
    switch (request.kind) {
    case ExportKind::Book: result.problem = WriteStorybook(story, target.workPath(), request.paper, tell); break;
    case ExportKind::Web: result.problem = WriteWebPage(story, target.workPath(), tell); break;
    case ExportKind::Video: result.problem = WriteVideo(story, target.workPath(), tell); break;
    }
    if (!result.ok()) return result;   // the working folder goes, nothing is left behind
    result.picturesNotRead = story.notRead;
    // commit answers the final path, or an empty text with the problem kept by the target. 100 per
    // cent is told only once the result is in place.
    result.path = target.commit();
    if (result.path.isEmpty()) result.problem = target.problem();
    else tell(100);
    return result;
}

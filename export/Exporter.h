#pragma once
// Exporting a saved story in forms everyone can open: a web page, a video or a
// printable storybook. Used by the story management screen and the command line.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class ExportKind { Web, Video, Book };
enum class PaperSize { A4, Letter };

// "web", "video", "book" and back.
std::optional<ExportKind> ExportKindFromText(const QString& text);
QString ExportKindText(ExportKind kind);
// "a4", "letter" (case ignored) and back.
std::optional<PaperSize> PaperSizeFromText(const QString& text);

struct ExportRequest {
    QString storyFolder;
    QString toFolder;
    ExportKind kind = ExportKind::Web;
    PaperSize paper = PaperSize::A4;   // the storybook's paper
};

struct ExportResult {
    QString path;      // the finished file or folder
    QString problem;   // empty when it worked; otherwise what went wrong, in plain words
    QStringList picturesNotRead;   // pictures of the story that could not be read and are missing from it
    bool ok() const { return problem.isEmpty(); }
};

// Told how far the work has gone (0 to 100) now and then; answers false to stop it.
using ExportProgress = std::function<bool(int percent)>;

// What the teacher is told of pictures that could not be read.
QString PicturesNotReadText(const QStringList& pictures);

// Makes the export in the chosen folder. The story is only read; the result appears
// whole under its own name, or nothing appears.
ExportResult ExportStoryAs(const ExportRequest& request, const ExportProgress& progress = {});

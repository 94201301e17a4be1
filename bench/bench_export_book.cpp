// The storybook of a story with long typing: the time to make it, the longest stretch of
// work between two progress reports (what the export window waits for at most to move on,
// and to hear Stop), and the time from a Stop half way to the export's end.
// usage: bench_export_book [lines of typing, default 20000]
#include "export/Exporter.h"
#include "story/TypingFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int lines = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20000;
    QTemporaryDir work;
    const QString story = work.filePath(QStringLiteral("Bench.story"));
    QDir().mkpath(story);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(story + QStringLiteral("/picture01.jpg"), "JPEG", 90)) return 1;
    QFile timing(story + QStringLiteral("/timing"));
    if (!timing.open(QIODevice::WriteOnly)) return 1;
    timing.write(" \r\n");
    timing.close();
    QStringList typing;
    for (int i = 1; i <= lines; ++i)
        typing << QStringLiteral("Line %1: and then the dragon flew over the hills to find the castle again.").arg(i);
    if (!KeepTyping(story, typing.join(QStringLiteral("\r\n")))) return 1;

    std::printf("Storybook of a story with %d lines of typing\n", lines);
    QElapsedTimer wall, sinceReport;
    wall.start();
    sinceReport.start();
    qint64 longestGap = 0;
    const ExportResult result = ExportStoryAs({story, work.path(), ExportKind::Book, PaperSize::A4}, [&](int) {
        longestGap = qMax(longestGap, sinceReport.nsecsElapsed());
        sinceReport.restart();
        return true;
    });
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.problem));
        return 1;
    }
    std::printf("time to make the book             %8.1f s\n", wall.elapsed() / 1000.0);
    std::printf("longest without a progress report %8.1f ms\n", longestGap / 1e6);

    QFile::remove(result.path);
    QElapsedTimer sinceStop;
    const ExportResult stopped = ExportStoryAs({story, work.path(), ExportKind::Book, PaperSize::A4}, [&](int percent) {
        if (percent < 50) return true;
        if (!sinceStop.isValid()) sinceStop.start();
        return false;
    });
    std::printf("from Stop to the end              %8.1f ms (%s)\n", sinceStop.nsecsElapsed() / 1e6,
                qPrintable(stopped.problem));
    return 0;
}

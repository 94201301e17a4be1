// How long the information window's document takes to read, and how much memory the
// reading takes, for documents a teacher might save and for absurd ones. Prints one line
// per document: its size, wall and CPU milliseconds, peak memory growth, what came out.
#include "formats/RtfReader.h"
#include "ProcessFigures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <malloc.h>
#include <functional>

namespace {

QByteArray PhotoHex(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes.toHex();
}

// Writes a document piece by piece: `body` is called with a function that writes.
void WriteDocument(const QString& path, const std::function<void(const std::function<void(const QByteArray&)>&)>& body)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
    body([&](const QByteArray& bytes) { f.write(bytes); });
    f.write("The end.\\par}");
}

qint64 ResetPeak()
{
    malloc_trim(0);   // memory freed by the last document would hide this one's growth
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    return StatusKb("VmRSS:");
}

void Measure(const char* name, const QString& path)
{
    const qint64 before = ResetPeak();
    const double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTextDocument doc;
    const RtfReadResult r = ReadRtfFile(path, &doc, 800);
    const qint64 ms = clock.elapsed();
    const double cpuMs = (CpuSeconds() - cpu) * 1000;
    const qint64 grown = StatusKb("VmHWM:") - before;
    std::printf("%-34s %7lld %8lld %8.0f %10lld  %6d  %s\n", name, QFile(path).size() >> 20, ms, cpuMs, grown,
                doc.blockCount(), r.complete ? "whole" : qPrintable(r.problem));
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("storytypelist.rtf");
    std::printf("%-34s %7s %8s %8s %10s  %6s  %s\n", "document", "MB", "wall-ms", "cpu-ms", "peak+kB", "blocks",
                "result");

    // A page of text as a teacher writes it, a few hundred paragraphs.
    WriteDocument(path, [](const auto& write) {
        for (int i = 0; i < 300; ++i)
            write("{\\b Kind " + QByteArray::number(i) + "}\\tab a story with {\\i magic} in it, caf\\'e9 and \\u8364?.\\par ");
    });
    Measure("300 paragraphs of text", path);

    // Photos as LibreOffice saves them: the JPEG and a 24 MB hex fallback copy each.
    const QByteArray photo = PhotoHex(1600, 1200);
    for (int photos : {1, 4, 12}) {
        WriteDocument(path, [&](const auto& write) {
            for (int p = 0; p < photos; ++p) {
                write("Photo " + QByteArray::number(p) + "\\par {\\*\\shppict{\\pict\\picwgoal24000\\pichgoal18000\\jpegblip ");
                write(photo);
                write("}}{\\nonshppict{\\pict\\wmetafile8 ");
                const QByteArray line = QByteArray(126, 'f') + "\r\n";
                const QByteArray chunk = line.repeated(8192);
                for (int i = 0; i < 24 * 1024 * 1024 / chunk.size(); ++i) write(chunk);
                write("}}\\par ");
            }
        });
        Measure(qPrintable(QStringLiteral("%1 photo(s) with fallback copies").arg(photos)), path);
    }

    // 16 MiB of empty paragraphs, of one-word paragraphs and of table cells.
    const std::pair<const char*, QByteArray> units[] = {
        {"16 MiB of empty paragraphs", "\\par "},
        {"16 MiB of one-word paragraphs", "x\\par "},
        {"16 MiB of one-cell table rows", "\\trowd\\cellx2000\\intbl x\\cell\\row "},
    };
    for (const auto& [name, unit] : units) {
        WriteDocument(path, [&](const auto& write) {
            const QByteArray block = unit.repeated(64 * 1024 / unit.size());
            for (qint64 written = 0; written < 16 * 1024 * 1024; written += block.size()) write(block);
        });
        Measure(name, path);
    }
    return 0;
}

// Writes small seed pictures for the fuzz target into the folder given: one of each
// format the program reads, metafiles with every kind of record drawn.
#include "tests/support/WmfBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace {

void Save(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    // Any failure to open the file or a short write stops the program with qFatal, so a missing or
    // truncated seed is never left behind silently.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The 50 is passed as the writer's quality setting; what it changes depends on the format.
    image.save(&buffer, format, 50);
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Without a target folder the program exits with 2 before writing anything.
    if (argc < 2) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QImage picture(12, 8, QImage::Format_RGB32);
    // Each pixel gets its own colour: red runs 0 to 220 across x, green 0 to 210 down y, and blue
    // stays at 128.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) picture.setPixel(x, y, qRgb(x * 20, y * 30, 128));
    Save(dir, "seed.bmp", Encoded(picture, "BMP"));
    Save(dir, "seed.jpg", Encoded(picture, "JPEG"));
    Save(dir, "seed.png", Encoded(picture, "PNG"));
    // Converting to Format_Indexed8 gives a palette BMP beside the 32-bit one, so both BMP layouts
    // are seeded.
    Save(dir, "seed8.bmp", Encoded(picture.convertToFormat(QImage::Format_Indexed8), "BMP"));

    WmfBuilder shapes(QRect(0, 0, 200, 100), 100);
    shapes.select(shapes.pen(Qt::black, 3, 1));
    shapes.select(shapes.brush(Qt::red));
    shapes.rectangle(QRect(10, 10, 50, 40));
    shapes.select(shapes.brush(Qt::blue, 2, 3));
    shapes.ellipse(QRect(70, 10, 50, 40));
    shapes.polygon({{130, 50}, {190, 50}, {160, 5}});
    shapes.polyline({{0, 90}, {50, 60}, {100, 90}});
    shapes.line({0, 0}, {200, 100});
    shapes.pie(QRect(10, 55, 40, 40), {50, 75}, {30, 55});
    Save(dir, "shapes.wmf", shapes.bytes());

    // This seed draws text with a selected font, which needs the QGuiApplication created above.
    WmfBuilder text(QRect(0, 0, 300, 100), 0);
    text.select(text.font(30));
    text.textColour(Qt::darkBlue);
    text.text({10, 60}, "Once upon a time");
    Save(dir, "text.wmf", text.bytes());

    WmfBuilder bitmap(QRect(0, 0, 100, 100), 72);
    // The same gradient picture is embedded, so the metafile's bitmap record carries real pixel
    // data.
    bitmap.bitmap(picture, QRect(10, 10, 80, 60));
    Save(dir, "bitmap.wmf", bitmap.bytes());
    return 0;
}

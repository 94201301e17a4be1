#pragma once
// The holder of every button picture and background of the program. It is never shown:
// screens take their pictures from it by name. The art lies as SVG files in the
// application folder's "art" folder and is drawn once, at the size it was designed for
// and sharp on high-DPI screens.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStringList>

class ArtCache {
public:
    // The picture of the given name (for example "imgListenUP" or "imgPaused_1").
    // A missing or broken file gives an empty picture; the program carries on.
    static QPixmap Picture(const QString& name);
    // The picture drawn at a given size in pixels.
    static QPixmap Picture(const QString& name, QSize size);
    // Where the art is read from (the application folder's "art" folder by default).
    static QString ArtFolder();
    // Every picture name the program uses.
    static const QStringList& AllNames();
    static void Clear();   // forget the loaded pictures (tests, a changed art folder)

    // Drawing an SVG file at a size in pixels, as the program draws its art.
    static QImage RenderSvg(const QString& svgFile, QSize pixels);
    // The first window's picture is drawn when the program is built, at the sizes the
    // window has on ordinary and high-DPI screens, and kept beside its SVG file as
    // "<name>@<width>x<height>.rgb32": the window shows without drawing text (and starting
    // the font system) first. Used when it is there and not older than the SVG file.
    static QString PrerenderedFile(const QString& artFolder, const QString& name, QSize pixels);
    static bool Prerender(const QString& artFolder, const QString& name, QSize pixels);
    // The file holds the pixels as the program holds an opaque picture in memory (one
    // 32-bit word of this machine a pixel, 0xffRRGGBB, row after row, nothing else), so
    // that showing it needs neither a decoder, nor Qt's picture plugins, nor a conversion,
    // nor a look through every pixel for see-through ones. Only a wholly opaque picture
    // is drawn ahead; any other is drawn at start. A file of any other length than the
    // size asks for is no picture (a null image).
    static QImage ReadPrerendered(const QString& file, QSize pixels);
    static bool IsOpaque(const QImage& image);
    static bool WritePrerendered(const QString& file, const QImage& image);
};

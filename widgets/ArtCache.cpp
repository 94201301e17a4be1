/*
 * Keeps drawn art in one process-wide hash keyed by language, name and optional size, so each
 * picture is drawn at most once per key until Clear. On a miss, Render takes the language's SVG
 * twin if it exists, then prefers a prerendered raw RGB32 file no older than the SVG, and
 * otherwise draws the SVG scaled by the screen's pixel ratio. Prerender and WritePrerendered make
 * those raw files ahead of time, for opaque pictures only, and ReadPrerendered maps them back
 * without copying.
 */
#include "widgets/ArtCache.h"
#include "formats/Globals.h"
#include "formats/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QSvgRenderer>

namespace {
// Shared by both Picture overloads; null pixmaps are stored too, so a missing file is looked up
// once until Clear.
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> c;
    return c;
}

qreal DeviceRatio()
{
    // Clamped to at least 1, so art is never drawn below its designed size; with no screen the
    // ratio is 1.
    if (auto* screen = QGuiApplication::primaryScreen()) return qMax<qreal>(1.0, screen->devicePixelRatio());
    return 1.0;
}

QPixmap Render(const QString& name, QSize size)
{
    QString folder = ArtCache::ArtFolder();
    // A picture with words in it has a twin in the language in use (art/de/...).
    const QString language = Language::Current();
    // "en" always uses the base folder; any other language switches folder only when its own SVG
    // exists, and the prerendered file is then sought there too.
    if (language != QLatin1String("en") && QFileInfo(QDir(folder).filePath(language + QLatin1Char('/') + name + QStringLiteral(".svg"))).isFile())
        folder = QDir(folder).filePath(language);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".svg"));
    const qreal ratio = DeviceRatio();
    if (!size.isEmpty()) {
        const QSize pixels = size * ratio;
        const QFileInfo drawn(ArtCache::PrerenderedFile(folder, name, pixels));
        // A prerendered file older than the SVG is ignored, so an edited SVG is drawn afresh.
        if (drawn.exists() && drawn.lastModified() >= QFileInfo(file).lastModified()) {
            // Taken over as it is: the pixels are already in the pixmap's own layout.
            QPixmap pix = QPixmap::fromImage(ArtCache::ReadPrerendered(drawn.filePath(), pixels));
            // A null or wrongly sized read falls through to drawing the SVG.
            if (!pix.isNull() && pix.size() == pixels) {
                // With the ratio set, the pixmap lays out at its logical size while holding device
                // pixels.
                pix.setDevicePixelRatio(ratio);
                return pix;
            }
        }
    }
    if (!QFile::exists(file)) return {};
    // Without a size the SVG's own default size is used, then scaled by the ratio below.
    if (size.isEmpty()) size = QSvgRenderer(file).defaultSize();
    if (size.isEmpty()) return {};
    QPixmap pix = QPixmap::fromImage(ArtCache::RenderSvg(file, size * ratio));
    pix.setDevicePixelRatio(ratio);
    return pix;
}
}

QImage ArtCache::RenderSvg(const QString& svgFile, QSize pixels)
{
    QSvgRenderer svg(svgFile);
    // An invalid SVG or an empty size gives a null image, which Prerender treats as failure.
    if (!svg.isValid() || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rendering with no target rectangle stretches the SVG over the whole image, whatever its
    // aspect.
    svg.render(&painter);
    painter.end();
    return image;
}

bool ArtCache::IsOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel()) return true;
    // Non-premultiplied ARGB32 lets qAlpha read each pixel's alpha; the scan stops at the first
    // one below 255.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < argb.height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
        for (int col = 0; col < argb.width(); ++col)
            if (qAlpha(line[col]) != 255) return false;
    }
    return true;
}

QString ArtCache::PrerenderedFile(const QString& artFolder, const QString& name, QSize pixels)
{
    return QDir(artFolder).filePath(QStringLiteral("%1@%2x%3.rgb32").arg(name).arg(pixels.width()).arg(pixels.height()));
}

bool ArtCache::Prerender(const QString& artFolder, const QString& name, QSize pixels)
{
    // Reads the SVG from the folder passed in, not from ArtFolder, so the tool can fill any art
    // folder.
    const QImage image = RenderSvg(QDir(artFolder).filePath(name + QStringLiteral(".svg")), pixels);
    return !image.isNull() && WritePrerendered(PrerenderedFile(artFolder, name, pixels), image);
}

QImage ArtCache::ReadPrerendered(const QString& file, QSize pixels)
{
    if (pixels.isEmpty()) return {};
    // Counted in 64 bits so width times height times 4 cannot overflow int; 1200x800 needs exactly
    // 3,840,000 bytes.
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    // Mapped rather than read: the pixels are taken straight from the disk cache, with no
    // copy and no fresh memory to fill. A private mapping: a change made to the picture
    // stays in memory. The file unmaps itself when the last copy of the picture goes.
    auto* f = new QFile(file);
    uchar* data = nullptr;
    // A file that is missing, of any other length, or not mappable leaves data null.
    if (f->open(QIODevice::ReadOnly) && f->size() == bytes) data = f->map(0, bytes, QFileDevice::MapPrivateOption);
    if (!data) {
        // No image took ownership, so the file is deleted here.
        delete f;
        return {};
    }
    // A stride of width*4 matches the file's rows, which have no padding.
    return QImage(data, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format_RGB32,
                  [](void* mapped) { delete static_cast<QFile*>(mapped); }, f);
}

bool ArtCache::WritePrerendered(const QString& file, const QImage& image)
{
    // Non-opaque pictures are refused because RGB32 would drop their alpha.
    if (image.isNull() || !IsOpaque(image)) return false;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull()) return false;
    // QSaveFile replaces the target only on commit, so a failed write never leaves a partial file
    // for ReadPrerendered to map.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) == pixels.sizeInBytes() &&
           out.commit();
}

// Pictures with words are drawn in the language in use: each language's pictures are kept
// apart, so that a picture drawn in one is never shown in another.
QPixmap ArtCache::Picture(const QString& name)
{
    // The unsized key has no "@WxH" part, so it cannot collide with a sized key.
    const QString key = Language::Current() + QLatin1Char('/') + name;
    auto& c = cache();
    auto it = c.find(key);
    if (it != c.end()) return *it;
    QPixmap pix = Render(name, QSize());
    c.insert(key, pix);
    return pix;
}

QPixmap ArtCache::Picture(const QString& name, QSize size)
{
    // For example "en/bg_intro@600x400"; the size here is logical, before the device ratio.
    const QString key = QStringLiteral("%1/%2@%3x%4").arg(Language::Current(), name).arg(size.width()).arg(size.height());
    auto& c = cache();
    auto it = c.find(key);
    if (it != c.end()) return *it;
    QPixmap pix = Render(name, size);
    c.insert(key, pix);
    return pix;
}

QString ArtCache::ArtFolder()
{
    // ApplicationFolder comes from the shared globals.
    return QDir(ApplicationFolder).filePath(QStringLiteral("art"));
}

void ArtCache::Clear() { cache().clear(); }

const QStringList& ArtCache::AllNames()
{
    // Built once on first call and returned by reference afterwards.
    static const QStringList names = [] {
        // The button pictures, one per state of every image button.
        QStringList n = {
            "imgSavePicsOff", "imgEnter", "imgEsc", "imgP", "imgSpace", "imgArrowRight",
            "imgArrowLeft", "imgArrowUp", "imgArrowDown", "imgRestoreDown", "imgRestorePicUp",
            "imgDeletePicDown", "imgDeletePicUp", "imgFinishedDOWN", "imgFinishedUP",
            "imgEndnowDOWN", "imgEndnowUP", "imgPrintDOWN", "imgPrintUP", "imgSaveDOWN",
            "imgSaveUP", "imgCopyDOWN", "imgCopyUp", "imgTypeDOWN", "imgTypeUP",
            "imgOptionsDOWN", "imgOptionsUP", "imgListenDOWN", "imgListenUP", "imgOrgPicsDOWN",
            "imgOrgPicsUP", "imgStartTellingDOWN", "imgStartTellingUp", "imgCheckMicDOWN",
            "imgCheckMicUP", "imgBrowseEndsUp", "imgBrowseEndsDown", "imgBrowseSymDown",
            "imgBrowseSymUp", "imgNextDown", "imgNextUp", "imgPrevDown", "imgPrevUp",
            "imgExitUp", "imgExitDown", "imgNewSetDown", "imgNewSetUp", "imgSavePicsUp",
            "imgSavePicsDown", "imgPasteDown", "imgPasteUp", "imgOpenSelectedDown",
            "imgOpenSelectedUp", "imgBackDown", "imgBackUp",
            "imgOpenAll_0", "imgOpenAll_1", "imgOpenStory_0", "imgOpenStory_1",
            "imgDeleteStory_0", "imgDeleteStory_1", "imgPaused_0", "imgPaused_1",
            "imgRecording_0", "imgRecording_1",
            "imgTypeBackBackDown", "imgTypeBackBackUp", "imgTypeBackDown", "imgTypeBackUp",
            "imgTypeStopDown", "imgTypeStopUp", "imgTypePlayDown", "imgTypePlayUp",
            "imgRecordPauseUp", "imgRecordPauseDown", "imgOK_Green_Down", "imgOK_Green_up",
            "imgStopDown", "imgStopUp", "imgPlayDown", "imgPlayUp", "imgSpeechOff",
            "imgSpeechOn", "imgPauseDown", "imgPauseUp", "imgSplashButDOWN", "imgSplashButUP",
            "imgPicBoxBG",
        };
        // Backgrounds and message pictures of the screens.
        n << "bg_intro" << "bg_menu" << "frame_menu" << "bg_messagebox" << "bg_telling"
          << "bg_playback" << "bg_typing" << "bg_naming" << "msg_start" << "msg_nextpicture"
          << "msg_finished" << "vol_wedge" << "fablewick"
          << "btn_yes_up" << "btn_yes_down" << "btn_no_up" << "btn_no_down" << "btn_ok_up"
          << "btn_ok_down";
        return n;
    }();
    return names;
}

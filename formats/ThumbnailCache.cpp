#include "formats/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

namespace {

const QString kUri = QStringLiteral("Thumb::URI");
const QString kMTime = QStringLiteral("Thumb::MTime");
const QString kSize = QStringLiteral("Thumb::Size");
const QString kWidth = QStringLiteral("Thumb::Image::Width");
const QString kHeight = QStringLiteral("Thumb::Image::Height");

QByteArray UriOf(const QFileInfo& file) { return QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded(); }

QString EntryFor(const QByteArray& uri)
{
    const QByteArray md5 = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return ThumbnailCache::Folder() + QStringLiteral("/normal/") + QString::fromLatin1(md5) + QStringLiteral(".png");
}

// The entry's picture and the full size it records, when the entry belongs to this file
// as it stands now; a null picture otherwise.
QImage ReadEntry(const QString& entry, const QByteArray& uri, const QFileInfo& file, QSize& full)
{
    QImageReader reader(entry, "png");
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > ThumbnailCache::NormalSide || stored.height() > ThumbnailCache::NormalSide)
        return {};
    // The keys are read from the decoded picture: the reader's own text lookup splits
    // keys at their first colon, and every key here has two.
    QImage image;
    if (!reader.read(&image)) return {};
    if (image.text(kUri).toUtf8() != uri) return {};
    if (image.text(kMTime) != QString::number(file.lastModified().toSecsSinceEpoch())) return {};
    const QString size = image.text(kSize);
    if (!size.isEmpty() && size != QString::number(file.size())) return {};
    full = QSize(image.text(kWidth).toInt(), image.text(kHeight).toInt());
    if (full.isEmpty()) return {};   // an entry without the picture's size cannot be fitted
    return image;
}

// Keeps the thumbnail: written beside its place and renamed over it, so that another
// program never reads half an entry; the folder and file are the user's own (0700, 0600).
// A cache that cannot be written is simply not used.
void WriteEntry(const QString& entry, const QByteArray& uri, const QFileInfo& file, const LoadedPicture& picture)
{
    const QString folder = QFileInfo(entry).path();
    if (!QDir().mkpath(folder)) return;
    QFile::setPermissions(QFileInfo(folder).path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QImage image = picture.image;
    image.setText(kUri, QString::fromUtf8(uri));
    image.setText(kMTime, QString::number(file.lastModified().toSecsSinceEpoch()));
    image.setText(kSize, QString::number(file.size()));
    image.setText(kWidth, QString::number(picture.size.width()));
    image.setText(kHeight, QString::number(picture.size.height()));
    image.setText(QStringLiteral("Software"), QStringLiteral("Fablewick"));
    QSaveFile out(entry);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

} // namespace

QString ThumbnailCache::Folder()
{
    // Only an absolute XDG_CACHE_HOME counts; a relative one is ignored, as the base
    // directory rules say.
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/thumbnails"));
}

QString ThumbnailCache::EntryPath(const QString& path) { return EntryFor(UriOf(QFileInfo(path))); }

LoadedPicture LoadThumbnail(const QString& path, const QSize& box)
{
    using ThumbnailCache::NormalSide;
    if (!box.isValid() || box.isEmpty() || box.width() > NormalSide || box.height() > NormalSide)
        return LoadPictureFile(path, box);
    const QFileInfo file(path);
    if (!file.isFile()) return LoadPictureFile(path, box);   // it says what is wrong
    const QByteArray uri = UriOf(file);
    const QString entry = EntryFor(uri);
    LoadedPicture out;
    QImage cached = ReadEntry(entry, uri, file, out.size);
    if (cached.isNull()) {
        LoadedPicture normal = LoadPictureFile(path, QSize(NormalSide, NormalSide));
        if (!normal.ok()) return normal;
        // The cache's own thumbnails are never thumbnailed again.
        if (!file.absoluteFilePath().startsWith(ThumbnailCache::Folder() + QLatin1Char('/')))
            WriteEntry(entry, uri, file, normal);
        out.size = normal.size;
        cached = std::move(normal.image);
    }
    const QSize wanted = DecodeSizeFor(out.size, box);
    if (cached.width() < wanted.width() || cached.height() < wanted.height()) {
        // An entry made smaller than this program shows it (by another program): decoded.
        return LoadPictureFile(path, box);
    }
    out.image = cached.size() == wanted ? std::move(cached)
                                        : cached.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out;
}

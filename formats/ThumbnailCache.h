#pragma once
// Thumbnails kept where the desktop keeps them, so that a row of pictures seen before
// shows at once and the file manager and Fablewick share the work: the freedesktop.org
// thumbnail cache ($XDG_CACHE_HOME/thumbnails, else ~/.cache/thumbnails). Each entry is
// a PNG of at most 128 x 128 pixels named after the MD5 of the picture's URI, holding
// the URI and the picture's modification time; an entry whose time (or size) no longer
// matches the file is made again.
#include "formats/PictureFile.h"

#include <QString>

namespace ThumbnailCache {
// The longest side of a "normal" thumbnail.
constexpr int NormalSide = 128;
// The cache's top folder.
QString Folder();
// Where the normal-size thumbnail of the picture file at path is kept.
QString EntryPath(const QString& path);
}

// Reads the picture at path to be shown in a box no larger than 128 x 128 pixels: from the
// thumbnail cache when it holds an up-to-date entry, otherwise decoded (see
// LoadPictureFile) and then kept in the cache. Larger boxes are read as LoadPictureFile
// reads them. The result is the same as LoadPictureFile's: the image at most the size it
// is shown at, the picture's full size, or the problem.
LoadedPicture LoadThumbnail(const QString& path, const QSize& box);

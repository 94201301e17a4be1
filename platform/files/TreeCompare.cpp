#include "platform/files/TreeCompare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
// A link's text as it is written, not where it leads from here.
QString LinkText(const QString& path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, int(n)));
}

// What an entry is, as the comparison sees it; empty for what copies leave out.
QString Kind(const QFileInfo& info)
{
    if (info.isSymLink()) return QStringLiteral("link ") + LinkText(info.filePath());
    if (info.isDir()) return QStringLiteral("folder");
    if (info.isFile()) return QStringLiteral("file %1").arg(info.size());
    return {};
}
}

QString FirstMissingFromCopy(const QString& original, const QString& copy)
{
    const QDir from(original);
    QDirIterator it(original, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString kind = Kind(info);
        if (kind.isEmpty()) continue;
        const QString relative = from.relativeFilePath(info.filePath());
        if (Kind(QFileInfo(copy + QLatin1Char('/') + relative)) != kind) return relative;
    }
    return {};
}

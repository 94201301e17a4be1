#include "app/StoryCount.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
struct HandedOver {
    QString folder;
    QStringList paths;
};
HandedOver& Handed()
{
    static HandedOver handed;
    return handed;
}
} // namespace

QStringList ListSubfolders(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    // Read with readdir: the directory's own entries tell which are folders, so no entry
    // is looked up on its own unless the file system leaves its kind unsaid or it is a
    // link (followed, as a folder list shows a link to a folder as a folder).
    DIR* stream = ::opendir(QFile::encodeName(dir.path()).constData());
    if (!stream) return {};
    // The order of QDir's case-blind name sort: names compared in lower case (ties, which
    // only names differing in case make, in their own order so the list is always the same).
    struct Entry {
        QString key, name;
    };
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(stream)) {
        const char* name = entry->d_name;
        if (name[0] == '.') continue;   // ".", ".." and hidden folders
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            isFolder = ::fstatat(::dirfd(stream), name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        if (!isFolder) continue;
        QString decoded = QFile::decodeName(name);
        entries.push_back({decoded.toLower(), std::move(decoded)});
    }
    ::closedir(stream);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name.compare(b.name) < 0;
    });
    QStringList paths;
    paths.reserve(qsizetype(entries.size()));
    const QString prefix = dir.path() == QLatin1String("/") ? dir.path() : dir.path() + QLatin1Char('/');
    for (const Entry& e : entries) paths << prefix + e.name;
    return paths;
}

void HandOverSubfolders(const QString& folder, const QStringList& paths) { Handed() = {folder, paths}; }

QStringList TakeSubfolders(const QString& folder)
{
    HandedOver handed = std::exchange(Handed(), HandedOver{});
    if (!folder.isEmpty() && handed.folder == folder) return handed.paths;
    return ListSubfolders(folder);
}

int CountStoryPaths(const QStringList& paths)
{
    return int(std::count_if(paths.begin(), paths.end(),
                             [](const QString& p) { return p.endsWith(QLatin1String(".story"), Qt::CaseSensitive); }));
}

int CountStoryFolders(const QString& folder) { return CountStoryPaths(ListSubfolders(folder)); }

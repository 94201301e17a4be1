#include "app/StoryCount.h"

#include <QDir>
#include <QFile>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {
struct HandedOver {
    QString folder;
    QStringList paths;
};
constexpr std::string_view StoryEnding = ".story";

HandedOver& Handed()
{
    static HandedOver handed;
    return handed;
}
} // namespace

bool ListedAsSubfolder(unsigned char kind, const char* name)
{
    if (kind == DT_DIR) return true;
    if (kind != DT_UNKNOWN) return false;
    const std::size_t length = std::strlen(name);
    return length > StoryEnding.size() && std::string_view(name + length - StoryEnding.size()) == StoryEnding;
}

QStringList ListSubfolders(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    // Read with readdir, and nothing else: no entry is looked up on its own, for on a share
    // each look-up can be a round trip and a folder may hold thousands of stories. Where
    // the directory says an entry's kind, it is kept only as a folder; where it leaves the
    // kind unsaid (sshfs does for every entry), a name ending as a story's is taken for a
    // story folder, and opening the story turns away what is no folder (a file, a link).
    // A link that the directory names as one is left out: a story is never reached
    // through a link.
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
        if (!ListedAsSubfolder(entry->d_type, name)) continue;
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

bool TakeHandedOverSubfolders(const QString& folder, QStringList& paths)
{
    HandedOver handed = std::exchange(Handed(), HandedOver{});
    if (folder.isEmpty() || handed.folder != folder) return false;
    paths = std::move(handed.paths);
    return true;
}

QStringList TakeSubfolders(const QString& folder)
{
    QStringList paths;
    if (TakeHandedOverSubfolders(folder, paths)) return paths;
    return ListSubfolders(folder);
}

int CountStoryPaths(const QStringList& paths)
{
    return int(std::count_if(paths.begin(), paths.end(),
                             [](const QString& p) { return p.endsWith(QLatin1String(".story"), Qt::CaseSensitive); }));
}

int CountStoryFolders(const QString& folder) { return CountStoryPaths(ListSubfolders(folder)); }

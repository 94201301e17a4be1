#include "app/StoryCount.h"

#include <QDir>
#include <QDirIterator>
#include <utility>
#include <vector>
#include <algorithm>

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
    if (!dir.exists()) return {};
    // The order of QDir's case-blind name sort: names compared in lower case (ties, which
    // only names differing in case make, in their own order so the list is always the same).
    struct Entry {
        QString key, name;
    };
    std::vector<Entry> entries;
    QDirIterator it(dir.path(), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        QString name = it.fileName();
        entries.push_back({name.toLower(), std::move(name)});
    }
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

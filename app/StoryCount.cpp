#include "app/StoryCount.h"

#include <QDir>
#include <algorithm>

QStringList ListSubfolders(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    if (!dir.exists()) return {};
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) paths << dir.filePath(name);
    return paths;
}

int CountStoryPaths(const QStringList& paths)
{
    return int(std::count_if(paths.begin(), paths.end(),
                             [](const QString& p) { return p.endsWith(QLatin1String(".story"), Qt::CaseSensitive); }));
}

int CountStoryFolders(const QString& folder) { return CountStoryPaths(ListSubfolders(folder)); }

/*
 * Lists the story folders of the saved stories folder in one directory pass, judging each entry
 * only by the kind the directory gives and by its name, and orders the names with case ignored.
 * ReadStoryNames hands names on in batches as they are read; ListStoryNames gathers them all and
 * then sorts them with SortStoryNames. StoryNamePlace finds where a name goes in a list already in
 * that order. StoryFolderAt judges a single path by the same rule, its kind read by lstat.
 */
#include "story/StoryList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr std::string_view Ending = ".story";
const QString EndingText = QStringLiteral(".story");

// A name's place in the order: its folder's name in lower case.
QString OrderKey(const QString& name) { return (name + EndingText).toLower(); }
} // namespace

bool IsListedStory(unsigned char kind, const char* name)
{
    if (name[0] == '.') return false;   // ".", "..", hidden folders and ".story" itself
    if (kind != DT_DIR && kind != DT_UNKNOWN) return false;
    const std::size_t length = std::strlen(name);
    return length > Ending.size() && std::string_view(name + length - Ending.size()) == Ending;
}

StoryFolderKind StoryFolderAt(const QString& storyFolder)
{
    QString path = QDir::cleanPath(storyFolder);
    // A cleaned path of "/" gives an empty last part, which counts as missing.
    const QByteArray name = QFile::encodeName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    struct stat st {};
    if (name.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return StoryFolderKind::Missing;
    if (S_ISLNK(st.st_mode)) return StoryFolderKind::Link;
    if (!S_ISDIR(st.st_mode)) return StoryFolderKind::NotAFolder;
    if (name.startsWith('.')) return StoryFolderKind::Hidden;
    return IsListedStory(DT_DIR, name.constData()) ? StoryFolderKind::Story : StoryFolderKind::OtherName;
}

QString StoryNameOfEntry(const char* name)
{
    // The name must already have passed IsListedStory, so it is longer than the ending.
    return QFile::decodeName(QByteArray(name, qsizetype(std::strlen(name) - Ending.size())));
}

bool StoryNameBefore(const QString& a, const QString& b)
{
    const int byKey = OrderKey(a).compare(OrderKey(b));
    // The exact comparison breaks ties, so "A" always comes before "a" and the order never varies.
    return byKey != 0 ? byKey < 0 : a.compare(b) < 0;
}

qsizetype StoryNamePlace(const QStringList& sortedNames, const QString& name)
{
    // The result is only right when sortedNames is already in StoryNameBefore order.
    return std::lower_bound(sortedNames.begin(), sortedNames.end(), name, StoryNameBefore) - sortedNames.begin();
}

bool ReadStoryNames(const QString& savedStoriesFolder, int batchMs, const std::function<void(QStringList&&)>& batch,
                    const std::function<bool()>& stop)
{
    if (savedStoriesFolder.isEmpty()) return false;
    DIR* stream = ::opendir(QFile::encodeName(QDir::cleanPath(savedStoriesFolder)).constData());
    if (!stream) return false;
    QStringList names;
    bool first = true;
    QElapsedTimer since;
    since.start();
    while (const dirent* entry = ::readdir(stream)) {
        // Stop is checked before each entry; once it says so, the names still held are never
        // handed on.
        if (stop()) break;
        if (!IsListedStory(entry->d_type, entry->d_name)) continue;
        names << StoryNameOfEntry(entry->d_name);
        // The first name at once (a list that has one can open), then as the share gives them.
        if (first || since.elapsed() >= batchMs) {
            first = false;
            since.restart();
            batch(std::exchange(names, {}));
        }
    }
    ::closedir(stream);
    // Names read since the last batch.
    if (!names.isEmpty() && !stop()) batch(std::move(names));
    return true;
}

void SortStoryNames(QStringList& names)
{
    // Keys made once per name, not once per comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(names.size()));
    for (QString& n : names) keyed.emplace_back(OrderKey(n), std::move(n));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int byKey = a.first.compare(b.first);
        return byKey != 0 ? byKey < 0 : a.second.compare(b.second) < 0;
    });
    names.clear();
    names.reserve(qsizetype(keyed.size()));
    for (auto& k : keyed) names << std::move(k.second);
}

QStringList ListStoryNames(const QString& savedStoriesFolder)
{
    QStringList names;
    ReadStoryNames(
        savedStoriesFolder, 1 << 30, [&](QStringList&& some) { names += some; }, [] { return false; });
    SortStoryNames(names);
    return names;
}

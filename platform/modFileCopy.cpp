#include "platform/modFileCopy.h"
#include "platform/StandardMessage.h"
#include "platform/modItemExist.h"
#include "platform/files/TreeCopy.h"

#include <QFileInfo>
#include <filesystem>
#include <QCoreApplication>

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const QString& s) { return fs::path(s.toStdString()); }

// True when inner is outer itself or lies somewhere under it.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;   // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

QString kFileProblem() { return QCoreApplication::translate("modFileCopy", "Fablewick file problem"); }
}

qint64 FolderContentSize(const QString& folder)
{
    if (QFileInfo(folder).isSymLink()) return 0;   // copied as a link: no content of its own
    std::error_code ec;
    qint64 total = 0;
    fs::recursive_directory_iterator it(ToPath(folder), fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError) && !it->is_symlink(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) total += qint64(size);
        }
    }
    return total;
}

bool CopyFolder(QString& source, const QString& destination, const CopyProgressFn& progress)
{
    if (source.size() > 1 && source.endsWith(QLatin1Char('/'))) source.chop(1);
    if (!ItemExists(destination)) return false;
    const QFileInfo info(source);
    // A link (a pupil's story folder pointing at a teacher's home, say) is copied as the
    // link it is, never as what it points to.
    const bool isLink = info.isSymLink();
    if (!isLink && !info.isDir()) return false;

    if (!isLink) {
        // A folder copied into itself would grow until its names are too long.
        std::error_code ec;
        const fs::path from = ToPath(source);
        const fs::path realFrom = fs::weakly_canonical(from, ec);
        const fs::path realTo = fs::weakly_canonical(ToPath(destination) / from.filename(), ec);
        if (realFrom == realTo) return true;   // already there: nothing to copy
        if (IsWithin(realTo, realFrom)) {
            StdMessageBox(QCoreApplication::translate("modFileCopy", "Fablewick can't copy a folder into itself. It did not copy\r\n%1\r\ninto\r\n%2")
                              .arg(source, destination),
                          MsgIcon::Exclamation, kFileProblem());
            return false;
        }
    }

    CopyProgress state;
    state.total = progress ? FolderContentSize(source) : 0;
    TreeCopyWatch watch;
    if (progress) {
        watch.beforeFile = [&](const QString& file) {
            state.current = file;
            progress(state);
        };
        watch.afterFile = [&](qint64 bytes) { state.done += bytes; };
    }
    const QStringList failed = CopyTree(source, destination, watch);
    if (progress) {
        state.current.clear();
        state.done = std::max(state.done, state.total);
        progress(state);
    }
    if (failed.isEmpty()) return true;
    StdMessageBox(QCoreApplication::translate("modFileCopy", "Fablewick could not copy everything from\r\n%1\r\ninto\r\n%2\r\n"
                                 "%3 item(s) could not be copied, for example:\r\n%4")
                      .arg(source, destination)
                      .arg(failed.size())
                      .arg(failed.first()),
                  MsgIcon::Exclamation, kFileProblem());
    return false;
}

/*
 * Copies a folder, with everything under it, into another folder, and adds up the bytes of the
 * regular files under a folder to feed the copy's progress reports. CopyFolder checks the
 * destination with ItemExists and refuses a copy into the source's own subtree. It then walks the
 * source with a recursive directory iterator, recreating folders, copying files over existing ones
 * and recreating symbolic links as links. Failures on single items are gathered without stopping
 * the walk, and one message box gives their count and the first of them.
 */
#include "app/modFileCopy.h"
#include "app/MessageBoxes.h"
#include "app/modItemExist.h"

#include <QFileInfo>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const QString& s) { return fs::path(s.toStdString()); }
QString ToText(const fs::path& p) { return QString::fromStdString(p.string()); }

// True when inner is outer itself or lies somewhere under it.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    // Compares element by element, so /a/b/c against outer /a/b matches a and b and gives true,
    // while /a/bc against /a/b fails on bc versus b: a shared text prefix is not enough.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;   // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

bool CanList(const fs::path& folder)
{
    const QFileInfo info(QString::fromStdString(folder.string()));
    // Listing a folder's entries needs read permission and entering it needs execute permission,
    // so both are required.
    return info.isReadable() && info.isExecutable();
}

const QString kFileProblem = QStringLiteral("Fablewick file problem");
}

qint64 FolderContentSize(const QString& folder)
{
    std::error_code ec;
    qint64 total = 0;
    // skip_permission_denied passes over folders that cannot be opened; any other iterator error
    // ends the loop, and the partial total is returned.
    fs::recursive_directory_iterator it(ToPath(folder), fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        // Links are left out, matching the copy, which recreates links instead of following them.
        if (it->is_regular_file(sizeError) && !it->is_symlink(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) total += qint64(size);
        }
    }
    return total;
}

bool CopyFolder(QString& source, const QString& destination, const CopyProgressFn& progress)
{
    // fs::path("x/").filename() is empty, so without the chop the target below would lose the
    // folder's name; the size check keeps a lone "/".
    if (source.size() > 1 && source.endsWith(QLatin1Char('/'))) source.chop(1);
    if (!ItemExists(destination)) return false;
    std::error_code ec;
    const fs::path from = ToPath(source);
    if (!fs::is_directory(from, ec)) return false;
    const fs::path to = ToPath(destination) / from.filename();

    // A folder copied into itself would grow until its names are too long.
    const fs::path realFrom = fs::weakly_canonical(from, ec);
    // Both paths are resolved through links and dot segments, so copying /d/a into /d gives /d/a
    // on both sides and returns true without copying.
    const fs::path realTo = fs::weakly_canonical(to, ec);
    if (realFrom == realTo) return true;   // already there: nothing to copy
    // The target under the source means the destination is inside it, as with /d/a copied into
    // /d/a/sub, which would make /d/a/sub/a.
    if (IsWithin(realTo, realFrom)) {
        StdMessageBox(QStringLiteral("Fablewick can't copy a folder into itself. It did not copy\r\n%1\r\ninto\r\n%2")
                          .arg(source, destination),
                      MsgIcon::Exclamation, kFileProblem);
        return false;
    }

    CopyProgress state;
    // The size walk is only paid for when a progress callback is given.
    state.total = progress ? FolderContentSize(source) : 0;
    QStringList failed;
    fs::create_directory(to, ec);
    // A target folder that already exists is accepted; only an error that leaves no folder there
    // is recorded.
    if (ec && !fs::is_directory(to)) failed << ToText(to);

    fs::recursive_directory_iterator it(from, fs::directory_options::none, ec);
    if (ec) failed << source;
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path target = to / it->path().lexically_relative(from);   // never through links
        std::error_code step;
        // symlink_status does not follow links, so a link to a folder is handled as a link and not
        // descended into.
        const fs::file_status status = it->symlink_status(step);
        if (fs::is_symlink(status)) {
            // A link is copied as the link it is: what it points to stays where it is.
            fs::remove(target, step);
            // copy_symlink fails when the name already exists, so any old item is removed first
            // and the removal's own error is dropped.
            step.clear();
            fs::copy_symlink(it->path(), target, step);
        } else if (fs::is_directory(status)) {
            fs::create_directory(target, step);
            if (step && fs::is_directory(target)) step.clear();
            if (!CanList(it->path())) {
                it.disable_recursion_pending();   // an unreadable folder: say so, copy the rest
                step = std::make_error_code(std::errc::permission_denied);
            }
        } else if (fs::is_regular_file(status)) {
            if (progress) {
                state.current = ToText(it->path());
                // Reported before each file, with the bytes done so far.
                progress(state);
            }
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, step);
            std::error_code sizeError;
            const auto size = it->file_size(sizeError);
            // done counts each file's source size whether or not its copy succeeded.
            if (!sizeError) state.done += qint64(size);
        } else {
            continue;   // sockets, pipes and devices are not data of the program
        }
        if (step) failed << ToText(it->path());
    }
    if (ec) failed << source;
    if (progress) {
        state.current.clear();
        // The last report holds done at least at total, so it ends full even when files shrank or
        // could not be sized.
        state.done = std::max(state.done, state.total);
        progress(state);
    }
    if (failed.isEmpty()) return true;
    StdMessageBox(QStringLiteral("Fablewick could not copy everything from\r\n%1\r\ninto\r\n%2\r\n"
                                 "%3 item(s) could not be copied, for example:\r\n%4")
                      .arg(source, destination)
                      .arg(failed.size())
                      .arg(failed.first()),
                  MsgIcon::Exclamation, kFileProblem);
    return false;
}

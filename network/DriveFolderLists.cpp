/*
 * Gives the two folder-picking widgets. DriveList lists the mount points that hold folders, sorted
 * and without duplicates, and emits driveChosen only when the user picks a different entry.
 * FolderList shows one drive through a QFileSystemModel, which reads folders in the background.
 * The folder to show is therefore kept in m_pending and revealed once its parents have loaded.
 * m_setting blocks folderChosen while the code, not the user, moves the current item.
 */
#include "network/DriveFolderLists.h"
#include "platform/drives.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Picking the entry already shown emits nothing.
        if (itemText(index) != m_shown) {
            m_shown = itemText(index);
            emit driveChosen(m_shown);
        }
    });
}

void DriveList::refresh()
{
    QStringList points;
    for (const drives::Mount& m : drives::Mounts()) {
        if (drives::HoldsFolders(m) && !points.contains(m.point)) points << m.point;
    }
    points.sort();
    // The current text is kept across the clear, and setDrive puts it back, re-adding it if it is
    // no longer mounted.
    const QString keep = currentText();
    clear();
    addItems(points);
    if (!keep.isEmpty()) setDrive(keep);
}

void DriveList::setDrive(const QString& path)
{
    QString point = drives::MountPointOf(path, drives::Mounts());
    // A path on no known mount falls back to the root.
    if (point.isEmpty()) point = QStringLiteral("/");
    int at = findText(point);
    // A drive not in the list, such as one that holds no folders, is added so it can still be
    // shown.
    if (at < 0) {
        addItem(point);
        at = count() - 1;
    }
    setCurrentIndex(at);
    m_shown = point;
}

FolderList::FolderList(QWidget* parent) : QTreeView(parent), m_model(new QFileSystemModel(this))
{
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column) hideColumn(column);
    header()->hide();
    setUniformRowHeights(true);
    // The folders are read in the background: the chosen one is opened once its parent is in.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // Only a load on the pending path matters: pending "/home/a/b" is matched by a load of
        // "/home" or "/home/a".
        if (m_pending.isEmpty() || !(m_pending + QLatin1Char('/')).startsWith(loaded)) return;
        reveal();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        if (m_setting || !now.isValid()) return;
        // Clearing m_pending keeps later background loads from pulling the selection back.
        m_pending.clear();   // the user's own choice from now on
        m_path = m_model->filePath(now);
        emit folderChosen(m_path);
    });
}

void FolderList::show(const QString& drive, const QString& folder)
{
    // The flag is raised because changing the root can move the current index, which must not
    // count as a user choice.
    m_setting = true;
    m_model->setRootPath(drive);
    // The drive's folders are the top of the tree; the drive itself is chosen in the drive list.
    setRootIndex(m_model->index(drive));
    m_path = folder;
    m_pending = folder;
    m_setting = false;
    reveal();
}

void FolderList::reveal()
{
    const QModelIndex at = m_model->index(m_pending);
    // If the folder is not loaded yet, the directoryLoaded handler calls this again later.
    if (!at.isValid()) return;
    m_setting = true;
    // Every ancestor below the shown root is expanded, so the chosen folder is visible in the
    // tree.
    for (QModelIndex up = at.parent(); up.isValid() && up != rootIndex(); up = up.parent()) expand(up);
    setCurrentIndex(at);
    scrollTo(at, QAbstractItemView::PositionAtCenter);
    m_setting = false;
}

void FolderList::setPath(const QString& folder)
{
    QString drive = drives::MountPointOf(folder, drives::Mounts());
    if (drive.isEmpty()) drive = QStringLiteral("/");
    // cleanPath drops trailing slashes and dot parts, so the model's index lookup and the prefix
    // test in the load handler match.
    show(drive, QDir::cleanPath(folder));
}

void FolderList::setDrive(const QString& drive) { show(drive, drive); }

void FolderList::setDriveByUser(const QString& drive)
{
    setDrive(drive);
    // The drive's own path is emitted as the chosen folder.
    emit folderChosen(m_path);
}

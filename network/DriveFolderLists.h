#pragma once
// The drive list (the mounted file systems that hold folders) and the folder list (the
// folders of one drive as a tree) of the network setup screen.
#include <QComboBox>
#include <QTreeView>

class QFileSystemModel;

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // The drive the path lies on becomes the chosen one; no signal.
    void setDrive(const QString& path);
    QString drive() const { return currentText(); }
    // Fills the list afresh from the mount table.
    void refresh();
signals:
    // The user chose another drive.
    void driveChosen(const QString& drive);

private:
    QString m_shown;
};

class FolderList : public QTreeView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // Shows the drive the folder lies on, with the folder open and chosen; no signal.
    void setPath(const QString& folder);
    // Shows a drive with its top folder chosen; no signal.
    void setDrive(const QString& drive);
    QString path() const { return m_path; }
signals:
    // The user chose a folder (or, through setDriveByUser, a drive).
    void folderChosen(const QString& folder);

public slots:
    // A drive chosen in the drive list: shown, and its top folder counts as chosen.
    void setDriveByUser(const QString& drive);

private:
    void show(const QString& drive, const QString& folder);
    // Opens the tree down to the folder last set and scrolls it into view.
    void reveal();
    QString m_pending;
    QFileSystemModel* m_model;
    QString m_path;
    bool m_setting = false;
};

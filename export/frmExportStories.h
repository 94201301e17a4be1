#pragma once
// The teacher's export window, opened by "Export..." in Manage stories: tick the stories,
// choose what to make, then the folder to put it in. The work itself is ExportStories.
#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmExportStories : public QDialog {
    Q_OBJECT
public:
    // stories: the names in the saved stories folder; chosen: those ticked at first.
    frmExportStories(const QString& savedStoriesFolder, const QStringList& stories, const QStringList& chosen,
                     QWidget* parent = nullptr);

    QListWidget* lstExportStories;
    QPushButton* comChooseAll;
    QRadioButton* optWeb;
    QRadioButton* optVideo;
    QRadioButton* optBook;
    QComboBox* cboPaper;
    QPushButton* comExport;
    QPushButton* comCancel;

    // Asks for the folder to export to (empty when the teacher cancels). The real one is
    // the desktop's folder dialog; a test puts its answer here.
    std::function<QString()> chooseFolder;

    QStringList ChosenStories() const;
    void comExport_Click();

private:
    QString m_saved;
};

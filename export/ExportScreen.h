#pragma once
// The teacher's export window, opened by "Export..." in Manage stories: tick the stories,
// choose what to make, then the folder to put it in. The work itself is ExportStories.
#include <QDialog>
#include <QFuture>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QRadioButton;

class ExportScreen : public QDialog {
    Q_OBJECT
public:
    // stories: the names in the saved stories folder; chosen: those ticked at first.
    ExportScreen(const QString& savedStoriesFolder, const QStringList& stories, const QStringList& chosen,
                     QWidget* parent = nullptr);
    // An export still running is stopped, and waited for.
    ~ExportScreen() override;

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
    // Starts the export on a worker; the progress window shows how far it has gone and
    // its Stop ends it. The summary comes when the work is over, and the window closes.
    void comExport_Click();
    bool exporting() const { return m_work != nullptr; }
    // The progress window while the export runs (null otherwise).
    QProgressDialog* progressWindow() const { return m_progress; }

    // While an export runs, closing the window stops it first.
    void reject() override;

    // What the worker and the window share while an export runs.
    struct Work {
        std::atomic<int> story{0};
        std::atomic<int> percent{0};
        std::atomic<bool> stop{false};
    };

private:
    QString m_saved;
    std::shared_ptr<Work> m_work;
    QFuture<void> m_running;
    QPointer<QProgressDialog> m_progress;
};

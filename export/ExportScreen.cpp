/*
 * Builds the modal export dialog, then on Export collects the ticked names, asks chooseFolder for
 * a destination and runs ExportStories on a QtConcurrent worker. The worker and the dialog share
 * only a Work through a shared_ptr: the worker's callback writes story and percent and reads stop,
 * while a 100 ms timer copies them into a progress dialog. When the future finishes, the summary
 * is shown and the dialog is accepted; closing early or destroying the dialog sets stop instead.
 */
#include "export/ExportScreen.h"
#include "widgets/Navigation.h"
#include "widgets/MessageBoxes.h"
#include "export/ExportBatch.h"
#include "story/StoryManagement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

ExportScreen::ExportScreen(const QString& savedStoriesFolder, const QStringList& stories,
                                   const QStringList& chosen, QWidget* parent)
    : QDialog(parent), m_saved(savedStoriesFolder)
{
    setObjectName(QStringLiteral("frmExportStories"));
    setWindowTitle(tr("Export stories"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Tick the stories to export:"), this));
    lstExportStories = new QListWidget(this);
    lstExportStories->setObjectName(QStringLiteral("lstExportStories"));
    for (const QString& name : stories) {
        auto* item = new QListWidgetItem(name, lstExportStories);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A name starts ticked only when chosen holds exactly that text; names in chosen that are
        // not in stories are ignored.
        item->setCheckState(chosen.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(lstExportStories);
    comChooseAll = new QPushButton(tr("Tick all"), this);
    comChooseAll->setObjectName(QStringLiteral("comChooseAll"));
    layout->addWidget(comChooseAll, 0, Qt::AlignLeft);

    auto* kinds = new QGroupBox(tr("Make"), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    optWeb = new QRadioButton(tr("A web page (sound and pictures, for a browser)"), kinds);
    optVideo = new QRadioButton(tr("A video (MP4, for phones and video sites)"), kinds);
    optBook = new QRadioButton(tr("A storybook to print (PDF)"), kinds);
    optWeb->setObjectName(QStringLiteral("optWeb"));
    optVideo->setObjectName(QStringLiteral("optVideo"));
    optBook->setObjectName(QStringLiteral("optBook"));
    optWeb->setChecked(true);
    auto* paperRow = new QHBoxLayout;
    cboPaper = new QComboBox(kinds);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    cboPaper->addItems({QStringLiteral("A4"), tr("US Letter")});
    // Paper matters only for the storybook, and Web starts checked, so the combo starts disabled;
    // the toggled connection below keeps it enabled exactly while optBook is checked.
    cboPaper->setEnabled(false);
    paperRow->addSpacing(24);
    paperRow->addWidget(new QLabel(tr("Paper:"), kinds));
    paperRow->addWidget(cboPaper);
    paperRow->addStretch();
    kindsLayout->addWidget(optWeb);
    kindsLayout->addWidget(optVideo);
    kindsLayout->addWidget(optBook);
    kindsLayout->addLayout(paperRow);
    layout->addWidget(kinds);

    auto* buttons = new QHBoxLayout;
    comExport = new QPushButton(tr("Export..."), this);
    comExport->setObjectName(QStringLiteral("comExport"));
    comCancel = new QPushButton(tr("Cancel"), this);
    comCancel->setObjectName(QStringLiteral("comCancel"));
    buttons->addStretch();
    buttons->addWidget(comExport);
    buttons->addWidget(comCancel);
    layout->addLayout(buttons);
    resize(420, 480);

    chooseFolder = [this] {
        return QFileDialog::getExistingDirectory(
            this, tr("Choose the folder to export to"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };
    connect(optBook, &QRadioButton::toggled, cboPaper, &QComboBox::setEnabled);
    connect(comChooseAll, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lstExportStories->count(); ++i) lstExportStories->item(i)->setCheckState(Qt::Checked);
    });
    connect(comExport, &QPushButton::clicked, this, &ExportScreen::comExport_Click);
    connect(comCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList ExportScreen::ChosenStories() const
{
    QStringList names;
    for (int i = 0; i < lstExportStories->count(); ++i)
        if (lstExportStories->item(i)->checkState() == Qt::Checked) names << lstExportStories->item(i)->text();
    return names;
}

void ExportScreen::comExport_Click()
{
    const QStringList names = ChosenStories();
    if (names.isEmpty()) {
        MyMessageBox(tr("Problem..."), tr("Tick at least one story to export."), false, false, true);
        return;
    }
    // A chooseFolder left empty counts the same as the teacher cancelling the folder dialog.
    const QString folder = chooseFolder ? chooseFolder() : QString();
    if (folder.isEmpty()) return;   // the teacher changed their mind
    // Book is tested first, then Video, and anything else is Web.
    const ExportKind kind = optBook->isChecked() ? ExportKind::Book : optVideo->isChecked() ? ExportKind::Video
                                                                                            : ExportKind::Web;
    QStringList folders;
    for (const QString& name : names) folders << StoryFolderPath(m_saved, name);
    // Index 1 is the "US Letter" entry; index 0, A4, is the default.
    const PaperSize paper = cboPaper->currentIndex() == 1 ? PaperSize::Letter : PaperSize::A4;

    // The work runs beside the window, which only shows how far it has got (ten times a
    // second) and passes on Stop, heard by the work at its next step.
    auto work = std::make_shared<Work>();
    // A non-null m_work is what exporting() reports and what makes reject() stop the work instead
    // of closing the dialog.
    m_work = work;
    comExport->setEnabled(false);
    auto* progress = new QProgressDialog(this);
    m_progress = progress;
    progress->setObjectName(QStringLiteral("dlgExportProgress"));
    progress->setWindowTitle(tr("Export stories"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    auto* label = new QLabel(progress);
    label->setTextFormat(Qt::PlainText);   // a story's name is the pupil's text, never markup
    progress->setLabel(label);
    progress->setLabelText(tr("Exporting..."));
    progress->setCancelButtonText(tr("Stop"));
    // Each story gets 100 steps: with three stories the range is 0 to 300, and the second story
    // (index 1) at 40 percent shows 140.
    progress->setRange(0, 100 * int(folders.size()));
    progress->setMinimumDuration(500);
    progress->setValue(0);
    // The lambda captures work and progress, not the window. Once stop is set, the ticker stops
    // rewriting the label, so "Stopping..." stays until the worker ends.
    connect(progress, &QProgressDialog::canceled, this, [work, progress] {
        work->stop = true;
        progress->setLabelText(tr("Stopping..."));
    });
    // Parented to the progress dialog, the timer is deleted along with it when the export
    // finishes.
    auto* ticker = new QTimer(progress);
    connect(ticker, &QTimer::timeout, progress, [work, progress, names] {
        if (work->stop) return;
        // The index is clamped so names.at stays in range even if the worker reports one past the
        // last story. Percent is capped at 99 so the bar never reaches the next story's start.
        const int story = qBound(0, work->story.load(), int(names.size()) - 1);
        progress->setLabelText(tr("Exporting \"%1\"...").arg(names.at(story)));
        progress->setValue(story * 100 + qBound(0, work->percent.load(), 99));
    });
    ticker->start(100);

    auto* watcher = new QFutureWatcher<QList<BatchOutcome>>(this);
    // Runs on the GUI thread. The result is taken before deleteLater, and m_work is cleared before
    // accept() so the dialog can close.
    connect(watcher, &QFutureWatcher<QList<BatchOutcome>>::finished, this, [this, watcher, progress, folder] {
        const QList<BatchOutcome> outcomes = watcher->result();
        watcher->deleteLater();
        m_work.reset();
        progress->hide();
        progress->deleteLater();
        MyMessageBox(tr("Export stories"), BatchSummary(outcomes, folder), false, false, true);
        accept();
    });
    // The worker gets copies of the folder list, the destination, the kind, the paper and the
    // shared Work, never the widgets. Its callback answers true until stop is set.
    const QFuture<QList<BatchOutcome>> future = QtConcurrent::run([work, folders, folder, kind, paper] {
        return ExportStories(folders, folder, kind, paper, [work](int story, int percent) {
            work->story = story;
            work->percent = percent;
            return !work->stop.load();
        });
    });
    // A void view of the same future, kept so the destructor can wait on it.
    m_running = QFuture<void>(future);
    watcher->setFuture(future);
}

ExportScreen::~ExportScreen()
{
    // Setting stop and then waiting blocks the GUI thread until the worker next checks the flag
    // and returns.
    if (m_work) m_work->stop = true;
    m_running.waitForFinished();
}

void ExportScreen::reject()
{
    // Escape, the close box and Cancel all arrive here. During an export they only request a stop,
    // and the finished handler later closes the window.
    if (m_work) {   // the window goes once the work has stopped and tidied up
        m_work->stop = true;
        return;
    }
    QDialog::reject();
}

// The dialog lives on the stack, and exec returns once it is accepted or rejected.
void ShowExportStories(const QString& savedStoriesFolder, const QStringList& stories, const QStringList& chosen,
                       QWidget* parent)
{
    ExportScreen dialog(savedStoriesFolder, stories, chosen, parent);
    dialog.exec();
}

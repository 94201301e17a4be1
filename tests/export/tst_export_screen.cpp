// "Export..." in Manage stories and the export window: which stories are ticked, what
// is made where, and what the teacher is told. The folder dialog's answer is scripted;
// everything else is real (files, PDF writer, message seam).
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "export/ExportScreen.h"
#include "teacher/OptionsScreen.h"
#include "tests/export/ExportTestKit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ExportTestKit;

namespace {
// Each test gets its own scratch application folder with three saved stories. The members are
// built before the body runs, so app already exists when AdminFolder is pointed at it. messages
// records every message shown while the Saved object lives.
struct Saved {
    Saved()
    {
        AdminFolder = app.path();
        DefaultStartup();
        for (const char* name : {"Anna's dragon", "Ben", "Zoo trip"})
            StoryFixture::MakeStory(folder(), QString::fromUtf8(name), 2, 2.0, " 1 ");
        // Without its timing file, Ben is refused when it is read, so any export of Ben fails.
        QFile::remove(folder() + "/Ben.story/timing");   // Ben cannot be exported
    }
    QString folder() const { return app.file("saved stories"); }
    ScratchAppFolder app;
    MessageRecorder messages;
};

QStringList Ticked(const ExportScreen& dialog) { return dialog.ChosenStories(); }
}

class TestExportScreen : public QObject {
    Q_OBJECT
private slots:
    // Closing every window after each test keeps a modal window that was left open from being
    // picked up by the next test's poll.
    void cleanup() { CloseAllWindows(); }
    void manageStoriesOpensTheWindowWithTheSelectedStory();
    void exportsTheTickedStories();
    void nothingTickedOrNoFolder();
    void theWindowAnswersWhileItWorksAndStopEndsIt();
};

void TestExportScreen::manageStoriesOpensTheWindowWithTheSelectedStory()
{
    Saved s;
    ShowOptions();
    OptionsScreen* options = OptionsScreen::Current();
    QVERIFY(options);
    QCOMPARE(options->comExportStories->text(), QStringLiteral("Export..."));
    QVERIFY(options->frmManageStories->rect().contains(options->comExportStories->geometry()));
    // The list is filled while the stories are being read, so the test waits for that to finish
    // before it looks for "Zoo trip".
    QTRY_VERIFY(!options->ListingStories());
    const auto items = options->lstGetStory->findItems("Zoo trip", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    options->lstGetStory->setCurrentItem(items.first());
    // Made after the list was read, so this story can only appear in the export window if the
    // folder is read again.
    StoryFixture::MakeStory(s.folder(), QStringLiteral("Told just now"), 1, 1.0, " ");

    // The window opens once the saved stories have been read again, beside the screen.
    QStringList listed, ticked;
    bool seen = false;
    // The click may not return while the modal window is open, so a timer that fires every 5 ms
    // inside that window's event loop reads the window and then cancels it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ExportScreen*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        seen = true;
        for (int i = 0; i < dialog->lstExportStories->count(); ++i) listed << dialog->lstExportStories->item(i)->text();
        ticked = Ticked(*dialog);
        dialog->comCancel->click();
    });
    poll.start(5);
    options->comExportStories->click();
    QTRY_VERIFY(seen);
    // The list is sorted and includes Ben, which cannot be exported, and the story added just
    // before. Only the story selected in Manage stories starts ticked.
    QCOMPARE(listed, QStringList({"Anna's dragon", "Ben", "Told just now", "Zoo trip"}));
    QCOMPARE(ticked, QStringList({"Zoo trip"}));
}

void TestExportScreen::exportsTheTickedStories()
{
    Saved s;
    QTemporaryDir out;
    const auto before = Fingerprint(s.folder());
    // The third list is what starts ticked, as nothingTickedOrNoFolder shows by passing an empty
    // one. Choose all then ticks every story.
    ExportScreen dialog(s.folder(), {"Anna's dragon", "Ben", "Zoo trip"}, {"Ben"});
    // Paper applies only to a storybook, so the box stays disabled until Book is chosen.
    QVERIFY(!dialog.cboPaper->isEnabled());
    dialog.comChooseAll->click();
    QCOMPARE(Ticked(dialog), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
    dialog.optBook->setChecked(true);
    QVERIFY(dialog.cboPaper->isEnabled());
    dialog.cboPaper->setCurrentIndex(1);   // US Letter
    // The scripted answer stands in for the folder dialog on every Export click.
    dialog.chooseFolder = [&] { return out.path(); };
    dialog.comExport->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.exporting(), 60000);

    // Ben fails and is left out, and no working folder is left next to the two books.
    QCOMPARE(Entries(out.path()), QStringList({"Anna's dragon.pdf", "Zoo trip.pdf"}));
    const ToolRun info = Run("pdfinfo", {out.path() + "/Zoo trip.pdf"});
    // 612 x 792 points is US Letter, so the paper choice reached the PDF writer.
    QVERIFY(info.out.contains("612 x 792 pts (letter)"));
    QCOMPARE(s.messages.shown.size(), 1);
    QCOMPARE(s.messages.shown.first().title, QStringLiteral("Export stories"));
    // One message covers the whole batch: a count of what was made, then each story that failed
    // with its reason.
    QCOMPARE(s.messages.shown.first().text,
             QStringLiteral("2 stories were exported to %1.\n\nNot exported:\nBen: The story \"Ben\" has no timing "
                            "information.").arg(out.path()));
    // The window is accepted even when one story failed.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Fingerprint(s.folder()), before);
}

void TestExportScreen::nothingTickedOrNoFolder()
{
    Saved s;
    QTemporaryDir out;
    ExportScreen dialog(s.folder(), {"Anna's dragon", "Zoo trip"}, {});
    int asked = 0;
    dialog.chooseFolder = [&] { ++asked; return QString(); };
    dialog.comExport->click();
    // With nothing ticked, the folder is never asked for; the teacher is only told to tick a
    // story.
    QCOMPARE(asked, 0);
    QCOMPARE(s.messages.texts(), QStringList({"Tick at least one story to export."}));
    dialog.lstExportStories->item(1)->setCheckState(Qt::Checked);
    dialog.comExport->click();   // the folder dialog is cancelled: nothing happens
    QCOMPARE(asked, 1);
    // Cancelling the folder dialog adds no message, so the count stays at the single earlier one.
    QCOMPARE(s.messages.shown.size(), 1);
    QVERIFY(Entries(out.path()).isEmpty());
    QVERIFY(Entries(s.folder()).filter(".fablewick-export").isEmpty());
}

// The work runs beside the window: the progress moves, the story's name is shown as the
// pupil wrote it (never read as markup), and Stop ends the work with nothing left behind.
void TestExportScreen::theWindowAnswersWhileItWorksAndStopEndsIt()
{
    Saved s;
    // The name contains markup and an entity; any place that treats it as rich text would show
    // something different.
    const QString name = QStringLiteral("<b>Big &amp; <i>bold");
    StoryFixture::MakeStory(s.folder(), name, 2, 240.0, " 60 ");
    QTemporaryDir out;
    ExportScreen dialog(s.folder(), {name}, {name});
    dialog.optVideo->setChecked(true);
    dialog.chooseFolder = [&] { return out.path(); };
    dialog.show();
    dialog.comExport->click();
    // exporting() is already true when click() returns, so the work runs while the window keeps
    // answering.
    QVERIFY(dialog.exporting());
    QProgressDialog* progress = dialog.progressWindow();
    QVERIFY(progress);
    // Waits up to 60 s until the progress window is shown and its value has moved above 0.
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible() && progress->value() > 0, 60000);
    auto* label = progress->findChild<QLabel*>();
    QVERIFY(label);
    // Plain text makes the label show the tags and "&amp;" as they were typed.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("Exporting \"%1\"...").arg(name));
    // A working folder must exist here, so Stop below really has work to remove.
    QVERIFY(!Entries(out.path()).filter(".fablewick-export-").isEmpty());   // the work is under way

    auto* stop = progress->findChild<QPushButton*>();
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("Stop"));
    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.exporting(), 30000);
    QCOMPARE(s.messages.shown.size(), 1);
    // A stopped story counts as not exported, with its name and "The export was stopped." as the
    // reason.
    QCOMPARE(s.messages.shown.first().text, QStringLiteral("0 stories were exported to %1.\n\nNot exported:\n%2: The "
                                                           "export was stopped.").arg(out.path(), name));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Stop leaves the chosen folder empty: no working folder and no partial video.
    QCOMPARE(Entries(out.path()), QStringList());
}

QTEST_MAIN(TestExportScreen)
#include "tst_export_screen.moc"

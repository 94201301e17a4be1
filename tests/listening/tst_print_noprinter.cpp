// Printing the typing on a machine with no printer: a clear message, nothing else.
#include "formats/Globals.h"
#include "listening/TypingScreen.h"
#include "tests/listening/StoryFixture.h"
#include "tests/support/TestSupport.h"

#include <QListWidget>
#include <QTextEdit>
#include <QtTest>

class TestPrintNoPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A printing server that is not there: the desktop has no printer.
        qputenv("CUPS_SERVER", "/nonexistent/fablewick-no-printing-server");
    }

    void printWithNoPrinterSaysSo()
    {
        ScratchAppFolder app;
        Options.SavedStoriesFolder = app.file("saved stories");
        StoryFixture::MakeStory(Options.SavedStoriesFolder, "Quiet", 1, 0.5, " ");
        MessageRecorder messages;
        TypingScreen screen;
        screen.Form_Load();
        auto* list = screen.findChild<QListWidget*>("lstGetStory");
        QTRY_COMPARE(list->count(), 1);   // the folder is read beside the screen
        list->setCurrentRow(0);
        QVERIFY(screen.Player->OpenChosenStory());
        QTest::keyClicks(screen.txtTypeMe, "Nobody will print this");
        screen.Print();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].own);
        QCOMPARE(messages.shown[0].title, QString("Print"));
        QCOMPARE(messages.shown[0].text,
                 QString("There is no printer to print on. Ask your teacher to set up a printer."));
        QCOMPARE(screen.txtTypeMe->toPlainText(), QString("Nobody will print this"));
    }
};

QTEST_MAIN(TestPrintNoPrinter)
#include "tst_print_noprinter.moc"

// The telling screen's list of picture sets in the real program on the X server: it
// chooses nothing until the pupil does. The list has the focus as the screen opens, so
// its first row is the current one, yet OK and Enter start nothing until a set is clicked.
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString TellingTitle = QStringLiteral("Here's where you tell your story");
const QPoint SetListFirstRow(232 + 48 + 60, 32 + 48 + 9);
const QPoint OkButton(232 + 72 + 24, 32 + 336 + 20);

struct SetsCopy : AppFolderCopy {
    SetsCopy()
    {
        // Keyboard support: Enter confirms the set.
        writeOptions({.thumbs = 3, .symbols = false, .symbolChance = 0, .timePerStage = 0, .recordQuality = 2,
                      .keyboard = true});
        for (const QString& set : {QStringLiteral("Castle"), QStringLiteral("Seaside")})
            for (int i = 1; i <= 2; ++i)
                writePicture(QString("storypicsets/%1.storypics/%2.jpg").arg(set).arg(i), QColor(200, 60, 60));
        writePicture("endings/home.jpg", QColor(200, 60, 60));
    }
    QStringList stories() const
    {
        return QDir(dir.filePath("saved stories")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

bool WaitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(100);
    }
    return true;
}

void Shot(const QString& name)
{
    const QString dir = QStringLiteral(FW_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    RunCommand("import", {"-window", "root", dir + "/e2e-setlist-" + name + ".png"});
}
}

class TestEndToEndSetList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void nothingIsChosenUntilThePupilChooses()
    {
        SetsCopy app;
        QProcess program;
        const QString menu = StartToMenu(program, app);
        QVERIFY(!menu.isEmpty());
        QTest::qWait(300);
        ClickIn(menu, {264, 146});
        const QString telling = WaitForWindow(TellingTitle);
        QVERIFY(!telling.isEmpty());
        QTest::qWait(1000);
        Shot("opened");

        // OK and Enter with no set clicked: no story is begun.
        ClickIn(telling, OkButton);
        RunCommand("xdotool", {"key", "--window", telling, "Return"});
        QTest::qWait(2000);
        Shot("nothing-chosen");
        QCOMPARE(app.stories(), QStringList());

        // A click on a set, then OK: the story begins (the check above could fail).
        ClickIn(telling, SetListFirstRow);
        QTest::qWait(300);
        ClickIn(telling, OkButton);
        QVERIFY(WaitUntil([&] { return app.stories().size() == 1; }));
        Shot("chosen");
        program.kill();
        program.waitForFinished(10000);
    }
};

QTEST_MAIN(TestEndToEndSetList)
#include "tst_e2e_setlist.moc"

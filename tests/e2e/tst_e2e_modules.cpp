// A part of the program that loads on first use (here the sound module), missing from the
// application folder or broken there: the real program from a copy of that folder, on the X
// server. A pupil opens the microphone check and presses "Check speakers"; a box says in
// plain words what cannot work and asks for a reinstall, once; after OK the program carries
// on, its menu works, and Finished ends it as usual.
#include "tests/e2e/TellingDriver.h"

#include <QtTest>

using namespace TellingDriver;

namespace {
const QString MenuTitle = QStringLiteral("Fablewick - Main menu");
const QString CheckMicTitle = QStringLiteral("Check your microphone");
const QString StoryIdeasTitle = QStringLiteral("Fablewick - Kinds of story");
const QString BoxTitle = QStringLiteral("Fablewick");
const QPoint CheckMicButton(264, 410);
const QPoint StoryIdeasLabel(260, 520);
const QPoint FinishedButton(448, 15);
const QPoint CheckSpeakersButton(252, 32);
const QPoint RecordButton(252, 116);

enum class Damage { Removed, Broken };

// A session bus of the test's own while it lives, on which the program publishes what a
// screen reader reads: the way to read a standard message box's words from outside.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    bool running() const { return !m_address.isEmpty(); }
    // The environment of a program on this bus, its accessibility published.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        return env;
    }
    // The window's name, its labels and its buttons ("[OK]"), as a screen reader reads them.
    QStringList windowTexts(const QProcess& program, const QString& title) const
    {
        const QString out = RunCommand("/usr/bin/python3",
                                       {FW_SOURCE_DIR "/tests/e2e/window_text.py", Pid(program), title}, 60000,
                                       environment());
        return out.split(QChar(0), Qt::SkipEmptyParts);
    }

private:
    QProcess m_daemon;
    QString m_address;
};
}

Q_DECLARE_METATYPE(Damage)

class TestEndToEndModules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        QVERIFY2(RunCommand("/usr/bin/python3", {"-c", "import pyatspi"}).isEmpty(), "python3-pyatspi is needed");
    }

    void soundPartThatCannotLoad_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("removed") << Damage::Removed;
        QTest::newRow("a broken file in its place") << Damage::Broken;
    }
    void soundPartThatCannotLoad()
    {
        QFETCH(Damage, damage);
        TellingCopy app;
        const QString module = app.dir.filePath("libfablewick-sound.so");
        QVERIFY2(QFileInfo(module).isFile(), "the copy has no sound module to damage");
        QVERIFY(QFile::remove(module));
        if (damage == Damage::Broken) app.write("libfablewick-sound.so", "not a library at all\n");

        PrivateBus bus;
        QVERIFY2(bus.running(), "no session bus of our own (dbus-daemon)");
        QProcess program;
        const QString menu = OpenMenu(program, app, bus.environment());
        QVERIFY(!menu.isEmpty());
        QTest::qWait(1000);
        QVERIFY2(WindowsOf(program, BoxTitle).isEmpty(), "told before the sound was needed");

        ClickIn(menu, CheckMicButton);
        const QString mic = WaitForWindowOf(program, CheckMicTitle);
        QVERIFY(!mic.isEmpty());
        ClickIn(mic, CheckSpeakersButton);
        const QString box = WaitForWindowOf(program, BoxTitle, 15000);
        QVERIFY2(!box.isEmpty(), "nothing said the sound part could not be loaded");
        QTest::qWait(300);
        Shot(damage == Damage::Removed ? "module-sound-missing" : "module-sound-broken");

        const QStringList parts = bus.windowTexts(program, BoxTitle);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0], BoxTitle);
        const QString problem = damage == Damage::Removed
                                    ? QStringLiteral("libfablewick-sound.so is missing")
                                    : QStringLiteral("Cannot load library ") + module;   // the loader's own words follow
        QVERIFY2(parts[1].startsWith("Fablewick could not load its sound part (" + problem), qPrintable(parts[1]));
        QVERIFY2(parts[1].endsWith("), so it cannot record or play sound. Please ask whoever looks after the "
                                   "computers to reinstall Fablewick."),
                 qPrintable(parts[1]));
        QCOMPARE(parts[2], "[OK]");

        // OK: back to the microphone check, which carries on without sound; it is told once.
        // (Keys go where the keyboard's focus is: given to the box first, with no window manager.)
        RunCommand("xdotool", {"windowfocus", "--sync", box});
        RunCommand("xdotool", {"key", "Return"});
        RunCommand("xdotool", {"keyup", "Return"});   // no key repeat into the screen below
        QVERIFY(WaitUntilGone(program, BoxTitle));
        ClickIn(mic, RecordButton);
        ClickIn(mic, CheckSpeakersButton);
        QTest::qWait(1500);
        QVERIFY2(WindowsOf(program, BoxTitle).isEmpty(), "told a second time");
        QVERIFY(RequestClose(mic));
        QVERIFY(WaitUntilGone(program, CheckMicTitle));

        // The menu works: the story ideas open and close, and Finished ends the program.
        ClickIn(menu, StoryIdeasLabel);
        const QString ideas = WaitForWindowOf(program, StoryIdeasTitle);
        QVERIFY2(!ideas.isEmpty(), "the menu did not answer");
        QVERIFY(RequestClose(ideas));
        QVERIFY(WaitUntilGone(program, StoryIdeasTitle));
        QVERIFY(!WindowsOf(program, MenuTitle).isEmpty());
        ClickIn(menu, FinishedButton);
        QVERIFY2(program.waitForFinished(20000), "Finished did not end the program");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestEndToEndModules)
#include "tst_e2e_modules.moc"

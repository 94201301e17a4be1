// The teacher password gate, with the real modal window driven by real key presses and
// mouse clicks on the offscreen platform.
#include "formats/Globals.h"
#include "teacher/PasswordChoice.h"
#include "teacher/PasswordHash.h"
#include "teacher/TeacherPassword.h"
#include "teacher/PasswordScreen.h"
#include "tests/support/TestSupport.h"
#include "tests/teacher/PasswordScript.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Wraps MakeStoredPassword with a default of 1000 iterations so most rows hash quickly; one gate
// row passes kPasswordIterations to check the count the program really uses.
QString Hashed(const QString& password, int iterations = 1000) { return MakeStoredPassword(password, iterations); }
}

class TestTeacherPassword : public QObject {
    Q_OBJECT
private slots:
    // Globals such as Options and TypedPassword are reset before and after every row, so a
    // password set or typed in one row cannot let the next one through.
    void init() { ResetGlobals(); }
    void cleanup() { ResetGlobals(); }

    // usePassword and stored go into Options, typed and action drive the window through
    // PasswordScript, passes is what CheckTeacherPassword must return, and asked says whether the
    // window had to appear at all.
    void gate_data()
    {
        QTest::addColumn<bool>("usePassword");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("asked");

        // One hash serves many rows; the damaged rows derive their stored forms from it by
        // cutting, extending or changing one digit.
        const QString dragon = Hashed("Red Dragon");
        QTest::newRow("password off") << false << dragon << "" << "" << true << false;
        QTest::newRow("password off, even with none set") << false << QString() << "" << "" << true << false;
        QTest::newRow("right, lower case, Enter clicked") << true << dragon << "red dragon" << "click Enter" << true << true;
        QTest::newRow("right, upper case, Return") << true << dragon << "RED DRAGON" << "Return" << true << true;
        QTest::newRow("right, as set, keypad Enter") << true << dragon << "Red Dragon" << "keypad Enter" << true << true;
        QTest::newRow("Return while Cancel has the focus") << true << dragon << "red DRAGON" << "Return on Cancel" << true
                                                           << true;
        QTest::newRow("Return while Enter has the focus") << true << dragon << "Red dragon" << "Return on Enter" << true
                                                          << true;
        QTest::newRow("right, at the real iteration count")
            << true << Hashed("Owl", kPasswordIterations) << "OWL" << "Return" << true << true;
        QTest::newRow("wrong") << true << dragon << "blue dragon" << "Return" << false << true;
        // The only difference from the right answer is a trailing space, so typed text must not be
        // trimmed before it is compared.
        QTest::newRow("nearly right") << true << dragon << "red dragon " << "Return" << false << true;
        QTest::newRow("nothing typed") << true << dragon << "" << "click Enter" << false << true;
        QTest::newRow("Cancel after the right password") << true << dragon << "red dragon" << "click Cancel" << false
                                                         << true;
        QTest::newRow("Cancel by the keyboard") << true << dragon << "red dragon" << "space on Cancel" << false << true;
        QTest::newRow("Escape") << true << dragon << "red dragon" << "Escape" << false << true;
        // By this row's expectation, Cancel still passes when the stored password is the hash of
        // an empty string.
        QTest::newRow("Cancel when the password is empty") << true << Hashed("") << "" << "click Cancel" << true << true;
        // Older options files hold the password in clear.
        QTest::newRow("old clear password, upper case") << true << "Rover" << "ROVER" << "Return" << true << true;
        QTest::newRow("old clear password, lower case") << true << "Rover" << "rover" << "click Enter" << true << true;
        QTest::newRow("old clear password, wrong") << true << "Rover" << "rove" << "Return" << false << true;
        QTest::newRow("old clear password, Cancel") << true << "Rover" << "rover" << "click Cancel" << false << true;
        // A damaged stored form never matches and never crashes.
        const QString salt = QString(32, QLatin1Char('a'));
        const QString digest = QString(64, QLatin1Char('b'));
        QTest::newRow("damaged: prefix only") << true << "pbkdf2-sha256$" << "pbkdf2-sha256$" << "Return" << false << true;
        QTest::newRow("damaged: count not a number")
            << true << "pbkdf2-sha256$many$" + salt + "$" + digest << "x" << "Return" << false << true;
        QTest::newRow("damaged: count zero") << true << "pbkdf2-sha256$0$" + salt + "$" + digest << "x" << "Return"
                                             << false << true;
        QTest::newRow("damaged: count negative") << true << "pbkdf2-sha256$-5$" + salt + "$" + digest << "x" << "Return"
                                                 << false << true;
        QTest::newRow("damaged: count absurdly large")
            << true << "pbkdf2-sha256$2000000000$" + salt + "$" + digest << "x" << "Return" << false << true;
        QTest::newRow("damaged: short salt") << true << "pbkdf2-sha256$1000$abc$" + digest << "x" << "Return" << false
                                             << true;
        // chopped(10) removes the last ten characters of the digest, leaving the prefix, count and
        // salt intact.
        QTest::newRow("damaged: digest cut") << true << QString(dragon).chopped(10) << "red dragon" << "Return" << false
                                             << true;
        QTest::newRow("damaged: not hexadecimal")
            << true << "pbkdf2-sha256$1000$" + QString(32, QLatin1Char('z')) + "$" + digest << "x" << "Return" << false
            << true;
        QTest::newRow("damaged: a field too many") << true << dragon + "$00" << "red dragon" << "Return" << false << true;
        QTest::newRow("damaged: fields missing") << true << "pbkdf2-sha256$1000" << "x" << "Return" << false << true;
        // The last digit becomes '1' if it was '0' and '0' otherwise, so it always differs, for
        // example "...a7" becomes "...a0". Both are hexadecimal, so the form still parses and only
        // the digest comparison fails.
        QString flipped = dragon;
        flipped[flipped.size() - 1] = flipped.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("damaged: one digit changed") << true << flipped << "red dragon" << "Return" << false << true;
    }
    void gate()
    {
        QFETCH(bool, usePassword);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(bool, passes);
        QFETCH(bool, asked);
        Options.UsePassword = usePassword;
        Options.Password = stored;
        // A value from an earlier question is set first, so the checks on textAtStart and on
        // TypedPassword show the window starts empty and the value is overwritten.
        TypedPassword = QStringLiteral("red dragon");   // left over from an earlier question

        // Any message box opened during the check is recorded here; the gate must answer by its
        // own window only.
        MessageRecorder messages;
        // The script is made before CheckTeacherPassword so it is ready when the modal window
        // opens; it types, acts and records what the window looked like.
        PasswordScript script(typed, action);
        QCOMPARE(CheckTeacherPassword(), passes);
        QCOMPARE(script.shown, asked);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));   // never a message
        // With the password off the window never showed, so the script has recorded nothing more
        // to check.
        if (!asked) return;

        QVERIFY(script.closedByAction);
        QVERIFY(script.textAtStart.isEmpty());
        QVERIFY(script.masked);
        QVERIFY(script.modal);
        QCOMPARE(script.title, QStringLiteral("Fablewick Teacher Password"));
        QCOMPARE(script.label, QStringLiteral("Enter password"));
        QVERIFY(!script.window);   // the window is gone once the question is answered
        // Clicking Cancel, pressing space on Cancel and Escape clear TypedPassword; every other
        // action leaves the typed text in lower case, so "RED DRAGON" is kept as "red dragon".
        const bool cancelled = QStringList{"click Cancel", "space on Cancel", "Escape"}.contains(action);
        QCOMPARE(TypedPassword, cancelled ? QString() : typed.toLower());
    }

    // What "Save and use" keeps: typed, stored and "Use this" against the result.
    void passwordKeptOnSaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("again");   // the second box
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("usePassword");
        QTest::addColumn<QString>("refused");   // the message when nothing is saved; empty: saved
        QTest::addColumn<QString>("opens");   // a password the kept form lets in; empty: kept as stored
        const QString hashedOwl = MakeStoredPassword("Owl", 1000);
        const QString hashedEmpty = MakeStoredPassword("", 1000);
        const QString empty = EmptyPasswordMessage(), differ = PasswordsDifferMessage();
        // "Use this" with nothing usable refuses to save, whether nothing is stored or only the
        // hash of an empty password is.
        QTest::newRow("Use this, nothing typed, none stored") << "" << "" << "" << true << empty << "";
        QTest::newRow("Use this, nothing typed, an empty one stored") << "" << "" << hashedEmpty << true << empty << "";
        QTest::newRow("Use this, a new one typed twice") << "Kestrel" << "Kestrel" << "" << true << "" << "kestrel";
        QTest::newRow("a slip in the second box") << "Kestrel" << "Kestrle" << hashedOwl << true << differ << "";
        QTest::newRow("typed in one box only") << "Kestrel" << "" << hashedOwl << true << differ << "";
        QTest::newRow("typed in the second box only") << "" << "Kestrel" << hashedOwl << true << differ << "";
        QTest::newRow("the two differ in letter case") << "Kestrel" << "kestrel" << hashedOwl << true << differ << "";
        QTest::newRow("Use this, one stored hashed") << "" << "" << hashedOwl << true << "" << "";
        // A clear password from an older file is hashed on saving, even when "Use this" is off, as
        // the next row expects.
        QTest::newRow("Use this, an older file's one in clear") << "" << "" << "Badger" << true << "" << "badger";
        QTest::newRow("not used, an older file's one in clear") << "" << "" << "Badger" << false << "" << "badger";
        QTest::newRow("not used, nothing at all") << "" << "" << "" << false << "" << "";
        QTest::newRow("a new one replaces a clear one") << "Wren" << "Wren" << "Badger" << true << "" << "wren";
    }
    void passwordKeptOnSaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, again);
        QFETCH(QString, stored);
        QFETCH(bool, usePassword);
        QFETCH(QString, refused);
        QFETCH(QString, opens);
        const PasswordChoice choice = ChoosePasswordToKeep(typed, again, stored, usePassword, 1000);
        QCOMPARE(choice.ok, refused.isEmpty());
        if (!choice.ok) {
            QCOMPARE(choice.message, refused);
            QVERIFY(!choice.title.isEmpty());
            return;
        }
        QVERIFY(choice.message.isEmpty());
        // With opens empty the stored form must come back unchanged; for example hashedOwl is kept
        // when both boxes are empty.
        if (opens.isEmpty()) {
            QCOMPARE(choice.stored, stored);
            return;
        }
        // Never in clear: hashed, and it lets in the password in any letter case.
        QVERIFY2(IsHashedPassword(choice.stored), qPrintable(choice.stored));
        // The kept form must not contain the password's own letters in any case, and an empty
        // answer must never open it.
        QVERIFY(!choice.stored.contains(opens, Qt::CaseInsensitive));
        QVERIFY(StoredPasswordMatches(choice.stored, opens));
        QVERIFY(!StoredPasswordMatches(choice.stored, ""));
    }

    // Two questions in a row, each with its own script: the first answer is wrong, and the second
    // window must start with an empty box and let the right word in.
    void madeAnewForEachQuestion()
    {
        Options.UsePassword = true;
        Options.Password = Hashed("Kite");
        PasswordScript first("wrong words", "Return");
        QVERIFY(!CheckTeacherPassword());
        QVERIFY(first.shown);
        PasswordScript second("kite", "Return");
        QVERIFY(CheckTeacherPassword());
        QVERIFY(second.shown);
        QVERIFY(second.textAtStart.isEmpty());   // nothing from the first question is left
        QVERIFY(!first.window);
        QVERIFY(!second.window);
    }

    // At 1440 twips per inch and 96 dots per inch one pixel is 15 twips, so 4305 / 15 = 287 and
    // 1635 / 15 = 109.
    void windowLayout()
    {
        PasswordScreen w;
        QCOMPARE(w.size(), QSize(287, 109));   // 4305 x 1635 twips
        QCOMPARE(w.Text1->geometry(), QRect(16, 32, 249, 25));
        QCOMPARE(w.Command1->text(), QStringLiteral("Enter"));
        QCOMPARE(w.Command2->text(), QStringLiteral("Cancel"));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 192, 192));
        // The window has neither a close button nor minimise and maximise buttons in its title
        // bar; it is answered through Enter, Cancel or the keys tried in gate.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(w.Label1->font().bold());
    }
};

// QTEST_MAIN makes the application object the window tests need, and the .moc include is required
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTeacherPassword)
#include "tst_teacherpassword.moc"

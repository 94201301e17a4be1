// What the desktop's close button does on the telling screen and in the program's own
// message box: always the screen's own way out at that moment, never nothing.
#include "widgets/MessageBoxes.h"
#include "telling/TellingClose.h"

#include <QtTest>

// Registering TellingClose as a metatype lets it serve as a data column and be read back by
// QFETCH; without it the expected column cannot be declared.
Q_DECLARE_METATYPE(TellingClose)

class TestTellingClose : public QObject {
    Q_OBJECT
private slots:
    void tellingScreen_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("canEndEarly");
        QTest::addColumn<TellingClose>("expected");
        // While the set panel shows, the answer is BackToMenu whatever canEndEarly says; only the
        // started flag and canEndEarly decide the rest.
        QTest::newRow("choosing a set") << true << false << true << TellingClose::BackToMenu;
        QTest::newRow("choosing a set, no early end") << true << false << false << TellingClose::BackToMenu;
        QTest::newRow("first picture, nothing recorded") << false << false << true << TellingClose::Discard;
        QTest::newRow("first picture, no early end") << false << false << false << TellingClose::Discard;
        // Once recording has started, canEndEarly alone splits the answer: with it the pupil is
        // asked to stop, without it they keep telling.
        QTest::newRow("recording") << false << true << true << TellingClose::AskToStop;
        QTest::newRow("recording, no early end") << false << true << false << TellingClose::KeepTelling;
    }
    void tellingScreen()
    {
        QFETCH(bool, panel);
        QFETCH(bool, started);
        QFETCH(bool, canEndEarly);
        QFETCH(TellingClose, expected);
        QCOMPARE(WhatTellingCloseDoes(panel, started, canEndEarly), expected);
    }

    void messageBoxQuietAnswer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("answer");
        // The rows make No the answer whenever it is offered (1), OK when No is absent (2), and
        // Yes only when it stands alone (0).
        QTest::newRow("Yes and No") << true << true << false << 1;
        QTest::newRow("OK") << false << false << true << 2;
        QTest::newRow("Yes, No and OK") << true << true << true << 1;
        QTest::newRow("Yes and OK") << true << false << true << 2;
        QTest::newRow("Yes alone") << true << false << false << 0;
        // With no button offered at all, the answer falls back to the same value as OK (2).
        QTest::newRow("none") << false << false << false << 2;
    }
    void messageBoxQuietAnswer()
    {
        QFETCH(bool, yes);
        QFETCH(bool, no);
        QFETCH(bool, ok);
        QFETCH(int, answer);
        QCOMPARE(QuietAnswer(yes, no, ok), answer);
    }
};

QTEST_MAIN(TestTellingClose)
#include "tst_tellingclose.moc"

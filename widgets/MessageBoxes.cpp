#include "widgets/MessageBoxes.h"
#include "formats/Globals.h"
#include "platform/InputHold.h"
#include "widgets/OwnMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <QTimer>

void MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo, bool showOk)
{
    MessageBoxResult = -1;
    if (MessageSeam::scripted()) {
        ShownMessage m;
        m.own = true;
        m.title = title;
        m.text = message;
        m.yes = showYes;
        m.no = showNo;
        m.ok = showOk;
        MessageBoxResult = qint16(MessageSeam::answer(m));
        const InputHold drain;
        return;
    }
    if (!qApp) return;
    {
        OwnMessageBox box;
        box.Show(title, message, showYes, showNo, showOk);
    }
    // A click that was on its way while the box closed does not act on the screen below.
    const InputHold drain;
}

void WaitSecs(float seconds)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 total = qint64(double(seconds) * 1000.0);
    // The clock is read once a pass: read twice, a pause between the reads could make the
    // time left negative, which a timer refuses, and the wait would never end.
    for (qint64 left = total - clock.elapsed(); left > 0; left = total - clock.elapsed()) {
        const int step = int(qMin<qint64>(left, 50));
        if (QCoreApplication::instance()) {
            QEventLoop loop;
            QTimer::singleShot(step, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            QThread::msleep(unsigned(qMin(step, 10)));
        }
    }
}

QString MessageBoxKeys(bool showYes, bool showNo, bool showOk)
{
    QStringList keys;
    if (showYes) keys << QCoreApplication::translate("MessageBoxes", "Y Yes");
    if (showNo) keys << QCoreApplication::translate("MessageBoxes", "N No");
    if (showOk) keys << QCoreApplication::translate("MessageBoxes", "Enter OK");
    return keys.join(QStringLiteral(", "));
}

int QuietAnswer(bool showYes, bool showNo, bool showOk)
{
    if (showNo) return 1;
    if (showOk || !showYes) return 2;
    return 0;
}

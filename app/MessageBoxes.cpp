#include "app/MessageBoxes.h"
#include "app/Globals.h"
#include "app/InputHold.h"
#include "app/frmMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace {
MessageSeam::Script& script()
{
    static MessageSeam::Script s;
    return s;
}

QMessageBox::Icon QtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}

void MessageSeam::setScript(Script s) { script() = std::move(s); }
void MessageSeam::clearScript() { script() = nullptr; }
bool MessageSeam::scripted() { return bool(script()); }

void StdMessageBox(const QString& text, MsgIcon icon, const QString& title)
{
    ShownMessage m;
    m.title = title.isEmpty() ? QStringLiteral("Fablewick") : title;
    m.text = text;
    m.icon = icon;
    if (script()) {
        script()(m);
        const InputHold drain;
        return;
    }
    if (!qApp) return;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));   // a lone carriage return ends a line too
    {
        QMessageBox box(QtIcon(icon), m.title, shown, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);   // paths and names are shown as they are
        box.exec();
    }
    const InputHold drain;
}

namespace {
// On the program's thread: the box now, or again a little later while input is held.
void ShowWhenInputIsFree(const QString& text, MsgIcon icon, const QString& title)
{
    if (InputHold::held()) {
        QTimer::singleShot(100, qApp, [=] { ShowWhenInputIsFree(text, icon, title); });
        return;
    }
    StdMessageBox(text, icon, title);
}
}

void StdMessageBoxLater(const QString& text, MsgIcon icon, const QString& title)
{
    // Queued, so that it may be asked for from any thread.
    if (qApp)
        QMetaObject::invokeMethod(
            qApp, [=] { ShowWhenInputIsFree(text, icon, title); }, Qt::QueuedConnection);
}

void ReportError(int number, const QString& description, const QString& procedure, const QString& where)
{
    StdMessageBox(QStringLiteral("Error %1 (%2) in procedure %3 of %4")
                      .arg(number).arg(description, procedure, where));
}

void MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo, bool showOk)
{
    MessageBoxResult = -1;
    if (script()) {
        ShownMessage m;
        m.own = true;
        m.title = title;
        m.text = message;
        m.yes = showYes;
        m.no = showNo;
        m.ok = showOk;
        MessageBoxResult = qint16(script()(m));
        const InputHold drain;
        return;
    }
    if (!qApp) return;
    {
        frmMessageBox box;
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
    if (showYes) keys << QStringLiteral("Y Yes");
    if (showNo) keys << QStringLiteral("N No");
    if (showOk) keys << QStringLiteral("Enter OK");
    return keys.join(QStringLiteral(", "));
}

int QuietAnswer(bool showYes, bool showNo, bool showOk)
{
    if (showNo) return 1;
    if (showOk || !showYes) return 2;
    return 0;
}

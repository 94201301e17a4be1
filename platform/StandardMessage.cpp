/*
 * Every message goes through one process-wide script: when it is set, it receives a ShownMessage
 * in place of the modal box; otherwise a real QMessageBox is shown. Both ways end with a brief
 * InputHold, so clicks queued while the box was up are dropped. StdMessageBoxLater posts its
 * request to the event loop, which retries until no hold lives.
 */
#include "platform/StandardMessage.h"
#include "platform/InputHold.h"

#include <QApplication>
#include <QMessageBox>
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
    // None, and any value not listed, fall through to no icon.
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}

void MessageSeam::setScript(Script s) { script() = std::move(s); }
void MessageSeam::clearScript() { script() = nullptr; }
bool MessageSeam::scripted() { return bool(script()); }
int MessageSeam::answer(const ShownMessage& message) { return script()(message); }

void StdMessageBox(const QString& text, MsgIcon icon, const QString& title)
{
    ShownMessage m;
    m.title = title.isEmpty() ? QStringLiteral("Fablewick") : title;
    m.text = text;
    m.icon = icon;
    if (script()) {
        script()(m);
        // Made and destroyed at once: when it is the only hold, ending it drains pending input,
        // just as after a real box.
        const InputHold drain;
        return;
    }
    if (!qApp) return;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The order matters: "\r\n" pairs are joined first, otherwise each pair would become two line
    // breaks.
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
        // Retries every 100 ms on the application's thread; the lambda holds its own copies of the
        // text, icon and title until the box is shown.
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
    StdMessageBox(QCoreApplication::translate("StandardMessage", "Error %1 (%2) in procedure %3 of %4")
                      .arg(number).arg(description, procedure, where));
}

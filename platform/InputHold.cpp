/*
 * Counts the live holds in g_holds. An application-wide filter, installed once, swallows user
 * input while the count is above zero.
 */
#include "platform/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {
int g_holds = 0;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

class Gate : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Accepting the event and returning true stops it before any widget sees it.
        if (g_holds > 0 && IsUserInput(event->type())) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void InstallGate()
{
    static QPointer<Gate> gate;
    QCoreApplication* app = QCoreApplication::instance();
    // The QPointer guard installs the gate only once; it turns null again if the gate is destroyed
    // together with its application.
    if (!app || gate) return;
    gate = new Gate;
    gate->setParent(app);
    app->installEventFilter(gate);
}
}

InputHold::InputHold()
{
    InstallGate();
    ++g_holds;
}

InputHold::~InputHold()
{
    // Drain what queued up while held, still dropping it.
    if (g_holds == 1 && QCoreApplication::instance()) {
        // The queue is drained while g_holds is still 1, so anything queued meanwhile reaches the
        // gate and is dropped; the count falls only afterwards.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    --g_holds;
}

bool InputHold::held() { return g_holds > 0; }

/*
 * A single registry maps each screen kind's name to a guarded pointer and filters the Close events
 * of registered screens. An accepted close drops the entry while the window still exists.
 * FindScreen reads the map, and the menu helpers build on its "MainMenu" entry.
 */
#include "widgets/Navigation.h"

#include <QCloseEvent>
#include <QHash>
#include <QPointer>

namespace {
// Watches the open screens: a close that the screen accepts forgets it at once.
class ScreenRegistry : public QObject {
public:
    QHash<QByteArray, QPointer<QWidget>> open;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        // Let the screen answer first, then act on its answer.
        const QPointer<QObject> guard(watched);
        // The filter delivers the close itself and returns true, so Qt does not deliver it a
        // second time. The guard covers a screen deleted while handling its close.
        watched->event(event);
        if (event->isAccepted() && guard) ForgetScreen(static_cast<QWidget*>(watched));
        return true;
    }
};

ScreenRegistry& Registry()
{
    static ScreenRegistry registry;
    return registry;
}
}

QWidget* FindScreen(const char* kind)
{
    const auto it = Registry().open.constFind(QByteArray(kind));
    return it == Registry().open.constEnd() ? nullptr : it->data();
}

void RegisterScreen(const char* kind, QWidget* screen)
{
    if (!screen) return;
    Registry().open.insert(QByteArray(kind), screen);
    // Removing the filter first keeps a single filter on a screen that is registered again.
    screen->removeEventFilter(&Registry());
    screen->installEventFilter(&Registry());
}

void ForgetScreen(QWidget* screen)
{
    if (!screen) return;
    screen->removeEventFilter(&Registry());
    // This loop also sweeps out entries whose screens have already been destroyed.
    for (auto it = Registry().open.begin(); it != Registry().open.end();) {
        if (it->data() == screen || it->isNull())
            it = Registry().open.erase(it);
        else
            ++it;
    }
}

QWidget* MenuWindow() { return FindScreen("MainMenu"); }

void UnloadMenu()
{
    if (QWidget* menu = MenuWindow()) {
        // The menu is forgotten before closing, so the registry's filter no longer sees its close.
        ForgetScreen(menu);
        menu->close();
    }
}

void ReplaceMenuWith(const std::function<bool()>& show)
{
    if (show())
        UnloadMenu();
    else
        ShowMenu();
}

/*
 * Sets up an Escape shortcut, owned by the window and live anywhere inside it, that calls the
 * given way out once per keypress.
 */
#include "widgets/EscapeKey.h"

#include <QShortcut>
#include <QWidget>

void OnEscape(QWidget* window, std::function<void()> wayOut)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeKey"));
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    QObject::connect(escape, &QShortcut::activated, window, [wayOut = std::move(wayOut)] { wayOut(); });
}

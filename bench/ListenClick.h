#pragma once
// One click on the menu's Listen, timed until the playback screen's story list holds the
// stories and the screen has been drawn. The folder is read beside the menu, so the click
// is followed through the event loop, as a pupil sees it.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "app/MainMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>

namespace ListenClick {

inline void CloseEverything()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
        w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QListWidget* ShownStoryList()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName() == QLatin1String("frmSplash")) continue;
        if (auto* list = w->findChild<QListWidget*>(QStringLiteral("lstGetStory"))) return list;
    }
    return nullptr;
}

// Milliseconds from the click until the list holds `stories` names and is drawn; -1 when
// it does not within timeoutMs. longestStallMs, when given, gets the longest time the
// event loop was held up meanwhile (the screen not answering); firstNamesMs the time until
// the screen showed its list with names in it (the rest still coming).
inline double Click(const QString& saved, int stories, int timeoutMs = 120000, double* longestStallMs = nullptr,
                    double* firstNamesMs = nullptr)
{
    Options.SavedStoriesFolder = saved;
    CurrentStoryFolder.clear();
    ShowMenu();
    QCoreApplication::processEvents();
    auto* listen = MainMenu::Current()->findChild<ImageButton*>(QStringLiteral("imgListen"));
    if (!listen) return -1;
    QElapsedTimer clock, turn;
    clock.start();
    turn.start();
    double stall = 0;
    emit listen->activated(Qt::LeftButton);
    stall = std::max(stall, double(turn.nsecsElapsed()) / 1e6);
    QListWidget* list = nullptr;
    double first = -1;
    while (clock.elapsed() < timeoutMs) {
        list = ShownStoryList();
        if (first < 0 && list && list->count() > 0) first = double(clock.nsecsElapsed()) / 1e6;
        if (list && list->count() == stories) break;
        turn.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        stall = std::max(stall, double(turn.nsecsElapsed()) / 1e6);
        QThread::usleep(50);
    }
    if (list) list->window()->repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool filled = list && list->count() == stories;
    if (longestStallMs) *longestStallMs = stall;
    if (firstNamesMs) *firstNamesMs = first;
    CloseEverything();
    return filled ? ms : -1;
}

} // namespace ListenClick

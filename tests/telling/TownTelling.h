#pragma once
// A telling of a small set ("Town", two red pictures) through the menu, as the tests of a
// machine whose sound server is missing start it: the application folder and options, the
// telling screen with the set chosen, and the naming of the story when the end asks.
#include "widgets/ClickLabel.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "platform/Random.h"
#include "app/MainMenu.h"
#include "telling/NamingScreen.h"
#include "telling/TellingScreen.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

namespace TownTelling {
inline void Click(QWidget* w)
{
    QTest::mouseMove(w, w->rect().center());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

inline bool Shows(QWidget* w) { return w && !w->isHidden(); }

// The options and the set in the scratch folder; the telling screen with the set chosen,
// its start message showing (null when it did not come).
inline TellingScreen* OpenTownTelling(ScratchAppFolder& app)
{
    AdminFolder = app.path();
    Options.PicSetsFolder = app.file("storypicsets");
    Options.SymbolsFolder = app.file("symbols");
    Options.EndingsFolder = app.file("endings");
    Options.SavedStoriesFolder = app.file("saved stories");
    for (const char* sub : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(app.path()).mkpath(sub);
    QDir().mkpath(Options.PicSetsFolder + "/Town.storypics");
    for (const char* name : {"a.jpg", "b.jpg"}) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(Options.PicSetsFolder + "/Town.storypics/" + name)) return nullptr;
    }
    Options.UseSequence = true;
    Options.TimePerStage = 1;
    Options.UseVerbalPrompts = false;
    Options.PauseAvailable = true;
    Options.KbdSupport = false;
    SeedRnd(3);
    ShowMenu();
    Click(MainMenu::Current()->imgStartTelling);
    auto* s = FindOne<TellingScreen>();
    if (!s) return nullptr;
    s->lstCurrentStoryPicFolders->setCurrentRow(0);
    Click(s->imgOK_new_story);
    return s;
}

// Gives the naming screen this name as soon as it comes up, while the poll runs.
inline void NameWhenAsked(QTimer& poll, const QString& name)
{
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&poll, name] {
        auto* naming = qobject_cast<NamingScreen*>(QApplication::activeModalWidget());
        if (!naming) return;
        poll.stop();
        QTest::keyClicks(naming->txtStoryName, name);
        QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
    });
    poll.start();
}
}

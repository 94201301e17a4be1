/*
 * Defines the shared values declared in Globals.h with their start-up values; ResetGlobals
 * restores exactly these, so a value added here needs a matching line there.
 */
#include "formats/Globals.h"

OptionsRecord Options;
QString ApplicationFolder;
QString AdminFolder;
QString StartupProblems;
bool ResolutionChanged = false;
QString CurrentPicFolder;
QString CurrentStoryFolder;
QString TempStoryName;
QString TempStoryFolder;
int PictureNumber = 0;
QStringList UsedPictures;
qint16 MessageBoxResult = -1;
QString TypedPassword;
QStringList LeftUnnamedStories;

void ResetGlobals()
{
    // A default-constructed record empties every text and zeroes every number and flag, Language
    // included.
    Options = OptionsRecord{};
    ApplicationFolder.clear();
    AdminFolder.clear();
    StartupProblems.clear();
    ResolutionChanged = false;
    CurrentPicFolder.clear();
    CurrentStoryFolder.clear();
    TempStoryName.clear();
    TempStoryFolder.clear();
    PictureNumber = 0;
    UsedPictures.clear();
    MessageBoxResult = -1;
    TypedPassword.clear();
    LeftUnnamedStories.clear();
}

#pragma once
// The options file "fablewick.options" in the admin folder: 29 lines (the 27 settings,
// then the spoken prompts setting twice more), CR LF line ends. A 30th line names the
// language a teacher chose; it is left out while the desktop's language is followed, and
// older versions, which read 27 lines, pass over it.
#include "formats/Globals.h"
#include <QByteArray>
#include <optional>

// Fills Options from the options file; on any problem says so and starts with defaults.
void LoadOptions();
// Writes Options to the options file, whole or not at all, keeping the old file's group
// and mode. On failure says so (in plain words when the folder may not be changed),
// leaves the file as it was and answers false. A text setting that the file cannot hold
// (see FitsOptionsFile) is never written: the file stays as it was, and the user is told.
bool SaveOptions();
// Every setting takes its default (the folders under the present AdminFolder), then saved.
void DefaultStartup();

QString OptionsFilePath();

// True when a text can stand in the options file (and the path file): no line break and
// no double quote, which would end its line or its quotes early and shift what follows.
// Linux allows both in folder names, so folders are checked when they are chosen.
bool FitsOptionsFile(const QString& text);
// What to tell someone who chose a folder whose name the options file cannot hold.
QString FolderNameProblem(const QString& folder);

// The file's text for a record.
QByteArray FormatOptionsFile(const OptionsRecord& options);

struct OptionsReadError {
    int number;
    QString description;
};
// Reads the first 27 items of an options file into the record, and the language from the
// 30th line (none there, or one Fablewick does not speak: the desktop's). Fields read before a
// problem keep their values. myDocuments is the folder that replaces the saved
// stories folder when the file asks for each user's documents folder.
std::optional<OptionsReadError> ParseOptionsFile(const QByteArray& text, OptionsRecord& options,
                                                 const QString& myDocuments);

// The installation's default teacher password in stored form (from "install.ini" in the
// application folder); empty text when the installation gave none.
QString InstallationDefaultPassword();

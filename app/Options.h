#pragma once
// The options file "fablewick.options" in the admin folder: 29 lines (the 27 settings,
// then the spoken prompts setting twice more), CR LF line ends.
#include "app/Globals.h"
#include <QByteArray>
#include <optional>

// Fills Options from the options file; on any problem says so and starts with defaults.
void LoadOptions();
// Writes Options to the options file, whole or not at all, keeping the old file's group
// and mode. On failure says so (in plain words when the folder may not be changed),
// leaves the file as it was and answers false.
bool SaveOptions();
// Every setting takes its default (the folders under the present AdminFolder), then saved.
void DefaultStartup();

QString OptionsFilePath();

// The file's text for a record.
QByteArray FormatOptionsFile(const OptionsRecord& options);

struct OptionsReadError {
    int number;
    QString description;
};
// Reads the first 27 items of an options file into the record. Fields read before a
// problem keep their values. myDocuments is the folder that replaces the saved
// stories folder when the file asks for each user's documents folder.
std::optional<OptionsReadError> ParseOptionsFile(const QByteArray& text, OptionsRecord& options,
                                                 const QString& myDocuments);

// The installation's default teacher password in stored form (from "install.ini" in the
// application folder); empty text when the installation gave none.
QString InstallationDefaultPassword();

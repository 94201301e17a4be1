#pragma once
// Start and end of the program: the admin folder, the settings, the data folder check.
#include <QString>

namespace admin {
// Runs the start-up steps and returns, leaving the intro (and perhaps the problems
// window) open; the program then lives on window events.
void main();
}

void Initialise();
void ReadPathFile();
void CheckFolders();
// Closes every screen, restores a switched display and ends the program.
void EndProgram();

// The path file in the application folder (its name matched without regard to case).
QString PathFilePath();
// The admin folder named by a path file's text; empty when the text names none.
QString ParsePathFile(const QByteArray& text);
// Writes the path file naming the folder; false when it cannot.
bool WritePathFile(const QString& folder);

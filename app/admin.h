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

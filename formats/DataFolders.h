#pragma once
// The data folders named by the options: the symbols, the endings, the picture sets and
// the saved stories.

// Points each data folder that cannot be found at its place in the application folder and
// leaves what was wrong in StartupProblems; true when something was.
bool CheckDataFolders();

#pragma once
// Printing the typing: the selection, or everything when nothing is selected, on the
// desktop's default printer, through the printing module loaded at the first print.
#include <QString>

class QTextEdit;

enum class PrintOutcome { Printed, NoPrinter, Failed };

// The job carries the title given (the story's name), so a printout can be told apart.
PrintOutcome PrintTyping(const QTextEdit& typing, const QString& title);

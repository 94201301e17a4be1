#pragma once
// The two kinds of message: the standard message box for technical problems
// (platform/StandardMessage.h) and the program's own box (OwnMessageBox) for pupils and
// teachers. Both pass through one seam, so that a test can read what would be shown and
// script the answer of a modal box.
#include "platform/StandardMessage.h"

#include <QString>

// The program's own message box: shown modally; the answer is left in MessageBoxResult.
void MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo, bool showOk);

// The answer that changes nothing, given the buttons shown (0 Yes, 1 No, 2 OK): No when
// offered, else OK, else Yes. The box's focus starts on it, and the desktop's close
// button gives it.
int QuietAnswer(bool showYes, bool showNo, bool showOk);

// The keys that answer the box with keyboard support, as the box shows them: "Y Yes, N No"
// for a question, "Enter OK" for a notice (Enter never answers a question).
QString MessageBoxKeys(bool showYes, bool showNo, bool showOk);

// Waits the given time while the window system keeps running.
void WaitSecs(float seconds);

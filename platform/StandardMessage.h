#pragma once
// The standard message box for technical problems, and the seam through which every
// message passes (this one and the program's own box, widgets/MessageBoxes.h), so that a test
// can read what would be shown and script the answer of a modal box. Nothing here needs
// the program's own controls: file and settings code below the screens reports through it.
#include <QString>
#include <functional>

enum class MsgIcon { None, Information, Exclamation, Critical, Question };

struct ShownMessage {
    bool own = false;           // true: the program's own box; false: the standard box
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    bool yes = false, no = false, ok = true;
};

namespace MessageSeam {
// A script answers in place of the user: for the own box it returns the button index
// (0 Yes, 1 No, 2 OK) that ends up in MessageBoxResult; for the standard box its answer
// is ignored. With no script the real, modal boxes are shown.
using Script = std::function<int(const ShownMessage&)>;
void setScript(Script script);
void clearScript();
bool scripted();
// The script's answer to a message; only while scripted().
int answer(const ShownMessage& message);
}

// The standard message box with an OK button. An empty title shows "Fablewick".
void StdMessageBox(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString());

// The standard box, shown once the call under way has returned and no input is held: for a
// problem found deep inside a call (a part of the program that could not be loaded), where a
// box opened at once could come up while a spoken prompt holds the input, and could then
// never be answered.
void StdMessageBoxLater(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString());

// "Error N (description) in procedure R of Module M" (or "of Form F"), in the standard box.
void ReportError(int number, const QString& description, const QString& procedure, const QString& where);

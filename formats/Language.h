#pragma once
// The language Fablewick speaks: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) unless
// a teacher chose one on the options screen. Texts come from translations/fablewick_XX.qm in
// the application folder, the standard dialogs' from Qt's own translations; spoken prompts
// and the kinds-of-story document have a twin per language, English where there is none.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Language {

// English, which needs no translation, then the languages the program is translated into.
struct Choice {
    QString code;   // "en", "de", ...
    QString name;   // in its own language, as a teacher looks for it
};
const QList<Choice>& Known();
bool IsKnown(const QString& code);

// The languages the desktop asks for, best first, as two-letter codes: LANGUAGE (a list
// separated by colons, used only when a locale is set, as gettext does), then the first of
// LC_ALL, LC_MESSAGES, LANG that is set. "C" and "POSIX" ask for none.
QStringList DesktopLanguages(const std::function<QString(const char*)>& environment);

// The language to speak: the chosen one when it is known, otherwise the first known one the
// desktop asks for, otherwise English. chosen "" follows the desktop.
QString Resolve(const QString& chosen, const QStringList& desktop);

// Loads the program's and Qt's translations for code and makes them the ones in use
// (English: none). False when the program's own translation could not be loaded.
bool Install(const QString& code);
// The same with the translations of the application folder given (tests).
bool Install(const QString& code, const QString& folder);
// Install(Resolve(chosen, the desktop's languages of this process)).
void InstallFor(const QString& chosen);
// The language in use.
QString Current();

// A file of the application folder that has a twin per language: for "waves/start.wav",
// "waves/de/start.wav" in German when it is there; for "storytypelist.rtf",
// "storytypelist_de.rtf". Otherwise the English one. folder: the application folder.
QString LocalFile(const QString& folder, const QString& relative, const QString& code);
QString LocalFile(const QString& folder, const QString& relative);   // in the language in use
}

#pragma once
// What the options screen's "Save and use" keeps as the teacher password.
#include <QString>
#include <QCoreApplication>

struct PasswordChoice {
    bool ok = false;    // false: nothing is saved, and title and message say why
    QString title;
    QString stored;     // the stored form to keep in Options.Password
    QString message;    // plain words for the teacher when not ok
};

inline QString EmptyPasswordTitle() { return QCoreApplication::translate("PasswordChoice", "No password"); }
inline QString EmptyPasswordMessage() { return QCoreApplication::translate("PasswordChoice", "Please type a password next to \"Use this\" before you save, or untick \"Use this\". With an empty password "
    "anyone could open the options and the picture organiser."); }
inline QString PasswordsDifferTitle() { return QCoreApplication::translate("PasswordChoice", "The passwords are not the same"); }
inline QString PasswordsDifferMessage() { return QCoreApplication::translate("PasswordChoice", "The new password was typed differently in its two boxes, so it has not been changed. Please type it again "
    "in both boxes, the same way each time."); }
inline QString PasswordNotSafeMessage() { return QCoreApplication::translate("PasswordChoice", "Fablewick could not make the new password safe to keep, so the password has not been changed."); }

// typed, typedAgain: the texts of the two password boxes; stored: Options.Password;
// usePassword: "Use this". A new password is taken only when it was typed the same way in
// both boxes (a slip would lock the teacher out); otherwise nothing is saved. A typed password is kept in its stored (hashed) form. With nothing typed the stored one
// stays, except that one held in clear by an older options file is now kept hashed. "Use
// this" with no password at all (nothing typed and none stored, or an empty one stored)
// is refused. When hashing fails the password stays as it was and message says so, but
// ok is true: the other options are still saved.
PasswordChoice ChoosePasswordToKeep(const QString& typed, const QString& typedAgain, const QString& stored,
                                    bool usePassword, int iterations = -1);

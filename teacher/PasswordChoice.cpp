/*
 * Works out the password that "Save and use" stores, checking in order: first the two boxes must
 * agree, then "Use this" needs some password, and last the typed text, or a clear one from an
 * older file, is hashed through MakeStoredPassword.
 */
#include "teacher/PasswordChoice.h"
#include "teacher/PasswordHash.h"

PasswordChoice ChoosePasswordToKeep(const QString& typed, const QString& typedAgain, const QString& stored,
                                    bool usePassword, int iterations)
{
    // A count below 1, such as the default -1, means kPasswordIterations, 600000.
    if (iterations < 1) iterations = kPasswordIterations;
    PasswordChoice choice;
    if (typed != typedAgain) {
        choice.title = PasswordsDifferTitle();
        choice.message = PasswordsDifferMessage();
        return choice;
    }
    // An empty stored text and a stored hash of the empty password both count as no password at
    // all.
    const bool noneStored = stored.isEmpty() || StoredPasswordMatches(stored, QString());
    if (usePassword && typed.isEmpty() && noneStored) {
        choice.title = EmptyPasswordTitle();
        choice.message = EmptyPasswordMessage();
        return choice;
    }
    choice.ok = true;
    choice.stored = stored;
    // An older file's password in clear is hashed too: it must not stay readable in the file.
    const QString toHash = !typed.isEmpty() ? typed : (!stored.isEmpty() && !IsHashedPassword(stored) ? stored : QString());
    // Nothing typed and the stored form already hashed or empty: it is kept exactly as it was.
    if (toHash.isEmpty()) return choice;
    const QString made = MakeStoredPassword(toHash, iterations);
    // ok stays true here, so the other options still save while stored keeps the old value.
    if (made.isEmpty()) {
        choice.message = PasswordNotSafeMessage();
        return choice;
    }
    choice.stored = made;
    return choice;
}

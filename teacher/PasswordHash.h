#pragma once
// The stored form of the teacher password: "pbkdf2-sha256$" + iterations + "$" + salt
// (32 hex digits) + "$" + PBKDF2-HMAC-SHA-256 of the lower-cased password (64 hex digits).
// A stored value without that prefix comes from an older file and is the password in clear.
#include <QString>

// Iterations for new passwords: OWASP's current figure for PBKDF2-HMAC-SHA-256. The
// password benchmark shows a check costs a fraction of a second on a school computer.
constexpr int kPasswordIterations = 600000;

// The stored form of a password (lower-cased first), with a fresh random salt.
// Empty text if the system cannot give random bytes.
QString MakeStoredPassword(const QString& password, int iterations = kPasswordIterations);

// True when the typed text (already lower case) matches the stored form. A damaged
// stored form never matches and never takes long.
bool StoredPasswordMatches(const QString& stored, const QString& typedLowerCase);

bool IsHashedPassword(const QString& stored);

/*
 * Makes and checks the stored password form. MakeStoredPassword draws a random salt, runs Pbkdf2
 * on the lower-cased text and writes prefix, count, salt and digest as hex. StoredPasswordMatches
 * splits such a form back into its fields, vets each one, derives again with the same salt and
 * count, and compares in constant time. Both reach OpenSSL only through Crypto(), which loads the
 * password module at first use.
 */
#include "teacher/PasswordHash.h"
#include "platform/modules/ModuleLoader.h"
#include "teacher/PasswordCrypto.h"

#include <QByteArray>
#include <QStringList>
#include <QCoreApplication>

namespace {
const QString kPrefix = QStringLiteral("pbkdf2-sha256$");
// 16 salt bytes give the 32 hex digits, and 32 digest bytes the 64, that the stored form holds.
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// A stored form with an absurd count (a damaged file) must not hang the check.
constexpr qint64 kMostIterations = 2'000'000;

// OpenSSL, in the password module, loaded at the first password made or checked.
// Without it no password can be made and none matches; that is told once.
const PasswordCrypto* Crypto()
{
    const auto entry = reinterpret_cast<PasswordCryptoEntry>(
        NeedModuleEntry(QStringLiteral("libfablewick-password.so"), "FablewickPasswordCrypto",
                        QCoreApplication::translate("PasswordHash", "Fablewick could not load its password part (%1), so the teacher password "
                                       "cannot be set or checked.")));
    // When no entry comes back, Crypto() gives null, and every caller then fails rather than going
    // on.
    return entry ? entry() : nullptr;
}

QByteArray Pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    const PasswordCrypto* crypto = Crypto();
    // On failure an empty array is returned, not this zero-filled buffer, so callers test isEmpty.
    QByteArray digest(kDigestBytes, '\0');
    if (!crypto ||
        !crypto->derive(password.constData(), int(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                        reinterpret_cast<unsigned char*>(digest.data()), kDigestBytes))
        return {};
    return digest;
}

bool IsLowerHex(const QString& s, int length)
{
    // The length is tested first, so a short or long field fails before any character is read.
    // Upper-case hex is refused too, since toHex writes lower case only.
    if (s.size() != length) return false;
    for (QChar c : s) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}
}

bool IsHashedPassword(const QString& stored) { return stored.startsWith(kPrefix); }

QString MakeStoredPassword(const QString& password, int iterations)
{
    const PasswordCrypto* crypto = Crypto();
    QByteArray salt(kSaltBytes, '\0');
    if (!crypto || !crypto->random(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes)) return {};
    // Lower-casing here matches the lower-cased text that PasswordScreen gives, so letter case
    // never matters.
    const QByteArray digest = Pbkdf2(password.toLower().toUtf8(), salt, iterations);
    if (digest.isEmpty()) return {};
    // With 600000 iterations the result reads pbkdf2-sha256$600000$, then 32 hex digits, a $, and
    // 64 hex digits.
    return kPrefix + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toHex()) +
           QLatin1Char('$') + QString::fromLatin1(digest.toHex());
}

bool StoredPasswordMatches(const QString& stored, const QString& typedLowerCase)
{
    // A clear value from an older file is compared lower-cased, as the typed text already is.
    if (!IsHashedPassword(stored)) return typedLowerCase == stored.toLower();
    const QStringList fields = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
    // An extra or missing $ gives a field count other than 3, and so no match.
    if (fields.size() != 3) return false;
    bool ok = false;
    const qint64 iterations = fields[0].toLongLong(&ok);
    // The count is checked as a 64-bit number before it is narrowed to int, so a huge value cannot
    // wrap into a small or negative one.
    if (!ok || iterations < 1 || iterations > kMostIterations) return false;
    if (!IsLowerHex(fields[1], kSaltBytes * 2) || !IsLowerHex(fields[2], kDigestBytes * 2)) return false;
    const QByteArray salt = QByteArray::fromHex(fields[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(fields[2].toLatin1());
    const QByteArray actual = Pbkdf2(typedLowerCase.toUtf8(), salt, int(iterations));
    if (actual.size() != expected.size()) return false;   // no module: nothing matches
    // Reaching this line means Pbkdf2 gave 32 bytes, so Crypto() has loaded and is not null.
    return Crypto()->same(actual.constData(), expected.constData(), size_t(actual.size()));
}

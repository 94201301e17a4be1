/*
 * Works out which language the program speaks and loads its translations. DesktopLanguages reads
 * the environment through a function it is given, Resolve picks a known code, and Install swaps
 * the two installed translators and records the code that Current and LocalFile then use. The code
 * in use and both translators live in function-local statics, so they start as "en" with no
 * translators and are replaced, never stacked, by each Install.
 */
#include "formats/Language.h"

#include "formats/Globals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace {
// Starts as "en"; only Install changes it, and only to "en" or to a code whose own translation
// loaded.
QString& InUse()
{
    static QString code = QStringLiteral("en");
    return code;
}

// One translator per source, replaced when the language changes.
std::unique_ptr<QTranslator>& Own()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& Qts()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

// "de_DE.UTF-8@euro" -> "de"; "C", "POSIX" and empty -> "".
QString TwoLetters(QString locale)
{
    locale = locale.trimmed();
    // Example: "pt-BR" is cut at '-' to "pt"; a value with none of these characters is kept whole
    // before being lowered.
    const int cut = locale.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (cut >= 0) locale.truncate(cut);
    locale = locale.toLower();
    if (locale == QLatin1String("c") || locale == QLatin1String("posix")) return {};
    return locale;
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder)
{
    auto t = std::make_unique<QTranslator>();
    // A translator that fails to load is dropped without being installed, so the caller gets null.
    if (!t->load(file, folder)) return nullptr;
    QCoreApplication::installTranslator(t.get());
    return t;
}
}

namespace Language {

const QList<Choice>& Known()
{
    static const QList<Choice> known = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00E7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00F1ol")},
    };
    return known;
}

bool IsKnown(const QString& code)
{
    for (const Choice& c : Known())
        if (c.code == code) return true;
    return false;
}

QStringList DesktopLanguages(const std::function<QString(const char*)>& environment)
{
    QString locale;
    // The first of these that is not empty wins, so a set LC_ALL hides LANG entirely.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty()) break;
    }
    const QString main = TwoLetters(locale);
    QStringList out;
    // gettext reads LANGUAGE only when a locale other than C is set.
    if (!main.isEmpty()) {
        for (const QString& part : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString code = TwoLetters(part);
            if (!code.isEmpty() && !out.contains(code)) out << code;
        }
        // The main locale comes after the LANGUAGE entries and is not repeated. Example: LANGUAGE
        // "fr:de" with LANG "de_DE.UTF-8" gives ["fr", "de"].
        if (!out.contains(main)) out << main;
    }
    return out;
}

QString Resolve(const QString& chosen, const QStringList& desktop)
{
    if (IsKnown(chosen)) return chosen;
    for (const QString& code : desktop)
        if (IsKnown(code)) return code;
    return QStringLiteral("en");
}

bool Install(const QString& code) { return Install(code, ApplicationFolder); }

bool Install(const QString& code, const QString& folder)
{
    // Both translators are removed before anything is loaded, so a failed load leaves English
    // rather than the old language.
    for (auto* t : {&Own(), &Qts()}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    InUse() = QStringLiteral("en");
    // English answers true with no translator; an unknown code answers false and also leaves
    // English in use.
    if (code == QLatin1String("en") || !IsKnown(code)) return code == QLatin1String("en");
    Own() = Loaded(QStringLiteral("fablewick_") + code, folder + QStringLiteral("/translations"));
    // The standard dialogs (colours, fonts, files, the buttons of message boxes).
    Qts() = Loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only the program's own translation decides the answer: a missing Qt translation leaves the
    // standard dialogs in English but still counts as success.
    if (!Own()) return false;
    InUse() = code;
    return true;
}

void InstallFor(const QString& chosen)
{
    const auto environment = [](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); };
    Install(Resolve(chosen, DesktopLanguages(environment)));
}

QString Current() { return InUse(); }

QString LocalFile(const QString& folder, const QString& relative, const QString& code)
{
    const QString english = folder + QLatin1Char('/') + relative;
    if (code.isEmpty() || code == QLatin1String("en")) return english;
    const QFileInfo info(relative);
    // info.path() is "." for a bare file name, which selects the twin-beside-it form below.
    const QString dir = info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
    // A folder of prompts has a folder per language; a single document a twin beside it.
    const QString local = dir.isEmpty()
        ? folder + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') + code + QLatin1Char('.') + info.suffix()
        : folder + QLatin1Char('/') + dir + code + QLatin1Char('/') + info.fileName();
    // A twin that is missing or not a regular file falls back to the English path, which is
    // returned whether or not it exists.
    return QFileInfo(local).isFile() ? local : english;
}

QString LocalFile(const QString& folder, const QString& relative) { return LocalFile(folder, relative, Current()); }
}

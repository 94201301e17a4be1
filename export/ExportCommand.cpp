/*
 * Handles the command-line export. It spots the export option among the arguments, checks the
 * options one by one, makes the target folder if needed and runs a single export, with progress
 * and problems written to err and the made path to out. Every refusal prints the reason followed
 * by the translated usage line and answers 2; a folder that cannot be made or an export that fails
 * answers 1, and success answers 0. Stop signals are caught before the export starts, so the
 * progress callback can end the work.
 */
#include "export/ExportCommand.h"
#include "export/Exporter.h"
#include "platform/StopSignals.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QCoreApplication>

namespace {
// The words of the line are translated; the options and their values are what is typed.
const char* Usage = QT_TRANSLATE_NOOP("ExportCommand", "Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]");

// Exit code 2 marks a command that was typed wrongly, apart from the 1 of a folder that could not
// be made or an export that failed.
int Refuse(QTextStream& err, const QString& why)
{
    err << why << '\n' << QCoreApplication::translate("ExportCommand", Usage) << '\n';
    err.flush();
    return 2;
}

// Turns a bare option name from the parser back into dashed form: one letter takes one dash (x
// gives -x), a longer name two (paper gives --paper).
QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }
}

// Only an argument that is exactly --export or starts with --export= counts, so --exporter, or a
// folder merely named export, does not.
bool IsExportCommand(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (argument == QLatin1String("--export") || argument.startsWith(QLatin1String("--export="))) return true;
    return false;
}

int RunExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption storyOption(QStringLiteral("export"), QString(), QStringLiteral("STORYFOLDER"));
    const QCommandLineOption toOption(QStringLiteral("to"), QString(), QStringLiteral("FOLDER"));
    const QCommandLineOption asOption(QStringLiteral("as"), QString(), QStringLiteral("KIND"));
    const QCommandLineOption paperOption(QStringLiteral("paper"), QString(), QStringLiteral("PAPER"));
    parser.addOptions({storyOption, toOption, asOption, paperOption});
    // The parser treats the first entry as the program name, so one is put in front of the
    // arguments.
    if (!parser.parse(QStringList{QStringLiteral("fablewick")} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Refuse(err, QCoreApplication::translate("ExportCommand", "Unknown option \"%1\".").arg(Dashed(parser.unknownOptionNames().first())));
        // The parser's own message for a missing value is matched so it can be reworded with the
        // option name the parser quotes; any other error text is shown unchanged.
        const QRegularExpressionMatch missing =
            QRegularExpression(QStringLiteral("^Missing value after '(.*)'")).match(parser.errorText());
        if (missing.hasMatch()) return Refuse(err, QCoreApplication::translate("ExportCommand", "The option %1 needs a value.").arg(missing.captured(1)));
        return Refuse(err, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(err, QCoreApplication::translate("ExportCommand", "Fablewick does not know what to do with \"%1\".")
                               .arg(parser.positionalArguments().first()));
    // An option that was not given leaves a null string here, and the checks below rely on null to
    // tell absent from given; an option given with an empty value is refused in this loop rather
    // than stored.
    QString values[4];
    const QCommandLineOption* options[4] = {&storyOption, &toOption, &asOption, &paperOption};
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("--") + options[i]->names().first();
        const QStringList given = parser.values(*options[i]);
        if (given.size() > 1) return Refuse(err, QCoreApplication::translate("ExportCommand", "The option %1 is given twice.").arg(name));
        if (given.size() == 1 && given.first().isEmpty())
            return Refuse(err, QCoreApplication::translate("ExportCommand", "The option %1 needs a value.").arg(name));
        if (given.size() == 1) values[i] = given.first();
    }
    const QString &story = values[0], &to = values[1], &as = values[2], &paper = values[3];
    if (story.isNull()) return Refuse(err, QCoreApplication::translate("ExportCommand", "Name the story folder after --export."));
    if (to.isNull()) return Refuse(err, QCoreApplication::translate("ExportCommand", "Name the folder to export to with --to."));
    if (as.isNull()) return Refuse(err, QCoreApplication::translate("ExportCommand", "Say what to make with --as web, --as video or --as book."));
    ExportRequest request;
    request.storyFolder = story;
    request.toFolder = to;
    const auto kind = ExportKindFromText(as);
    if (!kind) return Refuse(err, QCoreApplication::translate("ExportCommand", "\"%1\" is not something Fablewick can make: use web, video or book.").arg(as));
    request.kind = *kind;
    // Paper is checked only when given; otherwise request.paper keeps whatever ExportRequest
    // starts with.
    if (!paper.isNull()) {
        if (request.kind != ExportKind::Book)
            return Refuse(err, QCoreApplication::translate("ExportCommand", "A paper size is only for a storybook (--as book)."));
        const auto size = PaperSizeFromText(paper);
        if (!size) return Refuse(err, QCoreApplication::translate("ExportCommand", "\"%1\" is not a paper size Fablewick knows: use a4 or letter.").arg(paper));
        request.paper = *size;
    }
    // An existing file at the target is refused with code 2, while failing to create a missing
    // folder is a failure, code 1.
    const QFileInfo toInfo(to);
    if (toInfo.exists() && !toInfo.isDir())
        return Refuse(err, QCoreApplication::translate("ExportCommand", "%1 is a file: name a folder to export to with --to.").arg(to));
    if (!toInfo.exists() && !QDir().mkpath(to)) {
        err << QCoreApplication::translate("ExportCommand", "Fablewick could not make the folder %1.").arg(to) << '\n';
        err.flush();
        return 1;
    }

    // Ctrl+C or SIGTERM: the work stops at its next step and takes its working folder away.
    CatchStopSignals();
    // A line now and then on long work: every tenth, at most once a second.
    QElapsedTimer sinceLine;
    sinceLine.start();
    int lastTold = 0;
    const ExportResult result = ExportStoryAs(request, [&](int percent) {
        if (StopSignalCaught()) return false;
        // A line is printed when the percent is at least ten past the last told one, still under
        // 100, and a second has passed since the timer started or the last line. lastTold is
        // rounded down to a tenth: at 37 after 20 it prints 30, then waits for 40.
        if (percent >= lastTold + 10 && percent < 100 && sinceLine.elapsed() >= 1000) {
            lastTold = percent - percent % 10;
            err << QCoreApplication::translate("ExportCommand", "Exporting %1: %2% done").arg(ExportKindText(request.kind)).arg(lastTold)
                << '\n';
            err.flush();
            sinceLine.restart();
        }
        return true;
    });
    if (!result.ok()) {
        err << result.problem << '\n';
        err.flush();
        // When a stop signal caused the failure, EndByStopSignal is called before returning 1.
        if (StopSignalCaught()) EndByStopSignal();
        return 1;
    }
    // A successful export may still have pictures it could not read; they are reported on err, but
    // the exit code stays 0.
    if (!result.picturesNotRead.isEmpty()) {
        err << PicturesNotReadText(result.picturesNotRead) << '\n';
        err.flush();
    }
    // out receives only the made path, on one line; every other message went to err.
    out << result.path << '\n';
    out.flush();
    return 0;
}

#include "export/ExportCommand.h"
#include "export/Exporter.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace {
const char* Usage = "Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]\n";

int Refuse(QTextStream& err, const QString& why)
{
    err << why << '\n' << Usage;
    err.flush();
    return 2;
}
}

bool IsExportCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--export");
}

int RunExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString story, to, as, paper;
    for (int i = 0; i < arguments.size(); i += 2) {
        const QString& option = arguments.at(i);
        QString* value = option == QLatin1String("--export") ? &story
                         : option == QLatin1String("--to")   ? &to
                         : option == QLatin1String("--as")   ? &as
                         : option == QLatin1String("--paper") ? &paper
                                                              : nullptr;
        if (!value) return Refuse(err, QStringLiteral("Unknown option \"%1\".").arg(option));
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
            return Refuse(err, QStringLiteral("The option %1 needs a value.").arg(option));
        if (!value->isNull()) return Refuse(err, QStringLiteral("The option %1 is given twice.").arg(option));
        *value = arguments.at(i + 1);
    }
    if (story.isNull()) return Refuse(err, QStringLiteral("Name the story folder after --export."));
    if (to.isNull()) return Refuse(err, QStringLiteral("Name the folder to export to with --to."));
    if (as.isNull()) return Refuse(err, QStringLiteral("Say what to make with --as web, --as video or --as book."));
    ExportRequest request;
    request.storyFolder = story;
    request.toFolder = to;
    const auto kind = ExportKindFromText(as);
    if (!kind) return Refuse(err, QStringLiteral("\"%1\" is not something Fablewick can make: use web, video or book.").arg(as));
    request.kind = *kind;
    if (!paper.isNull()) {
        const auto size = PaperSizeFromText(paper);
        if (!size) return Refuse(err, QStringLiteral("\"%1\" is not a paper size Fablewick knows: use a4 or letter.").arg(paper));
        request.paper = *size;
    }

    // A line now and then on long work: every tenth, at most once a second.
    QElapsedTimer sinceLine;
    sinceLine.start();
    int lastTold = 0;
    const ExportResult result = ExportStoryAs(request, [&](int percent) {
        if (percent >= lastTold + 10 && percent < 100 && sinceLine.elapsed() >= 1000) {
            lastTold = percent - percent % 10;
            err << "Exporting " << ExportKindText(request.kind) << ": " << lastTold << "% done\n";
            err.flush();
            sinceLine.restart();
        }
        return true;
    });
    if (!result.ok()) {
        err << result.problem << '\n';
        err.flush();
        return 1;
    }
    out << result.path << '\n';
    out.flush();
    return 0;
}

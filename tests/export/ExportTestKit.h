#pragma once
// Shared pieces of the export tests: stories made by hand (the listening tests' fixture),
// a fingerprint of a folder to prove an export left the story as it was, and running
// the outside tools (pdftotext, ffprobe...) that read an export back.
#include "tests/listening/StoryFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

namespace ExportTestKit {

// Every file under folder with its size, time and content digest.
inline QMap<QString, QByteArray> Fingerprint(const QString& folder)
{
    QMap<QString, QByteArray> prints;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray print = QByteArray::number(info.size()) + ' ' +
                           QByteArray::number(info.lastModified().toMSecsSinceEpoch());
        QFile file(path);
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            print += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        prints.insert(path, print);
    }
    return prints;
}

// Names directly in a folder, hidden ones included.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs an outside program to its end (generous time for a loaded machine).
inline ToolRun Run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    ToolRun run;
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return run;
    }
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

// Writes a picture of one colour at the given size under the story's next picture name.
// Qt writes JPEG and BMP; a GIF is made by ImageMagick.
inline bool AddPicture(const StoryFixture::Story& story, int number, QSize size, const QColor& colour,
                       const char* format = "jpg")
{
    const QString path = story.file(QStringLiteral("picture%1.%2").arg(number, 2, 10, QLatin1Char('0')).arg(
        QLatin1String(format)));
    if (qstrcmp(format, "gif") != 0) return StoryFixture::WritePicture(path, size, colour);
    return Run(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                                           QStringLiteral("xc:") + colour.name(), path})
               .exitCode == 0;
}
}

#include "story/StoryTiming.h"

#include "story/StoryHandle.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>
#include <QCoreApplication>

QStringList SplitTimingLine(const QString& line)
{
    QStringList entries = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& e : entries) {
        if (e.isEmpty()) e = QStringLiteral("0");
    }
    return entries;
}

namespace {
qint16 RoundToSecond(double seconds)
{
    if (!std::isfinite(seconds)) return 0;
    const double whole = std::nearbyint(seconds);   // the default rounding: halves to even
    if (whole > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (whole < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return qint16(whole);
}
}

namespace {
// An entry as a number of seconds; false when it is not a number.
bool TimingValue(const QString& entry, double* seconds)
{
    // The teller's machine wrote its own decimal separator: a full stop, a comma, or (in
    // Arabic settings) U+066B. A time is never written with a thousands separator, so each
    // of them can only be the decimal one, whatever this machine's settings are; reading
    // "2,909" with a locale that groups thousands by commas would give 2909.
    QString text = entry.trimmed();
    for (QChar& c : text) {
        if (c == QLatin1Char(',') || c == QChar(0x066B)) c = QLatin1Char('.');
    }
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = plain.toDouble(text, &ok);
    if (ok && std::isfinite(value)) *seconds = value;
    return ok && std::isfinite(value);
}
}

qint16 TimingSecond(const QString& entry)
{
    double value = 0;
    return TimingValue(entry, &value) ? RoundToSecond(value) : qint16(0);
}

qint64 TimingMs(const QString& entry)
{
    double value = 0;
    if (!TimingValue(entry, &value)) return 0;
    // A day is far beyond any story; it keeps the product in range.
    return qint64(std::llround(qBound(0.0, value, 86400.0) * 1000.0));
}

qint16 SecondOfPosition(qint64 ms) { return RoundToSecond(double(ms) / 1000.0); }

TimingRead ReadTimingFile(const QString& path)
{
    TimingRead read;
    // Through the story folder's handle: a link, pipe or second name of another file under
    // the name is no timing file, and nothing waits on a pipe.
    // One line is a few hundred characters; a damaged file is not read whole.
    const StoryHandle::FileBytes file = StoryHandle(FolderOfStoryFile(path)).ReadStart(NameOfStoryFile(path), 64 * 1024);
    if (file.state == StoryHandle::FileBytes::State::Absent) {
        read.problem = TimingRead::Problem::Missing;
        read.errorNumber = 53;
        read.description = QCoreApplication::translate("StoryTiming", "File not found");
        return read;
    }
    if (!file.read()) {
        read.problem = TimingRead::Problem::Unreadable;
        read.errorNumber = 75;
        read.description = QCoreApplication::translate("StoryTiming", "Path/File access error");
        return read;
    }
    const QByteArray& bytes = file.bytes;
    if (bytes.isEmpty()) {
        read.problem = TimingRead::Problem::Empty;
        read.errorNumber = 62;
        read.description = QCoreApplication::translate("StoryTiming", "Input past end of file");
        return read;
    }
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            end = i;
            break;
        }
    }
    read.entries = SplitTimingLine(QString::fromUtf8(bytes.left(end)));
    return read;
}

#pragma once
// Reading a story's "timing" file: one line of picture-change times in seconds,
// separated by single spaces, with an empty piece before and after them (" 5 12 20 ").
// Entry 0 belongs to the first picture, entry i (from 1) is the second of the recording
// at which picture i appears; the last entry is never a change time.
#include <QString>
#include <QStringList>

// The line split at every single space, all pieces kept, empty pieces made "0".
QStringList SplitTimingLine(const QString& line);

// A timing entry as a whole number of seconds: the decimal number rounded to the nearest
// whole number, halves to even ("12.5" gives 12, "13.5" gives 14). A full stop or a comma
// separates the decimals, whatever the regional settings of this machine ("2,909" is two
// seconds, never two thousand). Anything that is not a number reads as 0; numbers beyond
// the 16-bit range are held at its ends.
qint16 TimingSecond(const QString& entry);

// A timing entry in milliseconds, as exactly as it was written ("2.7" gives 2700), read
// as TimingSecond reads it; anything that is not a number, or below 0, reads as 0.
qint64 TimingMs(const QString& entry);

// A playing position in milliseconds as whole seconds, halves to even (12500 gives 12).
qint16 SecondOfPosition(qint64 ms);

// What reading the timing file gave.
struct TimingRead {
    enum class Problem { None, Missing, Unreadable, Empty };
    Problem problem = Problem::None;
    QStringList entries;   // only when problem is None
    int errorNumber = 0;   // for the error messages: 53 file not found, 75 path/file access, 62 past end
    QString description;
    bool ok() const { return problem == Problem::None; }
};

// Reads the first line of the file (its line end not included; further lines ignored).
// An empty file is a read error. The file is only read: a story being told is not disturbed.
TimingRead ReadTimingFile(const QString& path);

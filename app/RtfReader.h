#pragma once
// A small reader for the rich text (RTF) that word processors write. It puts the text
// into a QTextDocument with its paragraphs, bold, italic, underline, font sizes and
// families, colours, and its escaped and Unicode characters. What it does not know
// (pictures, objects, headers, style sheets, document information, field codes...) it
// skips without showing any codes; table cells come out as text separated by tabs.
// Damaged data never end the program: the reader keeps what it could read.
#include <QByteArray>
#include <QString>

class QTextDocument;

struct RtfReadResult {
    bool isRtf = false;      // the data begin as an RTF document does
    bool complete = false;   // read to the document's closing brace, nothing damaged
    bool hasText = false;    // something readable (not only spaces) came out
    QString problem;         // what went wrong, in plain words; empty when nothing did
};

// Replaces the document's content with what the RTF data hold.
RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument* document);

// The same for a file. A missing, unreadable, empty or oversized file leaves the
// document empty and says why in the result's problem.
RtfReadResult ReadRtfFile(const QString& path, QTextDocument* document);

// The most a file may hold for the reader to take it: far above any real document, and
// read in a few seconds at worst.
constexpr qint64 kMostRtfBytes = 16 * 1024 * 1024;

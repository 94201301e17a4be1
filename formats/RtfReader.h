#pragma once
// A reader for the rich text (RTF) that word processors write. It puts the text into a
// QTextDocument with its paragraphs, indents and tab stops, bold, italic, underline, font
// sizes and families, colours, escaped and Unicode characters (symbol-font bullets
// included), tables as real tables, and PNG and JPEG pictures. What it does not show
// (other kinds of picture, objects, headers, style sheets, document information, field
// codes...) it skips without showing any codes. The file is read a piece at a time:
// picture data never sit in memory whole, so memory grows with the text shown.
// Damaged data never end the program: the reader keeps what it could read.
#include <QByteArray>
#include <QString>

class QTextDocument;

struct RtfReadResult {
    bool isRtf = false;      // the data begin as an RTF document does
    bool complete = false;   // read to the document's closing brace, nothing damaged or left out
    bool hasText = false;    // something to show (text other than spaces, or a picture) came out
    bool cutShort = false;   // the document is longer than the reader shows; its beginning is shown
    QString problem;         // what went wrong, in plain words; empty when nothing did
};

// Replaces the document's content with what the RTF data hold. Pictures wider than
// `widestPicture` pixels (when above 0) are made that wide, keeping their shape.
RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument* document, int widestPicture = 0);

// The same for a file. A missing, unreadable, empty or oversized file leaves the
// document empty and says why in the result's problem.
RtfReadResult ReadRtfFile(const QString& path, QTextDocument* document, int widestPicture = 0);

// The most a file may hold for the reader to take it: far above any real document, even
// one with many photos, and read in a few seconds at worst.
constexpr qint64 kMostRtfBytes = 1024LL * 1024 * 1024;

#pragma once
// The character sets of RTF text: code pages, and the symbol fonts whose characters word
// processors write as bytes or as private-use code points (U+F020 to U+F0FF).
#include <QByteArray>
#include <QString>

// Code page numbers, plus one for the symbol fonts.
constexpr int kSymbolCodePage = -2;

// The code page of a font's character set (\fcharset); 0 for the document's own.
int CodePageOfCharset(int charset);

// Text bytes in a code page (1252 when unknown). `wingdings` picks the Wingdings font's
// shapes over the Symbol font's for symbol-font bytes.
QString DecodeRtfBytes(const QByteArray& bytes, int codePage, bool wingdings = false);

// What a symbol font shows for a character code 0x20..0xFF; a null QChar where it shows
// nothing. Applies as well to the private-use code point U+F000 + code.
QChar SymbolFontChar(unsigned char code, bool wingdings = false);

// Whether a font family is one of the Wingdings fonts.
bool IsWingdingsFamily(const QString& family);

/*
 * Turns the bytes of RTF text into Unicode. Code page 1252, and any code page of zero or below
 * other than the symbol one, goes through a built-in table. The symbol code page goes through the
 * Symbol font table or a short Wingdings lookup. Other code pages are looked up by name with
 * QStringDecoder, falling back to 1252 when Qt has no decoder for the name or the bytes do not
 * decode. CodePageOfCharset turns a font's \fcharset number into the code page number that
 * DecodeRtfBytes takes.
 */
#include "formats/RtfCharsets.h"

#include <QStringDecoder>

namespace {

// Windows-1252, the code page of almost every RTF file from a western word processor.
// Bytes 0x80..0x9F differ from Latin-1; the five unassigned ones stay as they are.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Symbol font's characters for the codes 0x20..0xFF (0: nothing there).
constexpr char16_t kSymbolFont[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    0, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};

// The Wingdings shapes that lists use; any other Wingdings character is shown as a bullet.
char16_t WingdingsChar(unsigned char code)
{
    // Codes not listed fall to the bullet. SymbolFontChar rejects codes below 0x20 before calling
    // here, so through it a Wingdings code never yields a null character.
    switch (code) {
    case 0x20: return 0x0020;
    case 0x4A: return 0x263A;   // smiling face
    case 0x4C: return 0x2639;   // frowning face
    case 0x6C: return 0x25CF;   // black circle
    case 0x6E: return 0x25A0;   // black square
    case 0x71: return 0x2751;   // shadowed square
    case 0x75: return 0x25C6;   // black diamond
    case 0x76: return 0x2756;   // diamond of four
    case 0x77: return 0x2B25;   // small diamond
    case 0xA1: return 0x25CB;   // white circle
    case 0xA7: return 0x25AA;   // small square
    case 0xA8: return 0x25FB;   // white square
    case 0xD8: return 0x27A2;   // arrowhead
    case 0xE8: return 0x2794;   // arrow
    case 0xFB: return 0x2718;   // cross
    case 0xFC: return 0x2714;   // tick
    case 0xFE: return 0x2611;   // ticked box
    default: return 0x2022;
    }
}

// Bytes below 0x80 and from 0xA0 up have the same value as their Latin-1 code points, so only
// 0x80..0x9F need the table. For example, byte 0x93 reads kCp1252High[0x13].
QString DecodeCp1252(const QByteArray& bytes)
{
    QString out;
    // Every byte yields exactly one UTF-16 unit, so the output has the input's length.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // The cast matters because char may be signed: without it 0x93 would be negative, fail the
        // range test and build a wrong QChar.
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

// Bytes whose code shows nothing (below 0x20, or a zero table entry) are dropped rather than kept
// as nulls, so the output can be shorter than the input.
QString DecodeSymbol(const QByteArray& bytes, bool wingdings)
{
    QString out;
    for (char ch : bytes) {
        const QChar c = SymbolFontChar(static_cast<unsigned char>(ch), wingdings);
        if (!c.isNull()) out += c;
    }
    return out;
}

}   // namespace

QChar SymbolFontChar(unsigned char code, bool wingdings)
{
    // The table starts at code 0x20, so 0x20 reads index 0 and 0xFF reads index 223, the last of
    // 224.
    if (code < 0x20) return {};
    if (wingdings) return QChar(WingdingsChar(code));
    return QChar(kSymbolFont[code - 0x20]);
}

// Case-insensitive prefix test: any family name beginning with these letters counts, whatever
// follows.
bool IsWingdingsFamily(const QString& family) { return family.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive); }

QString DecodeRtfBytes(const QByteArray& bytes, int codePage, bool wingdings)
{
    if (bytes.isEmpty()) return {};
    // Checked before the next test because kSymbolCodePage is negative and would otherwise fall
    // into the "zero or below" 1252 case.
    if (codePage == kSymbolCodePage) return DecodeSymbol(bytes, wingdings);
    // Zero, which CodePageOfCharset returns for an unknown charset, also lands here when a caller
    // passes it through.
    if (codePage == 1252 || codePage <= 0) return DecodeCp1252(bytes);
    QByteArray name;
    switch (codePage) {
    case 10000: name = "macintosh"; break;
    case 437: name = "IBM437"; break;
    case 850: name = "IBM850"; break;
    case 932: name = "Shift_JIS"; break;
    case 936: name = "GBK"; break;
    case 949: name = "EUC-KR"; break;
    case 950: name = "Big5"; break;
    case 65001: name = "UTF-8"; break;
    default:
        // For example, 1251 becomes "windows-1251" and 874 becomes "CP874". Qt may not know a name
        // built this way, which the validity test below catches.
        name = (codePage >= 1250 && codePage <= 1258) ? "windows-" + QByteArray::number(codePage)
                                                      : "CP" + QByteArray::number(codePage);
    }
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid()) return DecodeCp1252(bytes);
    QString out = decoder.decode(bytes);
    // A decoding error discards the whole result, so one bad byte in, say, UTF-8 input makes the
    // entire run decode as 1252.
    if (decoder.hasError()) return DecodeCp1252(bytes);
    return out;
}

int CodePageOfCharset(int charset)
{
    // Charsets not listed, 0 among them, return 0, which the reader takes as "use the document's
    // code page".
    switch (charset) {
    case 2: return kSymbolCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

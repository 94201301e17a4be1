/*
 * Reads RTF bytes into a QTextDocument, keeping text, character and paragraph formatting, fonts
 * and colours, and dropping everything else. ReadRtfFile checks and loads a file, then passes its
 * bytes to ReadRtf, which runs a Parser over them in one pass. The parser keeps a stack of Group
 * records, so each brace inherits the formatting and destination around it and restores them when
 * it closes. Control words change that state, fill the font and colour tables, or add characters.
 * Text bytes wait in m_bytes until they are decoded with the current font's or the document's code
 * page, then wait in m_text until FlushText inserts them with the current character format; this
 * happens before every brace and most control words.
 */
#include "app/RtfReader.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <cctype>
#include <optional>

namespace {

// Windows-1252, the code page of almost every RTF file from a western word processor.
// Bytes 0x80..0x9F differ from Latin-1; the five unassigned ones stay as they are.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// This value is used by no real code page. Decode sends it to DecodeSymbol, and CharFormat does
// not apply the family of a font that has it, since its characters are already mapped to Unicode.
constexpr int kSymbolCodePage = -2;   // a symbol font: a few bullets are worth keeping

// Bytes below 0x80 and from 0xA0 up keep their own value as the code point; only 0x80..0x9F go
// through the table. For example, byte 0x85 takes entry 5, and 0xE9 becomes U+00E9.
QString DecodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QString DecodeSymbol(const QByteArray& bytes)
{
    QString out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0xB7) out += QChar(0x2022);        // the bullet of Word's lists
        else if (b == 0xA7) out += QChar(0x25AA);   // Wingdings' small square
        else if (b == 0xD8) out += QChar(0x27A2);   // Wingdings' arrowhead
        else if (b == 0xFC) out += QChar(0x2714);   // Wingdings' tick
        else out += QChar(b);
    }
    return out;
}

// A symbol font, 1252 or an unset page (0 or below) use the local tables. Other pages are named
// for QStringDecoder: 1251 becomes windows-1251 and 874 becomes CP874.
QString Decode(const QByteArray& bytes, int codePage)
{
    if (bytes.isEmpty()) return {};
    if (codePage == kSymbolCodePage) return DecodeSymbol(bytes);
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
        name = (codePage >= 1250 && codePage <= 1258) ? "windows-" + QByteArray::number(codePage)
                                                      : "CP" + QByteArray::number(codePage);
    }
    QStringDecoder decoder(name.constData());
    // If Qt does not know the encoding, or the bytes are invalid in it, the whole run falls back
    // to Windows-1252, so the text is shown garbled rather than lost.
    if (!decoder.isValid()) return DecodeCp1252(bytes);
    QString out = decoder.decode(bytes);
    if (decoder.hasError()) return DecodeCp1252(bytes);
    return out;
}

// The code page of a font's character set (\fcharset); 0 for the document's own.
int CodePageOfCharset(int charset)
{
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

// Destinations whose content is never text to show.
const QSet<QByteArray>& SkippedDestinations()
{
    // The set is built once. A control word found here turns its group, and every group opened
    // inside it, into Dest::Skip, so nothing in them reaches the document or the tables.
    static const QSet<QByteArray> names = {
        "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "pict", "object", "fldinst", "bkmkstart", "bkmkend", "xe", "tc", "txe", "rxe",
        "template", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable",
        "listoverridetable", "rsidtbl", "generator", "pgdsctbl", "revtbl", "filetbl", "nonshppict", "shppict",
        "shp", "shpinst", "shptxt", "sp", "sn", "sv", "userprops", "docvar", "pn", "pnseclvl", "author",
        "operator", "title", "subject", "keywords", "comment", "doccomm", "company", "category", "creatim",
        "revtim", "printim", "buptim", "falt", "panose", "fname", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor", "atrfstart", "atrfend", "atnref", "atndate",
        "upr", "ud", "background", "do", "fontemb", "fontfile", "objdata", "result", "mmath", "mmathPict",
        "protusertbl", "formfield", "listpicture", "pgp", "wgrffmtfilter", "nesttableprops", "hlinkbase",
        "picprop", "blipuid", "passwordhash", "defchp", "defpap", "ebcstart", "ebcend", "docfmt", "pxe",
    };
    return names;
}

bool IsUnderlineOn(const QByteArray& word)
{
    static const QSet<QByteArray> names = {
        "ul", "ulw", "uld", "uldb", "uldash", "uldashd", "uldashdd", "ulhwave", "ulldash", "ulth", "ulthd",
        "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulwave",
    };
    return names.contains(word);
}

// Character formatting of one group. halfPoints counts half-points, so the default 24 is 12
// points. A font of -1 means the document's default font. A foreground or background of -1 means
// no colour; any other value is an index into m_colours.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int halfPoints = 24;
    int font = -1;
    int foreground = -1;
    int background = -1;
    int vertical = 0;   // 1 superscript, -1 subscript
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
};

enum class Dest { Text, Skip, FontTable, ColourTable };

struct Group {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int uc = 1;
};

struct FontEntry {
    QString family;
    int codePage = 0;
};

constexpr int kDeepestGroups = 400;

// The parser holds the input by reference, so the bytes must outlive it.
class Parser {
public:
    Parser(const QByteArray& data, QTextDocument* doc) : m_data(data), m_doc(doc), m_cursor(doc) {}

    // isRtf is set only when the header is found. complete is set only when the outermost group
    // closed with no problem. hasText is set when some shown character is neither white space nor
    // a bullet.
    RtfReadResult Run()
    {
        RtfReadResult result;
        // The document is cleared before the header check, so input that is not RTF leaves it
        // empty.
        m_doc->clear();
        // One edit, with no undo history: a document is read once and shown.
        const bool undo = m_doc->isUndoRedoEnabled();
        m_doc->setUndoRedoEnabled(false);
        m_cursor = QTextCursor(m_doc);
        m_cursor.beginEditBlock();
        // This guard ends the edit block and restores the undo setting on every way out of Run,
        // including the early not-RTF return.
        const auto done = qScopeGuard([&] {
            m_cursor.endEditBlock();
            m_doc->setUndoRedoEnabled(undo);
        });
        qsizetype start = 0;
        // A UTF-8 byte-order mark and leading white space are passed over. For example, a mark,
        // two spaces and then {\rtf1 give a start of 5. The check that follows is case-sensitive.
        if (m_data.startsWith("\xEF\xBB\xBF")) start = 3;
        while (start < m_data.size() && std::isspace(static_cast<unsigned char>(m_data[start]))) ++start;
        if (m_data.mid(start, 5) != "{\\rtf") {
            result.problem = QStringLiteral("This is not a rich text document.");
            return result;
        }
        result.isRtf = true;
        m_pos = start;
        Parse();
        // At the end no surrogate half is held back; a lone one is dropped by FlushText's
        // cleaning. The last block then takes the paragraph formatting in force.
        FlushText(true);
        FinishParagraph();
        // Only white space and zero bytes may follow the outermost closing brace.
        if (m_closed && m_problem.isEmpty()) {
            // Text after the document's closing brace: a brace too many closed it early.
            for (qsizetype i = m_pos; i < m_data.size(); ++i) {
                const auto b = static_cast<unsigned char>(m_data[i]);
                if (!std::isspace(b) && b != 0) {
                    m_problem = QStringLiteral("The document is damaged: it closes before its end.");
                    break;
                }
            }
        }
        result.complete = m_closed && m_problem.isEmpty();
        result.hasText = m_hasText;
        if (!m_problem.isEmpty()) result.problem = m_problem;
        else if (!m_closed) result.problem = QStringLiteral("The document ends too soon: its end is missing.");
        return result;
    }

private:
    // ---- reading the data
    void Parse()
    {
        // Parsing stops at the end of the data, when the outermost group closes, or after
        // OpenGroup reports a problem. Raw CR and LF bytes are dropped; paragraphs come only from
        // control words.
        const qsizetype n = m_data.size();
        while (m_pos < n && !m_closed) {
            const char c = m_data[m_pos];
            if (c == '{') {
                ++m_pos;
                OpenGroup();
                if (!m_problem.isEmpty()) return;
            } else if (c == '}') {
                ++m_pos;
                CloseGroup();
            } else if (c == '\\') {
                ++m_pos;
                ReadControl();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else {
                ++m_pos;
                TextByte(static_cast<unsigned char>(c));
            }
        }
    }

    void OpenGroup()
    {
        // Text gathered under the outer formatting is inserted before the new group can change it.
        // A pending fallback count does not carry into the new group.
        FlushText();
        m_skipUnicode = 0;
        if (m_groups.size() >= kDeepestGroups) {
            m_problem = QStringLiteral("The document is damaged: its groups nest too deeply.");
            return;
        }
        // The copy includes dest, so a group inside a skipped destination or a table is treated
        // the same way.
        const Group inherited = m_groups.isEmpty() ? Group{} : m_groups.last();
        m_groups.append(inherited);
    }

    void CloseGroup()
    {
        // Flushing here gives text the formatting of the group it was written in. A stray closing
        // brace with no group open does nothing.
        FlushText();
        m_skipUnicode = 0;
        if (m_groups.isEmpty()) return;
        const Dest closing = m_groups.last().dest;
        m_groups.removeLast();
        // An entry without a closing semicolon is saved when the whole font table closes. Closing
        // a braced entry such as {\f0 Arial;} back into the table saves nothing more, since its
        // semicolon already did.
        if (closing == Dest::FontTable && m_fontEntry >= 0 && (m_groups.isEmpty() || m_groups.last().dest != Dest::FontTable))
            EndFontEntry();
        if (m_groups.isEmpty()) m_closed = true;   // the document's own group: anything after it is not read
    }

    Group& Top()
    {
        // After the outermost group has closed, the final calls in Run still need a group, so a
        // default one is pushed.
        if (m_groups.isEmpty()) m_groups.append(Group{});
        return m_groups.last();
    }

    // Reads the letters, an optional signed number and one delimiting space. For example, \li720 x
    // gives the word li and parameter 720, and leaves the position at x. A missing number passes 0
    // with hasParam false. Only the first 32 letters are kept, so an overlong word matches
    // nothing.
    void ReadControl()
    {
        const qsizetype n = m_data.size();
        if (m_pos >= n) return;
        const char c = m_data[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        const qsizetype wordStart = m_pos;
        while (m_pos < n && std::isalpha(static_cast<unsigned char>(m_data[m_pos]))) ++m_pos;
        const QByteArray word = m_data.mid(wordStart, qMin<qsizetype>(m_pos - wordStart, 32));
        bool hasParam = false;
        qint64 value = 0;
        bool negative = false;
        if (m_pos < n && m_data[m_pos] == '-' && m_pos + 1 < n && std::isdigit(static_cast<unsigned char>(m_data[m_pos + 1]))) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < n && std::isdigit(static_cast<unsigned char>(m_data[m_pos]))) {
            hasParam = true;
            // Digits stop adding once the value reaches 1e11, which cannot overflow, and the
            // result is then clamped to the int range.
            if (value < 100000000000LL) value = value * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        if (m_pos < n && m_data[m_pos] == ' ') ++m_pos;   // the delimiting space belongs to the word
        value = qBound<qint64>(-2147483647LL, negative ? -value : value, 2147483647LL);
        ControlWord(word, hasParam, int(value));
    }

    // ---- control symbols: \\ \{ \} \~ \- \_ \* \'hh
    void ControlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            const qsizetype n = m_data.size();
            if (m_pos + 2 > n) {
                m_pos = n;
                return;
            }
            bool ok = false;
            const int byte = m_data.mid(m_pos, 2).toInt(&ok, 16);
            m_pos += 2;
            if (!ok) return;   // a broken escape shows nothing
            if (m_skipUnicode > 0) {
                --m_skipUnicode;
                return;
            }
            AddByte(static_cast<unsigned char>(byte));
            return;
        }
        case '*':
            // Every \* destination is skipped, even one the reader knows, because every later
            // control word in a Skip group is ignored.
            FlushText();
            Top().dest = Dest::Skip;   // an optional destination this reader does not need
            return;
        case '\\':
        case '{':
        case '}':
            if (ConsumeSkipped()) return;
            AddByte(static_cast<unsigned char>(c));
            return;
        case '~':
            if (ConsumeSkipped()) return;
            AddChar(QChar(0x00A0));
            return;
        case '-':
            if (ConsumeSkipped()) return;
            AddChar(QChar(0x00AD));
            return;
        case '_':
            if (ConsumeSkipped()) return;
            AddChar(QChar(0x2011));
            return;
        case '\r':
        case '\n':
            if (ConsumeSkipped()) return;
            Paragraph();   // a backslash before a line end is a paragraph mark
            return;
        case '\t':
            if (ConsumeSkipped()) return;
            AddChar(QChar('\t'));
            return;
        default:
            ConsumeSkipped();   // unknown symbols show nothing
            return;
        }
    }

    bool ConsumeSkipped()
    {
        if (m_skipUnicode <= 0) return false;
        --m_skipUnicode;
        return true;
    }

    // ---- control words
    void ControlWord(const QByteArray& word, bool hasParam, int param)
    {
        // \bin: binary data of the given length, never text, wherever it stands.
        if (word == "bin") {
            // The parser jumps over the binary bytes even inside a skipped group or a fallback.
            // The jump stops at the end of the data.
            FlushText();
            const qint64 length = hasParam && param > 0 ? param : 0;
            m_pos = qMin<qint64>(m_data.size(), m_pos + length);
            return;
        }
        if (word == "u") {
            Unicode(param);
            return;
        }
        if (m_skipUnicode > 0) {
            --m_skipUnicode;   // a control word standing in for the character just given
            return;
        }
        FlushText();
        Group& g = Top();

        if (SkippedDestinations().contains(word)) {
            g.dest = Dest::Skip;
            return;
        }
        if (g.dest == Dest::Skip) return;
        if (word == "uc") {
            g.uc = qBound(0, param, 64);
            return;
        }
        // Document settings.
        if (word == "ansicpg") {
            // Document settings are taken in any group that is not skipped. A code page of zero or
            // below keeps the previous one.
            if (param > 0) m_codePage = param;
            return;
        }
        if (word == "mac") { m_codePage = 10000; return; }
        if (word == "pc") { m_codePage = 437; return; }
        if (word == "pca") { m_codePage = 850; return; }
        if (word == "deff") {
            m_defaultFont = param;
            return;
        }
        if (word == "fonttbl") {
            g.dest = Dest::FontTable;
            return;
        }
        if (word == "colortbl") {
            g.dest = Dest::ColourTable;
            // A second colour table replaces the first, and any half-built colour is reset.
            m_colours.clear();
            ResetColour();
            return;
        }
        if (g.dest == Dest::FontTable) {
            FontTableWord(word, hasParam, param);
            return;
        }
        if (g.dest == Dest::ColourTable) {
            ColourTableWord(word, param);
            return;
        }
        TextWord(g, word, hasParam, param);
    }

    void TextWord(Group& g, const QByteArray& word, bool hasParam, int param)
    {
        CharState& c = g.chr;
        ParaState& p = g.para;
        // A toggle is on when it has no number or a nonzero one: \b and \b1 turn bold on, and \b0
        // turns it off. Section and page breaks become plain paragraph breaks.
        const bool on = !hasParam || param != 0;
        // Characters.
        if (word == "par" || word == "sect" || word == "page") { Paragraph(); return; }
        if (word == "line") { AddChar(QChar(QChar::LineSeparator)); return; }
        if (word == "tab") { AddChar(QChar('\t')); return; }
        if (word == "cell" || word == "nestcell") { Cell(); return; }
        if (word == "row" || word == "nestrow") { Row(); return; }
        if (word == "emdash") { AddChar(QChar(0x2014)); return; }
        if (word == "endash") { AddChar(QChar(0x2013)); return; }
        if (word == "bullet") { AddChar(QChar(0x2022)); return; }
        if (word == "lquote") { AddChar(QChar(0x2018)); return; }
        if (word == "rquote") { AddChar(QChar(0x2019)); return; }
        if (word == "ldblquote") { AddChar(QChar(0x201C)); return; }
        if (word == "rdblquote") { AddChar(QChar(0x201D)); return; }
        if (word == "emspace") { AddChar(QChar(0x2003)); return; }
        if (word == "enspace") { AddChar(QChar(0x2002)); return; }
        if (word == "qmspace") { AddChar(QChar(0x2005)); return; }
        // Character formatting.
        if (word == "plain") {
            c = CharState{};
            c.font = m_defaultFont;
            return;
        }
        if (word == "b") { c.bold = on; return; }
        if (word == "i") { c.italic = on; return; }
        if (IsUnderlineOn(word)) { c.underline = on; return; }
        if (word == "ulnone") { c.underline = false; return; }
        if (word == "strike" || word == "striked") { c.strike = on; return; }
        if (word == "v") { c.hidden = on; return; }
        if (word == "fs") {
            // Only a positive size counts, clamped to 2..400 half-points, which is 1 to 200
            // points.
            if (hasParam && param > 0) c.halfPoints = qBound(2, param, 400);
            return;
        }
        if (word == "f") { c.font = param; return; }
        if (word == "cf") { c.foreground = param; return; }
        if (word == "cb" || word == "highlight" || word == "chcbpat") { c.background = param; return; }
        if (word == "super") { c.vertical = 1; return; }
        if (word == "sub") { c.vertical = -1; return; }
        if (word == "nosupersub") { c.vertical = 0; return; }
        // Paragraph formatting.
        if (word == "pard") { p = ParaState{}; return; }
        if (word == "ql") { p.alignment = Qt::AlignLeft; return; }
        if (word == "qr") { p.alignment = Qt::AlignRight; return; }
        if (word == "qc") { p.alignment = Qt::AlignHCenter; return; }
        if (word == "qj") { p.alignment = Qt::AlignJustify; return; }
        if (word == "li") { p.leftTwips = param; return; }
        if (word == "ri") { p.rightTwips = param; return; }
        if (word == "fi") { p.firstTwips = param; return; }
        if (word == "sb") { p.beforeTwips = param; return; }
        if (word == "sa") { p.afterTwips = param; return; }
        // Everything else (table layout, page setup, styles, revision marks...) is ignored.
    }

    // ---- the font table: {\f0\fswiss\fcharset0 Arial;} or the same without braces
    void FontTableWord(const QByteArray& word, bool hasParam, int param)
    {
        // \fN starts an entry and saves any entry still open, which covers an entry missing its
        // semicolon. \f with no number is ignored here.
        if (word == "f" && hasParam) {
            if (m_fontEntry >= 0) EndFontEntry();
            m_fontEntry = param;
            m_fontName.clear();
            m_fontCodePage = 0;
            return;
        }
        if (word == "fcharset") {
            // \fcharset and \cpg set the same code page, so whichever comes last wins. An unknown
            // charset gives 0, which means the document's page.
            m_fontCodePage = CodePageOfCharset(param);
            return;
        }
        if (word == "cpg" && param > 0) {
            m_fontCodePage = param;
            return;
        }
    }

    void FontNameByte(unsigned char b)
    {
        // A semicolon ends the entry. Name bytes are kept only while an entry is open, and only up
        // to 256 of them.
        if (b == ';') {
            EndFontEntry();
            return;
        }
        if (m_fontEntry >= 0 && m_fontName.size() < 256) m_fontName += char(b);
    }

    void EndFontEntry()
    {
        if (m_fontEntry < 0) return;
        FontEntry entry;
        // The name is decoded with the document's code page, not the font's own. A repeated font
        // number replaces the earlier entry.
        entry.family = Decode(m_fontName, m_codePage).trimmed();
        entry.codePage = m_fontCodePage;
        m_fonts.insert(m_fontEntry, entry);
        m_fontEntry = -1;
        m_fontName.clear();
        m_fontCodePage = 0;
    }

    // ---- the colour table: ;\red255\green0\blue0;
    void ColourTableWord(const QByteArray& word, int param)
    {
        const int v = qBound(0, param, 255);
        if (word == "red") { m_red = v; m_colourGiven = true; }
        else if (word == "green") { m_green = v; m_colourGiven = true; }
        else if (word == "blue") { m_blue = v; m_colourGiven = true; }
    }

    void ColourTableByte(unsigned char b)
    {
        // Each semicolon ends one entry. An entry with no colour words is kept as an empty slot so
        // that indexes still line up. For example, {\colortbl;\red255\green0\blue0;} gives an
        // empty slot 0 and a red slot 1, so \cf1 colours text red.
        if (b != ';') return;
        if (m_colours.size() < 4096) {
            m_colours.append(m_colourGiven ? std::optional<QColor>(QColor(m_red, m_green, m_blue)) : std::nullopt);
        }
        ResetColour();
    }

    void ResetColour()
    {
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    }

    // ---- text
    void Unicode(int param)
    {
        Group& g = Top();
        m_skipUnicode = 0;
        // In a skipped group or hidden text the character is dropped, but its fallback is still
        // skipped. In a table group nothing is added either.
        if (g.dest == Dest::Skip || g.chr.hidden) {
            m_skipUnicode = g.uc;
            return;
        }
        if (g.dest == Dest::Text) {
            DecodePendingBytes();
            const int unit = param < 0 ? param + 65536 : param;
            if (unit > 0 && unit <= 0xFFFF) m_text += QChar(char16_t(unit));
        }
        m_skipUnicode = g.uc;
    }

    void TextByte(unsigned char b)
    {
        // Fallback characters are spent before the destination is looked at, so they are never
        // shown or stored.
        if (m_skipUnicode > 0) {
            --m_skipUnicode;
            return;
        }
        Group& g = Top();
        switch (g.dest) {
        case Dest::Skip: return;
        case Dest::FontTable: FontNameByte(b); return;
        case Dest::ColourTable: ColourTableByte(b); return;
        case Dest::Text: break;
        }
        if (b == '\t') {
            AddChar(QChar('\t'));
            return;
        }
        if (b < 0x20 || b == 0x7F) return;   // control bytes are never text
        AddByte(b);
    }

    void AddByte(unsigned char b)
    {
        // Bytes from \' escapes and escaped symbols arrive here directly, so the tables receive
        // them too. Hidden text is dropped.
        Group& g = Top();
        if (g.dest == Dest::FontTable) {
            FontNameByte(b);
            return;
        }
        if (g.dest == Dest::ColourTable) {
            ColourTableByte(b);
            return;
        }
        if (g.dest != Dest::Text || g.chr.hidden) return;
        m_bytes += char(b);
    }

    void AddChar(QChar ch)
    {
        const Group& g = Top();
        if (g.dest != Dest::Text || g.chr.hidden) return;
        DecodePendingBytes();
        m_text += ch;
    }

    int CurrentCodePage()
    {
        const Group& g = Top();
        // The font of the current group at decoding time decides the code page. Text is flushed
        // before a control word such as \f, so each run is decoded under the font it was written
        // in.
        const auto it = m_fonts.constFind(g.chr.font >= 0 ? g.chr.font : m_defaultFont);
        if (it != m_fonts.constEnd() && it->codePage != 0) return it->codePage;
        return m_codePage;
    }

    void DecodePendingBytes()
    {
        if (m_bytes.isEmpty()) return;
        m_text += Decode(m_bytes, CurrentCodePage());
        m_bytes.clear();
    }

    // Puts the text gathered so far into the document with the present formatting. A
    // character outside the basic plane comes as two \u words, often with a \uc between
    // them: the first half waits for the second unless this is the end.
    void FlushText(bool atEnd = false)
    {
        DecodePendingBytes();
        QString carry;
        if (!atEnd && !m_text.isEmpty() && m_text.back().isHighSurrogate()) {
            carry = m_text.back();
            m_text.chop(1);
        }
        if (m_text.isEmpty()) {
            m_text = carry;
            return;
        }
        QString clean;
        clean.reserve(m_text.size());
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar ch = m_text[i];
            if (ch.isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate()) {
                clean += ch;
                clean += m_text[++i];
            } else if (!ch.isSurrogate() && (ch == QLatin1Char('\t') || ch.category() != QChar::Other_Control)) {
                clean += ch;   // control characters are never shown
            }
        }
        m_text = carry;
        if (clean.isEmpty()) return;
        // The text takes the current group's formatting. m_lastWasCell is cleared because a cell's
        // tab is no longer the last thing inserted.
        m_cursor.insertText(clean, CharFormat(Top().chr));
        m_lastWasCell = false;
        if (!m_hasText) {
            for (QChar ch : clean) {
                if (!ch.isSpace() && ch != QChar(0x2022)) {
                    m_hasText = true;
                    break;
                }
            }
        }
    }

    QTextCharFormat CharFormat(const CharState& c) const
    {
        QTextCharFormat f;
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        // The size is half the half-points, so \fs21 gives 10.5 points.
        f.setFontPointSize(c.halfPoints / 2.0);
        const auto font = m_fonts.constFind(c.font >= 0 ? c.font : m_defaultFont);
        if (font != m_fonts.constEnd() && !font->family.isEmpty() && font->codePage != kSymbolCodePage)
            f.setFontFamilies(QStringList{font->family});
        // A colour is set only when its index lies inside the table and its slot is not empty;
        // otherwise the colour is left unset.
        if (c.foreground >= 0 && c.foreground < m_colours.size() && m_colours[c.foreground])
            f.setForeground(*m_colours[c.foreground]);
        if (c.background >= 0 && c.background < m_colours.size() && m_colours[c.background])
            f.setBackground(*m_colours[c.background]);
        if (c.vertical > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.vertical < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    // Twips are divided by 15 and clamped to ±1000, so \li720 gives 48 and \li30000 gives 1000.
    static qreal Pixels(int twips) { return qBound(-1000.0, twips / 15.0, 1000.0); }

    QTextBlockFormat BlockFormat(const ParaState& p) const
    {
        QTextBlockFormat f;
        f.setAlignment(p.alignment);
        // Margins below zero become 0, but the first-line indent keeps its sign, so \fi-360 gives
        // a hanging indent of -24.
        f.setLeftMargin(qMax(0.0, Pixels(p.leftTwips)));
        f.setRightMargin(qMax(0.0, Pixels(p.rightTwips)));
        f.setTextIndent(Pixels(p.firstTwips));
        f.setTopMargin(qMax(0.0, Pixels(p.beforeTwips)));
        f.setBottomMargin(qMax(0.0, Pixels(p.afterTwips)));
        return f;
    }

    // The finished block takes the paragraph state in force now, not the state from when the block
    // began.
    void FinishParagraph() { m_cursor.setBlockFormat(BlockFormat(Top().para)); }

    void Paragraph()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        FinishParagraph();
        m_cursor.insertBlock(BlockFormat(Top().para), CharFormat(Top().chr));
        m_lastWasCell = false;
    }

    void Cell()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        m_cursor.insertText(QStringLiteral("\t"), CharFormat(Top().chr));
        m_lastWasCell = true;
    }

    void Row()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        // A row ends with \cell and then \row, so the last cell's tab is removed before the
        // paragraph break. For example, a\cell b\cell\row gives a, a tab, then b.
        if (m_lastWasCell) m_cursor.deletePreviousChar();
        Paragraph();
    }

    const QByteArray& m_data;
    QTextDocument* m_doc;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    QList<Group> m_groups;
    bool m_closed = false;
    QString m_problem;
    bool m_hasText = false;
    bool m_lastWasCell = false;

    // The document code page comes from \ansicpg, \mac, \pc or \pca, and is 1252 when none is
    // given.
    int m_codePage = 1252;
    int m_defaultFont = -1;
    QHash<int, FontEntry> m_fonts;
    int m_fontEntry = -1;
    QByteArray m_fontName;
    int m_fontCodePage = 0;

    QList<std::optional<QColor>> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;

    int m_skipUnicode = 0;
    QByteArray m_bytes;   // text bytes not yet decoded
    QString m_text;       // text not yet put into the document
};

}   // namespace

RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument* document)
{
    if (!document) return {};
    Parser parser(rtf, document);
    return parser.Run();
}

RtfReadResult ReadRtfFile(const QString& path, QTextDocument* document)
{
    RtfReadResult result;
    // The document is emptied first, so every failure below leaves it empty.
    if (document) document->clear();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result.problem = QStringLiteral("The file is not there.");
        return result;
    }
    if (info.size() > kMostRtfBytes) {
        result.problem = QStringLiteral("The file is far too big to be a document.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = QStringLiteral("The file cannot be read.");
        return result;
    }
    // At most kMostRtfBytes are read, even if the file grew after the size check. A file holding
    // only white space counts as empty.
    const QByteArray data = file.read(kMostRtfBytes);
    if (data.trimmed().isEmpty()) {
        result.problem = QStringLiteral("The file is empty.");
        return result;
    }
    return ReadRtf(data, document);
}

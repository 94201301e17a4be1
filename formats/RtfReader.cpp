#include "formats/RtfReader.h"
#include "formats/RtfCharsets.h"
#include "formats/RtfDocumentBuilder.h"
#include "formats/RtfSource.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <QCoreApplication>

namespace {

// The control words this reader acts on. Words it does not know are ignored.
enum class K {
    // Several RTF words share one kind: \sect and \page act as K::Par, and \highlight and \chcbpat
    // act as K::Cb. The switches below therefore act on kinds, not names.
    Unknown, SkipDest, Bin, U, Uc,
    Ansicpg, Mac, Pc, Pca, Deff, Deftab, Fonttbl, Colortbl, Fcharset, Cpg, Red, Green, Blue,
    ListText, Pict, Shppict, Pngblip, Jpegblip, OtherBlip, Picwgoal, Pichgoal, Picscalex, Picscaley,
    Par, Line, Tab, Cell, Row, NestCell, NestRow, Char,
    Plain, B, I, Ul, Ulnone, Strike, V, Fs, F, Cf, Cb, Super, Sub, NoSuperSub,
    Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, Intbl, Tx, Tqr, Tqc, Tqdec,
    Trowd, Cellx, Trgaph, Trleft, Trql, Trqc, Trqr, PadTop, PadLeft, PadBottom, PadRight,
    Clbrdrt, Clbrdrl, Clbrdrb, Clbrdrr, Brdrnone, Brdrcf, BorderIgnored, Clcbpat, Clvertalt, Clvertalc, Clvertalb,
};

// `character` is read only for K::Char, where it is the Unicode character the word stands for.
struct Word {
    K kind;
    char16_t character = 0;   // for K::Char
};

// Built once, on first call, and then shared. The keys view string literals, which live as long as
// the program. emplace leaves an existing key untouched, so for a name given twice the earlier
// loop wins.
const std::unordered_map<std::string_view, Word>& Words()
{
    static const std::unordered_map<std::string_view, Word> words = [] {
        std::unordered_map<std::string_view, Word> w;
        // Destinations whose content is never text to show.
        for (const char* name :
             {"info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
              "footnote", "object", "fldinst", "bkmkstart", "bkmkend", "xe", "tc", "txe", "rxe", "template", "themedata",
              "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl",
              "generator", "pgdsctbl", "revtbl", "filetbl", "nonshppict", "shp", "shpinst", "shptxt", "sp", "sn", "sv",
              "userprops", "docvar", "pn", "pnseclvl", "author", "operator", "title", "subject", "keywords", "comment",
              "doccomm", "company", "category", "creatim", "revtim", "printim", "buptim", "falt", "panose", "fname",
              "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor",
              "atrfstart", "atrfend", "atnref", "atndate", "upr", "ud", "background", "do", "fontemb", "fontfile",
              "objdata", "result", "mmath", "mmathPict", "protusertbl", "formfield", "listpicture", "pgp",
              "wgrffmtfilter", "nesttableprops", "hlinkbase", "picprop", "blipuid", "passwordhash", "defchp", "defpap",
              "ebcstart", "ebcend", "docfmt", "pxe"})
            w.emplace(name, Word{K::SkipDest});
        for (const char* name : {"ul", "ulw", "uld", "uldb", "uldash", "uldashd", "uldashdd", "ulhwave", "ulldash", "ulth",
                                 "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulwave"})
            w.emplace(name, Word{K::Ul});
        // Picture formats that cannot be shown: their data is passed over, not gathered.
        for (const char* name : {"emfblip", "wmetafile", "dibitmap", "wbitmap", "macpict", "pmmetafile"})
            w.emplace(name, Word{K::OtherBlip});
        const std::pair<const char*, char16_t> characters[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
            {"qmspace", 0x2005}};
        for (const auto& [name, ch] : characters) w.emplace(name, Word{K::Char, ch});
        const std::pair<const char*, K> plain[] = {
            {"bin", K::Bin}, {"u", K::U}, {"uc", K::Uc}, {"ansicpg", K::Ansicpg}, {"mac", K::Mac}, {"pc", K::Pc},
            {"pca", K::Pca}, {"deff", K::Deff}, {"deftab", K::Deftab}, {"fonttbl", K::Fonttbl},
            {"colortbl", K::Colortbl}, {"fcharset", K::Fcharset}, {"cpg", K::Cpg}, {"red", K::Red},
            {"green", K::Green}, {"blue", K::Blue}, {"listtext", K::ListText}, {"pntext", K::ListText}, {"pict", K::Pict}, {"shppict", K::Shppict},
            {"pngblip", K::Pngblip}, {"jpegblip", K::Jpegblip}, {"picwgoal", K::Picwgoal},
            {"pichgoal", K::Pichgoal}, {"picscalex", K::Picscalex}, {"picscaley", K::Picscaley},
            {"par", K::Par}, {"sect", K::Par}, {"page", K::Par}, {"line", K::Line}, {"tab", K::Tab},
            {"cell", K::Cell}, {"row", K::Row}, {"nestcell", K::NestCell}, {"nestrow", K::NestRow},
            {"plain", K::Plain}, {"b", K::B}, {"i", K::I}, {"ulnone", K::Ulnone}, {"strike", K::Strike},
            {"striked", K::Strike}, {"v", K::V}, {"fs", K::Fs}, {"f", K::F}, {"cf", K::Cf}, {"cb", K::Cb},
            {"highlight", K::Cb}, {"chcbpat", K::Cb}, {"super", K::Super}, {"sub", K::Sub},
            {"nosupersub", K::NoSuperSub}, {"pard", K::Pard}, {"ql", K::Ql}, {"qr", K::Qr}, {"qc", K::Qc},
            {"qj", K::Qj}, {"li", K::Li}, {"lin", K::Li}, {"ri", K::Ri}, {"rin", K::Ri}, {"fi", K::Fi},
            {"sb", K::Sb}, {"sa", K::Sa}, {"intbl", K::Intbl}, {"tx", K::Tx}, {"tqr", K::Tqr}, {"tqc", K::Tqc},
            {"tqdec", K::Tqdec}, {"trowd", K::Trowd}, {"cellx", K::Cellx}, {"trgaph", K::Trgaph},
            {"trleft", K::Trleft}, {"trql", K::Trql}, {"trqc", K::Trqc}, {"trqr", K::Trqr},
            {"trpaddt", K::PadTop}, {"trpaddl", K::PadLeft}, {"trpaddb", K::PadBottom}, {"trpaddr", K::PadRight},
            {"clpadt", K::PadTop}, {"clpadl", K::PadLeft}, {"clpadb", K::PadBottom}, {"clpadr", K::PadRight}, {"clbrdrt", K::Clbrdrt}, {"clbrdrl", K::Clbrdrl},
            {"clbrdrb", K::Clbrdrb}, {"clbrdrr", K::Clbrdrr}, {"brdrnone", K::Brdrnone}, {"brdrcf", K::Brdrcf},
            {"brdrw", K::BorderIgnored}, {"brdrsp", K::BorderIgnored}, {"brdrbtw", K::BorderIgnored},
            {"brdrbar", K::BorderIgnored}, {"brdrframe", K::BorderIgnored}, {"clcbpat", K::Clcbpat},
            {"clvertalt", K::Clvertalt}, {"clvertalc", K::Clvertalc}, {"clvertalb", K::Clvertalb},
        };
        for (const auto& [name, kind] : plain) w.emplace(name, Word{kind});
        return w;
    }();
    return words;
}

// Each group has its own copy. A font of -1 means the \deff font, and a colour of -1 means no
// colour; otherwise colours index m_colours. halfPoints 24 is 12 pt, since CharFormat halves it.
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

// Position in twips from the page margin. BlockFormat makes it relative to the line start.
struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

// Copied into each new group and reset by \pard. \pard also clears inTable and the tab stops.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    bool inTable = false;
    QList<TabStop> tabs;
};

// Where a group's text goes. Skip and an unkept Picture are passed over in bulk by Parse.
enum class Dest { Text, Skip, FontTable, ColourTable, Picture };

struct Group {
    Dest dest = Dest::Text;
    Dest beforeStar = Dest::Text;   // the destination before a \* that may name one this reader reads
    bool starred = false;
    bool label = false;   // a list item's number or bullet, written out for readers without lists
    CharState chr;
    ParaState para;
    int uc = 1;
};

// codePage 0 means the document's code page; kSymbolCodePage marks a symbol-charset font.
struct FontEntry {
    QString family;
    int codePage = 0;
};

// nibble is handed to RtfSource::TakeHex together with data, so a hex pair split across calls is
// not lost.
struct PictureState {
    bool keep = false;   // a PNG or JPEG: its data are gathered to be shown
    int goalWidth = 0, goalHeight = 0;   // twips
    int scaleX = 100, scaleY = 100;      // per cent
    QByteArray data;
    int nibble = -1;
};

// Past this depth reading stops with a problem, keeping the Group stack bounded.
constexpr int kDeepestGroups = 400;
constexpr qsizetype kMostPictureData = 64 * 1024 * 1024;   // one picture's file; a larger one is not shown

class Parser {
public:
    Parser(QIODevice* device, QTextDocument* doc, int widestPicture)
        : m_source(device), m_doc(doc), m_builder(doc, widestPicture)
    {
    }

    RtfReadResult Run()
    {
        RtfReadResult result;
        // One edit, with no undo history: a document is read once and shown.
        const bool undo = m_doc->isUndoRedoEnabled();
        m_doc->setUndoRedoEnabled(false);
        QTextCursor edit(m_doc);
        edit.beginEditBlock();
        const auto done = qScopeGuard([&] {
            edit.endEditBlock();
            m_doc->setUndoRedoEnabled(undo);
        });
        // A UTF-8 byte order mark before the header is passed over.
        if (m_source.Peek(0) == 0xEF && m_source.Peek(1) == 0xBB && m_source.Peek(2) == 0xBF) {
            m_source.Next(), m_source.Next(), m_source.Next();
        }
        while (m_source.Peek() >= 0 && std::isspace(m_source.Peek())) m_source.Next();
        const char start[] = "{\\rtf";
        // Only the five header bytes are checked; the '{' is left in place, so Parse opens the
        // document group with it, and \rtf1 then goes through as an unknown word.
        for (int i = 0; i < 5; ++i) {
            if (m_source.Peek(i) != static_cast<unsigned char>(start[i])) {
                result.problem = QCoreApplication::translate("RtfReader", "This is not a rich text document.");
                return result;
            }
        }
        result.isRtf = true;
        Parse();
        // atEnd lets FlushText keep no carried high surrogate, so a lone one left at the end is
        // dropped.
        FlushText(true);
        // Once the document group has closed the stack is empty, so Top() pushes a default group
        // and the last paragraph gets the default ParaState's format.
        m_builder.Finish(BlockFormat(Top().para));
        QTextOption option = m_doc->defaultTextOption();
        // With the default of 720 twips, tab stops fall every 48 pixels.
        option.setTabStopDistance(Pixels(m_defaultTabTwips));
        m_doc->setDefaultTextOption(option);
        // Up to 4096 bytes after the closing brace are examined. Only whitespace and NUL bytes may
        // follow; anything else means the document closed before its end.
        if (m_closed && m_problem.isEmpty() && !m_builder.Full()) {
            // Text after the document's closing brace: a brace too many closed it early.
            for (int i = 0; i < 4096; ++i) {
                const int b = m_source.Next();
                if (b < 0) break;
                if (!std::isspace(b) && b != 0) {
                    m_problem = QCoreApplication::translate("RtfReader", "The document is damaged: it closes before its end.");
                    break;
                }
            }
        }
        result.cutShort = m_builder.Full();
        result.complete = m_closed && m_problem.isEmpty() && !result.cutShort;
        result.hasText = m_builder.HasContent();
        // Only one problem is reported: a reading problem first, then the builder's limit, then a
        // missing end.
        if (!m_problem.isEmpty()) result.problem = m_problem;
        else if (result.cutShort) result.problem = QCoreApplication::translate("RtfReader", "The document is too long to be shown whole.");
        else if (!m_closed) result.problem = QCoreApplication::translate("RtfReader", "The document ends too soon: its end is missing.");
        return result;
    }

private:
    // ---- reading the data
    void Parse()
    {
        // Each of these ends the loop: the document group closing, a problem, or the builder's
        // limit.
        while (!m_closed && m_problem.isEmpty() && !m_builder.Full()) {
            // What is never shown is passed over in bulk: picture data can be most of a file.
            if (!m_groups.isEmpty()) {
                const Dest dest = m_groups.last().dest;
                // This runs before each byte is read, so the plain data of skipped groups and
                // pictures is handed to RtfSource in bulk rather than going through the switch
                // below byte by byte.
                if (dest == Dest::Skip || (dest == Dest::Picture && !m_picture.keep)) m_source.SkipPlain();
                else if (dest == Dest::Picture) m_source.TakeHex(m_picture.data, kMostPictureData, m_picture.nibble);
            }
            const int c = m_source.Next();
            if (c < 0) return;
            switch (c) {
            case '{': OpenGroup(); break;
            case '}': CloseGroup(); break;
            case '\\': ReadControl(); break;
            // Raw line ends are never text in RTF; only control words end paragraphs or lines.
            case '\r':
            case '\n': break;
            default: TextByte(static_cast<unsigned char>(c)); break;
            }
        }
    }

    void OpenGroup()
    {
        // Flushing first makes text gathered so far take the outer group's formatting.
        FlushText();
        m_skipUnicode = 0;
        if (m_groups.size() >= kDeepestGroups) {
            m_problem = QCoreApplication::translate("RtfReader", "The document is damaged: its groups nest too deeply.");
            return;
        }
        Group inherited = m_groups.isEmpty() ? Group{} : m_groups.last();
        // \* applies only to the group it opens, so the flag is not inherited.
        inherited.starred = false;
        m_groups.append(inherited);
    }

    void CloseGroup()
    {
        // Text inside the closing group is flushed while that group's formats still apply.
        FlushText();
        m_skipUnicode = 0;
        // Does nothing when no group is open.
        if (m_groups.isEmpty()) return;
        const Dest closing = m_groups.last().dest;
        m_groups.removeLast();
        const Dest outer = m_groups.isEmpty() ? Dest::Text : m_groups.last().dest;
        // A font entry not ended by ';' is ended when the table, or a font's own braces directly
        // in it, closes. Closing a group nested inside a font's braces leaves the entry open.
        if (closing == Dest::FontTable && m_fontEntry >= 0 && outer != Dest::FontTable) EndFontEntry();
        // Groups nested in a picture do not end it; only leaving the outermost picture group shows
        // it.
        if (closing == Dest::Picture && outer != Dest::Picture) EndPicture();
        if (m_groups.isEmpty()) m_closed = true;   // the document's own group: anything after it is not read
    }

    Group& Top()
    {
        // Never fails: a default group is pushed when the stack is empty, as it is after the
        // document group closes.
        if (m_groups.isEmpty()) m_groups.append(Group{});
        return m_groups.last();
    }

    void ReadControl()
    {
        const int first = m_source.Peek();
        if (first < 0) return;
        // A non-letter after the backslash is a control symbol; it is consumed here and the symbol
        // handler reads any further bytes.
        if (!std::isalpha(first)) {
            m_source.Next();
            ControlSymbol(char(first));
            return;
        }
        char word[32];
        int length = 0;
        while (m_source.Peek() >= 0 && std::isalpha(m_source.Peek())) {
            const int letter = m_source.Next();
            // Letters past 32 are consumed but not kept, so an overlong word matches no entry.
            if (length < int(sizeof word)) word[length++] = char(letter);
        }
        bool hasParam = false;
        qint64 value = 0;
        bool negative = false;
        // '-' belongs to the word only when a digit follows it; otherwise it stays as text.
        if (m_source.Peek() == '-' && m_source.Peek(1) >= 0 && std::isdigit(m_source.Peek(1))) {
            negative = true;
            m_source.Next();
        }
        while (m_source.Peek() >= 0 && std::isdigit(m_source.Peek())) {
            hasParam = true;
            const int digit = m_source.Next() - '0';
            // Digits after the value passes 1e11 are consumed but not added, so a huge parameter
            // cannot overflow. The line below then clamps it to the int range; \fs99999999999999,
            // for example, ends as 2147483647 before TextWord bounds it to 400.
            if (value < 100000000000LL) value = value * 10 + digit;
        }
        if (m_source.Peek() == ' ') m_source.Next();   // the delimiting space belongs to the word
        value = qBound<qint64>(-2147483647LL, negative ? -value : value, 2147483647LL);
        // Without digits hasParam is false and the value is 0, so "\b" and "\b0" can be told
        // apart.
        ControlWord(std::string_view(word, size_t(length)), hasParam, int(value));
    }

    // ---- control symbols: \\ \{ \} \~ \- \_ \* \'hh
    void ControlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            // Both hex characters are consumed even when they are not hex.
            const int high = m_source.Next();
            const int low = m_source.Next();
            if (high < 0 || low < 0) return;
            bool ok = false;
            const char digits[2] = {char(high), char(low)};
            const int byte = QByteArray(digits, 2).toInt(&ok, 16);
            if (!ok) return;   // a broken escape shows nothing
            if (m_skipUnicode > 0) {
                --m_skipUnicode;
                return;
            }
            // Through AddByte the byte also reaches a font name or the colour table when one is
            // being read.
            AddByte(static_cast<unsigned char>(byte));
            return;
        }
        case '*': {
            FlushText();
            // An optional destination: skipped, unless its name is one this reader reads.
            Group& g = Top();
            // The group is skipped unless its next control word is one this reader reads;
            // beforeStar keeps the destination to return to.
            g.starred = true;
            g.beforeStar = g.dest;
            g.dest = Dest::Skip;
            return;
        }
        case '\\':
        case '{':
        case '}':
            // Escaped backslashes and braces are literal text bytes, decoded like any other.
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
            // Unknown symbols, such as \| or \:, are consumed and show nothing, yet still count as
            // one fallback character.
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
    void ControlWord(std::string_view name, bool hasParam, int param)
    {
        const auto found = Words().find(name);
        const K kind = found == Words().end() ? K::Unknown : found->second.kind;
        // \bin: binary data of the given length, never text, wherever it stands.
        if (kind == K::Bin) {
            FlushText();
            const qint64 length = hasParam && param > 0 ? param : 0;
            const bool keep = !m_groups.isEmpty() && m_groups.last().dest == Dest::Picture && m_picture.keep;
            m_source.TakeBinary(length, keep ? &m_picture.data : nullptr, kMostPictureData);
            return;
        }
        if (kind == K::U) {
            Unicode(param);
            return;
        }
        if (m_skipUnicode > 0) {
            --m_skipUnicode;   // a control word standing in for the character just given
            return;
        }
        // Text gathered so far is flushed before any word changes formatting, so it keeps the
        // formats it was written with.
        FlushText();
        Group& g = Top();
        if (g.starred) {
            g.starred = false;
            // Only the first word after \* can undo the skip, and only \shppict does.
            if (kind == K::Shppict) g.dest = g.beforeStar;   // the picture itself, as Word and LibreOffice write it
        }
        if (kind == K::SkipDest) {
            g.dest = Dest::Skip;
            return;
        }
        if (g.dest == Dest::Skip) return;
        switch (kind) {
        case K::Uc: g.uc = qBound(0, param, 64); return;
        // These document-wide settings act in any destination that is not skipped, the font table
        // included.
        case K::Ansicpg: if (param > 0) m_codePage = param; return;
        case K::Mac: m_codePage = 10000; return;
        case K::Pc: m_codePage = 437; return;
        case K::Pca: m_codePage = 850; return;
        case K::Deff: m_defaultFont = param; return;
        // Bounded to 60..7200 twips, 4 to 480 pixels.
        case K::Deftab: if (param > 0) m_defaultTabTwips = qBound(60, param, 7200); return;
        case K::Fonttbl: g.dest = Dest::FontTable; return;
        case K::Colortbl:
            g.dest = Dest::ColourTable;
            // A second colour table replaces the first, and any half-built colour is discarded.
            m_colours.clear();
            ResetColour();
            return;
        default: break;
        }
        switch (g.dest) {
        case Dest::FontTable: FontTableWord(kind, hasParam, param); return;
        case Dest::ColourTable: ColourTableWord(kind, param); return;
        case Dest::Picture: PictureWord(kind, param); return;
        case Dest::Skip: return;
        case Dest::Text: break;
        }
        // An unknown word may still be a border style after a \clbrdr side word.
        if (kind == K::Unknown) {
            BorderStyle(name);
            return;
        }
        if (kind == K::ListText) {
            g.label = true;
            // m_labelStart lets FlushText strip the label's leading spaces until some label text
            // has been written.
            m_labelStart = true;
            return;
        }
        if (kind == K::Pict) {
            g.dest = Dest::Picture;
            // Each picture starts anew; it is not kept until \pngblip or \jpegblip names its
            // format.
            m_picture = PictureState{};
            return;
        }
        TextWord(g, found->second, hasParam, param);
    }

    void TextWord(Group& g, const Word& word, bool hasParam, int param)
    {
        CharState& c = g.chr;
        ParaState& p = g.para;
        // "\b" and "\b1" turn a flag on and "\b0" turns it off.
        const bool on = !hasParam || param != 0;
        switch (word.kind) {
        // Characters.
        case K::Par: Paragraph(); return;
        case K::Line: AddChar(QChar(QChar::LineSeparator)); return;
        case K::Tab: AddChar(QChar('\t')); return;
        case K::Cell: Cell(); return;
        case K::Row: Row(); return;
        // A nested table is not built: its cells become tab-separated text and its rows become
        // line breaks within the outer cell.
        case K::NestCell: AddChar(QChar('\t')); return;   // a table inside a cell: its cells side by side
        case K::NestRow: AddChar(QChar(QChar::LineSeparator)); return;
        case K::Char: AddChar(QChar(word.character)); return;
        // Character formatting.
        case K::Plain:
            c = CharState{};
            // \plain resets to the defaults but keeps the \deff font.
            c.font = m_defaultFont;
            return;
        case K::B: c.bold = on; return;
        case K::I: c.italic = on; return;
        case K::Ul: c.underline = on; return;
        case K::Ulnone: c.underline = false; return;
        case K::Strike: c.strike = on; return;
        case K::V: c.hidden = on; return;
        // \fs counts half points, so the bound of 2..400 allows 1 to 200 pt; \fs0 and \fs with no
        // value change nothing.
        case K::Fs: if (hasParam && param > 0) c.halfPoints = qBound(2, param, 400); return;
        case K::F: c.font = param; return;
        case K::Cf: c.foreground = param; return;
        case K::Cb: c.background = param; return;
        case K::Super: c.vertical = 1; return;
        case K::Sub: c.vertical = -1; return;
        case K::NoSuperSub: c.vertical = 0; return;
        // Paragraph formatting.
        case K::Pard: p = ParaState{}; return;
        case K::Ql: p.alignment = Qt::AlignLeft; return;
        case K::Qr: p.alignment = Qt::AlignRight; return;
        case K::Qc: p.alignment = Qt::AlignHCenter; return;
        case K::Qj: p.alignment = Qt::AlignJustify; return;
        case K::Li: p.leftTwips = param; return;
        case K::Ri: p.rightTwips = param; return;
        case K::Fi: p.firstTwips = param; return;
        case K::Sb: p.beforeTwips = param; return;
        case K::Sa: p.afterTwips = param; return;
        case K::Intbl: p.inTable = true; return;
        // A tab type word comes before its \tx and applies to that one stop; \tx then resets the
        // type to left.
        case K::Tqr: m_tabType = QTextOption::RightTab; return;
        case K::Tqc: m_tabType = QTextOption::CenterTab; return;
        case K::Tqdec: m_tabType = QTextOption::DelimiterTab; return;
        case K::Tx:
            // At most 64 stops per paragraph; later ones are ignored, though the type still
            // resets.
            if (p.tabs.size() < 64) p.tabs.append(TabStop{param, m_tabType});
            m_tabType = QTextOption::LeftTab;
            return;
        // Table rows and cells.
        case K::Trowd:
            // \trowd replaces the whole row definition the builder uses for the next row it
            // starts.
            m_builder.row = RtfRowDef{};
            m_cell = RtfCellDef{};
            m_borderSide = -1;
            return;
        case K::Cellx:
            // The words before each \cellx describe that cell. Past 64 cells the definition is
            // dropped, but m_cell still resets so it does not leak into later cells.
            m_cell.rightTwips = param;
            if (m_builder.row.cells.size() < 64) m_builder.row.cells.append(m_cell);
            m_cell = RtfCellDef{};
            m_borderSide = -1;
            return;
        case K::Trgaph: m_builder.row.gapTwips = qBound(0, param, 1440); return;
        case K::Trleft: m_builder.row.leftTwips = qBound(-14400, param, 14400); return;
        case K::Trql: m_builder.row.alignment = Qt::AlignLeft; return;
        case K::Trqc: m_builder.row.alignment = Qt::AlignHCenter; return;
        case K::Trqr: m_builder.row.alignment = Qt::AlignRight; return;
        case K::PadTop: m_builder.row.paddingTwips[0] = qBound(0, param, 1440); return;
        case K::PadLeft: m_builder.row.paddingTwips[1] = qBound(0, param, 1440); return;
        case K::PadBottom: m_builder.row.paddingTwips[2] = qBound(0, param, 1440); return;
        case K::PadRight: m_builder.row.paddingTwips[3] = qBound(0, param, 1440); return;
        // A side word picks which border the style and colour words that follow describe.
        case K::Clbrdrt: m_borderSide = 0; return;
        case K::Clbrdrl: m_borderSide = 1; return;
        case K::Clbrdrb: m_borderSide = 2; return;
        case K::Clbrdrr: m_borderSide = 3; return;
        // Without a side picked, \brdrnone does nothing.
        case K::Brdrnone:
            if (m_borderSide >= 0) m_cell.borders[m_borderSide] = false;
            return;
        case K::Brdrcf:
            // The border colour is kept per row, not per side or cell, so the last valid \brdrcf
            // in a row definition wins.
            if (m_borderSide >= 0 && param >= 0 && param < m_colours.size() && m_colours[param])
                m_builder.row.borderColour = *m_colours[param];
            return;
        case K::Clcbpat:
            // Out-of-range indices and empty colour entries give no shading.
            if (param >= 0 && param < m_colours.size() && m_colours[param]) m_cell.shading = *m_colours[param];
            return;
        case K::Clvertalt: m_cell.vertical = QTextCharFormat::AlignTop; return;
        case K::Clvertalc: m_cell.vertical = QTextCharFormat::AlignMiddle; return;
        case K::Clvertalb: m_cell.vertical = QTextCharFormat::AlignBottom; return;
        default: return;   // page setup, styles, revision marks... are not shown
        }
    }

    // A border style word (\brdrs, \brdrdb, \brdrth...) after a cell's border side.
    void BorderStyle(std::string_view name)
    {
        // Any unknown word longer than "brdr", such as \brdrs or \brdrdb, turns the picked side
        // on. \brdrw and its kind are K::BorderIgnored and never get here.
        if (m_borderSide >= 0 && name.size() > 4 && name.substr(0, 4) == "brdr") m_cell.borders[m_borderSide] = true;
    }

    // ---- the font table: {\f0\fswiss\fcharset0 Arial;} or the same without braces
    void FontTableWord(K kind, bool hasParam, int param)
    {
        if (kind == K::F && hasParam) {
            // A new \f number ends any entry not closed by ';', so a table written without
            // semicolons still records each font.
            if (m_fontEntry >= 0) EndFontEntry();
            m_fontEntry = param;
            m_fontName.clear();
            m_fontCodePage = 0;
        } else if (kind == K::Fcharset) {
            m_fontCodePage = CodePageOfCharset(param);
        } else if (kind == K::Cpg && param > 0) {
            // \cpg sets a code page directly; whichever of \fcharset and \cpg comes last decides.
            m_fontCodePage = param;
        }
    }

    void FontNameByte(unsigned char b)
    {
        if (b == ';') {
            EndFontEntry();
            return;
        }
        // Name bytes while no entry is open are dropped; a name is capped at 256 bytes.
        if (m_fontEntry >= 0 && m_fontName.size() < 256) m_fontName += char(b);
    }

    void EndFontEntry()
    {
        if (m_fontEntry < 0) return;
        FontEntry entry;
        // The name is decoded with the document's code page, not the font's own.
        entry.family = DecodeRtfBytes(m_fontName, m_codePage).trimmed();
        entry.codePage = m_fontCodePage;
        // A repeated font number replaces the earlier entry. Once 4096 are stored, every later
        // entry is dropped, even one for a number already stored.
        if (m_fonts.size() < 4096) m_fonts.insert(m_fontEntry, entry);
        m_fontEntry = -1;
        m_fontName.clear();
        m_fontCodePage = 0;
    }

    // ---- the colour table: ;\red255\green0\blue0;
    void ColourTableWord(K kind, int param)
    {
        // Components are clamped to 0..255.
        const int v = qBound(0, param, 255);
        if (kind == K::Red) { m_red = v; m_colourGiven = true; }
        else if (kind == K::Green) { m_green = v; m_colourGiven = true; }
        else if (kind == K::Blue) { m_blue = v; m_colourGiven = true; }
    }

    void ColourTableByte(unsigned char b)
    {
        if (b != ';') return;
        if (m_colours.size() < 4096) {
            // An entry with no colour words is stored empty. The usual leading ";" therefore makes
            // index 0 empty, and \cf0 sets no foreground.
            m_colours.append(m_colourGiven ? std::optional<QColor>(QColor(m_red, m_green, m_blue)) : std::nullopt);
        }
        ResetColour();
    }

    void ResetColour()
    {
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    }

    // ---- pictures: {\pict\picwgoal..\pichgoal..\pngblip 89504e47...}
    void PictureWord(K kind, int param)
    {
        switch (kind) {
        case K::Pngblip:
        // The last format word decides whether the data is kept.
        case K::Jpegblip: m_picture.keep = true; return;
        case K::OtherBlip: m_picture.keep = false; return;
        case K::Picwgoal: m_picture.goalWidth = qBound(0, param, 1000000); return;
        case K::Pichgoal: m_picture.goalHeight = qBound(0, param, 1000000); return;
        // Scales of zero or below are ignored; larger ones are capped at 10000 per cent.
        case K::Picscalex: if (param > 0) m_picture.scaleX = qMin(param, 10000); return;
        case K::Picscaley: if (param > 0) m_picture.scaleY = qMin(param, 10000); return;
        default: return;
        }
    }

    void EndPicture()
    {
        // m_picture is reset at once, so a later picture never sees this one's data or sizes.
        PictureState picture = std::exchange(m_picture, PictureState{});
        const Group& g = Top();
        // A picture inside a hidden run or a non-text destination is dropped.
        if (!picture.keep || g.dest != Dest::Text || g.chr.hidden) return;
        QSizeF goal;
        // Twips to pixels, then scaled. For example, \picwgoal1500 with \picscalex50 gives 1500 /
        // 15 × 0.5 = 50 pixels. Without both goals the size stays empty and the builder uses the
        // picture's own.
        if (picture.goalWidth > 0 && picture.goalHeight > 0)
            goal = QSizeF(picture.goalWidth / 15.0 * picture.scaleX / 100.0,
                          picture.goalHeight / 15.0 * picture.scaleY / 100.0);
        m_builder.Picture(picture.data, goal, g.para.inTable);
    }

    // ---- text
    void Unicode(int param)
    {
        Group& g = Top();
        m_skipUnicode = 0;
        if (g.dest == Dest::Text && !g.chr.hidden) {
            DecodePendingBytes();
            const int unit = param < 0 ? param + 65536 : param;
            if (unit >= 0xF000 && unit <= 0xF0FF) {
                // A symbol font's character at its private-use place: what the font shows.
                const QChar shown = SymbolFontChar(static_cast<unsigned char>(unit - 0xF000), IsWingdings(g.chr.font));
                if (!shown.isNull()) m_text += shown;
            } else if (unit > 0 && unit <= 0xFFFF) {
                m_text += QChar(char16_t(unit));
            }
        }
        // The fallback count is set even when nothing was added, so fallback text is skipped in
        // hidden runs too.
        m_skipUnicode = g.uc;
    }

    bool IsWingdings(int font) const
    {
        // A font of -1 means the \deff font.
        const auto it = m_fonts.constFind(font >= 0 ? font : m_defaultFont);
        return it != m_fonts.constEnd() && IsWingdingsFamily(it->family);
    }

    void TextByte(unsigned char b)
    {
        if (m_skipUnicode > 0) {
            --m_skipUnicode;
            return;
        }
        Group& g = Top();
        switch (g.dest) {
        case Dest::Skip:
        case Dest::Picture: return;
        case Dest::FontTable: FontNameByte(b); return;
        case Dest::ColourTable: ColourTableByte(b); return;
        case Dest::Text: break;
        }
        if (b == '\t') {
            AddChar(QChar('\t'));
            return;
        }
        // The other control bytes, NUL among them, are dropped.
        if (b < 0x20 || b == 0x7F) return;   // control bytes are never text
        AddByte(b);
    }

    void AddByte(unsigned char b)
    {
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
        // Bytes are held and decoded together, so the two bytes of a double-byte code page
        // character, written as \'hh\'hh, decode as one.
        m_bytes += char(b);
    }

    void AddChar(QChar ch)
    {
        const Group& g = Top();
        if (g.dest != Dest::Text || g.chr.hidden) return;
        // Pending bytes are decoded first so they stay ahead of this character.
        DecodePendingBytes();
        m_text += ch;
    }

    void DecodePendingBytes()
    {
        if (m_bytes.isEmpty()) return;
        const Group& g = Top();
        // Every control word and group change flushes, so all pending bytes share the current
        // group's font.
        const int font = g.chr.font >= 0 ? g.chr.font : m_defaultFont;
        const auto it = m_fonts.constFind(font);
        // The font's own code page, when it has one, wins over the document's.
        const int codePage = it != m_fonts.constEnd() && it->codePage != 0 ? it->codePage : m_codePage;
        m_text += DecodeRtfBytes(m_bytes, codePage, it != m_fonts.constEnd() && IsWingdingsFamily(it->family));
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
            // Paired surrogates are kept together; a lone surrogate is dropped.
            if (ch.isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate()) {
                clean += ch;
                clean += m_text[++i];
            } else if (!ch.isSurrogate() && (ch == QLatin1Char('\t') || ch.category() != QChar::Other_Control)) {
                clean += ch;   // control characters are never shown
            }
        }
        m_text = carry;
        if (Top().label && m_labelStart) {
            // Writers put a space before the number (after "\\plain "): it would push the
            // text past the indent's tab stop.
            qsizetype spaces = 0;
            while (spaces < clean.size() && clean[spaces] == QLatin1Char(' ')) ++spaces;
            // m_labelStart stays set until some label text is left after stripping, so spaces
            // flushed in separate runs are all removed.
            clean.remove(0, spaces);
            if (!clean.isEmpty()) m_labelStart = false;
        }
        // Uses the top group's formats at the moment of flushing, which is why every format change
        // flushes first.
        if (!clean.isEmpty()) m_builder.Text(clean, CharFormat(Top().chr), Top().para.inTable);
    }

    QTextCharFormat CharFormat(const CharState& c) const
    {
        QTextCharFormat f;
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        // With the default 24 half points this is 12 pt.
        f.setFontPointSize(c.halfPoints / 2.0);
        const auto font = m_fonts.constFind(c.font >= 0 ? c.font : m_defaultFont);
        // Symbol-charset fonts get no family, because their text has already been mapped to
        // ordinary Unicode characters.
        if (font != m_fonts.constEnd() && !font->family.isEmpty() && font->codePage != kSymbolCodePage)
            f.setFontFamilies(QStringList{font->family});
        // Out-of-range indices and empty table entries leave the colour unset.
        if (c.foreground >= 0 && c.foreground < m_colours.size() && m_colours[c.foreground])
            f.setForeground(*m_colours[c.foreground]);
        if (c.background >= 0 && c.background < m_colours.size() && m_colours[c.background])
            f.setBackground(*m_colours[c.background]);
        if (c.vertical > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.vertical < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    // 15 twips to a pixel, bounded to ±1000 pixels so an absurd value cannot push the layout far
    // off.
    static qreal Pixels(int twips) { return qBound(-1000.0, twips / 15.0, 1000.0); }

    QTextBlockFormat BlockFormat(const ParaState& p) const
    {
        QTextBlockFormat f;
        f.setAlignment(p.alignment);
        // Margins never go negative, but the first-line indent may, giving a hanging indent.
        f.setLeftMargin(qMax(0.0, Pixels(p.leftTwips)));
        f.setRightMargin(qMax(0.0, Pixels(p.rightTwips)));
        f.setTextIndent(Pixels(p.firstTwips));
        f.setTopMargin(qMax(0.0, Pixels(p.beforeTwips)));
        f.setBottomMargin(qMax(0.0, Pixels(p.afterTwips)));
        // Tab stops are measured from the page's margin here, and from where the first
        // line begins in the layout. A hanging indent is a tab stop of its own, as word
        // processors treat it, unless a tab stop comes before it.
        const int lineStart = qMax(0, p.leftTwips) + p.firstTwips;
        QList<TabStop> stops = p.tabs;
        std::sort(stops.begin(), stops.end(), [](const TabStop& a, const TabStop& b) { return a.twips < b.twips; });
        if (p.firstTwips < 0 && std::none_of(stops.begin(), stops.end(), [&](const TabStop& t) {
                return t.twips > lineStart && t.twips <= p.leftTwips;
            }))
            stops.prepend(TabStop{qMax(0, p.leftTwips), QTextOption::LeftTab});
        QList<QTextOption::Tab> tabs;
        for (const TabStop& t : stops) {
            const qreal at = Pixels(t.twips - lineStart);
            // Stops at or before the line start, and any that would not lie past the previous one
            // after rounding to pixels, are left out, keeping positions increasing.
            if (at <= 0 || (!tabs.isEmpty() && at <= tabs.last().position)) continue;
            // A decimal tab aligns on '.'.
            tabs << QTextOption::Tab(at, t.type, t.type == QTextOption::DelimiterTab ? QChar('.') : QChar());
        }
        if (!tabs.isEmpty()) f.setTabPositions(tabs);
        return f;
    }

    void Paragraph()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        // Checked before the formats are built, because a dropped paragraph needs none.
        if (!Top().para.inTable && m_builder.DropsEmptyParagraph()) return;
        m_builder.Paragraph(BlockFormat(Top().para), CharFormat(Top().chr), Top().para.inTable);
    }

    void Cell()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        // The cell takes the paragraph format of the group in force at \cell.
        m_builder.Cell(BlockFormat(Top().para));
    }

    void Row()
    {
        if (Top().dest != Dest::Text) return;
        FlushText();
        m_builder.Row();
    }

    RtfSource m_source;
    QTextDocument* m_doc;
    RtfDocumentBuilder m_builder;
    QList<Group> m_groups;
    bool m_closed = false;
    QString m_problem;

    int m_codePage = 1252;
    int m_defaultFont = -1;
    int m_defaultTabTwips = 720;
    QHash<int, FontEntry> m_fonts;
    int m_fontEntry = -1;
    QByteArray m_fontName;
    int m_fontCodePage = 0;

    QList<std::optional<QColor>> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;

    PictureState m_picture;
    RtfCellDef m_cell;                 // the cell being defined in a row definition
    int m_borderSide = -1;             // the cell border the next border words describe
    QTextOption::TabType m_tabType = QTextOption::LeftTab;   // of the next tab stop

    bool m_labelStart = false;   // nothing of a list item's label shown yet
    int m_skipUnicode = 0;
    QByteArray m_bytes;   // text bytes not yet decoded
    QString m_text;       // text not yet put into the document
};

}   // namespace

RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument* document, int widestPicture)
{
    // A null document gives a default-constructed result, and nothing is cleared.
    if (!document) return {};
    document->clear();
    QBuffer buffer;
    // The buffer lives on this stack frame until the parser has run, so the source never outlives
    // it.
    buffer.setData(rtf);
    buffer.open(QIODevice::ReadOnly);
    Parser parser(&buffer, document, widestPicture);
    return parser.Run();
}

RtfReadResult ReadRtfFile(const QString& path, QTextDocument* document, int widestPicture)
{
    RtfReadResult result;
    if (!document) return result;
    document->clear();
    const QFileInfo info(path);
    // Size and existence are checked before opening, so a huge file is never read.
    if (!info.exists() || !info.isFile()) {
        result.problem = QCoreApplication::translate("RtfReader", "The file is not there.");
        return result;
    }
    if (info.size() > kMostRtfBytes) {
        result.problem = QCoreApplication::translate("RtfReader", "The file is far too big to be a document.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = QCoreApplication::translate("RtfReader", "The file cannot be read.");
        return result;
    }
    // peek leaves the file position at the start for the parser. Only a file of at most 64 KiB
    // that is all whitespace counts as empty; a larger blank file goes to the parser.
    if (file.peek(64 * 1024).trimmed().isEmpty() && info.size() <= 64 * 1024) {
        result.problem = QCoreApplication::translate("RtfReader", "The file is empty.");
        return result;
    }
    Parser parser(&file, document, widestPicture);
    return parser.Run();
}

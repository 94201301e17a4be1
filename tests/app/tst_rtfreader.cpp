// The RTF reader: real files written by a word processor, the escapes and code pages of
// the format, and damaged data, which must never crash, hang or show codes.
#include "app/RtfReader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {
// FW_SOURCE_DIR is a string macro, joined to the literal at compile time.
QString Fixture(const QString& name) { return QStringLiteral(FW_SOURCE_DIR "/tests/app/data/rtf/") + name; }

QByteArray ReadFixture(const QString& name)
{
    QFile f(Fixture(name));
    // Gives an empty array when the file cannot be opened. truncatedRealFileKeepsItsStart_data
    // catches this with its size check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of each paragraph, exactly as held (line breaks inside stay U+2028).
QStringList Paragraphs(const QTextDocument& doc)
{
    QStringList out;
    // Walks the blocks from begin() until one is invalid. A document ending in an empty block
    // gives a trailing "" entry, as the real-file rows expect.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

// The formatting of the first character of the first place the text is found.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    // A default format comes back when the text is absent, so checks on it fail rather than crash.
    if (found.isNull()) return {};
    // QTextCursor needs a non-const document. This cursor only reads.
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // QTextCursor::charFormat gives the format of the character before the cursor. One past the
    // match start therefore reads the first matched character; at the start itself it would read
    // the character before the match.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Gives the block format of the paragraph that holds the first match, or a default block format
// when nothing matches.
QTextBlockFormat BlockOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    return found.isNull() ? QTextBlockFormat() : found.block().blockFormat();
}

// Reads into a fresh document and joins paragraphs with '\n'. A final empty paragraph therefore
// shows as a trailing newline, as in the "word at the end" row. The result pointer is optional.
QString Read(const QByteArray& rtf, RtfReadResult* result = nullptr)
{
    QTextDocument doc;
    const RtfReadResult r = ReadRtf(rtf, &doc);
    if (result) *result = r;
    return Paragraphs(doc).join(QLatin1Char('\n'));
}
}

// Each _data function adds rows, and QtTest runs the test of the same name once per row.
class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    // ---- files written by a word processor
    void realFilesShowOnlyText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("neverShown");
        // These strings would appear only if control words, group braces, font table entries or
        // style names leaked into the text.
        const QStringList codes = {"\\", "{", "}", "Times New Roman", "Normal", "Heading", "Text Body", "LibreOffice",
                                   "Default Page Style", "listtemplate"};
        QTest::newRow("formatting") << "formatting.rtf"
                                    << QStringList{
                                           "Kinds of story",
                                           "A fairy tale has magic in it, and an adventure goes somewhere new.",
                                           "Small print in a typewriter font.",
                                           "Red words and blue words and a yellow highlight.",
                                           QString::fromUtf8("Café, naïve, über, 10 €, “quoted” – dash — long dash."),
                                           QString::fromUtf8("Привет and Γειά and a smile 😀 at the end."),
                                           "Here is a picture:  after the picture.",
                                           "Read more at the story page today.",
                                           QString::fromUtf8("•\tFirst point"),
                                           QString::fromUtf8("•\tSecond point"),
                                           "Dragon\tCastle",
                                           "Forest\tWolf",
                                           "The end.",
                                           ""}
                                    << (codes + QStringList{"89504e47", "wzName", "red box", "HYPERLINK",
                                                            "example.org", "Internet Link", "?"});
        // Line breaks inside a paragraph come through as U+2028, which Paragraphs keeps.
        QTest::newRow("story types") << "storytypes.rtf"
                                     << QStringList{
                                            "Kinds of story",
                                            "Every set of pictures is a different kind of story. Here are some ideas "
                                            "to help you begin.",
                                            QString::fromUtf8("Adventure\u2028Someone sets off on a journey. What do they "
                                                              "find? Who helps them?"),
                                            QString::fromUtf8("Fairy tale\u2028Once upon a time… there was magic, a "
                                                              "wish, and a happy ending."),
                                            QString::fromUtf8("Mystery\u2028Something has gone missing. Look closely at "
                                                              "every picture for clues!"),
                                            QString::fromUtf8("Tip: you don’t have to use every picture – it’s your "
                                                              "story."),
                                            ""}
                                     << (codes + QStringList{"Story types", "HTML"});
    }
    void realFilesShowOnlyText()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, paragraphs);
        QFETCH(QStringList, neverShown);
        QTextDocument doc;
        const RtfReadResult r = ReadRtfFile(Fixture(file), &doc);
        QVERIFY(r.isRtf);
        // QVERIFY2 prints the reader's problem text when the read is incomplete.
        QVERIFY2(r.complete, qPrintable(r.problem));
        QVERIFY(r.hasText);
        QCOMPARE(Paragraphs(doc), paragraphs);
        // toRawText holds every paragraph as stored, so each forbidden code is searched across the
        // whole document at once.
        const QString all = doc.toRawText();
        for (const QString& code : neverShown) QVERIFY2(!all.contains(code), qPrintable(code));
    }

    void realFileKeepsItsFormatting()
    {
        QTextDocument doc;
        QVERIFY(ReadRtfFile(Fixture("formatting.rtf"), &doc).complete);

        const QTextCharFormat title = FormatOf(doc, "Kinds of story");
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(title.fontPointSize(), 20.0);
        QCOMPARE(title.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
        // The mask drops vertical alignment flags, so only the horizontal alignment is compared.
        QCOMPARE(BlockOf(doc, "Kinds of story").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(BlockOf(doc, "The end.").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        QCOMPARE(FormatOf(doc, "fairy tale").fontWeight(), int(QFont::Bold));
        QVERIFY(!FormatOf(doc, "fairy tale").fontItalic());
        QVERIFY(FormatOf(doc, "magic").fontItalic());
        QCOMPARE(FormatOf(doc, "magic").fontWeight(), int(QFont::Normal));
        QVERIFY(FormatOf(doc, "adventure").fontUnderline());
        QVERIFY(!FormatOf(doc, "goes somewhere").fontUnderline());
        QCOMPARE(FormatOf(doc, "goes somewhere").fontPointSize(), 12.0);
        QCOMPARE(FormatOf(doc, "goes somewhere").fontFamilies().toStringList(), QStringList{"Liberation Serif"});

        QCOMPARE(FormatOf(doc, "Small print").fontPointSize(), 9.0);
        QCOMPARE(FormatOf(doc, "Small print").fontFamilies().toStringList(), QStringList{"Liberation Mono"});

        QCOMPARE(FormatOf(doc, "Red words").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(FormatOf(doc, "blue words").foreground().color(), QColor(0, 0, 255));
        QCOMPARE(FormatOf(doc, "yellow highlight").background().color(), QColor(255, 255, 0));
        // " and blue" sits between the red and blue runs. It must carry no foreground or
        // background brush at all, not merely a default colour.
        QCOMPARE(FormatOf(doc, " and blue").foreground().style(), Qt::NoBrush);
        QCOMPARE(FormatOf(doc, " and blue").background().style(), Qt::NoBrush);

        // The list's paragraphs keep their indent; the link keeps its colour and line.
        QVERIFY(BlockOf(doc, "First point").leftMargin() > 0);
        QVERIFY(FormatOf(doc, "the story page").fontUnderline());
        QCOMPARE(FormatOf(doc, "the story page").foreground().color(), QColor(0, 0, 128));
    }

    void secondRealFileKeepsItsFormatting()
    {
        QTextDocument doc;
        QVERIFY(ReadRtfFile(Fixture("storytypes.rtf"), &doc).complete);
        const QTextCharFormat heading = FormatOf(doc, "Adventure");
        QCOMPARE(heading.fontWeight(), int(QFont::Bold));
        QCOMPARE(heading.fontPointSize(), 16.0);
        QCOMPARE(heading.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(FormatOf(doc, "Kinds of story").foreground().color(), QColor(0, 128, 0));
        QCOMPARE(FormatOf(doc, "Mystery").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(FormatOf(doc, "Someone sets off").fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatOf(doc, "Someone sets off").fontPointSize(), 14.0);
        QVERIFY(FormatOf(doc, "Look closely").fontUnderline());
        QVERIFY(!FormatOf(doc, "at every picture").fontUnderline());
        QCOMPARE(FormatOf(doc, "Tip").fontPointSize(), 12.0);
    }

    void suppliedDocumentReadsWhole()
    {
        // The document the application folder holds, as the information window shows it.
        QTextDocument doc;
        // FW_APPDIR names the application folder. The document there must read whole and show no
        // font table text.
        const RtfReadResult r = ReadRtfFile(QStringLiteral(FW_APPDIR "/storytypelist.rtf"), &doc);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QVERIFY(r.hasText);
        const QString text = doc.toRawText();
        QVERIFY(text.contains(QStringLiteral("Kinds of story")));
        for (const char* code : {"\\", "{", "}", "Arial;", "fonttbl"}) QVERIFY2(!text.contains(QLatin1String(code)), code);
        QCOMPARE(FormatOf(doc, "Kinds of story").fontWeight(), int(QFont::Bold));
    }

    // ---- what the format says, one rule at a time
    void escapesAndDestinations_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        // Without \ansicpg, \' bytes are read in Windows-1252.
        QTest::newRow("cp1252 is the default") << QByteArray(R"({\rtf1 \'80 \'93hi\'94 \'e9\'9c})") << u("€ “hi” éœ");
        QTest::newRow("unassigned cp1252 bytes show nothing") << QByteArray(R"({\rtf1 a\'81\'9db})") << u("ab");
        QTest::newRow("control characters show nothing") << QByteArray(R"({\rtf1 a\u7?\u129?b})") << u("ab");
        // \ansicpg1251 changes the code page used for \' bytes in the whole document.
        QTest::newRow("document code page") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})")
                                            << u("Привет");
        // The same byte \'e9 gives different letters under \f0 and \f1. The \fcharset204 in the
        // font table gives \f1 its own character set, which takes priority over the document code
        // page.
        QTest::newRow("a font's character set")
            << QByteArray(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0 \'e9 {\f1 \'e9}})")
            << u("é й");
        QTest::newRow("greek font") << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset161 Arial;}}\f0 \'e1\'e2\'e3})")
                                    << u("αβγ");
        QTest::newRow("mac code page") << QByteArray(R"({\rtf1\mac caf\'8e})") << u("café");
        // A byte in a \fcharset2 font is read in the symbol set, and here must give a bullet.
        QTest::newRow("symbol bullet") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\f1 \'b7}\tab x})")
                                       << u("•\tx");
        QTest::newRow("unicode skips one fallback") << QByteArray(R"({\rtf1 A\u8364?B})") << u("A€B");
        QTest::newRow("unicode skips an escaped fallback") << QByteArray(R"({\rtf1 A\u8364\'80B})") << u("A€B");
        QTest::newRow("uc2 skips two") << QByteArray(R"({\rtf1 \uc2\u8364\'80\'80X})") << u("€X");
        QTest::newRow("uc0 skips none") << QByteArray(R"({\rtf1 \uc0\u8364 X})") << u("€X");
        QTest::newRow("uc is kept per group") << QByteArray(R"({\rtf1 {\uc2 \u233 ab}\u233 cd})") << u("ééd");
        QTest::newRow("braces end a skip") << QByteArray(R"({\rtf1 {\uc3\u233 a}b})") << u("éb");
        QTest::newRow("negative unicode") << QByteArray(R"({\rtf1 \u-4064?})") << u("\uF020");
        QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?!})") << u("😀!");
        QTest::newRow("surrogate pair across uc") << QByteArray(R"({\rtf1 \uc0 \u55357\uc1 \u56832\'3f!})") << u("😀!");
        // A high half with no low half after it is dropped, and so is a value past the Unicode
        // range.
        QTest::newRow("lone surrogate dropped") << QByteArray(R"({\rtf1 a\u55357?b})") << u("ab");
        QTest::newRow("unicode out of range dropped") << QByteArray(R"({\rtf1 a\u99999999?b})") << u("ab");
        // \~ is a non-breaking space and \_ a non-breaking hyphen.
        QTest::newRow("symbols") << QByteArray(R"({\rtf1 \\ \{ \} a\~b c\_d})") << u("\\ { } a\u00a0b c\u2011d");
        QTest::newRow("named characters")
            << QByteArray(R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \emdash \endash \bullet})")
            << u("‘a’ “b” —–•");
        QTest::newRow("line and tab") << QByteArray(R"({\rtf1 a\line b\tab c})") << u("a\u2028b\tc");
        QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 one\par two\par\pard three})") << u("one\ntwo\nthree");
        // A backslash followed by a line end counts as \par. Bare line ends in the file are
        // ignored, as the next row shows.
        QTest::newRow("backslash line end is a paragraph") << QByteArray("{\\rtf1 one\\\ntwo}") << u("one\ntwo");
        QTest::newRow("line ends in the file are not text") << QByteArray("{\\rtf1 one\r\ntwo\n three}") << u("onetwo three");
        // The space after a control word only ends the word. After \b0 one of the two spaces is
        // eaten and one stays.
        QTest::newRow("delimiting space") << QByteArray(R"({\rtf1 \b bold\b0  plain})") << u("bold plain");
        // \* marks a destination to be skipped whole when the reader does not know it.
        QTest::newRow("starred destination skipped") << QByteArray(R"({\rtf1 a{\*\unknownthing secret}b})") << u("ab");
        QTest::newRow("unknown words ignored") << QByteArray(R"({\rtf1 a\madeupword12 b})") << u("ab");
        QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v secret}b})") << u("ab");
        // Of a field only the \fldrslt text shows; the \fldinst instruction does not.
        QTest::newRow("field result kept")
            << QByteArray("{\\rtf1 see {\\field{\\fldinst HYPERLINK \"stories.html\"}{\\fldrslt here}} now}") << u("see here now");
        QTest::newRow("header, footer, footnote, info, style sheet skipped")
            << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}{\footer F})"
                          R"(a{\footnote N}b})")
            << u("ab");
        QTest::newRow("picture skipped") << QByteArray(R"({\rtf1 a{\pict\pngblip 89504e47}b})") << u("ab");
        // The space ends \bin5, then the next five bytes are taken raw. So five of the six braces
        // are data, the sixth closes the picture group, and b is text.
        QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a{\\*\\pict\\bin5 }}}}}}b}") << u("ab");
        QTest::newRow("object skipped, picture result too")
            << QByteArray(R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result{\pict 00}}}b})") << u("ab");
        // Each \cell ends a cell with a tab, and each \row ends a paragraph.
        QTest::newRow("table cells") << QByteArray(R"({\rtf1 \trowd\cellx1000\cellx2000 A\cell B\cell\row)"
                                                   R"(\trowd\cellx1000\cellx2000 C\cell D\cell\row after})")
                                     << u("A\tB\nC\tD\nafter");
        // Control bytes in the file are dropped, but a literal tab is kept.
        QTest::newRow("control bytes are not text") << QByteArray("{\\rtf1 a\x01\x02\x7f" "b\tc}") << u("ab\tc");
        // A UTF-8 byte order mark and white space before the opening brace are allowed.
        QTest::newRow("byte order mark and spaces before") << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 ok}") << u("ok");
    }
    void escapesAndDestinations()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        RtfReadResult r;
        QCOMPARE(Read(rtf, &r), text);
        // Every well-formed row must also read completely.
        QVERIFY2(r.complete, qPrintable(r.problem));
    }

    void formattingWords()
    {
        QTextDocument doc;
        // The colour table starts with an empty entry, so \cf1 is red and \highlight2 is green.
        // \deff0 makes \f0, Arial, the default font.
        const QByteArray rtf =
            R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman{\*\falt Times};}})"
            R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
            R"(\pard\qr\li300 \fs40 {\b big bold }{\i\ul slanted line }{\ulnone\ul0 plain }{\strike struck })"
            R"({\f1 serif }{\cf1 red }{\highlight2 green back }{\super up }{\sub down }\plain normal again\par)"
            R"(\pard\qj {\ulw\b1 words}{\b\b0  off}\par})";
        QVERIFY(ReadRtf(rtf, &doc).complete);
        // \fs counts half points, so \fs40 is 20 points.
        QCOMPARE(FormatOf(doc, "big bold").fontPointSize(), 20.0);
        QCOMPARE(FormatOf(doc, "big bold").fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatOf(doc, "big bold").fontFamilies().toStringList(), QStringList{"Arial"});
        QVERIFY(FormatOf(doc, "slanted line").fontItalic());
        QVERIFY(FormatOf(doc, "slanted line").fontUnderline());
        QVERIFY(!FormatOf(doc, "plain").fontUnderline());
        QVERIFY(FormatOf(doc, "struck").fontStrikeOut());
        QCOMPARE(FormatOf(doc, "serif").fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(FormatOf(doc, "red").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(FormatOf(doc, "green back").background().color(), QColor(0, 128, 0));
        QCOMPARE(FormatOf(doc, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(FormatOf(doc, "down").verticalAlignment(), QTextCharFormat::AlignSubScript);
        // \plain puts back the default: 12 points, no bold, the default font.
        QCOMPARE(FormatOf(doc, "normal again").fontPointSize(), 12.0);
        QCOMPARE(FormatOf(doc, "normal again").fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatOf(doc, "normal again").fontFamilies().toStringList(), QStringList{"Arial"});
        // 300 twips is 15 points, which the test expects as a margin of 20, that is, 96 to the
        // inch.
        QCOMPARE(BlockOf(doc, "big bold").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(BlockOf(doc, "big bold").leftMargin(), 20.0);   // 300 twips
        QCOMPARE(BlockOf(doc, "words").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QCOMPARE(BlockOf(doc, "words").leftMargin(), 0.0);       // \pard
        QVERIFY(FormatOf(doc, "words").fontUnderline());
        // \b0 after \b in the same group turns bold off again.
        QCOMPARE(FormatOf(doc, "off").fontWeight(), int(QFont::Normal));
    }

    // ---- damaged data: keep what can be read, say something is wrong, never crash
    void damagedData_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("isRtf");
        QTest::addColumn<QString>("text");
        // Empty data, plain text and a picture file are not RTF at all. They report isRtf false
        // and give no text.
        QTest::newRow("empty") << QByteArray() << false << QString();
        QTest::newRow("plain text") << QByteArray("Once upon a time") << false << QString();
        // An explicit length is needed because the data holds NUL bytes that would end a C string.
        // The same holds for the "nul bytes" row and its 11.
        QTest::newRow("a picture file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << QString();
        QTest::newRow("only the start") << QByteArray("{\\rtf") << true << QString();
        QTest::newRow("missing closing braces") << QByteArray(R"({\rtf1 {\b one {\i two)") << true << "one two";
        // Text after the document's own group has closed is not read, and the read is marked
        // incomplete.
        QTest::newRow("a brace too many") << QByteArray(R"({\rtf1 one} two})") << true << "one";
        // In "{a}}}} b}" the second brace closes the document group, so only a is kept.
        QTest::newRow("stray closing braces inside") << QByteArray(R"({\rtf1 {a}}}} b})") << true << "a";
        // A \bin count larger than the data left stops the read, keeping the text before it.
        QTest::newRow("huge binary count") << QByteArray(R"({\rtf1 a\bin99999999999 b})") << true << "a";
        QTest::newRow("binary count past the end") << QByteArray(R"({\rtf1 a{\pict\bin40 xyz}b})") << true << "a";
        QTest::newRow("escape cut short") << QByteArray(R"({\rtf1 ab\')") << true << "ab";
        QTest::newRow("escape with bad digits") << QByteArray(R"({\rtf1 a\'zzb)") << true << "ab";
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 ab\\") << true << "ab";
        QTest::newRow("word at the end") << QByteArray("{\\rtf1 ab\\par") << true << "ab\n";
        QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0\0b", 11) << true << "ab";
        QTest::newRow("absurd numbers") << QByteArray(R"({\rtf1\fs99999999999\cf999999\f-1\uc99999999 a\highlight-5 b)")
                                        << true << "ab";
    }
    void damagedData()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, isRtf);
        QFETCH(QString, text);
        RtfReadResult r;
        QCOMPARE(Read(rtf, &r), text);
        QCOMPARE(r.isRtf, isRtf);
        // Every damaged row must report incomplete with a problem text. hasText must match whether
        // non-blank text came out.
        QVERIFY(!r.complete);
        QVERIFY(!r.problem.isEmpty());
        QCOMPARE(r.hasText, !text.trimmed().isEmpty());
    }

    void truncatedRealFileKeepsItsStart_data()
    {
        QTest::addColumn<int>("cut");
        const int size = int(ReadFixture("formatting.rtf").size());
        // Guards against ReadFixture returning an empty array when the fixture is missing.
        QVERIFY(size > 1000);
        // Cuts in the header, the tables, the picture and the text.
        for (int cut = 6; cut < size - 1; cut += size / 37) QTest::addRow("cut at %d", cut) << cut;
        // Three bytes short of the end cuts off the final brace.
        QTest::addRow("without the last brace") << size - 3;
    }
    void truncatedRealFileKeepsItsStart()
    {
        QFETCH(int, cut);
        const QByteArray whole = ReadFixture("formatting.rtf");
        QTextDocument full;
        QVERIFY(ReadRtf(whole, &full).complete);
        const QString fullText = full.toRawText();

        RtfReadResult r;
        const QString text = Read(whole.left(cut), &r);
        QVERIFY(r.isRtf);
        QVERIFY(!r.complete);
        QVERIFY(!r.problem.isEmpty());
        // Every whole paragraph read from the cut file is a paragraph of the whole file.
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        // The last paragraph may be cut midway, so only the paragraphs before it must appear in
        // the whole file's text.
        for (int i = 0; i + 1 < paragraphs.size(); ++i)
            QVERIFY2(fullText.contains(paragraphs[i]), qPrintable(paragraphs[i]));
        // A backslash here would mean a control word leaked from a cut point.
        QVERIFY(!text.contains(QLatin1Char('\\')));
    }

    void garbageNeverShowsCodesOrControlBytes_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make every run give the same data, so a failure can be repeated.
        for (quint32 seed : {1u, 2u, 3u, 42u, 1000u}) QTest::addRow("seed %u", seed) << seed;
    }
    void garbageNeverShowsCodesOrControlBytes()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Binary garbage, and garbage made of RTF's own characters, after a proper start.
        QByteArray bytes("{\\rtf1 ");
        // 64 KiB of random bytes follow a proper start, so the reader gets past its RTF check
        // before meeting the garbage.
        for (int i = 0; i < 64 * 1024; ++i) bytes += char(random.bounded(256));
        QByteArray rtfish("{\\rtf1 ");
        const char alphabet[] = "{}\\'u0123456789abcdefbinpar- ;*";
        // sizeof alphabet - 1 leaves out the string's closing NUL.
        for (int i = 0; i < 64 * 1024; ++i) rtfish += alphabet[random.bounded(int(sizeof alphabet - 1))];
        // whole(seed) adds a third input: the real file with bytes overwritten.
        for (const QByteArray& data : {bytes, rtfish, whole(seed)}) {
            RtfReadResult r;
            const QString text = Read(data, &r);
            QVERIFY(r.isRtf);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar ch = text[i];
                // Tabs come from \tab and newlines from the paragraph join in Read, so they are
                // the only control characters allowed.
                if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n')) continue;
                QVERIFY2(ch.category() != QChar::Other_Control, qPrintable(QString::number(ch.unicode(), 16)));
                // A high surrogate must be followed by a low one, which is stepped over with it. A
                // low surrogate on its own fails.
                if (ch.isHighSurrogate()) {
                    QVERIFY(i + 1 < text.size() && text[i + 1].isLowSurrogate());
                    ++i;
                } else {
                    QVERIFY(!ch.isLowSurrogate());
                }
            }
        }
    }

    void deepNestingStops()
    {
        QByteArray rtf("{\\rtf1 a");
        // 200000 nested groups must stop the read before b, with a problem that mentions depth.
        rtf += QByteArray(200000, '{');
        rtf += "b";
        RtfReadResult r;
        QCOMPARE(Read(rtf, &r), QStringLiteral("a"));
        QVERIFY(!r.complete);
        QVERIFY(r.problem.contains(QStringLiteral("deeply")));
        // A depth that real documents reach reads whole.
        QByteArray fine("{\\rtf1 ");
        // 100 levels of nesting read whole.
        fine += QByteArray(100, '{') + "deep" + QByteArray(100, '}') + "}";
        QCOMPARE(Read(fine, &r), QStringLiteral("deep"));
        QVERIFY(r.complete);
    }

    // ---- files
    void files_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("only spaces") << "spaces" << false;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("far too big") << "huge" << false;
        QTest::newRow("a real document") << "real" << true;
    }
    void files()
    {
        QFETCH(QString, kind);
        QFETCH(bool, hasText);
        QTemporaryDir dir;
        const QString path = dir.filePath("storytypelist.rtf");
        // Each kind makes the file differently. "missing" makes nothing, so the path does not
        // exist.
        if (kind == "empty" || kind == "spaces" || kind == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == "spaces") f.write(" \r\n\t ");
            // One byte over kMostRtfBytes is the smallest size that must be refused.
            if (kind == "huge") QVERIFY(f.resize(kMostRtfBytes + 1));   // sparse: no disk used
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("storytypelist.rtf"));
        } else if (kind == "real") {
            QVERIFY(QFile::copy(Fixture("storytypes.rtf"), path));
        }
        QTextDocument doc;
        // Old text goes in first, so the isEmpty check proves a failed read clears the document
        // rather than leaving it.
        doc.setPlainText("left over from before");
        RtfReadResult r = ReadRtfFile(path, &doc);
        QCOMPARE(r.hasText, hasText);
        // The problem text is empty exactly when text was read.
        QCOMPARE(r.problem.isEmpty(), hasText);
        if (!hasText) QVERIFY(doc.isEmpty());
    }

private:
    // A real file with random bytes written over parts of it.
    static QByteArray whole(quint32 seed)
    {
        QByteArray data = ReadFixture("formatting.rtf");
        QRandomGenerator random(seed);
        // bounded(7, size) picks positions from 7 upward, so the first seven bytes stay as written
        // and the test still expects isRtf. The same seed overwrites the same 200 positions each
        // run.
        for (int i = 0; i < 200; ++i) data[random.bounded(7, int(data.size()))] = char(random.bounded(256));
        return data;
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

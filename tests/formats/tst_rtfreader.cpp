// The RTF reader: real files written by a word processor, the escapes and code pages of
// the format, and damaged data, which must never crash, hang or show codes.
#include "formats/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>
#include <malloc.h>

namespace {
// Path of an RTF sample inside the source tree.
QString Fixture(const QString& name) { return QStringLiteral(FW_SOURCE_DIR "/tests/formats/data/rtf/") + name; }

// Returns empty bytes when the sample cannot be opened; tests that depend on it check its size.
QByteArray ReadFixture(const QString& name)
{
    QFile f(Fixture(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document as a list of lines: each paragraph's text exactly as held (line breaks
// inside stay U+2028, a picture shows as "[picture]"), and each table row as
// "| cell | cell |", a cell's paragraphs joined with " / ".
QString BlockText(const QTextBlock& block)
{
    QString text = block.text();
    text.replace(QChar(QChar::ObjectReplacementCharacter), QStringLiteral("[picture]"));
    return text;
}

// Walks the cell's frame in order and keeps only blocks, so a frame nested in a cell adds nothing.
QString CellText(const QTextTableCell& cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid()) parts << BlockText(it.currentBlock());
    return parts.join(QStringLiteral(" / "));
}

// Visits only the root frame's direct children. A block gives one line, a table gives one line per
// row, and any other frame adds nothing.
QStringList Paragraphs(const QTextDocument& doc)
{
    QStringList out;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid()) {
            out << BlockText(it.currentBlock());
        } else if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                QString row = QStringLiteral("|");
                // Each cell adds " text |", so an empty cell shows as two spaces between bars: "|
                // | B |".
                for (int c = 0; c < table->columns(); ++c) row += QLatin1Char(' ') + CellText(table->cellAt(r, c)) + QStringLiteral(" |");
                out << row;
            }
        }
    }
    return out;
}

// Top-level tables only, in document order; a table nested in another frame is not found.
QList<QTextTable*> Tables(const QTextDocument& doc)
{
    QList<QTextTable*> out;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) out << table;
    return out;
}

// Every picture in the document: its format (the size shown) and the image held.
struct ShownPicture {
    QTextImageFormat format;
    QImage image;
};
// Each picture is one object replacement character in a fragment with an image format. A fragment
// of several pictures sharing one format therefore adds one entry per character.
QList<ShownPicture> Pictures(const QTextDocument& doc)
{
    QList<ShownPicture> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            const QTextImageFormat format = f.charFormat().toImageFormat();
            for (int i = 0; i < f.length(); ++i)
                out << ShownPicture{format, doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>()};
        }
    }
    return out;
}

// Where the text after the first tab of a paragraph begins, and where its paragraph's
// left edge is, once laid out.
struct TabPlace {
    // Both stay -1 when the text or its tab is not found, a value no test accepts.
    qreal afterTab = -1;
    qreal leftEdge = -1;
};
TabPlace PlaceAfterTab(QTextDocument& doc, const QString& text)
{
    // A fixed width of 800 gives a definite layout, and asking for the document size makes the
    // layout run before any lines are read.
    doc.setTextWidth(800);
    doc.documentLayout()->documentSize();   // lays everything out
    const QTextCursor found = doc.find(text);
    if (found.isNull()) return {};
    const QTextBlock block = found.block();
    const int tab = block.text().indexOf(QLatin1Char('\t'));
    if (tab < 0) return {};
    // The x of the character after the tab, on the line that holds it, is where the text after the
    // tab begins.
    const QTextLine line = block.layout()->lineForTextPosition(tab + 1);
    TabPlace place;
    place.afterTab = line.cursorToX(tab + 1);
    // leftMargin is the paragraph's indent, where the tests expect list text to line up.
    place.leftEdge = block.blockFormat().leftMargin();
    return place;
}

// The formatting of the first character of the first place the text is found.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    if (found.isNull()) return {};
    // QTextCursor needs a non-const document; this cursor only reads.
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // A cursor's charFormat is the format of the character before it, so one past the match start
    // gives the format of the first matched character.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

QTextBlockFormat BlockOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    // An empty format when the text is missing, so comparisons fail instead of touching an invalid
    // block.
    return found.isNull() ? QTextBlockFormat() : found.block().blockFormat();
}

QString Read(const QByteArray& rtf, RtfReadResult* result = nullptr)
{
    QTextDocument doc;
    // A fresh document on each call, so nothing carries over between rows.
    const RtfReadResult r = ReadRtf(rtf, &doc);
    if (result) *result = r;
    return Paragraphs(doc).join(QLatin1Char('\n'));
}
// A picture whose top left corner is red, with a little of everything else.
QImage Image(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    for (int y = 0; y < height / 4; ++y)
        for (int x = 0; x < width / 4; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

QByteArray Bytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Picture data as RTF writes them: hexadecimal, 128 digits a line.
QByteArray Hex(const QImage& image, const char* format)
{
    // Two lowercase hex digits per byte; every 128 digits, which is 64 bytes, end with CR LF, and
    // the last line may be shorter.
    const QByteArray hex = Bytes(image, format).toHex();
    QByteArray out;
    for (qsizetype i = 0; i < hex.size(); i += 128) out += hex.mid(i, 128) + "\r\n";
    return out;
}

// A field of /proc/self/status in kB.
qint64 StatusKb(const char* field)
{
    // Linux only; the file lists fields such as "VmRSS:    12345 kB".
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts measuring this process's peak memory afresh; the memory in use now, in kB.
qint64 ResetPeakMemoryKb()
{
    malloc_trim(0);   // memory freed earlier in this process would hide the growth
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets the process's peak resident size, VmHWM, to its current
    // size. Returns -1 when the file cannot be written.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) return -1;
    clear.close();
    // Peak growth is later measured as VmHWM minus this value.
    return StatusKb("VmRSS:");
}
}

// Most tests read bytes through ReadRtf, or a file through ReadRtfFile, into a QTextDocument. They
// then compare the Paragraphs lines, the formats, and the RtfReadResult fields isRtf, complete,
// hasText, cutShort and problem.
class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    // ---- files written by a word processor
    void realFilesShowOnlyText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("neverShown");
        // Words found only in RTF control text, font tables and style names; any of them in the
        // read text means codes leaked through.
        const QStringList codes = {"\\", "{", "}", "Times New Roman", "Normal", "Heading", "Text Body", "LibreOffice",
                                   "Default Page Style", "listtemplate"};
        // In formatting.rtf, "?" among the strings that must never show means that each Unicode
        // fallback character was skipped.
        QTest::newRow("formatting") << "formatting.rtf"
                                    << QStringList{
                                           "Kinds of story",
                                           "A fairy tale has magic in it, and an adventure goes somewhere new.",
                                           "Small print in a typewriter font.",
                                           "Red words and blue words and a yellow highlight.",
                                           QString::fromUtf8("Café, naïve, über, 10 €, “quoted” – dash — long dash."),
                                           QString::fromUtf8("Привет and Γειά and a smile 😀 at the end."),
                                           "Here is a picture: [picture] after the picture.",
                                           "Read more at the story page today.",
                                           QString::fromUtf8("•\tFirst point"),
                                           QString::fromUtf8("•\tSecond point"),
                                           "| Dragon | Castle |",
                                           "| Forest | Wolf |",
                                           "The end.",
                                           ""}
                                    << (codes + QStringList{"89504e47", "wzName", "red box", "HYPERLINK",
                                                            "example.org", "Internet Link", "?"});
        // Each heading in storytypes.rtf is joined to its text by a line break, held as U+2028
        // inside one paragraph.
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
        // Reads from the file path, the way the program does.
        const RtfReadResult r = ReadRtfFile(Fixture(file), &doc);
        QVERIFY(r.isRtf);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QVERIFY(r.hasText);
        QCOMPARE(Paragraphs(doc), paragraphs);
        const QString all = doc.toRawText();
        // Searches the raw text, which still holds U+2028 and object characters, for each code.
        for (const QString& code : neverShown) QVERIFY2(!all.contains(code), qPrintable(code));
    }

    void realFileKeepsItsFormatting()
    {
        QTextDocument doc;
        QVERIFY(ReadRtfFile(Fixture("formatting.rtf"), &doc).complete);

        // FormatOf looks only at the first character of the first match, so each search uses words
        // whose first occurrence carries the format expected.
        const QTextCharFormat title = FormatOf(doc, "Kinds of story");
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(title.fontPointSize(), 20.0);
        QCOMPARE(title.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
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
        // " and blue" starts at the space after "Red words", which has neither colour nor
        // highlight.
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
        // FW_APPDIR is the build's application folder, and the file there is the one the program
        // shows.
        const RtfReadResult r = ReadRtfFile(QStringLiteral(FW_APPDIR "/storytypelist.rtf"), &doc);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QVERIFY(r.hasText);
        const QString text = doc.toRawText();
        QVERIFY(text.contains(QStringLiteral("Kinds of story")));
        // Leaked codes would appear as backslashes, braces or font table entries.
        for (const char* code : {"\\", "{", "}", "Arial;", "fonttbl"}) QVERIFY2(!text.contains(QLatin1String(code)), code);
        QCOMPARE(FormatOf(doc, "Kinds of story").fontWeight(), int(QFont::Bold));
    }

    // ---- a teacher's page written by LibreOffice (from HTML, and through DOCX) and by pandoc
    void teacherPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("keepsColoursAndSizes");   // pandoc drops them
        QTest::newRow("LibreOffice") << "teacher-page-libreoffice.rtf" << true;
        QTest::newRow("LibreOffice through DOCX") << "teacher-page-via-docx.rtf" << true;
        QTest::newRow("pandoc") << "teacher-page-pandoc.rtf" << false;
    }
    void teacherPages()
    {
        QFETCH(QString, file);
        QFETCH(bool, keepsColoursAndSizes);
        QTextDocument doc;
        // 700 is the widest, in pixels, that a picture may be shown.
        const RtfReadResult r = ReadRtfFile(Fixture(file), &doc, 700);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QVERIFY(r.hasText);

        // Every line of the page, whole, in the page's order.
        QStringList lines;
        // Lines are trimmed, so spaces at either end of a line do not matter.
        for (const QString& line : Paragraphs(doc)) lines << line.trimmed();
        const QStringList expected = {
            "Kinds of story",
            "Pick a set of pictures and tell its story aloud.",
            "Ideas to try",
            QString::fromUtf8("•\tAdventure: someone sets off on a journey."),
            QString::fromUtf8("•\tFairy tale: magic, a wish and a happy ending."),
            QString::fromUtf8("•\tMystery: look closely for clues!"),
            "How to tell it",
            "1.\tLook at the first picture.",
            "2.\tSay who is in it and where they are.",
            "3.\tClick for the next picture when you are ready.",
            "| Kind | Who | Where |",
            "| Adventure | A brave girl | The mountains |",
            "| Mystery | A detective | An old castle |",
            "Big words and small words, highlighted too.",
            QString::fromUtf8("Stories from everywhere: café, naïve, Zürich, señor, Łódź, Ærø, façade, Ελλάδα, Москва."),
            "[picture] A sunny day.",
            "More ideas at the story page.",
            "Teachers can change this page.",
        };
        // Each expected line is searched from where the previous one was found, so order counts
        // while other lines may come between.
        qsizetype at = 0;
        for (const QString& line : expected) {
            at = lines.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + "\n---- read:\n" + lines.join('\n')));
        }
        const QString all = doc.toRawText();
        for (const char* code : {"\\", "{", "}", "?", "wzName", "A house in the sun", "HYPERLINK", "example.org",
                                 "Helvetica", "Heading", "ListLabel"})
            QVERIFY2(!all.contains(QLatin1String(code)), code);
        // U+F0B7 is the Symbol font's bullet at its private-use place; it must come out as a real
        // bullet.
        QVERIFY(!all.contains(QChar(0xF0B7)));

        // One real table of three rows and three columns, the header centred over its column.
        const QList<QTextTable*> tables = Tables(doc);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0]->rows(), 3);
        QCOMPARE(tables[0]->columns(), 3);
        QCOMPARE(CellText(tables[0]->cellAt(2, 1)), QStringLiteral("A detective"));
        const Qt::Alignment header = tables[0]->cellAt(0, 1).firstCursorPosition().blockFormat().alignment();
        // Pandoc's header cell has no centring, so it stays left.
        QCOMPARE(header & Qt::AlignHorizontal_Mask, keepsColoursAndSizes ? Qt::AlignHCenter : Qt::AlignLeft);
        const QList<QTextLength> widths = tables[0]->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 3);
        // Column widths come from the rows' cell boundaries as fixed lengths, each over 50 pixels.
        for (const QTextLength& w : widths) QVERIFY(w.type() == QTextLength::FixedLength && w.rawValue() > 50);

        // The picture, at the size the page gives it.
        const QList<ShownPicture> pictures = Pictures(doc);
        QCOMPARE(pictures.size(), 1);
        // The page asks for 96 x 64, and the image is held at that size.
        QCOMPARE(pictures[0].format.width(), 96.0);
        QCOMPARE(pictures[0].format.height(), 64.0);
        QCOMPARE(pictures[0].image.size(), QSize(96, 64));
        QCOMPARE(pictures[0].image.pixelColor(4, 4), QColor(0x87, 0xce, 0xeb));   // the sky

        // Lists read as lists: the text after the bullet or number starts at the indent.
        for (const char* item : {"Adventure", "Look at the first"}) {
            const TabPlace place = PlaceAfterTab(doc, item);
            // A left edge over 10 shows the paragraph is indented, and the text after the tab must
            // start within 1.5 pixels of that indent.
            QVERIFY2(place.leftEdge > 10, item);
            QVERIFY2(qAbs(place.afterTab - place.leftEdge) <= 1.5,
                     qPrintable(QStringLiteral("%1: text at %2, indent at %3").arg(item).arg(place.afterTab).arg(place.leftEdge)));
        }

        // Formatting.
        QCOMPARE(BlockOf(doc, "Kinds of story").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(FormatOf(doc, "Kinds of story").fontWeight(), int(QFont::Bold));
        QVERIFY(FormatOf(doc, "Kinds of story").fontPointSize() >= 18);
        QVERIFY(FormatOf(doc, "Pick a set").fontItalic());
        QCOMPARE(FormatOf(doc, "Adventure").fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatOf(doc, "someone sets off").fontWeight(), int(QFont::Normal));
        QVERIFY(FormatOf(doc, "the story page").fontUnderline());
        if (keepsColoursAndSizes) {
            QCOMPARE(FormatOf(doc, "clues").foreground().color(), QColor(192, 0, 0));
            QCOMPARE(FormatOf(doc, "Ideas to try").foreground().color(), QColor(46, 125, 50));
            QCOMPARE(FormatOf(doc, "Big words").fontPointSize(), 16.0);
            QCOMPARE(FormatOf(doc, "small words").fontPointSize(), 9.0);
            QCOMPARE(FormatOf(doc, "highlighted").background().color(), QColor(255, 255, 0));
            QCOMPARE(FormatOf(doc, "Teachers can").foreground().color(), QColor(139, 0, 0));
            QCOMPARE(FormatOf(doc, "Kind").fontWeight(), int(QFont::Bold));
        }
    }

    // ---- tables
    void tables_data()
    {
        // Rows give the RTF and the expected Paragraphs lines. A row reads "| A | B |", and a
        // final "" is the empty paragraph left after a closing \par.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("word processor rows")
            << QByteArray(R"({\rtf1 before\par\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
                          R"(\trowd\cellx1000\cellx2000\pard\intbl C\cell D\cell\row\pard after\par})")
            << QStringList{"before", "| A | B |", "| C | D |", "after", ""};
        // Pandoc ends a cell's last paragraph with \par before \cell, and that mark must not add
        // an empty paragraph. A second \par makes "second line" a paragraph of its own.
        QTest::newRow("pandoc cells end with a paragraph mark")
            << QByteArray(R"({\rtf1 before\par{\trowd\cellx1000\cellx2000\intbl{{\pard\intbl A\par}\cell})"
                          R"({{\pard\intbl B\par second line\par}\cell}\intbl\row}{\pard after\par}})")
            << QStringList{"before", "| A | B / second line |", "after", ""};
        // \par\par inside a cell gives an empty middle paragraph, joined as " /  / ".
        QTest::newRow("an empty paragraph inside a cell is kept")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl one\par\par three\cell\row\pard y})")
            << QStringList{"x", "| one /  / three |", "y"};
        QTest::newRow("empty cells")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\cellx2000\cellx3000\pard\intbl\cell B\cell\cell\row\pard y})")
            << QStringList{"x", "|  | B |  |", "y"};
        // The second row has three cells, so the table gets three columns and row one gets an
        // empty third cell.
        QTest::newRow("a longer row widens the table")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
                          R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl C\cell D\cell E\cell\row\pard y})")
            << QStringList{"x", "| A | B |  |", "| C | D | E |", "y"};
        // Row properties repeated before \row start no new row.
        QTest::newRow("row properties written again at its end")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell)"
                          R"(\trowd\cellx1000\cellx2000\row\pard y})")
            << QStringList{"x", "| A | B |", "y"};
        QTest::newRow("two tables")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl A\cell\row\pard between\par)"
                          R"(\trowd\cellx1000\pard\intbl B\cell\row\pard y})")
            << QStringList{"x", "| A |", "between", "| B |", "y"};
        QTest::newRow("formatting inside cells")
            << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl {\b bold} and \u233?\tab z\cell\row\pard y})")
            << QStringList{"x", QString::fromUtf8("| bold and é\tz |"), "y"};
        // Cells without the paragraphs' "in a table" mark: the text is kept, in order.
        QTest::newRow("a cell word with no table") << QByteArray(R"({\rtf1 A\cell B\row C})")
                                                   << QStringList{"A", "|  |", "BC"};
    }
    void tables()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, lines);
        QTextDocument doc;
        const RtfReadResult r = ReadRtf(rtf, &doc);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QCOMPARE(Paragraphs(doc), lines);
    }

    // \trleft-108 puts the row's left edge at -108 twips. The first cell therefore spans -108 to
    // 1392, 1500 twips, and the second 1392 to 4392, 3000 twips. At 15 twips a pixel these are 100
    // and 200.
    void tableLayout()
    {
        QTextDocument doc;
        const QByteArray rtf =
            R"({\rtf1{\colortbl;\red255\green0\blue0;\red200\green200\blue255;})"
            R"(\trowd\trgaph108\trleft-108\trpaddb45\trpaddfb3\clbrdrt\brdrs\brdrw10\brdrcf1\clbrdrb\brdrs\clcbpat2\clvertalc\cellx1392)"
            R"(\clbrdrb\brdrnone\cellx4392\pard\intbl\qc Head\cell\pard\intbl\qr Right\cell\row\pard after})";
        QVERIFY(ReadRtf(rtf, &doc).complete);
        const QList<QTextTable*> tables = Tables(doc);
        QCOMPARE(tables.size(), 1);
        QTextTable* t = tables[0];
        const QList<QTextLength> widths = t->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 2);
        QCOMPARE(widths[0].rawValue(), 100.0);   // 1500 twips
        QCOMPARE(widths[1].rawValue(), 200.0);   // 3000 twips
        // Beside the text, the row's gap of 108 twips; above and below, the padding given.
        QCOMPARE(t->cellAt(0, 0).format().toTableCellFormat().leftPadding(), 7.2);
        // 108 twips / 15 = 7.2 pixels.
        QCOMPARE(t->cellAt(0, 1).format().toTableCellFormat().rightPadding(), 7.2);
        QCOMPARE(t->cellAt(0, 1).format().toTableCellFormat().topPadding(), 0.0);
        // \trpaddfb3 makes \trpaddb45 a value in twips, so 45 / 15 = 3 pixels; no top padding is
        // given, so it is 0.
        QCOMPARE(t->cellAt(0, 1).format().toTableCellFormat().bottomPadding(), 3.0);
        const QTextTableCellFormat first = t->cellAt(0, 0).format().toTableCellFormat();
        // \brdrcf1 takes colour 1, red; entry 0 of the colour table is the empty default.
        QCOMPARE(first.topBorder(), 1.0);
        QCOMPARE(first.bottomBorder(), 1.0);
        QCOMPARE(first.topBorderBrush().color(), QColor(255, 0, 0));
        QCOMPARE(first.leftBorderStyle(), QTextFrameFormat::BorderStyle_None);
        // \clcbpat2 shades the cell with colour 2, (200, 200, 255), and \clvertalc centres it
        // vertically.
        QCOMPARE(first.background().color(), QColor(200, 200, 255));
        QCOMPARE(first.verticalAlignment(), QTextCharFormat::AlignMiddle);
        const QTextTableCellFormat second = t->cellAt(0, 1).format().toTableCellFormat();
        // The second cell's \clbrdrb\brdrnone gives no bottom border, and with no \clcbpat it has
        // no background.
        QCOMPARE(second.bottomBorderStyle(), QTextFrameFormat::BorderStyle_None);
        QCOMPARE(second.background().style(), Qt::NoBrush);
        QCOMPARE(t->cellAt(0, 0).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(t->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // ---- tab stops and indents
    void tabStops_data()
    {
        // Twips turn into pixels at 15 twips a pixel: 360 = 24, 720 = 48 and 1440 = 96.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<qreal>("textAt");   // pixels from the page's left edge
        QTest::newRow("a bullet and a stop at the indent (pandoc)")
            << QByteArray(R"({\rtf1\pard\li360\fi-360 \bullet \tx360\tab Text\par})") << 24.0;
        // \fi-360 starts the first line at 720 - 360 = 360 twips; after "1." the tab goes to the
        // 720-twip indent, 48 pixels.
        QTest::newRow("a hanging indent is a stop of its own")
            << QByteArray(R"({\rtf1\pard\li720\fi-360 1.\tab Text\par})") << 48.0;
        // "a" ends before 24 pixels, so the tab stops at the indent and not at the stop at 96.
        QTest::newRow("the indent comes before a stop past it")
            << QByteArray(R"({\rtf1\pard\li360\fi-360\tx1440 a\tab Text\par})") << 24.0;
        // "abcdefghijk" runs past 24 pixels, so the next stop, 1440 twips or 96 pixels, is used.
        QTest::newRow("a stop past the indent")
            << QByteArray(R"({\rtf1\pard\li360\fi-360\tx1440 abcdefghijk\tab Text\par})") << 96.0;
        // Stops given out of order are sorted, so the first one after "a" is 1440, not 2880.
        QTest::newRow("stops in any order")
            << QByteArray(R"({\rtf1\pard\tx2880\tx1440 a\tab Text\par})") << 96.0;
        // With no stops, tabs fall every \deftab twips, here 360 = 24 pixels.
        QTest::newRow("default stops") << QByteArray(R"({\rtf1\deftab360\pard a\tab Text\par})") << 24.0;
    }
    void tabStops()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(qreal, textAt);
        QTextDocument doc;
        // No document margin, so x is measured from the page's edge.
        doc.setDocumentMargin(0);
        QVERIFY(ReadRtf(rtf, &doc).complete);
        const TabPlace place = PlaceAfterTab(doc, "Text");
        QVERIFY2(qAbs(place.afterTab - textAt) <= 1.0, qPrintable(QString::number(place.afterTab)));
    }

    void tabKinds()
    {
        QTextDocument doc;
        // Each kind word (\tqr, \tqc, \tqdec) applies only to the next \tx. The last \tx has none,
        // so it is a left stop.
        QVERIFY(ReadRtf(R"({\rtf1\pard\tqr\tx2880\tqc\tx4320\tqdec\tx5760\tx7200 a\par})", &doc).complete);
        const QList<QTextOption::Tab> tabs = BlockOf(doc, "a").tabPositions();
        QCOMPARE(tabs.size(), 4);
        // 2880 twips = 192 pixels, 4320 = 288 and 7200 = 480.
        QCOMPARE(tabs[0], QTextOption::Tab(192, QTextOption::RightTab));
        QCOMPARE(tabs[1], QTextOption::Tab(288, QTextOption::CenterTab));
        QCOMPARE(tabs[2].type, QTextOption::DelimiterTab);
        QCOMPARE(tabs[3], QTextOption::Tab(480, QTextOption::LeftTab));
    }

    // ---- pictures
    void pictures_data()
    {
        // Rows give the RTF, the widest picture width in pixels (0 for no limit), the expected
        // text, the size shown (empty for no picture) and the size of the image held.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("widest");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("shown");      // empty: no picture
        QTest::addColumn<QSize>("decoded");
        const QByteArray png = Hex(Image(40, 30), "PNG");
        const QByteArray jpeg = Hex(Image(1600, 1200), "JPEG");
        QTest::newRow("PNG at its own size") << "{\\rtf1 a{\\pict\\pngblip " + png + "}b}" << 0 << "a[picture]b"
                                             << QSizeF(40, 30) << QSize(40, 30);
        // \picwgoal1200 twips = 80 pixels and \pichgoal900 = 60. The image keeps its own 40 x 30
        // and is shown at 80 x 60.
        QTest::newRow("PNG at the size asked for")
            << "{\\rtf1 a{\\pict\\picw40\\pich30\\picwgoal1200\\pichgoal900\\pngblip " + png + "}b}" << 0
            << "a[picture]b" << QSizeF(80, 60) << QSize(40, 30);
        // \picscalex50 and \picscaley50 halve the 80 x 60 goal to 40 x 30.
        QTest::newRow("scaled by half")
            << "{\\rtf1 {\\pict\\picwgoal1200\\pichgoal900\\picscalex50\\picscaley50\\pngblip " + png + "}}" << 0
            << "[picture]" << QSizeF(40, 30) << QSize(40, 30);
        // 24000 x 18000 twips is 1600 x 1200 pixels. The 800 limit brings it to 800 x 600, and the
        // image is held at that size rather than 1600 x 1200. The \nonshppict copy is not shown as
        // well.
        QTest::newRow("a photo made as wide as the window")
            << "{\\rtf1 {\\*\\shppict{\\pict\\picwgoal24000\\pichgoal18000\\jpegblip " + jpeg +
                   "}}{\\nonshppict{\\pict\\wmetafile8 0100090000}}}"
            << 800 << "[picture]" << QSizeF(800, 600) << QSize(800, 600);
        // 6000 x 4500 twips is 400 x 300, within 800, and the photo is held decoded at that size.
        QTest::newRow("a photo narrower than the window") << "{\\rtf1 {\\pict\\picwgoal6000\\pichgoal4500\\jpegblip " + jpeg + "}}"
                                                          << 800 << "[picture]" << QSizeF(400, 300) << QSize(400, 300);
        // \binN takes N raw bytes after one space: the PNG's byte count, then the bytes
        // themselves.
        QTest::newRow("binary picture data")
            << "{\\rtf1 a{\\pict\\pngblip\\bin" + QByteArray::number(Bytes(Image(40, 30), "PNG").size()) + " " +
                   Bytes(Image(40, 30), "PNG") + "}b}"
            << 0 << "a[picture]b" << QSizeF(40, 30) << QSize(40, 30);
        QTest::newRow("a metafile is skipped") << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\picw40\\pich30 0100090000037a}b}")
                                               << 0 << "ab" << QSizeF() << QSize();
        QTest::newRow("an enhanced metafile is skipped") << QByteArray("{\\rtf1 a{\\pict\\emfblip 01000000}b}") << 0 << "ab"
                                                         << QSizeF() << QSize();
        // The first 60 hex digits (30 bytes) plus stray bytes do not decode, so there is neither a
        // picture nor a placeholder.
        QTest::newRow("a damaged PNG is skipped") << "{\\rtf1 a{\\pict\\pngblip " + png.left(60) + "00ff00ff}b}" << 0 << "ab"
                                                  << QSizeF() << QSize();
        QTest::newRow("a hidden picture is not shown") << "{\\rtf1 a{\\v{\\pict\\pngblip " + png + "}}b}" << 0 << "ab"
                                                       << QSizeF() << QSize();
        QTest::newRow("a picture in an object's result is not shown")
            << "{\\rtf1 a{\\object{\\result{\\pict\\pngblip " + png + "}}}b}" << 0 << "ab" << QSizeF() << QSize();
    }
    void pictures()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, widest);
        QFETCH(QString, text);
        QFETCH(QSizeF, shown);
        QFETCH(QSize, decoded);
        QTextDocument doc;
        const RtfReadResult r = ReadRtf(rtf, &doc, widest);
        QVERIFY2(r.complete, qPrintable(r.problem));
        QCOMPARE(Paragraphs(doc).join('\n'), text);
        const QList<ShownPicture> pictures = Pictures(doc);
        QCOMPARE(pictures.size(), shown.isEmpty() ? 0 : 1);
        if (shown.isEmpty()) return;
        QCOMPARE(QSizeF(pictures[0].format.width(), pictures[0].format.height()), shown);
        QCOMPARE(pictures[0].image.size(), decoded);
        // The picture itself, not something else of that size: its top left corner is red.
        const QColor corner = pictures[0].image.pixelColor(1, 1);
        // Pixel (1, 1) lies in the red top-left quarter that Image draws.
        QVERIFY2(corner.red() > 200 && corner.green() < 60 && corner.blue() < 60, qPrintable(corner.name()));
        // A row whose only content is a picture still reports hasText.
        QVERIFY(r.hasText);
    }

    void picturesInCellsFitTheirColumn()
    {
        QTextDocument doc;
        const QByteArray rtf = "{\\rtf1 \\trowd\\cellx1500\\cellx4500\\pard\\intbl{\\pict\\pngblip " +
                               Hex(Image(400, 300), "PNG") + "}\\cell b\\cell\\row}";
        QVERIFY(ReadRtf(rtf, &doc, 800).complete);
        const QList<ShownPicture> pictures = Pictures(doc);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].format.width(), 100.0);   // the column's 1500 twips
        // 400 x 300 scaled to the 100-pixel column is 75 high.
        QCOMPARE(pictures[0].format.height(), 75.0);
    }

    // ---- big documents: pictures do not count, and absurd files stay fast and small
    void photoDocumentOpensWholeInLittleMemory()
    {
        // A page as LibreOffice saves it with four photos: each a JPEG and a fallback
        // copy of 24 MB of hex, about 100 MB in all, written piece by piece.
        QTemporaryDir dir;
        const QString path = dir.filePath("storytypelist.rtf");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray jpeg = Hex(Image(1600, 1200), "JPEG");
            const QByteArray fallbackLine = QByteArray(126, 'f') + "\r\n";
            f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
            for (int photo = 1; photo <= 4; ++photo) {
                f.write("Photo number " + QByteArray::number(photo) + "\\par ");
                // \picwgoal24000 asks for 1600 pixels, which the 800 limit halves.
                f.write("{\\*\\shppict{\\pict\\picw1600\\pich1200\\picwgoal24000\\pichgoal18000\\jpegblip " + jpeg + "}}");
                f.write("{\\nonshppict{\\pict\\picw1600\\pich1200\\wmetafile8 ");
                // 24 * 1024 * 1024 / 128 = 196608 lines of 128 bytes (126 digits plus CR LF), so
                // 24 MiB of fallback per photo.
                for (int i = 0; i < 24 * 1024 * 1024 / 128; ++i) f.write(fallbackLine);
                f.write("}}\\par ");
            }
            f.write("The end.\\par}");
        }
        // Four lots of 24 MiB make 96 MiB before the JPEGs and text. The file must also exceed a
        // sixteenth of kMostRtfBytes.
        QVERIFY(QFileInfo(path).size() > 96 * 1024 * 1024);
        QVERIFY(QFileInfo(path).size() > kMostRtfBytes / 16);

        // A value of -1 here means /proc could not be used, and the test stops.
        const qint64 before = ResetPeakMemoryKb();
        QVERIFY(before > 0);
        QTextDocument doc;
        const RtfReadResult r = ReadRtfFile(path, &doc, 800);
        // VmHWM after reading, minus the resident size before, is how far the peak grew while
        // reading.
        const qint64 grown = StatusKb("VmHWM:") - before;
        QVERIFY2(r.complete, qPrintable(r.problem));
        QCOMPARE(Paragraphs(doc), (QStringList{"Photo number 1", "[picture]", "Photo number 2", "[picture]", "Photo number 3",
                                               "[picture]", "Photo number 4", "[picture]", "The end.", ""}));
        const QList<ShownPicture> pictures = Pictures(doc);
        QCOMPARE(pictures.size(), 4);
        // Each photo is held at its shown 800 x 600.
        QCOMPARE(pictures[3].image.size(), QSize(800, 600));
        // Four pictures shown at 800 x 600 hold 7.5 MB; the file's 100 MB never sit in memory.
        qInfo("peak memory grew by %lld kB reading a %lld MB file", grown, QFileInfo(path).size() >> 20);
        // 40 * 1024 kB is 40 MiB.
        QVERIFY2(grown < 40 * 1024, qPrintable(QString::number(grown)));
    }

    // Rows give a unit repeated until the file reaches 16 MiB, and whether the file should read
    // whole. Only empty paragraphs read whole; the other units come back cut short.
    void hugeFilesOfParagraphsStaySmall_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<bool>("whole");
        QTest::newRow("empty paragraphs") << QByteArray("\\par ") << true;
        QTest::newRow("short paragraphs") << QByteArray("x\\par ") << false;
        QTest::newRow("empty table cells") << QByteArray("\\cell ") << false;
        QTest::newRow("one-cell rows") << QByteArray("\\intbl x\\cell\\row ") << false;
    }
    void hugeFilesOfParagraphsStaySmall()
    {
        QFETCH(QByteArray, unit);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath("storytypelist.rtf");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file opens a row definition, and the units that follow are read inside it.
            f.write("{\\rtf1 The start.\\par\\trowd\\cellx2000 ");
            // The unit is repeated to about 64 kB; "\par " is five bytes, so it repeats 13107
            // times.
            const QByteArray block = unit.repeated(64 * 1024 / unit.size());
            while (f.size() < 16 * 1024 * 1024) f.write(block);
            // The closing paragraph is written only after at least 16 MiB.
            f.write("\\pard The end.\\par}");
        }
        const qint64 before = ResetPeakMemoryKb();
        QTextDocument doc;
        const RtfReadResult r = ReadRtfFile(path, &doc);
        const qint64 grown = StatusKb("VmHWM:") - before;
        qInfo("peak memory grew by %lld kB, %d blocks", grown, doc.blockCount());
        // A whole read has no problem text; a cut one has cutShort set and says why.
        QCOMPARE(r.complete, whole);
        QCOMPARE(r.cutShort, !whole);
        QCOMPARE(r.problem.isEmpty(), whole);
        QVERIFY(r.hasText);
        QCOMPARE(Paragraphs(doc).value(0), QStringLiteral("The start."));
        QCOMPARE(doc.toPlainText().contains(QStringLiteral("The end.")), whole);
        // The document may hold at most 50,100 blocks, whichever unit fills the file.
        QVERIFY(doc.blockCount() <= 50'100);
        // 128 * 1024 kB is 128 MiB of peak growth.
        QVERIFY2(grown < 128 * 1024, qPrintable(QString::number(grown)));
        // About three million empty paragraphs must read whole yet leave fewer than 100 blocks.
        if (whole) QVERIFY(doc.blockCount() < 100);
    }

    // ---- what the format says, one rule at a time
    void escapesAndDestinations_data()
    {
        // Rows give the RTF and the exact text of the Paragraphs lines joined by line ends; each
        // row must also read complete.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        // With no code page, \'hh bytes are Windows-1252: \'80 is €, and \'93 and \'94 are curly
        // quotes.
        QTest::newRow("cp1252 is the default") << QByteArray(R"({\rtf1 \'80 \'93hi\'94 \'e9\'9c})") << u("€ “hi” éœ");
        QTest::newRow("unassigned cp1252 bytes show nothing") << QByteArray(R"({\rtf1 a\'81\'9db})") << u("ab");
        QTest::newRow("control characters show nothing") << QByteArray(R"({\rtf1 a\u7?\u129?b})") << u("ab");
        // \ansicpg1251 switches \'hh bytes to Cyrillic.
        QTest::newRow("document code page") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})")
                                            << u("Привет");
        // \fcharset204 makes font f1 Cyrillic, so the same \'e9 is é in f0 and й in f1.
        QTest::newRow("a font's character set")
            << QByteArray(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0 \'e9 {\f1 \'e9}})")
            << u("é й");
        QTest::newRow("greek font") << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset161 Arial;}}\f0 \'e1\'e2\'e3})")
                                    << u("αβγ");
        QTest::newRow("mac code page") << QByteArray(R"({\rtf1\mac caf\'8e})") << u("café");
        QTest::newRow("symbol bullet") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\f1 \'b7}\tab x})")
                                       << u("•\tx");
        QTest::newRow("unicode skips one fallback") << QByteArray(R"({\rtf1 A\u8364?B})") << u("A€B");
        // The skipped fallback can itself be an \'hh escape, which counts as one character.
        QTest::newRow("unicode skips an escaped fallback") << QByteArray(R"({\rtf1 A\u8364\'80B})") << u("A€B");
        QTest::newRow("uc2 skips two") << QByteArray(R"({\rtf1 \uc2\u8364\'80\'80X})") << u("€X");
        QTest::newRow("uc0 skips none") << QByteArray(R"({\rtf1 \uc0\u8364 X})") << u("€X");
        QTest::newRow("uc is kept per group") << QByteArray(R"({\rtf1 {\uc2 \u233 ab}\u233 cd})") << u("ééd");
        // The group ends after "a" although three characters were to be skipped, so "b" is kept.
        QTest::newRow("braces end a skip") << QByteArray(R"({\rtf1 {\uc3\u233 a}b})") << u("éb");
        // Negative values add 65536. -3913 becomes 61623 (U+F0B7, the Symbol bullet), and -32
        // becomes 65504 (U+FFE0).
        QTest::newRow("negative unicode") << QByteArray(R"({\rtf1 \u-3913?\u-32?})") << u("•\uFFE0");
        // Symbol fonts: their characters written at the private-use places U+F020..U+F0FF,
        // or as bytes in a font with the symbol character set.
        QTest::newRow("private-use bullet in any font")
            << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 \u61623\'3f\tab x})") << u("•\tx");
        // U+F020 to U+F0FF map as symbol-font characters; 61472 is U+F020, a space.
        QTest::newRow("private-use symbols") << QByteArray(R"({\rtf1 \u61537?\u61614?\u61669?\u61472?!})") << u("α→∑ !");
        QTest::newRow("private-use Wingdings")
            << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0 \u61607?\u61656?\u61692?})") << u("▪➢✔");
        // Private-use places with no character in the font give nothing.
        QTest::newRow("private-use gap shows nothing") << QByteArray(R"({\rtf1 a\u61568?\u61440?b})") << u("ab");
        QTest::newRow("symbol font bytes")
            << QByteArray(R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\f1 abg\'ae\'b7}})") << u("αβγ→•");
        // -10179 + 65536 = 55357 (U+D83D) and -8704 + 65536 = 56832 (U+DE00), a high and a low
        // surrogate that join into one character.
        QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?!})") << u("😀!");
        QTest::newRow("surrogate pair across uc") << QByteArray(R"({\rtf1 \uc0 \u55357\uc1 \u56832\'3f!})") << u("😀!");
        // A high surrogate without its low half is dropped.
        QTest::newRow("lone surrogate dropped") << QByteArray(R"({\rtf1 a\u55357?b})") << u("ab");
        QTest::newRow("unicode out of range dropped") << QByteArray(R"({\rtf1 a\u99999999?b})") << u("ab");
        // \~ is a no-break space (U+00A0) and \_ a no-break hyphen (U+2011).
        QTest::newRow("symbols") << QByteArray(R"({\rtf1 \\ \{ \} a\~b c\_d})") << u("\\ { } a\u00a0b c\u2011d");
        QTest::newRow("named characters")
            << QByteArray(R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \emdash \endash \bullet})")
            << u("‘a’ “b” —–•");
        QTest::newRow("line and tab") << QByteArray(R"({\rtf1 a\line b\tab c})") << u("a\u2028b\tc");
        QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 one\par two\par\pard three})") << u("one\ntwo\nthree");
        // A backslash directly before a line end acts as \par.
        QTest::newRow("backslash line end is a paragraph") << QByteArray("{\\rtf1 one\\\ntwo}") << u("one\ntwo");
        QTest::newRow("line ends in the file are not text") << QByteArray("{\\rtf1 one\r\ntwo\n three}") << u("onetwo three");
        // The space after \b0 ends the control word and is dropped; the next space is text.
        QTest::newRow("delimiting space") << QByteArray(R"({\rtf1 \b bold\b0  plain})") << u("bold plain");
        QTest::newRow("starred destination skipped") << QByteArray(R"({\rtf1 a{\*\unknownthing secret}b})") << u("ab");
        QTest::newRow("unknown words ignored") << QByteArray(R"({\rtf1 a\madeupword12 b})") << u("ab");
        QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v secret}b})") << u("ab");
        QTest::newRow("field result kept")
            << QByteArray("{\\rtf1 see {\\field{\\fldinst HYPERLINK \"stories.html\"}{\\fldrslt here}} now}") << u("see here now");
        QTest::newRow("header, footer, footnote, info, style sheet skipped")
            << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}{\footer F})"
                          R"(a{\footnote N}b})")
            << u("ab");
        QTest::newRow("picture skipped") << QByteArray(R"({\rtf1 a{\pict\pngblip 89504e47}b})") << u("ab");
        // \bin5 takes the five bytes after its space as data, here five closing braces, so they
        // close no groups.
        QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a{\\*\\pict\\bin5 }}}}}}b}") << u("ab");
        QTest::newRow("object skipped, picture result too")
            << QByteArray(R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result{\pict 00}}}b})") << u("ab");
        // Bytes below 32, and 127, are dropped, but a tab byte stays a tab.
        QTest::newRow("control bytes are not text") << QByteArray("{\\rtf1 a\x01\x02\x7f" "b\tc}") << u("ab\tc");
        // A UTF-8 byte order mark and whitespace before the opening brace are accepted.
        QTest::newRow("byte order mark and spaces before") << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 ok}") << u("ok");
    }
    void escapesAndDestinations()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        RtfReadResult r;
        QCOMPARE(Read(rtf, &r), text);
        QVERIFY2(r.complete, qPrintable(r.problem));
    }

    void formattingWords()
    {
        QTextDocument doc;
        // \fs counts half points, so \fs40 is 20 points; \li300 is 300 twips, 20 pixels.
        const QByteArray rtf =
            R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman{\*\falt Times};}})"
            R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
            R"(\pard\qr\li300 \fs40 {\b big bold }{\i\ul slanted line }{\ulnone\ul0 plain }{\strike struck })"
            R"({\f1 serif }{\cf1 red }{\highlight2 green back }{\super up }{\sub down }\plain normal again\par)"
            R"(\pard\qj {\ulw\b1 words}{\b\b0  off}\par})";
        QVERIFY(ReadRtf(rtf, &doc).complete);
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
        QCOMPARE(BlockOf(doc, "big bold").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(BlockOf(doc, "big bold").leftMargin(), 20.0);   // 300 twips
        QCOMPARE(BlockOf(doc, "words").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QCOMPARE(BlockOf(doc, "words").leftMargin(), 0.0);       // \pard
        QVERIFY(FormatOf(doc, "words").fontUnderline());
        // \b\b0 in one group leaves bold off.
        QCOMPARE(FormatOf(doc, "off").fontWeight(), int(QFont::Normal));
    }

    // ---- damaged data: keep what can be read, say something is wrong, never crash
    void damagedData_data()
    {
        // Rows give bytes, whether they should be taken for RTF at all, and the text kept. Every
        // row must read incomplete with a problem, with hasText only when the kept text is not
        // blank.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("isRtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << false << QString();
        QTest::newRow("plain text") << QByteArray("Once upon a time") << false << QString();
        // The explicit length of 16 keeps the NUL bytes, which would otherwise end the literal.
        QTest::newRow("a picture file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << QString();
        QTest::newRow("only the start") << QByteArray("{\\rtf") << true << QString();
        QTest::newRow("missing closing braces") << QByteArray(R"({\rtf1 {\b one {\i two)") << true << "one two";
        // Text after the outer group closes is not read.
        QTest::newRow("a brace too many") << QByteArray(R"({\rtf1 one} two})") << true << "one";
        QTest::newRow("stray closing braces inside") << QByteArray(R"({\rtf1 {a}}}} b})") << true << "a";
        // A \bin count larger than the data left ends the reading there.
        QTest::newRow("huge binary count") << QByteArray(R"({\rtf1 a\bin99999999999 b})") << true << "a";
        QTest::newRow("binary count past the end") << QByteArray(R"({\rtf1 a{\pict\bin40 xyz}b})") << true << "a";
        QTest::newRow("escape cut short") << QByteArray(R"({\rtf1 ab\')") << true << "ab";
        QTest::newRow("escape with bad digits") << QByteArray(R"({\rtf1 a\'zzb)") << true << "ab";
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 ab\\") << true << "ab";
        // \par at the very end still gives a paragraph break.
        QTest::newRow("word at the end") << QByteArray("{\\rtf1 ab\\par") << true << "ab\n";
        // The explicit length of 11 keeps both NUL bytes in the data.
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
        QVERIFY(!r.complete);
        QVERIFY(!r.problem.isEmpty());
        QCOMPARE(r.hasText, !text.trimmed().isEmpty());
    }

    void truncatedRealFileKeepsItsStart_data()
    {
        QTest::addColumn<int>("cut");
        // The sample's size, needed to place the cuts.
        const int size = int(ReadFixture("formatting.rtf").size());
        QVERIFY(size > 1000);
        // Cuts in the header, the tables, the picture and the text.
        for (int cut = 6; cut < size - 1; cut += size / 37) QTest::addRow("cut at %d", cut) << cut;
        QTest::addRow("without the last brace") << size - 3;
    }
    void truncatedRealFileKeepsItsStart()
    {
        QFETCH(int, cut);
        const QByteArray whole = ReadFixture("formatting.rtf");
        QTextDocument full;
        QVERIFY(ReadRtf(whole, &full).complete);
        const QStringList fullParagraphs = Paragraphs(full);

        RtfReadResult r;
        const QString text = Read(whole.left(cut), &r);
        QVERIFY(r.isRtf);
        QVERIFY(!r.complete);
        QVERIFY(!r.problem.isEmpty());
        // Every whole paragraph read from the cut file is a paragraph of the whole file.
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        // The last line is skipped because it may have been cut mid-paragraph.
        for (int i = 0; i + 1 < paragraphs.size(); ++i) {
            if (paragraphs[i].startsWith(QLatin1Char('|'))) continue;   // a table row may be cut in a cell
            QVERIFY2(fullParagraphs.contains(paragraphs[i]), qPrintable(paragraphs[i]));
        }
        // No backslash in the text, so no code shows.
        QVERIFY(!text.contains(QLatin1Char('\\')));
    }

    void garbageNeverShowsCodesOrControlBytes_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make every run read the same garbage.
        for (quint32 seed : {1u, 2u, 3u, 42u, 1000u}) QTest::addRow("seed %u", seed) << seed;
    }
    void garbageNeverShowsCodesOrControlBytes()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Binary garbage, and garbage made of RTF's own characters, after a proper start.
        QByteArray bytes("{\\rtf1 ");
        for (int i = 0; i < 64 * 1024; ++i) bytes += char(random.bounded(256));
        QByteArray rtfish("{\\rtf1 ");
        // sizeof alphabet counts the terminating NUL, which the - 1 leaves out of the draws.
        const char alphabet[] = "{}\\'u0123456789abcdefbinpar- ;*";
        for (int i = 0; i < 64 * 1024; ++i) rtfish += alphabet[random.bounded(int(sizeof alphabet - 1))];
        // whole(seed) is a sample file with bytes overwritten. All three inputs begin as RTF, so
        // isRtf must hold.
        for (const QByteArray& data : {bytes, rtfish, whole(seed)}) {
            RtfReadResult r;
            const QString text = Read(data, &r);
            QVERIFY(r.isRtf);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar ch = text[i];
                // A tab, and the newline Read puts between paragraphs, are the only control
                // characters allowed.
                if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n')) continue;
                QVERIFY2(ch.category() != QChar::Other_Control, qPrintable(QString::number(ch.unicode(), 16)));
                // A high surrogate must be followed by a low one, which is then stepped over; a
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
        // 200000 open braces after "a"; "b" lies past the depth where reading stops, so only "a"
        // is read.
        rtf += QByteArray(200000, '{');
        rtf += "b";
        RtfReadResult r;
        QCOMPARE(Read(rtf, &r), QStringLiteral("a"));
        QVERIFY(!r.complete);
        QVERIFY(r.problem.contains(QStringLiteral("deeply")));
        // A depth that real documents reach reads whole.
        QByteArray fine("{\\rtf1 ");
        // 100 levels in and back out must read whole.
        fine += QByteArray(100, '{') + "deep" + QByteArray(100, '}') + "}";
        QCOMPARE(Read(fine, &r), QStringLiteral("deep"));
        QVERIFY(r.complete);
    }

    // ---- files
    void files_data()
    {
        // Rows give the kind of path and whether any text comes back.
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
        // Only these kinds write a file; "missing" writes nothing at that path.
        if (kind == "empty" || kind == "spaces" || kind == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == "spaces") f.write(" \r\n\t ");
            if (kind == "huge") QVERIFY(f.resize(kMostRtfBytes + 1));   // sparse: no disk used
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("storytypelist.rtf"));
        } else if (kind == "real") {
            QVERIFY(QFile::copy(Fixture("storytypes.rtf"), path));
        }
        QTextDocument doc;
        // The document starts with text, to show that a failed read clears it.
        doc.setPlainText("left over from before");
        RtfReadResult r = ReadRtfFile(path, &doc);
        QCOMPARE(r.hasText, hasText);
        QCOMPARE(r.problem.isEmpty(), hasText);
        // Whenever no text is read, the earlier content is gone.
        if (!hasText) QVERIFY(doc.isEmpty());
    }

private:
    // A real file with random bytes written over parts of it.
    static QByteArray whole(quint32 seed)
    {
        QByteArray data = ReadFixture("formatting.rtf");
        QRandomGenerator random(seed);
        // Indices start at 7, leaving "{\rtf1 " intact so the data still begins as RTF. 200 bytes
        // are overwritten, and the same index may be hit twice.
        for (int i = 0; i < 200; ++i) data[random.bounded(7, int(data.size()))] = char(random.bounded(256));
        return data;
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

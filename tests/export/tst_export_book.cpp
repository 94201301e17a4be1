// The storybook PDF, read back with poppler's tools: the cover, the typing kept with the
// story, a page for each picture in its order, on A4 and on US Letter.
#include "export/ExportBook.h"
#include "export/Exporter.h"
#include "story/TypingFiles.h"
#include "tests/export/ExportTestKit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ExportTestKit;

namespace {
// The text of one page (pdftotext keeps the reading order of the page).
QString PageText(const QString& pdf, int page)
{
    const ToolRun run = Run(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page),
                                                        "-enc", "UTF-8", pdf, "-"});
    return run.exitCode == 0 ? QString::fromUtf8(run.out) : QStringLiteral("<pdftotext failed>");
}

QString Info(const QString& pdf, const QString& field)
{
    const ToolRun run = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : QString::fromUtf8(run.out).split('\n'))
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return {};
}

// The pictures on each page (pdfimages -list), page number to count.
QMap<int, int> ImagesPerPage(const QString& pdf)
{
    QMap<int, int> pages;
    const ToolRun run = Run(QStringLiteral("pdfimages"), {"-list", pdf});
    for (const QString& line : QString::fromUtf8(run.out).split('\n').mid(2)) {
        const QStringList cells = line.simplified().split(' ');
        if (cells.size() > 3 && cells.at(2) == QLatin1String("image")) pages[cells.at(0).toInt()]++;
    }
    return pages;
}

// The colour in the middle of the picture on a page.
QColor PictureColourOnPage(const QString& pdf, int page, const QString& scratch)
{
    const QString prefix = scratch + QStringLiteral("/page%1").arg(page);
    Run(QStringLiteral("pdfimages"), {"-png", "-f", QString::number(page), "-l", QString::number(page), pdf, prefix});
    const QImage image(prefix + QStringLiteral("-000.png"));
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}
}

class TestExportBook : public QObject {
    Q_OBJECT
private slots:
    void storybook_data();
    void storybook();
    void captions_data();
    void captions();
    void longTypingRunsOnOverPages();
    void storyWithoutTypingOrSound();
    void longNameWithoutSpacesIsWholeOnTheCover_data();
    void longNameWithoutSpacesIsWholeOnTheCover();
    void everyWordOfLongParagraphsOnce();
    void progressIsToldOnEveryPageOfTyping();
};

void TestExportBook::storybook_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("A4") << int(PaperSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("US Letter") << int(PaperSize::Letter) << "612 x 792 pts (letter)";
}

void TestExportBook::storybook()
{
    QFETCH(int, paper);
    QFETCH(QString, pageSize);
    QTemporaryDir saved, out, scratch;
    // A name and a typing that look like markup stay plain text.
    const QString name = QStringLiteral("<b class=\"x\">Tom & Jerry's <i>tale");
    const auto s = StoryFixture::MakeStory(saved.path(), name, 0, 8.0, " 2 5,4 ");
    const QString folder = s.folder;
    QVERIFY(AddPicture(s, 1, QSize(800, 400), StoryFixture::PictureColour(1)));
    QVERIFY(AddPicture(s, 2, QSize(300, 600), StoryFixture::PictureColour(2), "bmp"));
    QVERIFY(AddPicture(s, 3, QSize(400, 300), StoryFixture::PictureColour(3), "gif"));
    QVERIFY(KeepTyping(folder, QStringLiteral("<script>alert('hi')</script> & friends\nThe end.")));
    const auto before = Fingerprint(saved.path());

    const ExportResult result = ExportStoryAs({folder, out.path(), ExportKind::Book, PaperSize(paper)});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(result.path, out.path() + QStringLiteral("/_b class=_x__Tom & Jerry's _i_tale.pdf"));
    QCOMPARE(Entries(out.path()), QStringList({"_b class=_x__Tom & Jerry's _i_tale.pdf"}));
    QCOMPARE(Fingerprint(saved.path()), before);

    // The cover, then the words as a family reads them before the pictures, then each
    // picture with a caption a child would write.
    QCOMPARE(Info(result.path, "Pages"), QStringLiteral("5"));
    QCOMPARE(Info(result.path, "Page size"), pageSize);
    QCOMPARE(Info(result.path, "Title"), name);
    QCOMPARE(PageText(result.path, 1).simplified(), name);
    QCOMPARE(PageText(result.path, 2).simplified(),
             QStringLiteral("<script>alert('hi')</script> & friends The end."));
    QCOMPARE(PageText(result.path, 3).simplified(), QStringLiteral("Picture one"));
    QCOMPARE(PageText(result.path, 4).simplified(), QStringLiteral("Picture two"));
    QCOMPARE(PageText(result.path, 5).simplified(), QStringLiteral("Picture three"));

    // The cover and every picture page hold one picture: the right one; the words' page none.
    const QMap<int, int> images = ImagesPerPage(result.path);
    QCOMPARE(images, (QMap<int, int>{{1, 1}, {3, 1}, {4, 1}, {5, 1}}));
    const QMap<int, int> colourOfPage = {{1, 1}, {3, 1}, {4, 2}, {5, 3}};
    for (auto it = colourOfPage.cbegin(); it != colourOfPage.cend(); ++it) {
        const QColor seen = PictureColourOnPage(result.path, it.key(), scratch.path());
        QVERIFY2(StoryFixture::SameColour(seen, StoryFixture::PictureColour(it.value())),
                 qPrintable(QStringLiteral("page %1 shows %2").arg(it.key()).arg(seen.name())));
    }
}

void TestExportBook::captions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << 1 << "Picture one";
    QTest::newRow("13") << 13 << "Picture thirteen";
    QTest::newRow("20") << 20 << "Picture twenty";
    QTest::newRow("23") << 23 << "Picture twenty-three";
    QTest::newRow("99") << 99 << "Picture ninety-nine";
    QTest::newRow("100") << 100 << "Picture 100";
}

void TestExportBook::captions()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QCOMPARE(PictureCaption(number), caption);
}

void TestExportBook::longTypingRunsOnOverPages()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Long one"), 1, 2.0, " ");
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Line %1 of the story.").arg(i);
    QVERIFY(KeepTyping(story.folder, lines.join('\n')));
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::Letter});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    const int pages = Info(result.path, "Pages").toInt();
    QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));   // cover, three or more of text, picture
    QCOMPARE(PageText(result.path, pages).simplified(), QStringLiteral("Picture one"));
    // Every line is there once, in order, and none is cut between pages.
    QString all;
    for (int page = 2; page < pages; ++page) all += PageText(result.path, page);
    // pdftotext ends each page with a form feed.
    const QStringList found = all.split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts).filter(QRegularExpression("^Line \\d+ of the story\\.$"));
    QCOMPARE(found, lines);
}

void TestExportBook::storyWithoutTypingOrSound()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Quiet"), 2, 0, " 3 ");
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(Info(result.path, "Pages"), QStringLiteral("3"));
    QCOMPARE(PageText(result.path, 2).simplified(), QStringLiteral("Picture one"));
    QCOMPARE(PageText(result.path, 3).simplified(), QStringLiteral("Picture two"));
}

void TestExportBook::longNameWithoutSpacesIsWholeOnTheCover_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("one long word") << QStringLiteral("Thesupercalifragilisticexpialidociousdragonandthemostenormouscastle");
    QTest::newRow("a word longer than two lines") << QString(QStringLiteral("Abracadabra")).repeated(12);
    QTest::newRow("words and a long one") << QStringLiteral("The day of the Hippopotomonstrosesquippedaliophobiaphobia test");
}

// The whole name is on the cover, broken over lines where it must be, never cut off at
// the page's edge.
void TestExportBook::longNameWithoutSpacesIsWholeOnTheCover()
{
    QFETCH(QString, name);
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), name, 1, 1.0, " ");
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QString cover = PageText(result.path, 1);
    cover.remove(QRegularExpression("\\s"));
    QCOMPARE(cover, QString(name).remove(' '));
}

// Paragraphs that run over several pages: each word is in the text read back once, in
// order, none twice where a page ends.
void TestExportBook::everyWordOfLongParagraphsOnce()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Wordy"), 1, 1.0, " ");
    QStringList words, paragraphs;
    for (int p = 1; p <= 3; ++p) {
        QStringList paragraph;
        for (int w = 1; w <= 700; ++w) paragraph << QStringLiteral("w%1x%2").arg(p).arg(w);
        words << paragraph;
        paragraphs << paragraph.join(' ');
    }
    QVERIFY(KeepTyping(story.folder, paragraphs.join("\r\n")));
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    const int pages = Info(result.path, "Pages").toInt();
    QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
    QString all;
    for (int page = 2; page < pages; ++page) all += PageText(result.path, page) + QLatin1Char(' ');
    QCOMPARE(all.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts), words);
}

// Long typing is told page by page, and a stop is heard on the next page.
void TestExportBook::progressIsToldOnEveryPageOfTyping()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Long typing"), 1, 1.0, " ");
    QStringList lines;
    for (int i = 1; i <= 600; ++i) lines << QStringLiteral("Line %1 of the story.").arg(i);
    QVERIFY(KeepTyping(story.folder, lines.join('\n')));
    QList<int> told;
    ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::A4}, [&](int percent) {
        told << percent;
        return true;
    });
    QVERIFY2(result.ok(), qPrintable(result.problem));
    const int pages = Info(result.path, "Pages").toInt();
    QVERIFY2(pages > 10, qPrintable(QString::number(pages)));
    QVERIFY2(told.size() >= pages, qPrintable(QStringLiteral("%1 for %2 pages").arg(told.size()).arg(pages)));
    for (int i = 1; i < told.size(); ++i) QVERIFY(told.at(i) >= told.at(i - 1));

    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    int calls = 0;
    result = ExportStoryAs({story.folder, out.path(), ExportKind::Book, PaperSize::A4}, [&](int) { return ++calls < 6; });
    QCOMPARE(result.problem, QStringLiteral("The export was stopped."));
    QCOMPARE(calls, 6);
    QCOMPARE(Entries(out.path()), QStringList());
}

QTEST_MAIN(TestExportBook)
#include "tst_export_book.moc"

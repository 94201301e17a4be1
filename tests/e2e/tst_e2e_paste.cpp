// Pasting into the organiser from the real X clipboard: another program (xclip) offers a
// picture as PNG or as BMP, or offers only text, and the organiser takes what it can.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "organiser/PictureOrganiser.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QtTest>

namespace {
// Sends the press and release straight to the widget at its centre as Qt test events, so these
// tests drive a PictureOrganiser built inside the test process rather than through the X server.
void Click(QWidget* w)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// xclip owning the clipboard with one kind of data, for as long as it lives.
class ClipboardOwner {
public:
    // Runs xclip with -quiet so it stays in the foreground and keeps owning the clipboard until it
    // is killed. The constructor then asks for TARGETS up to 200 times, 50 ms apart (about 10 s),
    // and is ready only once the offered type is listed.
    ClipboardOwner(const QString& type, const QString& file)
    {
        m_xclip.start("xclip", {"-quiet", "-selection", "clipboard", "-t", type, "-i", file});
        m_started = m_xclip.waitForStarted(10000);
        // Ready once the clipboard says what it holds.
        for (int i = 0; m_started && i < 200; ++i) {
            if (RunCommand("xclip", {"-o", "-selection", "clipboard", "-t", "TARGETS"}, 5000).contains(type)) {
                m_ready = true;
                break;
            }
            QTest::qWait(50);
        }
    }
    // Killing xclip ends its ownership, so each test's clipboard content lasts exactly as long as
    // its owner object.
    ~ClipboardOwner()
    {
        m_xclip.kill();
        m_xclip.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }

private:
    QProcess m_xclip;
    bool m_started = false;
    bool m_ready = false;
};

// The left half is blue and the right half green, with x < width / 2; for 300 wide, columns 0 to
// 149 are blue and 150 to 299 green.
QImage TwoColours(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

// A margin under 10 per channel lets the colours survive the JPEG that the test saves.
bool Near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 10 && qAbs(a.green() - b.green()) < 10 && qAbs(a.blue() - b.blue()) < 10;
}
}

class TestPaste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        QVERIFY2(!QStandardPaths::findExecutable("xclip").isEmpty(), "xclip is one of the test packages");
    }

    // "held" is the size the organiser is expected to keep. Both small pictures are held at 600 x
    // 425 with white around them, while both 640 x 480 pictures keep their own size.
    void aPictureInAnyFormat_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("held");
        QTest::addRow("small PNG") << "image/png" << QByteArray("png") << QSize(300, 200) << QSize(600, 425);
        QTest::addRow("small BMP") << "image/bmp" << QByteArray("bmp") << QSize(300, 200) << QSize(600, 425);
        QTest::addRow("large PNG") << "image/png" << QByteArray("png") << QSize(640, 480) << QSize(640, 480);
        QTest::addRow("large BMP") << "image/bmp" << QByteArray("bmp") << QSize(640, 480) << QSize(640, 480);
    }
    void aPictureInAnyFormat()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QSize, held);
        ScratchAppFolder app;
        // Options must point at the scratch folder before the organiser is built, so that Animals
        // is its first set.
        Options.PicSetsFolder = app.path() + "/storypicsets";
        const QString set = Options.PicSetsFolder + "/Animals.storypics";
        QVERIFY(QDir().mkpath(set));
        QVERIFY(TwoColours(QSize(100, 80)).save(set + "/a.bmp"));
        const QString offered = app.path() + "/offered." + format;
        QVERIFY(TwoColours(size).save(offered, format.constData()));

        // The owner is made before the paste and lives to the end of the test, so the clipboard is
        // full when Paste is clicked.
        ClipboardOwner owner(type, offered);
        QVERIFY(owner.ready());
        MessageRecorder messages;
        QPointer<PictureOrganiser> s = new PictureOrganiser;
        s->show();
        s->lstCurrentStoryPicFolders->setCurrentRow(0);
        Click(s->imgPaste);
        QVERIFY2(messages.shown.isEmpty(), messages.shown.isEmpty() ? "" : qPrintable(messages.shown[0].text));
        QCOMPARE(s->lblPicName->text(), QStringLiteral("From clipboard"));
        // Not one of the set's pictures until it is saved: no place among them is shown.
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Pasted picture"));
        // Pasting leaves CurrentPicPath on a.bmp, the set's only picture, chosen by row 0 above.
        QCOMPARE(s->CurrentPicPath, set + "/a.bmp");
        QVERIFY(s->imgSavePics->isEnabled());
        QCOMPARE(s->picGetPicSize.size(), held);
        QVERIFY(s->imgMainPic->isVisible());

        Click(s->imgSavePics);
        QCOMPARE(s->txtSaveFilename->text(), QStringLiteral("000000"));
        // Checking the JPEG box makes the save write 000000.jpg, the file read back below.
        s->chkSaveJpg->setChecked(true);
        Click(s->imgOK_Save);
        const QImage back = QImageReader(set + "/000000.jpg").read();
        QCOMPARE(back.size(), held);
        // Small PNG worked through: left = (600 - 300) / 2 = 150, so blue is sampled at x = 225
        // and green at x = 375, both on row 212. For 640 x 480, left is 0.
        const int left = (held.width() - size.width()) / 2;
        const int top = held.height() / 2;
        QVERIFY(Near(back.pixelColor(left + size.width() / 4, top), Qt::blue));
        QVERIFY(Near(back.pixelColor(left + size.width() * 3 / 4, top), Qt::green));
        // Pixel (5, 5) lies outside a small picture, in the white border around it.
        if (held != size) QVERIFY(Near(back.pixelColor(5, 5), Qt::white));
        delete s;
    }

    // xclip offers only UTF8_STRING, so Paste finds no picture and shows one exclamation message.
    // The picture area stays hidden and Save stays off.
    void textOnlyIsNoPicture()
    {
        ScratchAppFolder app;
        Options.PicSetsFolder = app.path() + "/storypicsets";
        QVERIFY(QDir().mkpath(Options.PicSetsFolder + "/Animals.storypics"));
        QVERIFY(TwoColours(QSize(100, 80)).save(Options.PicSetsFolder + "/Animals.storypics/a.bmp"));
        app.write("words.txt", "Once upon a time");
        ClipboardOwner owner("UTF8_STRING", app.file("words.txt"));
        QVERIFY(owner.ready());
        MessageRecorder messages;
        QPointer<PictureOrganiser> s = new PictureOrganiser;
        s->show();
        s->lstCurrentStoryPicFolders->setCurrentRow(0);
        Click(s->imgPaste);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Clipboard problem"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Fablewick editor was unable to load a picture from the clipboard. This may be because "
                                "there was no picture on the clipboard. Try copying your source picture again. "));
        QVERIFY(s->imgMainPic->isHidden());
        QVERIFY(!s->imgSavePics->isEnabled());
        delete s;
    }
};
QTEST_MAIN(TestPaste)
#include "tst_e2e_paste.moc"

// The organiser screen over real picture folders: browsing sets, symbols and endings,
// damaged pictures, dropping, the save panel, removing and restoring, creating sets.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "platform/Random.h"
#include "organiser/PictureOrganiser.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QClipboard>
#include <QtTest>

namespace {
// Writes a test picture at the path: filled with the colour, then columns 0 to width/2 - 1 painted
// blue. For width 100, columns 0..49 are blue and 50..99 keep the colour. Checks that read pixels
// left and right of the middle rely on this split to tell a mirrored or misplaced picture from a
// correct one.
void SavePicture(const QString& path, QSize size, QColor colour)
{
    // RGB32 has no alpha, so saved bitmaps and JPEGs read back with the same opaque colours.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // The left half blue, so that a look at the screen tells the picture's sides apart.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) picture.setPixelColor(x, y, Qt::blue);
    // QImage::save picks the file format from the path's ending, and the path is printed if the
    // save fails. As in every void helper here, a failing QVERIFY returns only from this function:
    // the failure is recorded, but the calling test goes on.
    QVERIFY2(picture.save(path), qPrintable(path));
}

// Writes raw bytes, used for files that carry a picture ending but hold no picture; an empty array
// leaves an empty file. The QFile closes when it goes out of scope, so the bytes are on disk
// before the screen reads the folder.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists only files, hidden ones included, sorted by name, so comparisons also catch any stray file
// in a set or in its hidden folder. Subfolders such as hidden are left out of the list.
QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Sends both the press and the release at the widget's centre, so a handler on either event runs,
// as with a real click.
void Click(QWidget* w)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Feeds a drag and drop straight to the widget: the enter event must be accepted before a drop
// would be delivered, and both must end accepted with a copy action. sendEvent delivers at once,
// so the QMimeData on the stack lives long enough. Urls and text are set only when given, so no
// urls plus some text makes a drop that carries no file.
void Drop(QWidget* on, const QList<QUrl>& urls, const QString& text = QString())
{
    QMimeData data;
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    // A drop that the screen refuses with a message is still expected to be accepted here; the
    // tests check the refusal through the recorded messages.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
}

// The screen over a scratch admin folder with its three picture folders.
struct Organiser {
    // The scratch folder holds the three picture folders. The constructor points the global
    // Options at them, so the screen, which reads its folders from Options, must be opened only
    // after an Organiser exists.
    ScratchAppFolder app;
    // QPointer turns null if the screen is deleted elsewhere, and deleting a null pointer does
    // nothing, so the destructor is harmless in that case.
    QPointer<PictureOrganiser> screen;
    QString sets, symbols, endings;
    // Holds pictures that are dropped in. It lies outside the picture folders, so the screen never
    // lists its files as part of a set.
    QTemporaryDir elsewhere;

    // Only the paths are set here. A test that wants another place, such as a missing sets folder,
    // overwrites Options after this and before open().
    Organiser()
    {
        sets = app.path() + "/storypicsets";
        symbols = app.path() + "/symbols";
        endings = app.path() + "/endings";
        Options.PicSetsFolder = sets;
        Options.SymbolsFolder = symbols;
        Options.EndingsFolder = endings;
    }
    // The destructor body runs before the members are destroyed, so the screen is deleted while
    // its folders still exist.
    ~Organiser() { delete screen; }

    // mkpath also makes any missing parent folders and succeeds when the folder already exists.
    // The .storypics ending is the one the set list looks for.
    QString makeSet(const QString& name) const
    {
        const QString folder = sets + "/" + name + ".storypics";
        QDir().mkpath(folder);
        return folder;
    }
    // A set holding green 100 x 50 pictures of these names.
    QString makeSet(const QString& name, const QStringList& pictures) const
    {
        // Each picture is 100 x 50 with its left half blue, and the ending of each name picks the
        // format written.
        const QString folder = makeSet(name);
        for (const QString& picture : pictures) SavePicture(folder + "/" + picture, QSize(100, 50), Qt::green);
        return folder;
    }
    // The set Animals holding apple.bmp and tree.bmp, with another tree.bmp (30 x 30, red)
    // removed before: removing this one clashes.
    QString makeSetWithATreeRemoved() const
    {
        // The hidden subfolder is where removed pictures go, as the removal tests show. A red 30 x
        // 30 tree.bmp already there means that removing the set's own 100 x 50 tree.bmp meets a
        // name that is taken.
        const QString folder = makeSet("Animals", {"apple.bmp", "tree.bmp"});
        QDir().mkpath(folder + "/hidden");
        SavePicture(folder + "/hidden/tree.bmp", QSize(30, 30), Qt::red);
        return folder;
    }
    // Makes and shows a new screen on each call. Any message it gives on opening, such as a
    // missing sets folder, is caught only by a MessageRecorder made before this call.
    PictureOrganiser* open()
    {
        screen = new PictureOrganiser;
        screen->show();
        return screen;
    }
    void choose(const QString& set) const
    {
        // Items are matched on their shown name, which is the folder name without its .storypics
        // ending, and exactly one must match. Making the item current is what starts browsing, as
        // the tests see from Browsing afterwards.
        const auto found = screen->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(set));
        screen->lstCurrentStoryPicFolders->setCurrentItem(found.first());
    }
    // A green picture of the size, made outside the picture folders, dropped on the
    // screen: a new picture waiting to be saved.
    void dropNewPicture(const QString& name, QSize size)
    {
        // Using the same name twice overwrites the earlier file in elsewhere.
        SavePicture(elsewhere.filePath(name), size, Qt::green);
        Drop(screen, {QUrl::fromLocalFile(elsewhere.filePath(name))});
    }
    // The screen opened with the set chosen.
    PictureOrganiser* openOn(const QString& set)
    {
        open();
        choose(set);
        return screen;
    }
    // grab renders the picture widget as it is drawn, so the pixels show its scaling and placement
    // rather than the file's own pixels.
    QImage shown() const { return screen->imgMainPic->grab().toImage(); }
};

// The loose limits let scaled or JPEG-blended blue pass, while green, red, yellow and white all
// fail.
bool IsBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// Title of the message that every action shows while no set is chosen.
const QString kGuardTitle = QStringLiteral("Browsing Problem");
}

// Stands in for the desktop's file manager: records the folders it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Urls in the order open was called; the test compares the whole list.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler slot named in setUrlHandler and passes it the QUrl, so
    // this slot's name and argument must stay as they are.
    void open(const QUrl& url) { opened << url; }
};

// Each private slot is one test. A slot whose name ends in _data supplies rows for the slot of the
// same name without it, and that slot runs once per row.
class TestBrowsPics : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheSetsListedAndNothingBrowsed()
    {
        Organiser o;
        // Five folders test the listing rule. Only Animals and zoo are listed, both without their
        // ending. Farm.STORYPICS (capital ending), Plain (no ending) and .old.storypics (leading
        // dot) are left out.
        for (const char* name : {"Animals.storypics", "Farm.STORYPICS", "Plain", "zoo.storypics", ".old.storypics"})
            QDir().mkpath(o.sets + "/" + name);
        // Made before opening, so a message shown while the screen is built would be caught.
        MessageRecorder messages;
        PictureOrganiser* s = o.open();
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(s->windowTitle(), QStringLiteral("Organise picture sets"));
        QStringList listed;
        for (int i = 0; i < s->lstCurrentStoryPicFolders->count(); ++i) listed << s->lstCurrentStoryPicFolders->item(i)->text();
        QCOMPARE(listed, (QStringList{"Animals", "zoo"}));
        QCOMPARE(s->lstCurrentStoryPicFolders->selectedItems().size(), 0);
        QVERIFY(!s->Browsing);
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("nothing"));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture Number"));
        QCOMPARE(s->lblPicName->text(), QStringLiteral("Picture File Name"));
        QVERIFY(s->imgMainPic->isHidden());
        QVERIFY(s->picSavePicture->isHidden());
        QVERIFY(s->picNewSet->isHidden());
        QVERIFY(!s->imgSavePics->isEnabled());
        QVERIFY(!s->imgOpenSelected->isEnabled());
        // Every picture's placement is measured from MainPicLeft and MainPicTop. The frame Shape5
        // starts at the same corner and is 601 x 425. The placements in the later tests work out
        // against a 600 x 425 area.
        QCOMPARE(s->MainPicLeft, qint16(168));
        QCOMPARE(s->MainPicTop, qint16(16));
        QCOMPARE(s->Shape5->geometry(), QRect(168, 16, 601, 425));
        QCOMPARE(s->size(), QSize(778, 578));
        QVERIFY(s->acceptDrops());
        QVERIFY(s->imgMainPic->acceptDrops());
        // Each widget is looked up by its object name, so renaming any of them breaks this check.
        for (const char* name : {"Label7", "lstCurrentStoryPicFolders", "imgBrowseSym", "imgBrowseEnds", "lblCurrentPicSet",
                                 "imgOpenSelected", "imgOpenAll", "imgMainPic", "imgPrev", "imgNext", "lblPicNumber",
                                 "lblPicName", "imgDeletePic", "imgRestorePics", "imgPaste", "imgSavePics", "imgNewSet",
                                 "picSavePicture", "txtSaveFilename", "chkSaveJpg", "imgOK_Save", "imgBack_no_save",
                                 "picNewSet", "txtNewSet", "imgNewSet_OK", "imgBack_NoNewSet"})
            QVERIFY2(s->findChild<QWidget*>(name), name);
    }

    void aMissingSetsFolderIsReportedOnceAndEveryActionIsGuarded()
    {
        Organiser o;
        // The path points at a folder that is never made, so opening finds no sets folder.
        Options.PicSetsFolder = o.app.path() + "/moved away";
        MessageRecorder messages;
        PictureOrganiser* s = o.open();
        // Exactly one message appears on opening, with the missing path inside its text.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Fablewick picture set problem"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(messages.shown[0].text,
                 "Fablewick could not find the folder " + Options.PicSetsFolder +
                     " where it expected to find your picture sets. It may have been moved or deleted. To fix this "
                     "problem you will need to go to the Network Options screen.");
        QCOMPARE(s->lstCurrentStoryPicFolders->count(), 0);
        // Each of these six buttons, clicked with no set chosen, shows the same guard message with
        // only an OK button.
        for (ImageButton* b : {s->imgNext, s->imgPrev, s->imgOpenSelected, s->imgPaste, s->imgDeletePic, s->imgRestorePics}) {
            messages.shown.clear();
            Click(b);
            QCOMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown[0].own);
            QCOMPARE(messages.shown[0].title, kGuardTitle);
            QCOMPARE(messages.shown[0].text,
                     QStringLiteral("You must choose a picture set from the list, or create a new one before you can do this."));
            QVERIFY(messages.shown[0].ok && !messages.shown[0].yes && !messages.shown[0].no);
        }
        messages.shown.clear();
        // The dropped path names no file. The guard message is all that appears, and nothing
        // becomes pending.
        Drop(s, {QUrl::fromLocalFile(o.app.path() + "/x.bmp")});
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, kGuardTitle);
        QVERIFY(!s->imgSavePics->isEnabled());
    }

    void browsingASetStepsThroughItsPictures()
    {
        Organiser o;
        // Made with no pictures; its files are written by hand below.
        const QString set = o.makeSet("Mixed");
        // FW_SOURCE_DIR is joined to the literal by string-literal concatenation, so it must
        // expand to a string literal.
        QVERIFY(QFile::copy(FW_SOURCE_DIR "/tests/organiser/data/A.gif", set + "/A.gif"));   // 80 x 60
        SavePicture(set + "/b.JPG", QSize(800, 600), Qt::green);
        SavePicture(set + "/d.bmp", QSize(300, 400), Qt::green);
        // c.txt, and e.bmp inside hidden, are not counted. Three pictures result, A.gif, b.JPG and
        // d.bmp, in name order; the capital ending JPG still counts as a picture.
        WriteBytes(set + "/c.txt", "not a picture");
        QDir().mkpath(set + "/hidden");
        SavePicture(set + "/hidden/e.bmp", QSize(10, 10), Qt::red);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Mixed");
        QVERIFY(s->Browsing);
        // CurrentPicFolder is a global that the screen sets to the folder being browsed.
        QCOMPARE(CurrentPicFolder, set);
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("Mixed"));
        QVERIFY(s->imgOpenSelected->isEnabled());

        // For each step: the file name, the expected number label and the expected picture
        // rectangle.
        struct Step { const char* name; const char* number; QRect place; };
        // 80 x 60 and 800 x 600 fill the width: 567 x 425, centred at 168 + 16 (16.5 to even).
        // 300 x 400 fills the height: 319 x 425, at 168 + 140.
        const Step steps[] = {{"A.gif", "Picture 1 of 3", QRect(184, 16, 567, 425)},
                              {"b.JPG", "Picture 2 of 3", QRect(184, 16, 567, 425)},
                              {"d.bmp", "Picture 3 of 3", QRect(308, 16, 319, 425)}};
        // For each step, this compares both labels, the path held, the placement and the two
        // halves of the drawn picture. Blue at a quarter of the width and no blue at three
        // quarters shows the picture is drawn the right way round.
        const auto check = [&](const Step& step) {
            QCOMPARE(s->lblPicNumber->text(), QString::fromLatin1(step.number));
            QCOMPARE(s->lblPicName->text(), set + "/" + step.name);
            QCOMPARE(s->CurrentPicPath, set + "/" + step.name);
            QVERIFY(s->imgMainPic->isVisible());
            QCOMPARE(s->imgMainPic->geometry(), step.place);
            const QImage shown = o.shown();
            QVERIFY(IsBlue(shown.pixelColor(shown.width() / 4, shown.height() / 2)));
            QVERIFY(!IsBlue(shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2)));
        };
        check(steps[0]);
        Click(s->imgNext);
        check(steps[1]);
        Click(s->imgNext);
        check(steps[2]);
        Click(s->imgNext);   // no wrapping round
        check(steps[2]);
        // The index counts from zero, so the third picture is 2.
        QCOMPARE(s->CurrentPicIndex, qint16(2));
        Click(s->imgPrev);
        check(steps[1]);
        // Two Prev clicks from the second picture: the first reaches the first picture, and the
        // second stays there at index 0.
        Click(s->imgPrev);
        Click(s->imgPrev);
        check(steps[0]);
        QCOMPARE(s->CurrentPicIndex, qint16(0));
        QVERIFY(messages.shown.isEmpty());
    }

    void symbolsAndEndingsAreBrowsedToo()
    {
        Organiser o;
        o.makeSet("Animals");
        // Symbols holds only star.bmp and moon.jpg; moon.jpg comes first by name, so it is Picture
        // 1 of 2.
        SavePicture(o.symbols + "/star.bmp", QSize(100, 100), Qt::yellow);
        SavePicture(o.symbols + "/moon.jpg", QSize(100, 100), Qt::yellow);
        SavePicture(o.endings + "/the end.bmp", QSize(100, 100), Qt::yellow);
        PictureOrganiser* s = o.openOn("Animals");
        Click(s->imgBrowseSym);
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("Symbols"));
        QCOMPARE(CurrentPicFolder, o.symbols);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 2"));
        // The square is shown 425 x 425. Across the 600-wide area that leaves 175; half of it,
        // 87.5, rounds to the even 88, so the picture sits at 168 + 88 = 256.
        QCOMPARE(s->lblPicName->text(), o.symbols + "/moon.jpg");
        QCOMPARE(s->imgMainPic->geometry(), QRect(256, 16, 425, 425));   // a square fills the height
        // Browsing symbols leaves the chosen set selected in the list.
        QCOMPARE(s->lstCurrentStoryPicFolders->selectedItems().first()->text(), QStringLiteral("Animals"));
        Click(s->imgBrowseEnds);
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("Endings"));
        QCOMPARE(CurrentPicFolder, o.endings);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));
        QCOMPARE(s->lblPicName->text(), o.endings + "/the end.bmp");
    }

    void anEmptySetHasNoPicturesYet()
    {
        Organiser o;
        // Full is opened first, so the switch to Empty has a shown picture to clear.
        SavePicture(o.makeSet("Full") + "/a.bmp", QSize(50, 50), Qt::green);
        o.makeSet("Empty");
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Full");
        o.choose("Empty");
        // With no pictures, the number label says so, the name label is empty and the picture is
        // hidden. Next and Prev then change nothing and show no message.
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("No pictures yet"));
        QCOMPARE(s->lblPicName->text(), QString());
        QVERIFY(s->imgMainPic->isHidden());
        Click(s->imgNext);
        Click(s->imgPrev);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("No pictures yet"));
        QVERIFY(s->imgMainPic->isHidden());
        QVERIFY(messages.shown.isEmpty());
    }

    void aDamagedPictureIsReportedAndTheOrganiserCarriesOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        // A real 400 x 300 JPEG made in memory. Its first 20 bytes give a file that starts like a
        // JPEG but stops short.
        QByteArray jpeg;
        {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPEG");
        }
        // Each row gives b.jpg's bytes and a number. The row with 53 is the file removed after
        // listing and is checked for the wording about the folder; the others are checked for the
        // wording that points at the Remove picture button.
        QTest::addRow("zero bytes") << QByteArray() << 481;
        QTest::addRow("a text file") << QByteArray("Once upon a time") << 481;
        QTest::addRow("cut short after its header") << jpeg.left(20) << 481;
        // The bytes "delete" mark the row whose file is removed after the screen opens and before
        // Next reaches it.
        QTest::addRow("gone since it was listed") << QByteArray("delete") << 53;
    }
    void aDamagedPictureIsReportedAndTheOrganiserCarriesOn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        Organiser o;
        const QString set = o.makeSet("Damaged");
        SavePicture(set + "/a.bmp", QSize(200, 100), Qt::green);
        WriteBytes(set + "/b.jpg", bytes);
        SavePicture(set + "/c.bmp", QSize(200, 100), Qt::green);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Damaged");
        // Removed after the screen has listed three pictures, so its list still names b.jpg when
        // Next is clicked.
        if (bytes == "delete") QVERIFY(QFile::remove(set + "/b.jpg"));
        Click(s->imgNext);
        QCOMPARE(messages.shown.size(), 1);
        const ShownMessage m = messages.shown[0];
        // Unlike the guard and removal messages, this message is not marked own.
        QVERIFY(!m.own);
        // Plain words: which file, and what to do; no error numbers or routines.
        QCOMPARE(m.title, QStringLiteral("Picture can't be shown"));
        QVERIFY2(m.text.contains("\"b.jpg\"") && m.text.contains(set), qPrintable(m.text));
        QVERIFY2(m.text.contains(number == 53 ? "no longer in the folder" : "Remove picture button"),
                 qPrintable(m.text));
        // Words from the program's internals must not reach the reader.
        for (const char* programmerWord : {"Error ", "procedure", "frmBrowsPics"})
            QVERIFY2(!m.text.contains(programmerWord), qPrintable(m.text));
        const int count = bytes == "delete" ? 2 : 3;   // the list is read again after the failure
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 2 of %1").arg(count));
        QCOMPARE(s->lblPicName->text(), set + "/b.jpg");
        // The picture before it no longer shows under its name.
        QVERIFY(s->imgMainPic->isHidden());
        // With two pictures left, the screen stands at the last place, where Next alone would not
        // move. Prev then Next comes back to c.bmp through a.bmp. With three pictures, one Next
        // moves from b.jpg to c.bmp. Either way c.bmp is last, so the label reads the count twice,
        // and no new message appears.
        if (count == 2) Click(s->imgPrev);
        Click(s->imgNext);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture %1 of %1").arg(count));
        QCOMPARE(s->lblPicName->text(), set + "/c.bmp");
        QCOMPARE(s->imgMainPic->geometry(), QRect(168, 78, 600, 300));   // (425 - 300) / 2 = 62.5 gives 62
    }

    void droppingAPictureMakesItPending_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("held");
        // Each size is dropped both on the window and on the picture itself. 549 x 399 is held on
        // a 600 x 425 canvas, while 550 x 300 and 640 x 480 are held at their own size.
        for (bool onPicture : {false, true}) {
            const char* where = onPicture ? "on the picture" : "on the window";
            QTest::addRow("549 x 399 %s", where) << onPicture << QSize(549, 399) << QSize(600, 425);
            QTest::addRow("550 x 300 %s", where) << onPicture << QSize(550, 300) << QSize(550, 300);
            QTest::addRow("640 x 480 %s", where) << onPicture << QSize(640, 480) << QSize(640, 480);
        }
    }
    // A pasted picture is not yet one of the set's: no "Picture 1 of 2" beside it.
    void pastedPictureIsNotNumbered()
    {
        Organiser o;
        o.makeSet("Animals", {"a.bmp", "b.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 2"));
        QImage pasted(300, 200, QImage::Format_RGB32);
        pasted.fill(Qt::green);
        // The picture goes through the system clipboard, which is shared with anything else
        // running on the desktop.
        QGuiApplication::clipboard()->setImage(pasted);
        // Calls the paste handler directly rather than through a click.
        s->imgPaste_MouseUp();
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(s->imgSavePics->isEnabled());
        QCOMPARE(s->lblPicName->text(), QStringLiteral("From clipboard"));
        // The labels name where the picture came from, not a place in the set.
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Pasted picture"));
        QVERIFY(s->imgMainPic->isVisible());
    }

    void droppingAPictureMakesItPending()
    {
        QFETCH(bool, onPicture);
        QFETCH(QSize, size);
        QFETCH(QSize, held);
        Organiser o;
        o.makeSet("Animals", {"a.bmp"});
        QTemporaryDir elsewhere;
        // Two files are dropped, but only the first is taken, as the name label shows.
        const QString dropped = elsewhere.filePath("photo.bmp");
        SavePicture(dropped, size, Qt::green);
        SavePicture(elsewhere.filePath("second.bmp"), QSize(20, 20), Qt::red);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        // The cast gives both branches the type QWidget*.
        Drop(onPicture ? static_cast<QWidget*>(s->imgMainPic) : s,
             {QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(elsewhere.filePath("second.bmp"))});
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(s->imgSavePics->isEnabled());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Dragged picture file"));
        QCOMPARE(s->lblPicName->text(), dropped);
        // picGetPicSize holds the picture waiting to be saved. A small one sits on a white 600 x
        // 425 canvas, so its corner pixel is white and it fills the whole area at 168, 16.
        QCOMPARE(s->picGetPicSize.size(), held);
        if (held == QSize(600, 425)) {
            QCOMPARE(s->picGetPicSize.pixelColor(0, 0), QColor(Qt::white));
            QCOMPARE(s->imgMainPic->geometry(), QRect(168, 16, 600, 425));
        }
        QVERIFY(s->imgMainPic->isVisible());
        // The index stays where browsing left it.
        QCOMPARE(s->CurrentPicIndex, qint16(0));
        // Next on the only picture and an empty folder leave it pending; a folder with
        // pictures ends it.
        Click(s->imgNext);
        QVERIFY(s->imgSavePics->isEnabled());
        // Symbols has no pictures yet, so browsing it keeps the pending picture. Once s.bmp is
        // there, browsing shows it and nothing is pending.
        Click(s->imgBrowseSym);
        QVERIFY(s->imgSavePics->isEnabled());
        SavePicture(o.symbols + "/s.bmp", QSize(10, 10), Qt::red);
        Click(s->imgBrowseSym);
        QVERIFY(!s->imgSavePics->isEnabled());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));
    }

    void aDropWithoutAFileIsRefused()
    {
        Organiser o;
        o.makeSet("Animals", {"a.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        // Text and no urls, so the drop carries no file.
        Drop(s, {}, "just some words");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("You tried to drag in a file..."));
        // Compared word for word, trailing space included.
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Sorry, we couldn't use that file. Possibly it wasn't a graphic file-type we could "
                                "recognise (.bmp, .gif, .jpg) or the program had problems handling it. "));
        QVERIFY(!s->imgSavePics->isEnabled());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));

        // A dropped file that is no picture: the reading message, and nothing is pending:
        // the set's own picture is never offered as a new one.
        messages.shown.clear();
        QTemporaryDir elsewhere;
        // A .bmp ending on plain text: the file exists but cannot be read as a picture.
        WriteBytes(elsewhere.filePath("notes.bmp"), "no picture here");
        Drop(s->imgMainPic, {QUrl::fromLocalFile(elsewhere.filePath("notes.bmp"))});
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Picture can't be shown"));
        QVERIFY2(messages.shown[0].text.contains("\"notes.bmp\"") &&
                     messages.shown[0].text.endsWith("Try another picture."),
                 qPrintable(messages.shown[0].text));
        QVERIFY(!s->imgSavePics->isEnabled());
        // The save button is disabled, so clicking it opens no panel.
        Click(s->imgSavePics);
        QVERIFY(s->picSavePicture->isHidden());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));
        QCOMPARE(s->lblPicName->text(), o.sets + "/Animals.storypics/a.bmp");
        // The set's own a.bmp is still shown and still held as the current path.
        QCOMPARE(s->CurrentPicPath, o.sets + "/Animals.storypics/a.bmp");
    }

    // A picture dropped before stays the new one when a file that is no picture follows
    // it, and it is what is saved.
    void aDroppedPictureOutlivesAFailedDrop()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"a.bmp"});
        QTemporaryDir elsewhere;
        // 640 x 480 is above the canvas size, so the picture is held and saved at its own size.
        // Its left half is blue and its right half red.
        SavePicture(elsewhere.filePath("red.bmp"), QSize(640, 480), Qt::red);
        WriteBytes(elsewhere.filePath("notes.jpg"), "no picture here");
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Drop(s, {QUrl::fromLocalFile(elsewhere.filePath("red.bmp"))});
        // Where the good drop placed the picture, compared again after the failed drop.
        const QRect shownAt = s->imgMainPic->geometry();
        Drop(s, {QUrl::fromLocalFile(elsewhere.filePath("notes.jpg"))});
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(s->imgSavePics->isEnabled());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Dragged picture file"));
        QCOMPARE(s->lblPicName->text(), elsewhere.filePath("red.bmp"));
        QCOMPARE(s->imgMainPic->geometry(), shownAt);
        // A pixel three quarters across the widget lies in the red half, so the picture on screen
        // is still red.bmp.
        QVERIFY(o.shown().pixelColor(s->imgMainPic->width() * 3 / 4, s->imgMainPic->height() / 2).red() > 200);   // the right half
        Click(s->imgSavePics);
        Click(s->imgOK_Save);
        // The set held only a.bmp, so the suggested name is 000000 and the file written is
        // 000000.bmp.
        const QImage saved(set + "/000000.bmp");
        QCOMPARE(saved.size(), QSize(640, 480));
        // x = 600 lies past 320, the first red column of a 640-wide picture.
        QCOMPARE(saved.pixelColor(600, 10), QColor(Qt::red));   // the right half
    }

    void savingADroppedPicture_data()
    {
        QTest::addColumn<bool>("jpeg");
        QTest::addRow("bitmap") << false;
        QTest::addRow("JPEG") << true;
    }
    void savingADroppedPicture()
    {
        QFETCH(bool, jpeg);
        Organiser o;
        // The set holds 000000.jpg and 000010.bmp. The suggested name is the next step of ten,
        // 000020, and once that is saved, 000030.
        const QString set = o.makeSet("Animals", {"000000.jpg"});
        SavePicture(set + "/000010.bmp", QSize(100, 50), Qt::green);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        // Next stands on 000010.bmp, index 1, before the drop.
        Click(s->imgNext);
        o.dropNewPicture("small.bmp", QSize(300, 200));
        Click(s->imgSavePics);
        QVERIFY(s->picSavePicture->isVisible());
        QCOMPARE(s->txtSaveFilename->text(), QStringLiteral("000020"));
        QCOMPARE(s->SuggestedPicName, QStringLiteral("000020"));
        QVERIFY(!s->chkSaveJpg->isChecked());
        // The click lands six pixels in from the left, on the box's indicator, so it toggles the
        // box as a user's click would.
        if (jpeg) QTest::mouseClick(s->chkSaveJpg, Qt::LeftButton, Qt::NoModifier, QPoint(6, s->chkSaveJpg->height() / 2));
        QCOMPARE(s->chkSaveJpg->isChecked(), jpeg);
        Click(s->imgOK_Save);
        const QString saved = set + (jpeg ? "/000020.jpg" : "/000020.bmp");
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture added"));
        QVERIFY(s->picSavePicture->isHidden());
        QVERIFY(s->imgSavePics->isEnabled());   // still pending: it can be saved again
        // The index stays on 000010.bmp, while the list now holds three files.
        QCOMPARE(s->CurrentPicIndex, qint16(1));
        QCOMPARE(s->filPics.ListCount(), 3);
        QImageReader reader(saved);
        // QImageReader reports the format it finds in the file's content, so a file written in the
        // wrong format would be caught despite its ending.
        QCOMPARE(QByteArray(reader.format()), jpeg ? QByteArray("jpeg") : QByteArray("bmp"));
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(600, 425));   // the small picture on its white canvas
        // The small tolerance lets JPEG's slight colour changes pass, and every point sampled lies
        // well inside one area.
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 10 && qAbs(a.green() - b.green()) < 10 && qAbs(a.blue() - b.blue()) < 10;
        };
        // Row 212 lies inside the picture whichever way the vertical offset, (425 - 200) / 2 =
        // 112.5, is rounded.
        QVERIFY(near(back.pixelColor(20, 20), Qt::white));
        QVERIFY(near(back.pixelColor(200, 212), Qt::blue));    // the picture's left half, at 150..299
        QVERIFY(near(back.pixelColor(400, 212), Qt::green));   // its right half, at 300..449
        QVERIFY(near(back.pixelColor(500, 212), Qt::white));

        // The same name again replaces the file; the text stays.
        const QDateTime first = QFileInfo(saved).lastModified();
        Click(s->imgSavePics);
        // With 000020 taken, the box offers 000030; typing 000020 over it aims at the file already
        // saved.
        QCOMPARE(s->txtSaveFilename->text(), QStringLiteral("000030"));
        s->txtSaveFilename->setText("000020");
        Click(s->imgOK_Save);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture added"));
        // The time may not move on within the file system's resolution, so equal times are
        // allowed. The unchanged file count shows the file was replaced, not added.
        QVERIFY(QFileInfo(saved).lastModified() >= first);
        QCOMPARE(Files(set).size(), 3);
        QVERIFY(messages.shown.isEmpty());
    }

    void typedNamesAndNamesThatWouldLeaveTheSet()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"a.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        o.dropNewPicture("big.bmp", QSize(640, 480));
        Click(s->imgSavePics);
        s->txtSaveFilename->clear();
        // The characters :, * and ? are dropped as they are typed.
        QTest::keyClicks(s->txtSaveFilename, "a:b*c?.x");
        QCOMPARE(s->txtSaveFilename->text(), QStringLiteral("abc.x"));
        QTest::keyClicks(s->txtSaveFilename, "/\\<>|,\"");
        QCOMPARE(s->txtSaveFilename->text(), QStringLiteral("abc.x"));

        // Names that reach the box another way (pasted text) are refused when saving.
        for (const QString& name : {QStringLiteral(".."), QStringLiteral("../../escaped"), o.app.path() + "/escaped",
                                    QStringLiteral("sub/escaped"), QString()}) {
            // Each name is set directly, past the typing filter. Saving then shows one naming
            // message, keeps the panel open and leaves the picture pending.
            messages.shown.clear();
            s->txtSaveFilename->setText(name);
            Click(s->imgOK_Save);
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].title, QStringLiteral("Picture name problem"));
            QVERIFY(s->picSavePicture->isVisible());
            QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Dragged picture file"));
        }
        // Nothing was written inside the set or outside it; "...bmp" is what ".." with the .bmp
        // ending added would give.
        QCOMPARE(Files(set), QStringList{"a.bmp"});
        QVERIFY(!QFile::exists(o.app.path() + "/escaped.bmp"));
        QVERIFY(!QFile::exists(o.sets + "/escaped.bmp"));
        QVERIFY(!QFile::exists(set + "/...bmp"));

        // The .bmp ending is added to the whole typed name, dot included, giving abc.x.bmp.
        s->txtSaveFilename->setText("abc.x");
        Click(s->imgOK_Save);
        QCOMPARE(QImageReader(set + "/abc.x.bmp").size(), QSize(640, 480));   // large pictures keep their size

        // Closing the panel keeps the picture pending.
        Click(s->imgSavePics);
        // Going back closes the panel without saving.
        Click(s->imgBack_no_save);
        QVERIFY(s->picSavePicture->isHidden());
        QVERIFY(s->imgSavePics->isEnabled());
    }

    void theJpegWritersProblemsAreShown()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"a.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        o.dropNewPicture("big.bmp", QSize(640, 480));
        // The set's folder is removed while the screen is on it, so both writers meet a folder
        // that no longer exists.
        QVERIFY(QDir(set).removeRecursively());   // the set is gone from under the screen

        Click(s->imgSavePics);
        s->chkSaveJpg->setChecked(true);
        Click(s->imgOK_Save);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Fablewick"));
        // Compared as is, carriage returns included.
        QCOMPARE(messages.shown[0].text, QStringLiteral("Error Returned\r\rSave File Error\r"));
        // Nothing was added: the panel stays open for another try.
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Dragged picture file"));
        QVERIFY(s->picSavePicture->isVisible());

        // A bitmap that cannot be written says so and keeps the panel open.
        messages.shown.clear();
        // Back to the bitmap writer, aimed at the same missing folder.
        s->chkSaveJpg->setChecked(false);
        Click(s->imgOK_Save);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Picture not saved"));
        // The path named is the suggested 000000.bmp inside the removed folder.
        QVERIFY(messages.shown[0].text.startsWith("Fablewick could not save the picture as " + set + "/000000.bmp"));
        QVERIFY(s->picSavePicture->isVisible());
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Dragged picture file"));
        // Neither attempt made the folder again.
        QVERIFY(!QDir(set).exists());
    }

    void removingPictures_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("numberAfter");
        // Removing the last picture shows the one before it. Removing any other picture shows the
        // next one, which now stands in the removed one's place.
        QTest::addRow("picture 3 of 3") << 2 << "p2.bmp" << "Picture 2 of 2";
        QTest::addRow("picture 1 of 3") << 0 << "p2.bmp" << "Picture 1 of 2";
        QTest::addRow("picture 2 of 3") << 1 << "p3.bmp" << "Picture 2 of 2";
    }
    void removingPictures()
    {
        QFETCH(int, from);
        QFETCH(QString, shownAfter);
        QFETCH(QString, numberAfter);
        Organiser o;
        const QString set = o.makeSet("Animals", {"p1.bmp", "p2.bmp", "p3.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        for (int i = 0; i < from; ++i) Click(s->imgNext);
        // p1..p3 stand at index 0..2, so the removed file is p(from+1).bmp.
        const QString removed = QStringLiteral("p%1.bmp").arg(from + 1);
        Click(s->imgDeletePic);
        QVERIFY(messages.shown.isEmpty());   // no question: restoring undoes it
        QCOMPARE(Files(set + "/hidden"), QStringList{removed});
        QVERIFY(!QFile::exists(set + "/" + removed));
        QCOMPARE(s->lblPicName->text(), set + "/" + shownAfter);
        QCOMPARE(s->lblPicNumber->text(), numberAfter);

        // Restoring moves every hidden file back and starts again at the first picture.
        Click(s->imgRestorePics);
        QCOMPARE(Files(set + "/hidden"), QStringList{});
        QVERIFY(QDir(set + "/hidden").exists());   // the folder itself stays
        QCOMPARE(Files(set), (QStringList{"p1.bmp", "p2.bmp", "p3.bmp"}));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 3"));
        QCOMPARE(s->lblPicName->text(), set + "/p1.bmp");
        QVERIFY(messages.shown.isEmpty());
    }

    // Remove takes the picture on screen, found by its name, whatever was added to the
    // folder or taken from it since it was shown.
    void removingThePictureShownAfterTheFolderChanged_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("numberAfter");
        // In each row p2 is shown. After the change and the removal, the list in name order is:
        // a0, p1, p3 (p3 is 3 of 3); a0, a1, p1, p3 (4 of 4); p3 alone (1 of 1); or p1, p3, z (2
        // of 3). The screen reads the folder again and shows the picture that followed p2.
        QTest::addRow("a picture added before it") << QStringList{"a0.bmp"} << QStringList{} << "p3.bmp"
                                                   << "Picture 3 of 3";
        QTest::addRow("two added before it") << QStringList{"a0.bmp", "a1.bmp"} << QStringList{} << "p3.bmp"
                                             << "Picture 4 of 4";
        QTest::addRow("one before it gone") << QStringList{} << QStringList{"p1.bmp"} << "p3.bmp"
                                            << "Picture 1 of 1";
        QTest::addRow("one added after it") << QStringList{"z.bmp"} << QStringList{} << "p3.bmp"
                                            << "Picture 2 of 3";
    }
    void removingThePictureShownAfterTheFolderChanged()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, gone);
        QFETCH(QString, shownAfter);
        QFETCH(QString, numberAfter);
        Organiser o;
        const QString set = o.makeSet("Animals", {"p1.bmp", "p2.bmp", "p3.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        // Next stands on p2.bmp, the picture to be removed.
        Click(s->imgNext);
        QCOMPARE(s->lblPicName->text(), set + "/p2.bmp");
        for (const QString& name : added) SavePicture(set + "/" + name, QSize(100, 50), Qt::red);
        for (const QString& name : gone) QVERIFY(QFile::remove(set + "/" + name));
        Click(s->imgDeletePic);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(Files(set + "/hidden"), QStringList{"p2.bmp"});
        QVERIFY(QFile::exists(set + "/p3.bmp"));
        for (const QString& name : added) QVERIFY(QFile::exists(set + "/" + name));
        QCOMPARE(s->lblPicName->text(), set + "/" + shownAfter);
        QCOMPARE(s->lblPicNumber->text(), numberAfter);
    }

    // A picture taken from the folder by someone else meanwhile: nothing else is removed.
    void removingAPictureThatHasGoneRemovesNothing()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"p1.bmp", "p2.bmp", "p3.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Click(s->imgNext);
        // p2.bmp is removed behind the screen's back.
        QVERIFY(QFile::remove(set + "/p2.bmp"));
        Click(s->imgDeletePic);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Delete Pictures Problem"));
        // p1 and p3 stay, and none goes to hidden. The view moves on to p3, 2 of 2, as if p2 had
        // been removed.
        QCOMPARE(Files(set), (QStringList{"p1.bmp", "p3.bmp"}));
        QCOMPARE(Files(set + "/hidden"), QStringList{});
        QCOMPARE(s->lblPicName->text(), set + "/p3.bmp");
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 2 of 2"));
    }

    void theLastPictureOfAFolderStays()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"only.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        // A set with one picture refuses removal. The file stays, and the hidden folder is there
        // afterwards.
        Click(s->imgDeletePic);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].own);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Delete Pictures Problem"));
        QCOMPARE(messages.shown[0].text, QStringLiteral("You must have at least one picture in a folder."));
        QCOMPARE(Files(set), QStringList{"only.bmp"});
        QVERIFY(QDir(set + "/hidden").exists());
    }

    void removingIsRefusedSilentlyWhileAPictureIsPending()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"p1.bmp", "p2.bmp"});
        QTemporaryDir elsewhere;
        SavePicture(elsewhere.filePath("new.bmp"), QSize(100, 50), Qt::green);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Drop(s, {QUrl::fromLocalFile(elsewhere.filePath("new.bmp"))});
        // No message and no change: neither picture moves, no hidden folder appears, and the
        // dropped file stays where it was.
        Click(s->imgDeletePic);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(Files(set), (QStringList{"p1.bmp", "p2.bmp"}));
        QVERIFY(!QDir(set + "/hidden").exists());
        QCOMPARE(Files(elsewhere.path()), QStringList{"new.bmp"});
    }

    void clashesGiveDuplicateNames()
    {
        Organiser o;
        const QString set = o.makeSetWithATreeRemoved();
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Click(s->imgNext);
        // ScriptRnd queues the random values the screen draws next. The expected names show 0.0285
        // giving duplicate 57 here, and 0.5 giving duplicate 1000 below.
        ScriptRnd({0.0285f});
        Click(s->imgDeletePic);
        // The set's 100 x 50 tree.bmp goes to hidden under a duplicate name, beside the older 30 x
        // 30 tree.bmp. Only apple.bmp remains, so the label reads 1 of 1.
        QCOMPARE(Files(set + "/hidden"), (QStringList{"duplicate 57tree.bmp", "tree.bmp"}));
        QCOMPARE(QImageReader(set + "/hidden/duplicate 57tree.bmp").size(), QSize(100, 50));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));

        // Restoring: tree.bmp comes back under its name, the other one under a new
        // duplicate name; both are pictures of the set again.
        SavePicture(set + "/tree.bmp", QSize(40, 40), Qt::green);
        // The new 40 x 40 tree.bmp in the set makes restoring clash. The hidden 30 x 30 tree.bmp
        // comes back as duplicate 1000tree.bmp, duplicate 57tree.bmp keeps its name, and the new
        // tree.bmp stays.
        ScriptRnd({0.5f});
        Click(s->imgRestorePics);
        QCOMPARE(Files(set), (QStringList{"apple.bmp", "duplicate 1000tree.bmp", "duplicate 57tree.bmp", "tree.bmp"}));
        QCOMPARE(QImageReader(set + "/duplicate 1000tree.bmp").size(), QSize(30, 30));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 4"));
        QVERIFY(messages.shown.isEmpty());
    }

    void aRemovalThatCannotMoveSaysSo()
    {
        Organiser o;
        const QString set = o.makeSetWithATreeRemoved();
        // With the random value 0, the duplicate name would be duplicate 0tree.bmp, which is
        // already taken here, so the move cannot happen.
        SavePicture(set + "/hidden/duplicate 0tree.bmp", QSize(30, 30), Qt::red);
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Click(s->imgNext);
        ScriptRnd({0.0f});
        Click(s->imgDeletePic);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Error 58 (File already exists) in procedure DeletePic of Form frmBrowsPics"));
        // After the failed move, both files stay and the view stays on tree.bmp, 2 of 2.
        QCOMPARE(Files(set), (QStringList{"apple.bmp", "tree.bmp"}));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 2 of 2"));
        QCOMPARE(s->lblPicName->text(), set + "/tree.bmp");
    }

    void restoringWithoutHiddenPicturesDoesNothing()
    {
        Organiser o;
        const QString set = o.makeSet("Animals", {"p1.bmp", "p2.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.openOn("Animals");
        Click(s->imgNext);
        // With no hidden folder, restoring leaves the position as it was and makes no folder.
        Click(s->imgRestorePics);
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 2 of 2"));
        QVERIFY(!QDir(set + "/hidden").exists());
        QVERIFY(messages.shown.isEmpty());
    }

    void creatingASet()
    {
        Organiser o;
        o.makeSet("Animals", {"a.bmp"});
        MessageRecorder messages;
        PictureOrganiser* s = o.open();
        Click(s->imgNewSet);   // no folder needed
        QVERIFY(s->picNewSet->isVisible());
        // The slash is dropped as it is typed, so the name cannot reach into a subfolder.
        QTest::keyClicks(s->txtNewSet, "Farm/Animals");
        QCOMPARE(s->txtNewSet->text(), QStringLiteral("FarmAnimals"));
        Click(s->imgNewSet_OK);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(QDir(o.sets + "/FarmAnimals.storypics").exists());
        QVERIFY(s->picNewSet->isHidden());
        QCOMPARE(s->lstCurrentStoryPicFolders->count(), 2);
        // The new set is selected and browsed at once, with nothing in it yet.
        QCOMPARE(s->lstCurrentStoryPicFolders->selectedItems().first()->text(), QStringLiteral("FarmAnimals"));
        QVERIFY(s->Browsing);
        QCOMPARE(CurrentPicFolder, o.sets + "/FarmAnimals.storypics");
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("FarmAnimals"));
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("No pictures yet"));
        QCOMPARE(s->lblPicName->text(), QString());
        QVERIFY(s->imgMainPic->isHidden());
        QVERIFY(s->imgOpenSelected->isEnabled());

        // An existing set of that name is kept as it is, and browsed.
        Click(s->imgNewSet);
        // The box is emptied each time the panel opens.
        QCOMPARE(s->txtNewSet->text(), QString());
        QTest::keyClicks(s->txtNewSet, "Animals");
        Click(s->imgNewSet_OK);
        // Animals.storypics already exists, so its picture stays and the set is browsed.
        QCOMPARE(Files(o.sets + "/Animals.storypics"), QStringList{"a.bmp"});
        QCOMPARE(s->lblPicNumber->text(), QStringLiteral("Picture 1 of 1"));
        QCOMPARE(s->lblCurrentPicSet->text(), QStringLiteral("Animals"));
    }

    void newSetNamesThatWouldLeaveTheSetsFolder()
    {
        Organiser o;
        MessageRecorder messages;
        PictureOrganiser* s = o.open();
        Click(s->imgNewSet);
        Click(s->imgNewSet_OK);   // empty: nothing happens, the panel stays
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(s->picNewSet->isVisible());
        for (const QString& name : {QStringLiteral(".."), QStringLiteral("../../Escaped"), o.app.path() + "/Escaped",
                                    QStringLiteral(".Secret")}) {
            // Each refused name shows one message and keeps the panel open. ".Secret" starts with
            // a dot, and the first test shows that such folders are left out of the list.
            messages.shown.clear();
            s->txtNewSet->setText(name);
            Click(s->imgNewSet_OK);
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].title, QStringLiteral("Picture set name problem"));
            QVERIFY(s->picNewSet->isVisible());
        }
        // Nothing was made in the sets folder, hidden entries included, and nothing named Escaped
        // appeared beside it.
        QCOMPARE(QDir(o.sets).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(QDir(o.app.path()).entryList({"*Escaped*"}, QDir::AllEntries), QStringList{});
        QVERIFY(!s->Browsing);
        Click(s->imgBack_NoNewSet);
        QVERIFY(s->picNewSet->isHidden());
    }

    void foldersOpenInTheFileManager()
    {
        Organiser o;
        const QString set = o.makeSet("Animals");
        UrlCatcher catcher;
        // Opening a file url on the desktop goes to the catcher's open slot until the handler is
        // unset, which happens below before the catcher goes out of scope.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        PictureOrganiser* s = o.open();
        // Open selected needs a chosen set; open all does not.
        QVERIFY(!s->imgOpenSelected->isEnabled());
        Click(s->imgOpenAll);
        o.choose("Animals");
        Click(s->imgOpenSelected);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(o.sets), QUrl::fromLocalFile(set)}));
    }

    void theMenuOpensOneOrganiser()
    {
        Organiser o;
        // ShowBrowsPics is called twice and must return the same window both times, as found by
        // FindOne.
        QVERIFY(ShowBrowsPics());
        QPointer<PictureOrganiser> first = FindOne<PictureOrganiser>();
        QVERIFY(first && first->isVisible());
        QVERIFY(ShowBrowsPics());
        QCOMPARE(FindOne<PictureOrganiser>(), first.data());
        first->close();
        // Right after closing, no organiser is found, but the object is deleted later. QTRY_VERIFY
        // runs the event loop until the pointer clears or the wait times out.
        QVERIFY(!FindOne<PictureOrganiser>());
        QTRY_VERIFY(!first);
    }
};

// QTEST_MAIN supplies main and runs every test slot. The moc include follows because UrlCatcher
// and TestBrowsPics declare Q_OBJECT inside this source file.
QTEST_MAIN(TestBrowsPics)
#include "tst_browspics.moc"

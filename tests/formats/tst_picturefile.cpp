// Reading picture files: every format the folders hold, decoding at the size shown, and
// damaged or hostile files, which must each give a problem and never crash or hang.
#include "formats/PictureFile.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ExifJpeg.h"

#include <QImageReader>
#include <QThread>
#include <QtTest>

namespace {

// Folder of checked-in sample files; FW_SOURCE_DIR comes from the build, so the path works
// whatever the working directory.
const QString kData = QStringLiteral(FW_SOURCE_DIR "/tests/formats/data/pictures/");

// Encodes an image in memory with Qt's writer for the named format. A failed encode aborts the
// whole run, because every row built on it would otherwise test an empty file.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("could not encode %s", format);
    return bytes;
}

// Reads a sample file whole. A missing sample aborts the run rather than handing rows empty bytes.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(path));
    return f.readAll();
}

// Writes a 16-bit value little-endian, low byte first, as GIF and BMP headers store it: 65535
// becomes 0xFF, 0xFF. The caller must keep at + 1 inside the array.
void PutLe16(QByteArray& d, int at, quint16 v)
{
    d[at] = char(v & 0xFF);
    d[at + 1] = char(v >> 8);
}

// The same for 32 bits, four bytes from low to high: 100000 (0x000186A0) becomes A0 86 01 00.
void PutLe32(QByteArray& d, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i) d[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

// Each test writes bytes to a file in m_files and loads it by path through LoadPictureFile. It
// then checks the result's ok(), its problem text, size (the full picture) and image (what was
// decoded).
class TestPictureFile : public QObject {
    Q_OBJECT
    ScratchFiles m_files;

private slots:
    // Rows give a file name, its bytes and the picture's full size. Halves draws the two-coloured
    // picture whose left and right sides the test samples.
    void readsEveryFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "a.bmp" << Encoded(Halves(64, 24), "BMP") << QSize(64, 24);
        QTest::newRow("jpeg") << "a.jpg" << Encoded(Halves(64, 24), "JPEG") << QSize(64, 24);
        QTest::newRow("gif") << "a.gif" << FileBytes(kData + "halves.gif") << QSize(64, 24);
        // A capitalised extension checks that extension matching ignores case.
        QTest::newRow("extension in capitals") << "A.JPG" << Encoded(Halves(64, 24), "JPEG") << QSize(64, 24);
        // The content decides: a picture saved under another picture extension still reads.
        QTest::newRow("gif named jpg") << "b.jpg" << FileBytes(kData + "halves.gif") << QSize(64, 24);
        QTest::newRow("png named bmp") << "c.bmp" << Encoded(Halves(64, 24), "PNG") << QSize(64, 24);
        QTest::newRow("jpeg named gif") << "d.gif" << Encoded(Halves(64, 24), "JPEG") << QSize(64, 24);
    }
    void readsEveryFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        // With no box the picture loads whole, so both the reported size and the image size must
        // equal the full size.
        const LoadedPicture p = LoadPictureFile(m_files.write(name, bytes));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QCOMPARE(p.size, size);
        QCOMPARE(p.image.size(), size);
        // Samples four pixels in from each side at mid-height, away from the edge and the seam,
        // where JPEG blurring could make a colour fail Near.
        QVERIFY(Near(p.image.pixel(4, size.height() / 2), Qt::red));
        QVERIFY(Near(p.image.pixel(size.width() - 5, size.height() / 2), Qt::blue));
    }

    // Each row is a full size, the box it must fit and the expected decoded size: the picture
    // scaled by the smaller of box width / width and box height / height, never above 1, then
    // rounded. For example, 800 x 600 into 600 x 425 takes min(0.75, 0.708) = 0.708, giving 566.7,
    // so 567 by 425.
    void decodeSize_data()
    {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("wide into main box") << QSize(800, 600) << QSize(600, 425) << QSize(567, 425);
        QTest::newRow("tall into main box") << QSize(300, 400) << QSize(600, 425) << QSize(300, 400);
        // 3000 x 4000 takes min(0.2, 0.10625) = 0.10625, so 318.75 rounds to 319 wide.
        QTest::newRow("tall photo") << QSize(3000, 4000) << QSize(600, 425) << QSize(319, 425);
        QTest::newRow("panorama") << QSize(1200, 300) << QSize(600, 425) << QSize(600, 150);
        // 4000 x 3000 into 120 x 120 is limited by width at 0.03, giving 120 x 90.
        QTest::newRow("photo to thumbnail") << QSize(4000, 3000) << QSize(120, 120) << QSize(120, 90);
        QTest::newRow("exact fit") << QSize(1200, 850) << QSize(600, 425) << QSize(600, 425);
        QTest::newRow("small is never enlarged") << QSize(100, 100) << QSize(600, 425) << QSize(100, 100);
        // 10000 x 1 at 0.012 would be 0.012 pixels high; the expected 1 shows that a side never
        // drops to zero.
        QTest::newRow("thin line keeps a pixel") << QSize(10000, 1) << QSize(120, 120) << QSize(120, 1);
        // An invalid QSize() and a 0 x 0 box both mean no limit, so the full size comes back.
        QTest::newRow("no box: whole") << QSize(4000, 3000) << QSize() << QSize(4000, 3000);
        QTest::newRow("empty box: whole") << QSize(4000, 3000) << QSize(0, 0) << QSize(4000, 3000);
    }
    void decodeSize()
    {
        QFETCH(QSize, full);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QCOMPARE(DecodeSizeFor(full, box), decoded);
    }

    // Here the picture is really encoded and loaded with a box, so the scaling rule is checked
    // through the decoder and not only through DecodeSizeFor.
    void decodesAtTheShownSize_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("jpeg thumbnail") << QByteArray("JPEG") << QSize(1600, 1200) << QSize(120, 120) << QSize(120, 90);
        QTest::newRow("jpeg main") << QByteArray("JPEG") << QSize(1600, 1200) << QSize(600, 425) << QSize(567, 425);
        // 300 x 900 into 120 x 120 is limited by height at 120 / 900, giving 40 x 120.
        QTest::newRow("bmp tall") << QByteArray("BMP") << QSize(300, 900) << QSize(120, 120) << QSize(40, 120);
        QTest::newRow("small jpeg") << QByteArray("JPEG") << QSize(90, 60) << QSize(600, 425) << QSize(90, 60);
    }
    void decodesAtTheShownSize()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, full);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        // The extension is the lowered format name, so the files are "scaled.jpeg" and
        // "scaled.bmp".
        const QString path =
            m_files.write("scaled." + format.toLower(), Encoded(Halves(full.width(), full.height()), format));
        const LoadedPicture p = LoadPictureFile(path, box);
        QVERIFY2(p.ok(), qPrintable(p.problem));
        // The reported size stays the full picture's, even though the image held is the scaled
        // one.
        QCOMPARE(p.size, full);
        QCOMPARE(p.image.size(), decoded);
        // The sample points move in to 2 and width - 3 because a decoded picture here can be as
        // narrow as 40.
        QVERIFY(Near(p.image.pixel(2, decoded.height() / 2), Qt::red));
        QVERIFY(Near(p.image.pixel(decoded.width() - 3, decoded.height() / 2), Qt::blue));
    }

    // Rows give the thumbnail size, the EXIF orientation, the box, whether the embedded thumbnail
    // should be the source, and the decoded size. The thumbnail is used only when it is large
    // enough for the box and shares the photo's proportions. 160 x 120 covers 120 x 90 but not 567
    // x 425, and 160 x 160 is not 4:3.
    void cameraThumbnail_data()
    {
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("fromThumbnail");
        QTest::addColumn<QSize>("decoded");
        // The photo is 1600 x 1200, red on the left and blue on the right; its thumbnail
        // is plain green, so the picture shows which one was read.
        QTest::newRow("thumbnail row") << QSize(160, 120) << 0 << QSize(120, 120) << true << QSize(120, 90);
        QTest::newRow("main box: too small") << QSize(160, 120) << 0 << QSize(600, 425) << false << QSize(567, 425);
        QTest::newRow("whole picture") << QSize(160, 120) << 0 << QSize() << false << QSize(1600, 1200);
        QTest::newRow("other proportions") << QSize(160, 160) << 0 << QSize(120, 120) << false << QSize(120, 90);
        // EXIF orientation 6 stores the photo a quarter turn away from upright, so width and
        // height swap: 1200 x 1600 into 120 x 120 gives 90 x 120.
        QTest::newRow("photo turned upright") << QSize(160, 120) << 6 << QSize(120, 120) << true << QSize(90, 120);
    }
    void cameraThumbnail()
    {
        QFETCH(QSize, thumbnail);
        QFETCH(int, orientation);
        QFETCH(QSize, box);
        QFETCH(bool, fromThumbnail);
        QFETCH(QSize, decoded);
        QImage green(thumbnail, QImage::Format_RGB32);
        green.fill(Qt::green);
        // WithExifThumbnail places the green JPEG and the orientation tag in the photo's EXIF
        // data.
        const QByteArray photo = WithExifThumbnail(Encoded(Halves(1600, 1200), "JPEG"), Encoded(green, "JPEG"), orientation);
        const LoadedPicture p = LoadPictureFile(m_files.write("camera.jpg", photo), box);
        QVERIFY2(p.ok(), qPrintable(p.problem));
        // The reported size is the upright size, after the orientation is applied.
        QCOMPARE(p.size, orientation == 6 ? QSize(1200, 1600) : QSize(1600, 1200));
        QCOMPARE(p.image.size(), decoded);
        // This pixel lies right of the middle, on the photo's blue side, so it is green only when
        // the thumbnail was read.
        const QRgb middle = p.image.pixel(decoded.width() / 2 + 1, decoded.height() / 2);
        QCOMPARE(Near(middle, Qt::green), fromThumbnail);
        // When the photo itself was decoded, its left side must still be red, showing it was
        // neither turned nor replaced.
        if (!fromThumbnail) QVERIFY(Near(p.image.pixel(2, decoded.height() / 2), Qt::red));
    }

    // A thumbnail-sized picture comes from the camera's thumbnail in the photo's first
    // 64 kB, and the rest is never read: a photo whose later bytes are missing still
    // gives its thumbnail there, while the main box, which needs the photo, says it is
    // damaged. A photo without a thumbnail is read whole for any box.
    void cameraThumbnailFromTheFileStart_data()
    {
        QTest::addColumn<bool>("withThumbnail");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("reads");
        QTest::newRow("thumbnail row") << true << QSize(120, 120) << true;
        QTest::newRow("thumbnail cache size") << true << QSize(128, 128) << true;
        QTest::newRow("main box") << true << QSize(600, 425) << false;
        QTest::newRow("no thumbnail, thumbnail row") << false << QSize(120, 120) << false;
    }
    void cameraThumbnailFromTheFileStart()
    {
        QFETCH(bool, withThumbnail);
        QFETCH(QSize, box);
        QFETCH(bool, reads);
        // Noise makes a photo of some hundreds of kilobytes, as a camera's are.
        QImage photo(1600, 1200, QImage::Format_RGB32);
        // A fixed seed gives the same noise every run. Each pixel takes the top 24 bits of a
        // linear congruential step as its colour, and the noise stops JPEG from compressing the
        // photo small.
        quint32 seed = 1;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        QImage green(160, 120, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QByteArray whole = withThumbnail ? WithExifThumbnail(Encoded(photo, "JPEG"), Encoded(green, "JPEG"))
                                               : Encoded(photo, "JPEG");
        // The photo must be well over 64 kB, so that zeroing everything past 64 kB destroys
        // picture data and not just the file's end.
        QVERIFY(whole.size() > 4 * 64 * 1024);
        const QString intact = m_files.write("intact.jpg", whole);
        // The same length, all past the first 64 kB lost (as a copy cut short leaves it).
        QByteArray cut = whole;
        // Zeros replace the lost bytes instead of the file being shortened, so the file length
        // does not show that data is missing.
        cut.replace(64 * 1024, cut.size() - 64 * 1024, QByteArray(cut.size() - 64 * 1024, '\0'));
        const QString damaged = m_files.write("cut.jpg", cut);
        // The intact file sets the expectation: it must load, and the cut file, when it reads at
        // all, must give the same image size.
        const LoadedPicture fromIntact = LoadPictureFile(intact, box);
        QVERIFY2(fromIntact.ok(), qPrintable(fromIntact.problem));
        const LoadedPicture fromCut = LoadPictureFile(damaged, box);
        QCOMPARE(fromCut.ok(), reads);
        if (reads) {
            QCOMPARE(fromCut.size, QSize(1600, 1200));
            QCOMPARE(fromCut.image.size(), fromIntact.image.size());
            // A green centre shows the cut file was served from its thumbnail; the noise photo
            // would not be green there.
            QVERIFY(Near(fromCut.image.pixel(fromCut.image.width() / 2, fromCut.image.height() / 2), Qt::green));
        }
    }

    // Found by fuzzing: the header says 2 x 4, Qt decodes the 2 x 3072 screen.
    void decodedPictureNeverExceedsTheBox()
    {
        const QByteArray gif = QByteArray::fromBase64(
            "R0lGODlhAAAADAJkACwAAAAAAgAEAAAAAAAAAAAAAADXzcaaAAAAAAAAZABkAEgAAAAAAAAAAAAAAFlXAQA=");
        // Each of three boxes is tried on the same file: none, the thumbnail box and the main box.
        const QString path = m_files.write("screen.gif", gif);
        for (const QSize& box : {QSize(), QSize(120, 120), QSize(600, 425)}) {
            const LoadedPicture p = LoadPictureFile(path, box);
            if (!p.ok()) {
                // Refusing it is as good, when it is said in words and nothing is handed on.
                QVERIFY2(!p.problem.isEmpty(), "refused without a word");
                QVERIFY(p.image.isNull());
                continue;
            }
            // Whatever the decoder produced, the image may not be larger than the size the loader
            // reports, nor larger than the box when one is given.
            QVERIFY(p.image.width() <= p.size.width() && p.image.height() <= p.size.height());
            if (box.isValid()) QVERIFY(p.image.width() <= box.width() && p.image.height() <= box.height());
        }
    }

    // Rows give a file name, its bytes and a word the problem text must contain, ignoring case.
    // Each file is loaded into the 600 x 425 main box first and then again whole.
    void badFilesGiveAProblem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problemHas");
        const QByteArray jpeg = Encoded(Halves(400, 300), "JPEG");
        const QByteArray bmp = Encoded(Halves(400, 300), "BMP");
        const QByteArray gif = FileBytes(kData + "halves.gif");
        QTest::newRow("zero bytes") << "empty.jpg" << QByteArray() << "empty";
        // Half a JPEG and its first 200 bytes both have headers that parse, but both run out of
        // picture data.
        QTest::newRow("truncated jpeg") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "damaged";
        QTest::newRow("jpeg headers only") << "head.jpg" << jpeg.left(200) << "damaged";
        // The only end marker is the embedded thumbnail's, and the photo itself is cut.
        const QByteArray camera = WithExifThumbnail(jpeg, Encoded(Halves(160, 120), "JPEG"));
        // Dropping the last 300 bytes removes the photo's own end marker and leaves the
        // thumbnail's.
        QTest::newRow("camera jpeg cut after its thumbnail")
            << "cutcamera.jpg" << camera.left(camera.size() - 300) << "damaged";
        QTest::newRow("truncated bmp") << "cut.bmp" << bmp.left(bmp.size() / 2) << "damaged";
        QTest::newRow("truncated gif") << "cut.gif" << gif.left(gif.size() - 20) << "damaged";
        // Text, repeated bytes and SVG are each refused by their content, whatever extension they
        // carry.
        QTest::newRow("text named jpg") << "notes.jpg" << QByteArray("Once upon a time there was a fox.\n") << "not a picture";
        QTest::newRow("text named bmp") << "notes.bmp" << QByteArray("BM but nothing more") << "";
        QTest::newRow("random bytes") << "noise.gif" << QByteArray(5000, '\x5a') << "not a picture";
        QTest::newRow("svg named jpg") << "drawing.jpg"
                                       << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>")
                                       << "not a picture";

        // Huge declared sizes, caught from the header before anything is decoded.
        QByteArray hugeGif = gif;
        // The GIF logical screen width and height sit at byte offsets 6 and 8, just after the
        // six-byte signature.
        PutLe16(hugeGif, 6, 65535);
        PutLe16(hugeGif, 8, 65535);
        // The image descriptor begins with 0x2C somewhere after the 13-byte header, with its width
        // and height at offsets 5 and 7. Both the screen and the frame therefore declare 65535 x
        // 65535.
        const int descriptor = int(hugeGif.indexOf(char(0x2C), 13));
        PutLe16(hugeGif, descriptor + 5, 65535);
        PutLe16(hugeGif, descriptor + 7, 65535);
        QTest::newRow("gif declaring 65535 x 65535") << "huge.gif" << hugeGif << "too big";
        QByteArray hugeBmp = bmp;
        // The BMP info header holds the width at byte 18 and the height at byte 22, each 32 bits.
        PutLe32(hugeBmp, 18, 100000);
        PutLe32(hugeBmp, 22, 100000);
        QTest::newRow("bmp declaring 100000 x 100000") << "huge.bmp" << hugeBmp << "too big";
        QByteArray lowestBmp = bmp;   // the lowest 32-bit number has no positive twin
        PutLe32(lowestBmp, 22, 0x80000000u);
        QTest::newRow("bmp declaring height -2147483648") << "lowest.bmp" << lowestBmp << "too big";
        QByteArray hugeJpeg = jpeg;
        // The SOF0 segment begins FF C0. After its two length bytes and one precision byte come
        // height and width as big-endian 16-bit values, so four 0xFF bytes declare 65535 x 65535.
        const int sof = int(hugeJpeg.indexOf("\xFF\xC0"));
        hugeJpeg[sof + 5] = char(0xFF), hugeJpeg[sof + 6] = char(0xFF);   // height
        hugeJpeg[sof + 7] = char(0xFF), hugeJpeg[sof + 8] = char(0xFF);   // width
        QTest::newRow("jpeg declaring 65535 x 65535") << "huge.jpg" << hugeJpeg << "too big";

        // A decompression bomb: a few kilobytes that would unpack to 81 megapixels.
        QImage bomb(9000, 9000, QImage::Format_Mono);
        // A one-bit picture of one colour compresses to very little. 9000 x 9000 is 81,000,000
        // pixels, saved as PNG under a .jpg name.
        bomb.fill(0);
        const QByteArray bombBytes = Encoded(bomb, "PNG");
        QVERIFY(bombBytes.size() < 100 * 1024);
        QTest::newRow("decompression bomb") << "bomb.jpg" << bombBytes << "too big";
    }
    void badFilesGiveAProblem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problemHas);
        // A refusal must come with a null image and a non-empty problem.
        const LoadedPicture p = LoadPictureFile(m_files.write(name, bytes), QSize(600, 425));
        QVERIFY(!p.ok());
        QVERIFY(p.image.isNull());
        QVERIFY(!p.problem.isEmpty());
        QVERIFY2(p.problem.contains(problemHas, Qt::CaseInsensitive), qPrintable(p.problem));
        // Whole decoding refuses the same file just as well.
        QVERIFY(!LoadPictureFile(m_files.file(name)).ok());
    }

    // Whole photos with bytes after their end marker (some cameras add them) still read.
    void jpegWithBytesAfterItsEnd_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("zero bytes") << QByteArray(4096, '\0');
        QTest::newRow("another end marker") << QByteArray("\xFF\xD9\x00\x00", 4);
        QTest::newRow("text") << QByteArray("camera maker's notes");
    }
    void jpegWithBytesAfterItsEnd()
    {
        QFETCH(QByteArray, tail);
        // The tail follows a camera photo that has a thumbnail, so every box, including the
        // thumbnail one, has to cope with it.
        const QByteArray camera = WithExifThumbnail(Encoded(Halves(400, 300), "JPEG"), Encoded(Halves(160, 120), "JPEG"));
        const QString path = m_files.write("tail.jpg", camera + tail);
        for (const QSize& box : {QSize(), QSize(120, 120), QSize(600, 425)}) {
            const LoadedPicture p = LoadPictureFile(path, box);
            QVERIFY2(p.ok(), qPrintable(p.problem));
            // Each box reports the photo's 400 x 300, never the thumbnail's 160 x 120.
            QCOMPARE(p.size, QSize(400, 300));
        }
    }

    // Reading a camera's small thumbnail must not leave a low memory limit behind for the
    // rest of the program: a large picture read afterwards, by the program's reader or by
    // any other reader in the process, and from other threads, still decodes whole.
    void largePictureReadsWholeAfterACameraThumbnail()
    {
        QImage green(160, 120, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QString camera = m_files.write(
            "small-camera.jpg", WithExifThumbnail(Encoded(Halves(1600, 1200), "JPEG"), Encoded(green, "JPEG")));
        const LoadedPicture thumb = LoadPictureFile(camera, QSize(120, 120));
        QVERIFY2(thumb.ok(), qPrintable(thumb.problem));
        QVERIFY(Near(thumb.image.pixel(60, 45), Qt::green));   // it came from the thumbnail

        // 4000 x 3000: 48 MB once decoded.
        const QString large = m_files.write("large.jpg", Encoded(Halves(4000, 3000), "JPEG"));
        // A plain QImageReader outside LoadPictureFile. Qt's image allocation limit is shared by
        // all readers in the process, so this shows whether a lowered limit was left behind.
        QImageReader other(large);
        const QImage direct = other.read();
        QVERIFY2(!direct.isNull(), qPrintable(other.errorString()));
        QCOMPARE(direct.size(), QSize(4000, 3000));
        const LoadedPicture whole = LoadPictureFile(large);
        QVERIFY2(whole.ok(), qPrintable(whole.problem));
        QCOMPARE(whole.image.size(), QSize(4000, 3000));

        // Thumbnails and whole pictures read side by side in several threads.
        QList<LoadedPicture> results(8);
        QList<QThread*> threads;
        // Even indices load the camera photo into the thumbnail box; odd ones load the 4000 x 3000
        // picture whole.
        for (int i = 0; i < results.size(); ++i) {
            // Each thread writes only its own element of results, which is captured by reference.
            // The list is sized beforehand, so no thread makes it grow.
            threads << QThread::create([&, i] { results[i] = LoadPictureFile(i % 2 ? large : camera, i % 2 ? QSize() : QSize(120, 120)); });
            threads.last()->start();
        }
        for (QThread* t : threads) {
            // Waits up to two minutes for each thread. Threads from QThread::create have no parent
            // here, so each is deleted once it has finished.
            QVERIFY(t->wait(120000));
            delete t;
        }
        for (int i = 0; i < results.size(); ++i) {
            QVERIFY2(results[i].ok(), qPrintable(results[i].problem));
            // Thumbnail rows expect 120 x 90, taken from the 160 x 120 thumbnail.
            QCOMPARE(results[i].image.size(), i % 2 ? QSize(4000, 3000) : QSize(120, 90));
        }
    }

    void missingAndFolderPaths()
    {
        // A file that does not exist, an empty path and the scratch folder itself must each be
        // refused with words.
        for (const QString& path : {m_files.file("nowhere.jpg"), QString(), m_files.path()}) {
            const LoadedPicture p = LoadPictureFile(path);
            QVERIFY(!p.ok());
            QVERIFY2(!p.problem.isEmpty(), qPrintable(path));
        }
        // A missing file and a folder each get their own wording.
        QVERIFY(LoadPictureFile(m_files.file("nowhere.jpg")).problem.contains("could not be found"));
        QVERIFY(LoadPictureFile(m_files.path()).problem.contains("folder"));
    }

    void pictureInsideTheLimitsReads()
    {
        // 7000 x 7000 is below the pixel limit: it reads whole and scaled.
        QImage big(7000, 7000, QImage::Format_Mono);
        // 49,000,000 pixels, against the bomb's 81,000,000; again PNG under a .bmp name.
        big.fill(1);
        const QString path = m_files.write("big.bmp", Encoded(big, "PNG"));
        const LoadedPicture scaled = LoadPictureFile(path, QSize(120, 120));
        QVERIFY2(scaled.ok(), qPrintable(scaled.problem));
        QCOMPARE(scaled.size, QSize(7000, 7000));
        // A square picture in a square box fills it: 120 x 120.
        QCOMPARE(scaled.image.size(), QSize(120, 120));
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"

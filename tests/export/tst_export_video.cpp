// The video export, read back with FFmpeg's own tools: the streams and the length
// (ffprobe), and the frames at the picture changes, each picture fitted and centred on
// the playback screen's background colour.
#include "export/ExportPictures.h"
#include "export/Exporter.h"
#include "tests/export/ExportTestKit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ExportTestKit;

Q_DECLARE_METATYPE(ExportKind)

namespace {
// One frame of the video at a moment, as 1280x720 RGB.
QImage FrameAt(const QString& video, double seconds)
{
    const ToolRun run = Run(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", QString::number(seconds, 'f', 3), "-i", video,
                                                     "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (run.exitCode != 0 || run.out.size() != 1280 * 720 * 3) return {};
    return QImage(reinterpret_cast<const uchar*>(run.out.constData()), 1280, 720, 1280 * 3, QImage::Format_RGB888).copy();
}

bool Near(const QColor& a, const QColor& b) { return StoryFixture::SameColour(a, b); }

// One stream of the file as ffprobe reads it, its frames counted.
QJsonObject Stream(const QString& file, const char* selected)
{
    const ToolRun run = Run(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", selected,
                                                      "-print_format", "json", "-show_streams", file});
    return QJsonDocument::fromJson(run.out).object().value("streams").toArray().first().toObject();
}

// Writes a rate into a wave file's header as a damaged file would hold it (the bytes per
// second to match, as a careless writer would).
bool DamageRate(const QString& wave, int rate)
{
    QFile file(wave);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    const qsizetype fmt = bytes.indexOf("fmt ");
    if (fmt < 0) return false;
    const auto put = [&](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xff);
    };
    const quint16 block = quint8(bytes[fmt + 20]) | quint16(quint8(bytes[fmt + 21])) << 8;
    put(fmt + 12, quint32(rate));
    put(fmt + 16, quint32(rate) * block);
    return file.seek(0) && file.write(bytes) == bytes.size();
}
}

class TestExportVideo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void streamsAndLength();
    void framesAtTheChanges_data();
    void framesAtTheChanges();
    void soundIsTheRecording();
    void theLastFrameLastsItsTime();
    void storyWithoutPictures();
    void titleOverTheFirstSeconds_data();
    void titleOverTheFirstSeconds();
    void damagedSampleRateIsRefused_data();
    void damagedSampleRateIsRefused();
    void lowestRateKeepsItsLength();
    void progressIsToldEverySecondOfVideo();

private:
    QTemporaryDir m_saved, m_out;
    QString m_video;
};

void TestExportVideo::initTestCase()
{
    // A wide, a tall and an unreadable picture, from 0, 2 and 4.6 seconds; then a small one at 6.
    const auto story = StoryFixture::MakeStory(m_saved.path(), QStringLiteral("Tall and wide"), 0, 8.0, " 2 4,6 6 ");
    QVERIFY(AddPicture(story, 1, QSize(800, 400), StoryFixture::PictureColour(1)));
    QVERIFY(AddPicture(story, 2, QSize(300, 600), StoryFixture::PictureColour(2), "bmp"));
    QFile broken(story.file("picture03.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a picture");
    broken.close();
    QVERIFY(AddPicture(story, 4, QSize(40, 30), StoryFixture::PictureColour(4), "gif"));
    const auto before = Fingerprint(m_saved.path());
    const ExportResult result = ExportStoryAs({story.folder, m_out.path(), ExportKind::Video, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(Fingerprint(m_saved.path()), before);
    QCOMPARE(result.path, m_out.path() + QStringLiteral("/Tall and wide.mp4"));
    QCOMPARE(Entries(m_out.path()), QStringList({"Tall and wide.mp4"}));
    m_video = result.path;
}

void TestExportVideo::streamsAndLength()
{
    const ToolRun run = Run(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format",
                                                      "-show_streams", m_video});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject probe = QJsonDocument::fromJson(run.out).object();
    const QJsonArray streams = probe.value("streams").toArray();
    QCOMPARE(streams.size(), 2);
    QJsonObject video, audio;
    for (const QJsonValue& s : streams)
        (s.toObject().value("codec_type").toString() == "video" ? video : audio) = s.toObject();
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("h264"));
    QCOMPARE(video.value("width").toInt(), 1280);
    QCOMPARE(video.value("height").toInt(), 720);
    QCOMPARE(video.value("pix_fmt").toString(), QStringLiteral("yuv420p"));   // what phones decode
    QCOMPARE(audio.value("codec_type").toString(), QStringLiteral("audio"));
    QCOMPARE(audio.value("codec_name").toString(), QStringLiteral("aac"));
    QVERIFY(probe.value("format").toObject().value("format_name").toString().contains("mp4"));
    const double length = probe.value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(std::abs(length - 8.0) < 0.1, qPrintable(QString::number(length)));
    QVERIFY(std::abs(video.value("duration").toString().toDouble() - 8.0) < 0.05);
    QVERIFY(std::abs(audio.value("duration").toString().toDouble() - 8.0) < 0.1);
}

void TestExportVideo::framesAtTheChanges_data()
{
    QTest::addColumn<double>("at");
    QTest::addColumn<int>("picture");   // 0: the bare background
    QTest::newRow("start") << 0.0 << 1;
    QTest::newRow("just before 2 s") << 1.9 << 1;
    QTest::newRow("just after 2 s") << 2.1 << 2;
    QTest::newRow("just before 4.6 s") << 4.5 << 2;
    QTest::newRow("unreadable picture from 4.6 s") << 4.7 << 0;
    QTest::newRow("small picture from 6 s") << 6.1 << 4;
    QTest::newRow("last frame") << 7.9 << 4;
}

void TestExportVideo::framesAtTheChanges()
{
    QFETCH(double, at);
    QFETCH(int, picture);
    const QImage frame = FrameAt(m_video, at);
    QVERIFY(!frame.isNull());
    const QColor background = ScreenBackground();
    const QColor centre = frame.pixelColor(640, 360);
    const QColor colour = picture == 0 ? background : StoryFixture::PictureColour(picture);
    QVERIFY2(Near(centre, colour), qPrintable(QStringLiteral("%1 s: %2").arg(at).arg(centre.name())));
    switch (picture) {
    case 1:   // 800x400 fills the width: 1280x640, bands of background above and below
        QVERIFY(Near(frame.pixelColor(640, 20), background));
        QVERIFY(Near(frame.pixelColor(640, 700), background));
        QVERIFY(Near(frame.pixelColor(10, 360), colour));
        QVERIFY(Near(frame.pixelColor(1270, 360), colour));
        break;
    case 2:   // 300x600 fills the height: 360x720, centred from x 460 to 820
        QVERIFY(Near(frame.pixelColor(440, 360), background));
        QVERIFY(Near(frame.pixelColor(840, 360), background));
        QVERIFY(Near(frame.pixelColor(480, 360), colour));
        QVERIFY(Near(frame.pixelColor(800, 360), colour));
        QVERIFY(Near(frame.pixelColor(640, 5), colour));
        break;
    case 4:   // 40x30 is enlarged as on the screen: 960x720, x 160 to 1120
        QVERIFY(Near(frame.pixelColor(140, 360), background));
        QVERIFY(Near(frame.pixelColor(180, 360), colour));
        QVERIFY(Near(frame.pixelColor(1100, 700), colour));
        break;
    default:
        QVERIFY(Near(frame.pixelColor(10, 10), background));
        QVERIFY(Near(frame.pixelColor(1270, 710), background));
    }
}

void TestExportVideo::soundIsTheRecording()
{
    // The fixture's recording is a 440 Hz tone: the video's sound, decoded, is loud
    // throughout and crosses zero about 880 times a second.
    const ToolRun run = Run(QStringLiteral("ffmpeg"), {"-v", "error", "-i", m_video, "-vn", "-ac", "1", "-ar", "44100",
                                                     "-f", "s16le", "-"});
    QCOMPARE(run.exitCode, 0);
    const auto* samples = reinterpret_cast<const qint16*>(run.out.constData());
    const qsizetype count = run.out.size() / 2;
    QVERIFY2(std::abs(count / 44100.0 - 8.0) < 0.1, qPrintable(QString::number(count)));
    const qsizetype from = 44100, to = 44100 * 7;   // a second in from each end
    double power = 0;
    int crossings = 0;
    for (qsizetype i = from; i < to; ++i) {
        power += double(samples[i]) * samples[i];
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    const double rms = std::sqrt(power / double(to - from));
    QVERIFY2(rms > 3000, qPrintable(QString::number(rms)));
    const double hz = crossings / 2.0 / 6.0;
    QVERIFY2(std::abs(hz - 440) < 10, qPrintable(QString::number(hz)));
}

// Every frame carries its time: the track lasts to the end of the recording, not a frame less.
void TestExportVideo::theLastFrameLastsItsTime()
{
    const QJsonObject video = Stream(m_video, "v:0");
    QCOMPARE(video.value("nb_read_frames").toString(), QStringLiteral("200"));   // 8 s at 25 a second
    const double duration = video.value("duration").toString().toDouble();
    QVERIFY2(std::abs(duration - 8.0) < 0.005, qPrintable(QString::number(duration, 'f', 3)));
}

// A story whose pictures were all lost (or never copied) is a video of the bare
// background, from Manage stories as from the command line.
void TestExportVideo::storyWithoutPictures()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Bare"), 0, 2.0, " 1 ");
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Video, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    for (double at : {0.0, 1.5}) {
        const QImage frame = FrameAt(result.path, at);
        QVERIFY(!frame.isNull());
        QVERIFY(Near(frame.pixelColor(640, 360), ScreenBackground()));
        QVERIFY(Near(frame.pixelColor(10, 10), ScreenBackground()));
    }
    QCOMPARE(Stream(result.path, "v:0").value("nb_read_frames").toString(), QStringLiteral("50"));
}

void TestExportVideo::titleOverTheFirstSeconds_data()
{
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("titled");
    QTest::newRow("start") << 0.0 << true;
    QTest::newRow("1 s") << 1.0 << true;
    QTest::newRow("just before 3 s") << 2.9 << true;
    QTest::newRow("just after 3 s") << 3.1 << false;
    QTest::newRow("last frame") << 4.9 << false;
}

// The story's name, in white letters on a dark band, over the first three seconds; the
// picture stays in sight around it and nothing is moved: the second picture still comes
// at its moment, 2 s.
void TestExportVideo::titleOverTheFirstSeconds()
{
    QFETCH(double, at);
    QFETCH(bool, titled);
    static QTemporaryDir saved, out;
    static QString video;
    if (video.isEmpty()) {
        const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("The brave little owl"), 0, 5.0, " 2 ");
        QVERIFY(AddPicture(story, 1, QSize(1280, 720), StoryFixture::PictureColour(1)));
        QVERIFY(AddPicture(story, 2, QSize(1280, 720), StoryFixture::PictureColour(3)));
        const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Video, PaperSize::A4});
        QVERIFY2(result.ok(), qPrintable(result.problem));
        video = result.path;
    }
    const QImage frame = FrameAt(video, at);
    QVERIFY(!frame.isNull());
    const QColor colour = StoryFixture::PictureColour(at < 2 ? 1 : 3);
    for (const QPoint& p : {QPoint(640, 360), QPoint(640, 100), QPoint(20, 700), QPoint(1260, 700)})
        QVERIFY2(Near(frame.pixelColor(p), colour), qPrintable(QStringLiteral("%1 s at %2,%3: %4")
                                                                  .arg(at).arg(p.x()).arg(p.y())
                                                                  .arg(frame.pixelColor(p).name())));
    int letters = 0, dark = 0;
    for (int y = 480; y < 680; y += 2)
        for (int x = 80; x < 1200; x += 2) {
            const QColor c = frame.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++letters;
            else if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++dark;
        }
    if (titled) {
        QVERIFY2(letters > 500 && dark > 2000, qPrintable(QStringLiteral("%1 s: %2 light, %3 dark").arg(at).arg(letters).arg(dark)));
    } else {
        QCOMPARE(letters, 0);
        QCOMPARE(dark, 0);
    }
}

void TestExportVideo::damagedSampleRateIsRefused_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<ExportKind>("kind");
    for (int rate : {1, 3000, 7999, 48001, 96000}) {
        QTest::addRow("video at %d Hz", rate) << rate << ExportKind::Video;
        QTest::addRow("web page at %d Hz", rate) << rate << ExportKind::Web;
    }
}

// A header that says the sound runs at a rate no recording is made at: at 1 Hz a
// second of sound would be a video of three hours, below 4096 Hz the sound came out
// shorter than the pictures. Refused, as the web page refuses it, with nothing made.
void TestExportVideo::damagedSampleRateIsRefused()
{
    QFETCH(int, rate);
    QFETCH(ExportKind, kind);
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Damaged"), 1, 1.0, " ");
    QVERIFY(DamageRate(story.file("Damaged.wav"), rate));
    const ExportResult result = ExportStoryAs({story.folder, out.path(), kind, PaperSize::A4});
    QCOMPARE(result.problem, QStringLiteral("The story's recording could not be read."));
    QCOMPARE(Entries(out.path()), QStringList());
}

// The lowest rate a recording is made at: the sound, drained from the converter to its
// end, lasts as long as the pictures.
void TestExportVideo::lowestRateKeepsItsLength()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Low"), 1, 0, " ");
    QVERIFY(SoundTestKit::MakeTone(story.file("Low.wav"), 440, 3.0, 8000));
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Video, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    const ToolRun run = Run(QStringLiteral("ffmpeg"), {"-v", "error", "-i", result.path, "-vn", "-ac", "1", "-ar", "44100",
                                                     "-f", "s16le", "-"});
    QCOMPARE(run.exitCode, 0);
    const double seconds = run.out.size() / 2 / 44100.0;
    QVERIFY2(seconds >= 2.99 && seconds < 3.1, qPrintable(QString::number(seconds, 'f', 3)));
    QCOMPARE(Stream(result.path, "v:0").value("nb_read_frames").toString(), QStringLiteral("75"));
}

// How far a video has got is told at least once for each second of it (25 frames, a few
// milliseconds of work each), however long the story: the export window moves on and a
// Stop is heard at once.
void TestExportVideo::progressIsToldEverySecondOfVideo()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Two minutes"), 2, 120.0, " 60 ");
    int calls = 0, last = 0;
    bool inOrder = true;
    const ExportResult result = ExportStoryAs({story.folder, out.path(), ExportKind::Video, PaperSize::A4}, [&](int percent) {
        ++calls;
        inOrder = inOrder && percent >= last && percent <= 100;
        last = percent;
        return true;
    });
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QVERIFY(inOrder);
    QVERIFY2(calls >= 120, qPrintable(QString::number(calls)));
    QCOMPARE(last, 100);
}

QTEST_MAIN(TestExportVideo)
#include "tst_export_video.moc"

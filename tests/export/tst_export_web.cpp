// The web page export, opened and played in a real browser (headless Chromium): which
// picture shows at which moment of the sound, play and pause, the progress bar, the
// title, a phone-sized screen, and a pupil's name and typing kept as plain text.
#include "export/Exporter.h"
#include "story/TypingFiles.h"
#include "tests/export/ExportTestKit.h"
#include "tests/export/HeadlessChromium.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sndfile.h>

using namespace ExportTestKit;

namespace {
// The story: three pictures, from 0, 2 and 5 seconds of a 7-second recording.
const QList<qint64> Changes = {0, 2000, 5000};
const qint64 LengthMs = 7000;

int PictureAt(double seconds)
{
    int i = 0;
    while (i + 1 < Changes.size() && Changes.at(i + 1) <= seconds * 1000) ++i;
    return i + 1;
}

QString PictureFile(int number) { return QStringLiteral("pictures/%1.jpg").arg(number, 2, 10, QLatin1Char('0')); }

// What the page shows now: the sound's time, the picture (only once it has loaded),
// the progress bar, the button's label.
const char* Now = R"JS((() => {
  const s = document.getElementById("sound"), p = document.getElementById("picture");
  return { t: s.currentTime, paused: s.paused, ended: s.ended,
           picture: p.complete && p.naturalWidth > 0 ? p.getAttribute("src") : "",
           bar: document.getElementById("progress").value,
           alt: p.alt, button: document.getElementById("play").textContent };
})())JS";
}

class TestExportWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void folderHoldsThePageItsPicturesAndTheSound();
    void playsInStepInARealBrowser();
    void readsOnAPhone();
    void playerFitsTheWindow_data();
    void playerFitsTheWindow();
    void spacePlaysAndPauses();

private:
    HeadlessChromium m_browser;   // one browser for the whole test: it takes seconds to start
    QTemporaryDir m_saved, m_out;
    QString m_name;
    QString m_typing;
    QString m_page;
    QString m_folder;
};

void TestExportWeb::initTestCase()
{
    QVERIFY2(!HeadlessChromium::Program().isEmpty(), "chromium is not installed (scripts/install-deps.sh test)");
    m_name = QStringLiteral("<img src=x onerror=\"document.title='hacked'\"> & Tom's tale");
    const auto story = StoryFixture::MakeStory(m_saved.path(), m_name, 3, LengthMs / 1000.0, " 2 5 ");
    m_typing = QStringLiteral("</div><script>document.title='hacked'</script>\nThe end & more.");
    QVERIFY(KeepTyping(story.folder, m_typing));
    const auto before = Fingerprint(m_saved.path());
    const ExportResult result = ExportStoryAs({story.folder, m_out.path(), ExportKind::Web, PaperSize::A4});
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(Fingerprint(m_saved.path()), before);
    m_folder = result.path;
    m_page = m_folder + QStringLiteral("/index.html");
}

void TestExportWeb::folderHoldsThePageItsPicturesAndTheSound()
{
    QCOMPARE(Entries(m_out.path()), QStringList({"_img src=x onerror=_document.title='hacked'__ & Tom's tale"}));
    QCOMPARE(Entries(m_folder), QStringList({"index.html", "pictures", "story.mp3"}));
    QCOMPARE(Entries(m_folder + "/pictures"), QStringList({"01.jpg", "02.jpg", "03.jpg"}));
    for (int i = 1; i <= 3; ++i) {
        const QImage picture(m_folder + QLatin1Char('/') + PictureFile(i));
        QVERIFY(StoryFixture::SameColour(picture.pixelColor(picture.width() / 2, picture.height() / 2),
                                         StoryFixture::PictureColour(i)));
    }
    // The sound is MP3 of the recording's length.
    SF_INFO info{};
    SNDFILE* mp3 = sf_open(QFile::encodeName(m_folder + "/story.mp3").constData(), SFM_READ, &info);
    QVERIFY(mp3);
    sf_close(mp3);
    QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_MPEG);
    QVERIFY2(qAbs(info.frames * 1000 / info.samplerate - LengthMs) < 150, qPrintable(QString::number(info.frames)));
    // Nothing is fetched from anywhere else.
    QFile page(m_page);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    QVERIFY(!html.contains("://"));
    QVERIFY(!html.contains("<link"));
    QVERIFY(!html.contains("@import"));
}

void TestExportWeb::playsInStepInARealBrowser()
{
    HeadlessChromium& browser = m_browser;
    QString why;
    QVERIFY2(browser.open(QUrl::fromLocalFile(m_page).toString(), &why), qPrintable(why));

    // The name is the title, shown as text; the typing too; nothing of theirs ran.
    QCOMPARE(browser.evaluate("document.title").toString(), m_name);
    QCOMPARE(browser.evaluate("document.getElementById('title').textContent").toString(), m_name);
    QCOMPARE(browser.evaluate("document.getElementById('typing').textContent").toString(), m_typing);
    QCOMPARE(browser.evaluate("document.querySelectorAll('img').length").toInt(), 1);
    QCOMPARE(browser.evaluate("document.querySelectorAll('script').length").toInt(), 1);

    QVERIFY(browser.waitFor("document.getElementById('sound').readyState >= 1", 30000));
    QVERIFY(qAbs(browser.evaluate("document.getElementById('sound').duration").toDouble() * 1000 - LengthMs) < 150);

    // Moved to a moment while paused, the page shows that moment's picture.
    for (double at : {0.5, 1.8, 2.2, 4.8, 5.2, 6.5}) {
        browser.evaluate(QStringLiteral(
            "new Promise(done => { const s = document.getElementById('sound');"
            " s.addEventListener('seeked', () => done(true), {once: true}); s.currentTime = %1; })").arg(at));
        QVERIFY(browser.waitFor(QStringLiteral("(%1).picture === '%2'").arg(Now, PictureFile(PictureAt(at))), 10000));
        const QJsonObject now = browser.evaluate(Now).toObject();
        QVERIFY(qAbs(now.value("bar").toDouble() - at * 1000) < 1);
        // Each picture is told as which picture of the story it is.
        QCOMPARE(now.value("alt").toString(), QStringLiteral("Picture %1 of 3").arg(PictureAt(at)));
    }

    // Playing from the start: every moment the browser reports shows the right picture.
    browser.evaluate("document.getElementById('sound').currentTime = 0; document.getElementById('play').click()");
    // Sampling starts once the page has caught up with the move back to the start.
    QVERIFY(browser.waitFor(QStringLiteral("(n => !n.paused && n.picture === '%2')(%1)").arg(Now, PictureFile(1)), 10000));
    QCOMPARE(browser.evaluate(Now).toObject().value("button").toString(), QStringLiteral("Pause"));
    QSet<int> seen;
    bool paused = false;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QJsonObject now = browser.evaluate(Now).toObject();
        const double t = now.value("t").toDouble();
        if (now.value("ended").toBool()) break;
        QVERIFY2(clock.elapsed() < 60000, "the sound never ended");
        // The page moves the picture on as the time passes; a sample taken between the
        // sound's clock and the page's next update may show the picture of a moment ago.
        const QString picture = now.value("picture").toString();
        QVERIFY2(picture == PictureFile(PictureAt(t)) || picture == PictureFile(PictureAt(t - 0.3)),
                 qPrintable(QStringLiteral("at %1 s the page shows %2").arg(t).arg(picture)));
        QVERIFY2(qAbs(now.value("bar").toDouble() - t * 1000) < 400, qPrintable(QString::number(t)));
        if (picture == PictureFile(PictureAt(t))) seen.insert(PictureAt(t));

        // Pause half way through: the sound and the pictures stand still.
        if (!paused && t > 3.0) {
            paused = true;
            browser.evaluate("document.getElementById('play').click()");
            QVERIFY(browser.waitFor(QStringLiteral("(%1).paused").arg(Now), 5000));
            const QJsonObject stopped = browser.evaluate(Now).toObject();
            QCOMPARE(stopped.value("button").toString(), QStringLiteral("Play"));
            QThread::msleep(800);
            const QJsonObject later = browser.evaluate(Now).toObject();
            QCOMPARE(later.value("t").toDouble(), stopped.value("t").toDouble());
            QCOMPARE(later.value("picture").toString(), PictureFile(PictureAt(stopped.value("t").toDouble())));
            browser.evaluate("document.getElementById('play').click()");
            QVERIFY(browser.waitFor(QStringLiteral("!(%1).paused").arg(Now), 5000));
        }
        QThread::msleep(60);
    }
    QVERIFY(paused);
    QCOMPARE(seen, (QSet<int>{1, 2, 3}));
    const QJsonObject end = browser.evaluate(Now).toObject();
    QCOMPARE(end.value("picture").toString(), PictureFile(3));
    QCOMPARE(end.value("button").toString(), QStringLiteral("Play"));
    QVERIFY(qAbs(end.value("bar").toDouble() - LengthMs) < 150);
}

void TestExportWeb::readsOnAPhone()
{
    HeadlessChromium& browser = m_browser;
    QString why;
    QVERIFY2(browser.open(QStringLiteral("about:blank"), &why), qPrintable(why));
    browser.call("Emulation.setDeviceMetricsOverride",
                 {{"width", 360}, {"height", 640}, {"deviceScaleFactor", 2}, {"mobile", true}}, true);
    browser.call("Page.navigate", {{"url", QUrl::fromLocalFile(m_page).toString()}}, true);
    QVERIFY(browser.waitFor("document.readyState === 'complete' && !!document.getElementById('play')", 30000));
    QVERIFY(browser.waitFor("document.getElementById('picture').naturalWidth > 0", 10000));
    // Nothing wider than the phone, and the controls big enough for a finger.
    QCOMPARE(browser.evaluate("window.innerWidth").toInt(), 360);
    QVERIFY(browser.evaluate("document.documentElement.scrollWidth").toInt() <= 360);
    const QJsonArray picture = browser.evaluate(
        "(() => { const r = document.getElementById('picture').getBoundingClientRect(); return [r.left, r.right, r.width]; })()")
                                  .toArray();
    QVERIFY(picture.at(0).toDouble() >= 0 && picture.at(1).toDouble() <= 360 && picture.at(2).toDouble() > 300);
    QVERIFY(browser.evaluate("document.getElementById('play').getBoundingClientRect().height").toDouble() >= 36);
    QVERIFY(browser.evaluate("parseFloat(getComputedStyle(document.getElementById('typing')).fontSize)").toDouble() >= 16);
}

// Title, picture, Play and the bar all show without scrolling, on a school laptop, a
// short screen and a phone, with the picture as large as the room left allows.
void TestExportWeb::playerFitsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("mobile");
    QTest::newRow("school laptop 1366 x 768") << 1366 << 768 << false;
    QTest::newRow("short screen 1280 x 720") << 1280 << 720 << false;
    QTest::newRow("tall screen 1280 x 900") << 1280 << 900 << false;
    QTest::newRow("phone 360 x 640") << 360 << 640 << true;
    QTest::newRow("phone on its side 640 x 360") << 640 << 360 << true;
}
void TestExportWeb::playerFitsTheWindow()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, mobile);
    HeadlessChromium& browser = m_browser;
    QString why;
    QVERIFY2(browser.open(QStringLiteral("about:blank"), &why), qPrintable(why));
    browser.call("Emulation.setDeviceMetricsOverride",
                 {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", mobile}}, true);
    browser.call("Page.navigate", {{"url", QUrl::fromLocalFile(m_page).toString()}}, true);
    QVERIFY(browser.waitFor("document.readyState === 'complete' && !!document.getElementById('play')", 30000));
    QVERIFY(browser.waitFor("document.getElementById('picture').naturalWidth > 0", 10000));
    const QJsonObject shown = browser.evaluate(R"JS((() => {
      const box = id => document.getElementById(id).getBoundingClientRect();
      return { inner: window.innerHeight, scroll: window.scrollY, title: box("title").top,
               picture: box("picture").bottom, pictureHeight: box("picture").height,
               pictureWidth: box("picture").width, play: box("play").bottom, bar: box("progress").bottom,
               width: document.documentElement.scrollWidth };
    })())JS").toObject();
    const auto said = [&] { return QJsonDocument(shown).toJson(QJsonDocument::Compact); };
    const double inner = shown.value("inner").toDouble();
    QCOMPARE(inner, double(height));
    QVERIFY2(shown.value("title").toDouble() >= 0, said().constData());
    for (const char* part : {"picture", "play", "bar"})
        QVERIFY2(shown.value(part).toDouble() <= inner, qPrintable(part + QString(": ") + said()));
    QVERIFY2(shown.value("width").toInt() <= width, said().constData());
    // The picture (4:3) takes what the controls leave: at least half the window's height,
    // or the whole width where the width is what limits it.
    const double pictureHeight = shown.value("pictureHeight").toDouble();
    QVERIFY2(pictureHeight >= inner * 0.5 || shown.value("pictureWidth").toDouble() >= width - 20, said().constData());
}

// Space plays and pauses from anywhere on the page, as the Play button does.
void TestExportWeb::spacePlaysAndPauses()
{
    HeadlessChromium& browser = m_browser;
    QString why;
    QVERIFY2(browser.open(QUrl::fromLocalFile(m_page).toString(), &why), qPrintable(why));
    QVERIFY(browser.waitFor("document.getElementById('sound').readyState >= 1", 30000));
    const auto space = [&] {
        for (const char* type : {"keyDown", "keyUp"})
            browser.call("Input.dispatchKeyEvent",
                         {{"type", type}, {"key", " "}, {"code", "Space"}, {"windowsVirtualKeyCode", 32},
                          {"text", QString::fromLatin1(type) == "keyDown" ? " " : ""}},
                         true);
    };
    QVERIFY(browser.evaluate("document.getElementById('sound').paused").toBool());
    space();
    QVERIFY(browser.waitFor(QStringLiteral("!(%1).paused && (%1).button === 'Pause'").arg(Now), 5000));
    space();
    QVERIFY(browser.waitFor(QStringLiteral("(%1).paused && (%1).button === 'Play'").arg(Now), 5000));
    // With the Play button focused, Space presses it once, not twice.
    browser.evaluate("document.getElementById('play').focus()");
    space();
    QVERIFY(browser.waitFor(QStringLiteral("!(%1).paused").arg(Now), 5000));
    QThread::msleep(300);
    QVERIFY(!browser.evaluate(Now).toObject().value("paused").toBool());
    space();
    QVERIFY(browser.waitFor(QStringLiteral("(%1).paused").arg(Now), 5000));
    QCOMPARE(browser.evaluate("window.scrollY").toInt(), 0);   // Space did not scroll the page
}

QTEST_MAIN(TestExportWeb)
#include "tst_export_web.moc"

// A class of thirty pupils telling at once into one saved stories folder on the network
// share. Each pupil is a process running the program's own story-folder, picture,
// timing, recorder and naming code (fwprobe tell), and records a tone of its own from a
// real PulseAudio server: every pupil's recording is moved to a microphone of its own
// that hears only that pupil's tone. A PulseAudio server takes 64 clients at most and each
// pupil needs three (the program's two and the tone's player), so the class shares a few. Afterwards every story is whole and holds only its
// own sound, pictures and times; none is lost and no folder name serves two stories,
// also when two pupils give the same name at the same moment.
#include "story/NewStoryFolder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {
using namespace SoundTestKit;

// Thirty pupils; FW_CLASS_SIZE gives another number (at most 40) for a quick try.
int ClassSizeAsked()
{
    const int asked = qEnvironmentVariableIntValue("FW_CLASS_SIZE");
    return asked > 0 ? qBound(6, asked, 40) : 30;
}
const int ClassSize = ClassSizeAsked();
constexpr int PicturesEach = 3;
constexpr int PupilsPerServer = 10;

double ToneOf(int pupil) { return 400.0 + 40.0 * pupil; }

// The last four pupils give two names twice: two call their story "Castle", two "Dragon".
QString NameOf(int pupil)
{
    if (pupil >= ClassSize - 2) return QStringLiteral("Dragon");
    if (pupil >= ClassSize - 4) return QStringLiteral("Castle");
    return QStringLiteral("Pupil %1's story").arg(pupil, 2, 10, QLatin1Char('0'));
}

// A sound server of the test's own with a feed and a microphone for every pupil.
class ClassSoundServer {
public:
    explicit ClassSoundServer(const QString& dir) : m_dir(dir)
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("PULSE_SERVER", "unix:" + dir + "/native");
        m_env.insert("XDG_RUNTIME_DIR", dir + "/run");
        m_env.insert("HOME", dir + "/home");
        int code = -1;
        RunCommand("sh", {FW_SOURCE_DIR "/scripts/pulseaudio/start.sh", dir}, 30000, {}, &code);
        m_started = code == 0;
    }
    ~ClassSoundServer() { RunCommand("sh", {FW_SOURCE_DIR "/scripts/pulseaudio/stop.sh", m_dir}, 30000); }
    bool started() const { return m_started; }
    const QProcessEnvironment& env() const { return m_env; }
    bool pactl(const QStringList& args, QString* out = nullptr) const
    {
        int code = -1;
        const QString text = RunCommand("pactl", args, 30000, m_env, &code);
        if (out) *out = text;
        return code == 0;
    }
    bool addPupil(int pupil) const
    {
        const QString feed = QStringLiteral("pupil%1_feed").arg(pupil);
        return pactl({"load-module", "module-null-sink", "sink_name=" + feed}) &&
               pactl({"load-module", "module-remap-source", "master=" + feed + ".monitor",
                      QStringLiteral("source_name=pupil%1_mic").arg(pupil)});
    }
    // The recording stream of the process, by its process id; empty while it has none.
    QString recordingOf(qint64 pid) const
    {
        QString listing;
        if (!pactl({"list", "source-outputs"}, &listing)) return {};
        for (const QString& block : listing.split(QStringLiteral("Source Output #"), Qt::SkipEmptyParts)) {
            if (block.contains(QStringLiteral("application.process.id = \"%1\"").arg(pid)))
                return block.section(QLatin1Char('\n'), 0, 0).trimmed();
        }
        return {};
    }

private:
    QString m_dir;
    QProcessEnvironment m_env;
    bool m_started = false;
};

struct Pupil {
    int number = 0;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    std::unique_ptr<QProcess> feed = std::make_unique<QProcess>();
    QStringList pictures;
    QStringList lines;
    void readLines()
    {
        while (process->canReadLine()) lines << QString::fromUtf8(process->readLine()).trimmed();
    }
    QString lineStarting(const QString& start) const
    {
        for (const QString& l : lines)
            if (l.startsWith(start)) return l.mid(start.size());
        return {};
    }
    int count(const QString& start) const
    {
        int n = 0;
        for (const QString& l : lines) n += l.startsWith(start) ? 1 : 0;
        return n;
    }
};

// Waits, reading every pupil's answers, until each satisfies the test. Thirty pupils
// writing through one client of the share queue behind each other on a busy machine:
// the waits are long.
bool WaitForClass(std::vector<Pupil>& pupils, const std::function<bool(const Pupil&)>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool all = true;
        for (Pupil& p : pupils) {
            p.readLines();
            all = all && done(p);
        }
        if (all) return true;
        if (clock.elapsed() > ms) return false;
        QTest::qWait(100);
    }
}

// The pupils that have not said the line yet, with what they said.
QString Stragglers(const std::vector<Pupil>& pupils, const QString& line)
{
    QStringList out;
    for (const Pupil& p : pupils)
        if (!p.lines.contains(line))
            out << QStringLiteral("pupil %1 (%2): %3")
                       .arg(p.number)
                       .arg(p.process->state() == QProcess::Running ? "running" : "ended")
                       .arg(p.lines.join(" / "));
    return out.join("; ");
}

// The share of a stretch's energy that lies at one frequency (1 for a pure tone of it).
double ShareAt(const std::vector<double>& v, size_t from, size_t to, double frequency, int rate)
{
    double mean = 0;
    for (size_t i = from; i < to; ++i) mean += v[i];
    mean /= double(to - from);
    const double w = 2.0 * M_PI * frequency / rate;
    double re = 0, im = 0, energy = 0;
    for (size_t i = from; i < to; ++i) {
        const double x = v[i] - mean;
        re += x * std::cos(w * double(i - from));
        im -= x * std::sin(w * double(i - from));
        energy += x * x;
    }
    return energy > 0 ? 2.0 * (re * re + im * im) / (double(to - from) * energy) : 0;
}

struct SoundCheck {
    qint64 loudMs = 0;
    qint64 judgedMs = 0;
    qint64 ownMs = 0;       // judged stretches that are the pupil's own tone alone
    qint64 foreignMs = 0;   // judged stretches where another pupil's tone is heard
    QString firstForeign;
};

bool Loud(const std::vector<double>& v, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += v[i] * v[i];
    return to > from && std::sqrt(sum / double(to - from)) >= 0.05;
}

// Looks at every loud tenth of a second of a recording for the tones of the whole class.
// The tones lie 40 Hz apart, where a tenth of a second's spectrum of one tone has next to
// nothing, so another pupil's tone mixed in at even half the loudness shows clearly. Where
// the tone begins or ends within a stretch, only stretches between two loud ones are
// judged. A pause (each new picture) joins the sound with a jump of phase, which spreads
// a stretch's tone a little: those few stretches are neither the pupil's own tone alone
// nor another's.
SoundCheck CheckOwnSound(const Samples& s, int pupil)
{
    SoundCheck c;
    const size_t window = size_t(s.rate / 10);
    for (size_t from = 0; from + window <= s.values.size(); from += window) {
        if (!Loud(s.values, from, from + window)) continue;
        c.loudMs += 100;
        if (from < window || from + 2 * window > s.values.size() || !Loud(s.values, from - window, from) ||
            !Loud(s.values, from + window, from + 2 * window))
            continue;
        c.judgedMs += 100;
        const double own = ShareAt(s.values, from, from + window, ToneOf(pupil), s.rate);
        if (own > 0.8) c.ownMs += 100;
        int loudest = pupil;
        double other = 0;
        for (int j = 0; j < ClassSize; ++j) {
            if (j == pupil) continue;
            const double share = ShareAt(s.values, from, from + window, ToneOf(j), s.rate);
            if (share > other) {
                other = share;
                loudest = j;
            }
        }
        if (other > 0.2) {
            c.foreignMs += 100;
            if (c.firstForeign.isEmpty())
                c.firstForeign = QStringLiteral("at %1 ms pupil %2's tone holds %3 of the sound, its own %4")
                                     .arg(qint64(from) * 1000 / s.rate)
                                     .arg(loudest)
                                     .arg(other)
                                     .arg(own);
        }
    }
    return c;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestClassTelling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("FW_TEST_FOLDER_ROOT"),
                 "runs on the network share: start it through tests/share/on-share.sh");
    }

    void thirtyPupilsTellAtOnceIntoOneShare()
    {
        QTemporaryDir school(TestFolderRoot() + "/class-XXXXXX");
        QVERIFY2(school.isValid(), qPrintable(school.errorString()));
        const QString saved = school.filePath("saved stories");
        const QString set = school.filePath("storypicsets/Class.storypics");
        QVERIFY(QDir().mkpath(saved) && QDir().mkpath(set));
        QTemporaryDir local;
        std::vector<std::unique_ptr<ClassSoundServer>> servers;
        for (int n = 0; n * PupilsPerServer < ClassSize; ++n) {
            servers.push_back(std::make_unique<ClassSoundServer>(local.filePath(QStringLiteral("pulse%1").arg(n))));
            QVERIFY2(servers.back()->started(), "the class's sound server did not start");
        }
        const auto soundOf = [&servers](const Pupil& p) -> ClassSoundServer& {
            return *servers[size_t(p.number / PupilsPerServer)];
        };

        std::vector<Pupil> pupils(static_cast<size_t>(ClassSize));
        for (int i = 0; i < ClassSize; ++i) {
            Pupil& p = pupils[size_t(i)];
            p.number = i;
            QVERIFY(soundOf(p).addPupil(i));
            QVERIFY(MakeTone(local.filePath(QStringLiteral("tone%1.wav").arg(i)), ToneOf(i), 15, 22050));
            // Pictures that tell the pupils apart by their bytes and by their colours.
            for (int n = 1; n <= PicturesEach; ++n) {
                QImage image(320, 240, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(i * 12, 255, 90 + 50 * n));
                image.setPixelColor(i, n, Qt::white);
                const QString path = set + QStringLiteral("/%1 pupil %2.jpg").arg(n).arg(i, 2, 10, QLatin1Char('0'));
                QVERIFY(image.save(path, nullptr, 90));
                p.pictures << path;
            }
        }

        QElapsedTimer clock;
        clock.start();
        const auto phase = [&clock](const char* what) { qInfo("%s after %lld ms", what, clock.elapsed()); };
        phase("made the pictures and tones");
        // Everyone starts at once.
        for (Pupil& p : pupils) {
            p.process->setProcessEnvironment(soundOf(p).env());
            p.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.process->start(FW_PROBE, QStringList{"tell", saved, NameOf(p.number)} + p.pictures);
        }
        const bool allRecording = WaitForClass(
            pupils, [](const Pupil& p) { return p.lines.contains("recording") || p.count("failed") > 0; }, 300000);
        for (const Pupil& p : pupils) QVERIFY2(p.count("failed") == 0, qPrintable(p.lines.join(" / ")));
        QVERIFY2(allRecording, qPrintable("not every pupil began recording: " + Stragglers(pupils, "recording")));

        phase("everyone records");
        // Each recording hears its own microphone, where its own tone plays.
        for (Pupil& p : pupils) {
            QString stream;
            for (int tries = 0; tries < 100 && stream.isEmpty(); ++tries) {
                stream = soundOf(p).recordingOf(p.process->processId());
                if (stream.isEmpty()) QTest::qWait(100);
            }
            QVERIFY2(!stream.isEmpty(), qPrintable(QStringLiteral("pupil %1 has no recording stream").arg(p.number)));
            QVERIFY(soundOf(p).pactl({"move-source-output", stream, QStringLiteral("pupil%1_mic").arg(p.number)}));
            p.feed->setProcessEnvironment(soundOf(p).env());
            p.feed->start("paplay", {QStringLiteral("--device=pupil%1_feed").arg(p.number), "--latency-msec=50",
                                     local.filePath(QStringLiteral("tone%1.wav").arg(p.number))});
        }
        for (Pupil& p : pupils) QVERIFY(p.feed->waitForStarted(10000));

        phase("every tone plays");
        // Two more pictures each, then the stories end and are named at the same moment.
        for (int picture = 2; picture <= PicturesEach; ++picture) {
            QTest::qWait(2000);
            for (Pupil& p : pupils) p.process->write("next\n");
            QVERIFY2(WaitForClass(
                         pupils, [picture](const Pupil& p) { return p.count("logged ") == picture - 1; }, 300000),
                     "not every pupil went on to the next picture");
        }
        QTest::qWait(2000);
        for (Pupil& p : pupils) p.process->write("end\n");
        const bool allEnded = WaitForClass(
            pupils, [](const Pupil& p) { return p.process->state() == QProcess::NotRunning; }, 300000);
        for (Pupil& p : pupils) {
            p.readLines();
            p.feed->kill();
            p.feed->waitForFinished(5000);
        }
        QVERIFY2(allEnded, "not every pupil's telling ended");

        phase("every story is named");
        // No random folder name was drawn twice; every story is named or kept.
        QSet<QString> randomNames, finalFolders;
        QHash<QString, int> namedBy;
        for (const Pupil& p : pupils) {
            const QString why = QStringLiteral("pupil %1: %2").arg(p.number).arg(p.lines.join(" / "));
            QVERIFY2(p.count("failed") == 0, qPrintable(why));
            randomNames << p.lineStarting("folder ");
            const QString named = p.lineStarting("saved ");
            const QString kept = p.lineStarting("kept ").section(QLatin1Char('|'), 0, 0);
            QVERIFY2(named.isEmpty() != kept.isEmpty(), qPrintable(why));
            const QString folder = named.isEmpty() ? kept : named;
            finalFolders << QDir::cleanPath(folder);
            if (!named.isEmpty()) {
                QCOMPARE(QDir::cleanPath(named), QDir::cleanPath(saved + "/" + NameOf(p.number) + ".story"));
                ++namedBy[NameOf(p.number)];
            } else {
                QVERIFY2(NameOf(p.number) == "Castle" || NameOf(p.number) == "Dragon", qPrintable(why));
                QCOMPARE(QDir::cleanPath(kept), QDir::cleanPath(saved + "/" + p.lineStarting("folder ") + ".story"));
            }
        }
        QCOMPARE(randomNames.size(), ClassSize);
        QCOMPARE(finalFolders.size(), ClassSize);
        // Each shared name went to exactly one of the two pupils who chose it.
        QCOMPARE(namedBy.value("Castle"), 1);
        QCOMPARE(namedBy.value("Dragon"), 1);
        QStringList onShare = QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(onShare.size(), ClassSize);
        for (const QString& f : onShare) QVERIFY2(finalFolders.contains(saved + "/" + f), qPrintable(f));

        // Every story whole, with its own pictures, times and sound.
        for (const Pupil& p : pupils) {
            const QString folder = p.lineStarting("saved ").isEmpty()
                                       ? p.lineStarting("kept ").section(QLatin1Char('|'), 0, 0)
                                       : p.lineStarting("saved ");
            const QString who = QStringLiteral("pupil %1 in %2").arg(p.number).arg(folder);
            const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
            const QStringList sounds = QDir(folder).entryList({"*.wav"}, QDir::Files);
            QVERIFY2(sounds.size() == 1, qPrintable(who + ": " + files.join(",")));
            QCOMPARE(files, (QStringList{sounds.first(), "picture01.jpg", "picture02.jpg", "picture03.jpg", "timing"}));
            for (int n = 1; n <= PicturesEach; ++n)
                QVERIFY2(FileBytes(folder + QStringLiteral("/picture0%1.jpg").arg(n)) == FileBytes(p.pictures[n - 1]),
                         qPrintable(who + ": picture " + QString::number(n)));

            QStringList logged;
            for (const QString& l : p.lines)
                if (l.startsWith("logged ")) logged << TimingText(l.mid(7).toLongLong());
            QCOMPARE(ReadTimingLine(folder), " " + logged.join(" ") + " ");

            const Samples s = ReadSamples(folder + "/" + sounds.first());
            QVERIFY2(s.rate > 0, qPrintable(who));
            QVERIFY2(s.durationMs() > 4000, qPrintable(who + QStringLiteral(": %1 ms").arg(s.durationMs())));
            // The pictures changed while this recording ran, one after the other.
            qint64 before = 0;
            for (const QString& l : p.lines) {
                if (!l.startsWith("logged ")) continue;
                const qint64 at = l.mid(7).toLongLong();
                QVERIFY2(at > before && at < s.durationMs(), qPrintable(who + ": logged " + l));
                before = at;
            }
            const SoundCheck c = CheckOwnSound(s, p.number);
            QVERIFY2(c.loudMs >= 2500, qPrintable(who + QStringLiteral(": only %1 ms of its tone").arg(c.loudMs)));
            QVERIFY2(c.foreignMs == 0, qPrintable(who + ": " + c.firstForeign));
            // On a busy machine the recorder waits on the share and the sound comes with
            // jumps: at least two seconds of it must be the pupil's clean tone.
            qInfo("%s: its own tone alone in %lld of %lld ms", qPrintable(who), c.ownMs, c.judgedMs);
            QVERIFY2(c.ownMs >= 2000,
                     qPrintable(who + QStringLiteral(": its own tone alone in %1 of %2 ms").arg(c.ownMs).arg(c.judgedMs)));
        }
    }
};

QTEST_MAIN(TestClassTelling)
#include "tst_classtelling.moc"

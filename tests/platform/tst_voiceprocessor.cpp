// The voice processing of recordings: switched off it changes nothing; switched on, at
// every recording format, the sound comes back in that format, as long as it went in and
// lined up with it, with noise taken down and a quiet voice brought up.
#include "platform/sound/module/VoiceProcessor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {
// Samples in -1..1, one channel; every channel of the format gets the same.
using Signal = std::vector<double>;

QByteArray Encode(const Signal& s, const WaveFormat& f)
{
    QByteArray b;
    b.reserve(qsizetype(s.size()) * f.blockAlign());
    for (const double v : s) {
        const double c = std::clamp(v, -1.0, 1.0);
        for (int ch = 0; ch < f.channels; ++ch) {
            if (f.bitsPerSample == 8) {
                b.append(char(quint8(std::lround(c * 127.0) + 128)));
            } else {
                const auto u = quint16(qint16(std::lround(c * 32767.0)));
                b.append(char(u & 0xff));
                b.append(char(u >> 8));
            }
        }
    }
    return b;
}

// The first channel of the bytes.
Signal Decode(const QByteArray& b, const WaveFormat& f)
{
    Signal s;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    for (qsizetype i = 0; i + f.blockAlign() <= b.size(); i += f.blockAlign()) {
        if (f.bitsPerSample == 8) s.push_back((int(p[i]) - 128) / 127.0);
        else s.push_back(qint16(quint16(p[i]) | quint16(p[i + 1]) << 8) / 32767.0);
    }
    return s;
}

double Db(double power) { return 10.0 * std::log10(std::max(power, 1e-20)); }

// Feeds the bytes in pieces of uneven length (parts of frames among them), as a sound
// source delivers them, then finishes.
QByteArray Run(VoiceProcessor& p, const QByteArray& in, bool finish = true)
{
    QByteArray out;
    const int pieces[] = {4410, 1, 777, 9000, 3, 2048, 150};
    qsizetype at = 0;
    for (int i = 0; at < in.size(); ++i) {
        const qsizetype n = std::min<qsizetype>(pieces[i % 7], in.size() - at);
        p.process(in.constData() + at, n, out);
        at += n;
        if (p.bytesOut() > p.bytesIn()) return QByteArray("more out than in");
    }
    if (finish) p.finish(out);
    return out;
}

// A voice-like sound: syllables of 100 to 300 ms with gaps of 50 to 250 ms between,
// each on a pitch of its own that glides (120 to 260 Hz), with falling harmonics, for
// `seconds`; level is the RMS while sounding, in dBFS. Always the same sound.
Signal Voice(int rate, double seconds, double levelDb)
{
    Signal s(size_t(seconds * rate), 0.0);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> pick(0, 1);
    const double amp = std::pow(10.0, levelDb / 20.0) * std::sqrt(2.0) / std::sqrt(1.0 + 0.25 + 0.11 + 0.06 + 0.04);
    double t = 0.0;
    while (t < seconds) {
        const double length = 0.1 + 0.2 * pick(random), gap = 0.05 + 0.2 * pick(random);
        const double f0 = 120 + 140 * pick(random), glide = (pick(random) - 0.5) * 60;
        double phase = 0;
        for (size_t i = size_t(t * rate); i < s.size() && i < size_t((t + length) * rate); ++i) {
            const double u = (double(i) / rate - t) / length;
            phase += 2 * M_PI * (f0 + glide * u) / rate;
            double v = 0;
            for (int h = 1; h <= 5; ++h) v += std::sin(h * phase) / h;
            s[i] = amp * v;
        }
        t += length + gap;
    }
    return s;
}

// A few sentences spoken by espeak-ng, at the rate given, scaled so that its words
// (the samples above -80 dBFS) have an RMS of levelDb; empty when it cannot be made.
Signal Speech(int rate, double levelDb)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("speech.wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-w"), path, QStringLiteral("Once upon a time there was a little dragon who lived in a "
                                                             "cave by the sea. Every morning he flew over the village "
                                                             "and the children waved at him. One day a storm came and "
                                                             "the dragon could not find his way home.")});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0) return {};
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) return {};
    std::vector<double> spoken(size_t(info.frames) * size_t(info.channels));
    sf_readf_double(file, spoken.data(), info.frames);
    sf_close(file);
    // Nearest-sample rate change: good enough for a level.
    Signal s(size_t(double(info.frames) * rate / info.samplerate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = spoken[size_t(double(i) * info.samplerate / rate) * size_t(info.channels)];
    double sum = 0;
    size_t words = 0;
    for (const double v : s)
        if (std::abs(v) >= 1e-4) sum += v * v, ++words;
    if (words == 0) return {};
    const double gain = std::pow(10.0, levelDb / 20.0) / std::sqrt(sum / double(words));
    for (double& v : s) v *= gain;
    return s;
}

const QList<WaveFormat>& Formats()
{
    static const QList<WaveFormat> formats{
        {8, 1, 11025},    // low quality
        {8, 1, 44100},    // medium
        {16, 2, 44100},   // high
        {16, 1, 22050}, {16, 1, 16000}, {8, 2, 48000}, {16, 1, 8000}, {16, 2, 32000},
    };
    return formats;
}

void AddFormatRows()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    for (const WaveFormat& f : Formats())
        QTest::addRow("%d-bit %d-channel %d Hz", f.bitsPerSample, f.channels, f.samplesPerSecond)
            << f.bitsPerSample << f.channels << f.samplesPerSecond;
}
}  // namespace

class TestVoiceProcessor : public QObject {
    Q_OBJECT
private slots:
    void processingRates_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("processed");
        QTest::newRow("8000") << 8000 << 8000;
        QTest::newRow("11025") << 11025 << 16000;
        QTest::newRow("16000") << 16000 << 16000;
        QTest::newRow("22050") << 22050 << 32000;
        QTest::newRow("32000") << 32000 << 32000;
        QTest::newRow("44100") << 44100 << 48000;
        QTest::newRow("48000") << 48000 << 48000;
    }
    void processingRates()
    {
        QFETCH(int, rate);
        QFETCH(int, processed);
        QCOMPARE(VoiceProcessor::ProcessingRate(rate), processed);
    }

    void offGivesTheInput_data() { AddFormatRows(); }
    void offGivesTheInput()
    {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        const WaveFormat f{bits, channels, rate};
        std::mt19937 random(7);
        QByteArray in(rate * f.blockAlign() + 1, Qt::Uninitialized);   // a part of a frame at the end
        for (char& c : in) c = char(random());
        VoiceProcessor p(f, false);
        QVERIFY(!p.processing());
        QCOMPARE(Run(p, in), in);
        QCOMPARE(p.bytesOut(), qint64(in.size()));
    }

    // Everything comes out, as many frames as went in, while at most HeldBackMs is held
    // back on the way; and the output lines up with the input to within a sample.
    void lengthAndAlignment_data() { AddFormatRows(); }
    void lengthAndAlignment()
    {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        const WaveFormat f{bits, channels, rate};
        // Clicks of noise at uneven places over a voice: sharp enough to place exactly.
        Signal s = Voice(rate, 2.0, -20);
        std::mt19937 random(3);
        std::uniform_real_distribution<double> noise(-0.5, 0.5);
        for (const double at : {0.31, 0.77, 1.13, 1.52, 1.86})
            for (size_t i = size_t(at * rate); i < size_t((at + 0.02) * rate); ++i) s[i] += noise(random);
        const QByteArray in = Encode(s, f);

        VoiceProcessor p(f, true);
        QVERIFY(p.processing());
        QByteArray out;
        const qsizetype piece = rate / 50 * f.blockAlign() + f.blockAlign() / 2;
        const qint64 heldBackMost = qint64(VoiceProcessor::HeldBackMs) * rate / 1000 * f.blockAlign();
        for (qsizetype at = 0; at < in.size(); at += piece) {
            p.process(in.constData() + at, std::min(piece, in.size() - at), out);
            QVERIFY2(p.bytesIn() - p.bytesOut() <= heldBackMost + f.blockAlign(),
                     qPrintable(QStringLiteral("%1 bytes held back").arg(p.bytesIn() - p.bytesOut())));
            QVERIFY(p.bytesOut() >= 0 && p.bytesOut() <= p.bytesIn());
            QCOMPARE(qint64(out.size()), p.bytesOut());
        }
        p.finish(out);
        QCOMPARE(out.size(), in.size());

        const Signal o = Decode(out, f);
        const Signal i0 = Decode(in, f);
        int best = 0;
        double bestSum = -1e300;
        const int most = rate / 200;   // 5 ms either way
        for (int lag = -most; lag <= most; ++lag) {
            double sum = 0;
            for (size_t i = size_t(rate / 4); i + size_t(most) < i0.size(); ++i) sum += i0[i] * o[size_t(int(i) + lag)];
            if (sum > bestSum) {
                bestSum = sum;
                best = lag;
            }
        }
        QVERIFY2(std::abs(best) <= 1, qPrintable(QStringLiteral("the output is %1 samples late").arg(best)));
    }

    // A tone in steady noise at 5 dB: the noise left between the notes is far lower
    // against the tone than it was.
    void noiseIsTakenDown_data() { AddFormatRows(); }
    void noiseIsTakenDown()
    {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        const WaveFormat f{bits, channels, rate};
        const double seconds = 8;
        Signal s(size_t(seconds * rate));
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0, 1);
        // Notes of 400 ms with 400 ms between: 5 dB above the noise while they sound.
        const double toneRms = 0.1, noiseRms = toneRms / std::pow(10.0, 5.0 / 20.0);
        auto sounding = [&](size_t i) { return std::fmod(double(i) / rate, 0.8) < 0.4; };
        for (size_t i = 0; i < s.size(); ++i) {
            const double tone = sounding(i) ? toneRms * std::sqrt(2.0) * std::sin(2 * M_PI * 440.0 * double(i) / rate) : 0;
            s[i] = tone + noiseRms * noise(random);
        }
        VoiceProcessor p(f, true);
        const Signal in = Decode(Encode(s, f), f), out = Decode(Run(p, Encode(s, f)), f);
        QCOMPARE(out.size(), in.size());
        // Measured over the last half, once the suppressor has learnt the noise; the
        // edges of each note are left out.
        auto snr = [&](const Signal& x) {
            double on = 0, off = 0;
            size_t nOn = 0, nOff = 0;
            for (size_t i = size_t(seconds / 2 * rate); i < x.size(); ++i) {
                const double t = std::fmod(double(i) / rate, 0.8);
                if (t > 0.05 && t < 0.35) on += x[i] * x[i], ++nOn;
                else if (t > 0.45 && t < 0.75) off += x[i] * x[i], ++nOff;
            }
            on /= double(nOn);
            off /= double(nOff);
            return Db(std::max(on - off, 1e-12)) - Db(off);
        };
        const double before = snr(in), after = snr(out);
        QVERIFY2(before > 3 && before < 7, qPrintable(QString::number(before)));
        QVERIFY2(after >= before + 10, qPrintable(QStringLiteral("%1 dB before, %2 dB after").arg(before).arg(after)));
    }

    // Speech (espeak-ng's) at every loudness comes out near -20 dBFS: a whispered story
    // much louder, a shouted one softer, never clipped.
    void levelIsEvened_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("inDb");
        QTest::newRow("low quality, whispered") << 8 << 1 << 11025 << -40.0;
        QTest::newRow("medium quality, soft") << 8 << 1 << 44100 << -30.0;
        QTest::newRow("high quality, whispered") << 16 << 2 << 44100 << -40.0;
        QTest::newRow("high quality, soft") << 16 << 2 << 44100 << -30.0;
        QTest::newRow("high quality, shouted") << 16 << 2 << 44100 << -8.0;
    }
    void levelIsEvened()
    {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(double, inDb);
        const WaveFormat f{bits, channels, rate};
        const Signal s = Speech(rate, inDb);
        QVERIFY(!s.empty());
        VoiceProcessor p(f, true);
        const Signal in = Decode(Encode(s, f), f), out = Decode(Run(p, Encode(s, f)), f);
        // Over the words of the second half, once the gain has found the voice.
        double sumIn = 0, sumOut = 0;
        for (size_t i = s.size() / 2; i < s.size(); ++i) {
            if (std::abs(s[i]) < 1e-4) continue;
            sumIn += in[i] * in[i];
            sumOut += out[i] * out[i];
        }
        const double before = Db(sumIn), after = Db(sumOut) - Db(sumIn) + inDb;
        const QString figures = QStringLiteral("%1 dBFS in, %2 dBFS out").arg(inDb).arg(after);
        QVERIFY2(before > -1e3 && std::abs(after - -20.0) <= 4.0, qPrintable(figures));
        double peak = 0;
        for (const double v : out) peak = std::max(peak, std::abs(v));
        QVERIFY2(peak < 0.999, qPrintable(QString::number(peak)));
    }

    // After finishing, the same processor takes a new stretch of sound from a fresh start.
    void goesOnAfterFinishing()
    {
        const WaveFormat f{16, 1, 22050};
        VoiceProcessor p(f, true);
        const QByteArray in = Encode(Voice(22050, 0.5, -20), f);
        QCOMPARE(Run(p, in).size(), in.size());
        QCOMPARE(Run(p, in).size(), in.size());
        QCOMPARE(p.bytesOut(), 2 * qint64(in.size()));
        QVERIFY(p.processing());
    }
};

QTEST_GUILESS_MAIN(TestVoiceProcessor)
#include "tst_voiceprocessor.moc"

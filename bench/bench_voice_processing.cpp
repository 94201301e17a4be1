// What the voice processing does to a story told in a noisy classroom, through the real
// sound server's virtual microphone and the real recorder. The benchmark makes its own
// material with espeak-ng: a story spoken by one voice, classroom babble of four other
// voices telling other things, and broadband noise, mixed at 5 dB signal to noise. It
// prints the signal to noise ratio recorded plain and with processing, the speech level
// recorded for speech played at -40, -30 and -20 dBFS, how the processed sound lines up
// with what went in, and the processor time per recorded second, plain and processed.
// Needs a sound server: source the env file that scripts/servers.sh writes.
// usage: bench_voice_processing [levels]   (levels: only the speech levels)
#include "formats/Globals.h"
#include "formats/VoiceSetting.h"
#include "bench/BenchSound.h"
#include "bench/ProcessFigures.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/module/VoiceProcessor.h"
#include "telling/Recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {
using Signal = std::vector<double>;
constexpr int Rate = 22050;            // the material's rate
constexpr int FrameMs = 10;            // power is compared in frames of this length
constexpr double SettleSeconds = 5;    // left out of the figures: the processing adapts

Signal ReadMono(const QString& path, int* rate = nullptr)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f) return {};
    std::vector<double> all(size_t(info.frames) * size_t(info.channels));
    sf_readf_double(f, all.data(), info.frames);
    sf_close(f);
    Signal s(size_t(info.frames));
    for (size_t i = 0; i < s.size(); ++i) s[i] = all[i * size_t(info.channels)];
    if (rate) *rate = info.samplerate;
    return s;
}

bool WriteMono(const QString& path, const Signal& s)
{
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    Signal c(s);
    for (double& v : c) v = std::clamp(v, -1.0, 1.0);
    sf_writef_double(f, c.data(), sf_count_t(c.size()));
    sf_close(f);
    return true;
}

Signal Speak(const QDir& dir, const QString& voice, const QString& text)
{
    const QString path = dir.filePath(voice + QStringLiteral(".wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("150"),
                                               QStringLiteral("-w"), path, text});
    if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0) return {};
    int rate = 0;
    Signal s = ReadMono(path, &rate);
    return rate == Rate ? s : Signal{};
}

// Power in 10 ms frames of a signal at `rate`.
std::vector<double> FramePower(const Signal& s, int rate)
{
    const size_t n = size_t(rate * FrameMs / 1000);
    std::vector<double> p(s.size() / n);
    for (size_t f = 0; f < p.size(); ++f) {
        double sum = 0;
        for (size_t i = f * n; i < (f + 1) * n; ++i) sum += s[i] * s[i];
        p[f] = sum / double(n);
    }
    return p;
}

double Db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

// Where the material begins in a recording, in frames: the best correlation of the
// loudness outlines (in dB, floored 50 dB under the loudest), which neither the gain nor
// the depth of the pauses throws.
int Offset(const std::vector<double>& material, const std::vector<double>& recorded)
{
    auto outline = [](const std::vector<double>& p) {
        const double top = Db(*std::max_element(p.begin(), p.end()));
        std::vector<double> o(p.size());
        for (size_t i = 0; i < p.size(); ++i) o[i] = std::max(Db(p[i]), top - 50);
        return o;
    };
    const std::vector<double> a = outline(material), b = outline(recorded);
    int best = 0;
    double bestScore = -1e300;
    for (int lag = 0; lag + int(a.size()) <= int(b.size()); ++lag) {
        double ma = 0, mb = 0;
        for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i + size_t(lag)];
        ma /= double(a.size());
        mb /= double(a.size());
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const double x = a[i] - ma, y = b[i + size_t(lag)] - mb;
            ab += x * y, aa += x * x, bb += y * y;
        }
        const double score = ab / std::sqrt(std::max(aa * bb, 1e-30));
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// The frames where the story's speaker speaks, and where he is silent (well away from
// his words), past the settling time.
struct Mask {
    std::vector<size_t> speech, pause;
};

Mask SpeechMask(const std::vector<double>& clean)
{
    const double loudest = *std::max_element(clean.begin(), clean.end());
    Mask m;
    const size_t from = size_t(SettleSeconds * 1000 / FrameMs);
    for (size_t f = from; f < clean.size(); ++f) {
        if (Db(clean[f]) > Db(loudest) - 30) {
            m.speech.push_back(f);
            continue;
        }
        bool quietAround = true;
        for (size_t g = f >= 8 ? f - 8 : 0; g < std::min(clean.size(), f + 9); ++g)
            quietAround = quietAround && Db(clean[g]) < Db(loudest) - 50;
        if (quietAround) m.pause.push_back(f);
    }
    return m;
}

double Mean(const std::vector<double>& p, const std::vector<size_t>& frames, int offset)
{
    double sum = 0;
    size_t n = 0;
    for (const size_t f : frames) {
        const size_t at = f + size_t(offset);
        if (at < p.size()) sum += p[at], ++n;
    }
    return n ? sum / double(n) : 0;
}

// Speech frames against pause frames: the noise heard while the speaker is silent is
// taken as what lies under his words too.
double Snr(const std::vector<double>& p, const Mask& m, int offset)
{
    const double speech = Mean(p, m.speech, offset), pause = Mean(p, m.pause, offset);
    return Db(std::max(speech - pause, 1e-20)) - Db(pause);
}

struct Recorded {
    Signal sound;
    int rate = 0;
    double cpuSeconds = 0;
    qint64 recordedMs = 0;
    bool ok = false;
};

// Tells a "story" at high quality while the file plays into the virtual microphone.
Recorded Record(const QString& file, const QString& folder, bool processVoice, int quality)
{
    Recorded r;
    Options.RecordQuality = qint16(quality);
    VoiceSetting::SetProcessVoice(processVoice);
    const QString story = QDir(folder).filePath(QStringLiteral("story.wav"));
    QFile::remove(story);
    TempStoryFolder = folder;
    if (!StartRecording(story)) return r;
    RunFor(300);
    const double cpu0 = CpuSeconds();
    const qint64 at0 = RecordingPosition();
    QProcess feed;
    feed.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtual_mic_feed"), file});
    if (!feed.waitForStarted(5000)) return r;
    while (feed.state() != QProcess::NotRunning) RunFor(50);
    RunFor(500);
    r.cpuSeconds = CpuSeconds() - cpu0;
    r.recordedMs = RecordingPosition() - at0;
    PauseRecording();
    SaveRecording();
    // FW_BENCH_KEEP names a folder to keep each recording in, to listen to.
    static int run = 0;
    if (const QByteArray keep = qgetenv("FW_BENCH_KEEP"); !keep.isEmpty())
        QFile::copy(story, QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("run%1-%2.wav").arg(++run).arg(processVoice ? QStringLiteral("processed") : QStringLiteral("plain"))));
    r.sound = ReadMono(story, &r.rate);
    r.ok = !r.sound.empty();
    return r;
}

// Frames of 10 ms compare at any rate.
std::vector<double> RecordedPower(const Recorded& r) { return FramePower(r.sound, r.rate); }

const char* StoryText =
    "Once upon a time there was a little dragon who lived in a cave by the sea. Every morning he flew over the "
    "village, and the children waved at him from the school yard. One day a great storm came over the hills. "
    "The wind howled and the rain came down, and the dragon could not find his way home. He landed on the roof "
    "of the school. The children opened the window and gave him a warm blanket and a cup of cocoa. When the sun "
    "came out again, he thanked them and flew home, and every year after that he came back to visit.";
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir d(dir.path());
    SoundDevice::setScratchFolder(dir.path());
    AdminFolder = dir.path();

    // The material.
    Signal speech = Speak(d, QStringLiteral("en-gb"), QString::fromLatin1(StoryText));
    const QStringList babbleVoices{QStringLiteral("en-us+f3"), QStringLiteral("en+m3"), QStringLiteral("en-gb-x-rp+f2"),
                                   QStringLiteral("en+m7")};
    const QStringList babbleTexts{
        QStringLiteral("Can I borrow your red pencil please, I lost mine at lunch time and I need it for my picture."),
        QStringLiteral("We are going to the swimming pool on Friday and my brother says the water is really cold."),
        QStringLiteral("Miss, Miss, I have finished my sums, can I go and read a book in the corner now please?"),
        QStringLiteral("Look at this, I made a rocket out of a box and some paper and it has got three windows.")};
    if (speech.empty()) {
        std::fprintf(stderr, "espeak-ng could not speak (package espeak-ng)\n");
        return 1;
    }
    // Silence before the story, so that the processing has the noise alone for a moment.
    speech.insert(speech.begin(), size_t(2 * Rate), 0.0);
    Signal babble(speech.size(), 0.0);
    for (int v = 0; v < babbleVoices.size(); ++v) {
        const Signal talk = Speak(d, babbleVoices.at(v), babbleTexts.at(v));
        if (talk.empty()) return 1;
        // Each child talks on and on, starting at a different moment.
        for (size_t i = 0; i < babble.size(); ++i) babble[i] += talk[(i + size_t(v) * 7919) % talk.size()];
    }
    std::mt19937 random(1);
    std::normal_distribution<double> gauss(0, 1);
    auto rms = [](const Signal& s) {
        double sum = 0;
        for (const double v : s) sum += v * v;
        return std::sqrt(sum / double(s.size()));
    };
    const std::vector<double> cleanPower = FramePower(speech, Rate);
    const Mask mask = SpeechMask(cleanPower);
    const double speechRms = std::sqrt(Mean(cleanPower, mask.speech, 0));
    // Babble and broadband noise of equal power, together 5 dB under the speech.
    const double babbleRms = rms(babble);
    Signal noise(speech.size());
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = babble[i] / babbleRms + gauss(random);
    const double noiseScale = speechRms / std::pow(10.0, 5.0 / 20.0) / rms(noise);
    Signal mix(speech.size());
    const double toLevel = std::pow(10.0, -26.0 / 20.0) / speechRms;   // speech at -26 dBFS
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = (speech[i] + noise[i] * noiseScale) * toLevel;
    const QString mixFile = d.filePath(QStringLiteral("classroom.wav"));
    WriteMono(mixFile, mix);
    const double mixedSnr = Snr(FramePower(mix, Rate), mask, 0);

    std::printf("Voice processing through the virtual microphone and the recorder\n");
    std::printf("  material: %.1f s of espeak-ng speech at -26 dBFS, four babbling voices and broadband noise; "
                "signal to noise as mixed: %.1f dB\n",
                double(speech.size()) / Rate, mixedSnr);

    const bool levelsOnly = argc > 1 && QByteArray(argv[1]) == "levels";
    // Signal to noise and processor time, at high quality and low.
    std::printf("\n  %-28s %10s %12s %14s\n", "", "SNR dB", "CPU s/s", "% of one core");
    double plainCpu[4] = {}, cleanCpu[4] = {};
    double snrPlain = 0, snrClean = 0;
    for (const int quality : {3, 1}) {
        for (const bool on : {false, true}) {
            if (levelsOnly) break;
            const Recorded r = Record(mixFile, dir.path(), on, quality);
            if (!r.ok || r.recordedMs <= 0) {
                std::fprintf(stderr, "nothing was recorded: is a sound server running (PULSE_SERVER)?\n");
                return 1;
            }
            const std::vector<double> p = RecordedPower(r);
            const int offset = Offset(cleanPower, p);
            const double snr = Snr(p, mask, offset);
            const double perSecond = r.cpuSeconds / (double(r.recordedMs) / 1000.0);
            (on ? cleanCpu : plainCpu)[quality] = perSecond;
            if (quality == 3) (on ? snrClean : snrPlain) = snr;
            std::printf("  %-28s %10.1f %12.4f %14.2f\n",
                        qPrintable(QStringLiteral("%1, %2").arg(quality == 3 ? QStringLiteral("high quality")
                                                                             : QStringLiteral("low quality"),
                                                                 on ? QStringLiteral("processed")
                                                                    : QStringLiteral("plain"))),
                        snr, perSecond, perSecond * 100);
        }
    }
    std::printf("  SNR gained at high quality: %.1f dB (target: at least 10 dB)\n", snrClean - snrPlain);
    std::printf("  processor time added: high quality %.2f%%, low quality %.2f%% of one core (target: at most 3%%)\n",
                (cleanCpu[3] - plainCpu[3]) * 100, (cleanCpu[1] - plainCpu[1]) * 100);

    // Speech level for quiet and ordinary voices.
    std::printf("\n  speech played at    recorded plain   processed (high quality; target: within 3 dB of -20 dBFS)\n");
    for (const double level : {-40.0, -30.0, -20.0}) {
        Signal played(speech.size());
        const double gain = std::pow(10.0, level / 20.0) / speechRms;
        for (size_t i = 0; i < played.size(); ++i) played[i] = speech[i] * gain;
        const QString file = d.filePath(QStringLiteral("level.wav"));
        WriteMono(file, played);
        double recorded[2] = {};
        for (const bool on : {false, true}) {
            const Recorded r = Record(file, dir.path(), on, 3);
            if (!r.ok) return 1;
            const std::vector<double> p = RecordedPower(r);
            const int offset = Offset(cleanPower, p);
            recorded[on] = Db(Mean(p, mask.speech, offset));
            if (std::getenv("FW_BENCH_OFFSETS")) std::printf("    (material found at %d ms)\n", offset * FrameMs);
        }
        std::printf("  %6.0f dBFS          %6.1f dBFS      %6.1f dBFS\n", level, recorded[0], recorded[1]);
    }

    // How the processed sound lines up with its input, measured on the processor at the
    // high quality format: the recorder counts picture moments in captured sound.
    const WaveFormat high{16, 2, 44100};
    VoiceProcessor processor(high, true);
    QByteArray in, out;
    for (size_t i = 0; i < mix.size() * 2; ++i) {
        const auto u = quint16(qint16(std::lround(std::clamp(mix[i / 2], -1.0, 1.0) * 32767)));
        for (int c = 0; c < 2; ++c) in.append(char(u & 0xff)).append(char(u >> 8));
    }
    qint64 heldMost = 0;
    for (qsizetype at = 0; at < in.size(); at += 4410 * 4) {
        processor.process(in.constData() + at, std::min<qsizetype>(4410 * 4, in.size() - at), out);
        heldMost = std::max(heldMost, processor.bytesIn() - processor.bytesOut());
    }
    processor.finish(out);
    auto sample = [](const QByteArray& b, size_t i) {
        return double(qint16(quint16(uchar(b[qsizetype(i * 4)])) | quint16(uchar(b[qsizetype(i * 4 + 1)])) << 8));
    };
    int best = 0;
    double bestSum = -1e300;
    const size_t frames = size_t(in.size() / 4);
    for (int lag = -220; lag <= 220; ++lag) {
        double sum = 0;
        for (size_t i = 44100 * 6; i + 220 < frames; i += 3) sum += sample(in, i) * sample(out, size_t(int(i) + lag));
        if (sum > bestSum) bestSum = sum, best = lag;
    }
    std::printf("\n  processed sound against its input: %d samples (%.2f ms) late; %lld of %lld bytes out; held back "
                "at most %.1f ms, waited for at each pause\n",
                best, best * 1000.0 / 44100, qint64(out.size()), qint64(in.size()), heldMost / 4 * 1000.0 / 44100);
    return 0;
}

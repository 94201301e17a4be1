#include "platform/sound/module/VoiceProcessor.h"

// The processor tells its options apart by the address of a static inside an inline
// template (webrtc::Config): this module must use the library's own, not a hidden copy,
// or the options it sets are never seen (the sound module hides its symbols).
#pragma GCC visibility push(default)
#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>
#pragma GCC visibility pop

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The samples by which the processor's output trails its input at each of its rates:
// the noise suppressor's overlapping analysis windows (6 ms), and at 32 and 48 kHz the
// filters that split the sound into bands for it.
int ProcessorDelay(int rate)
{
    switch (rate) {
    case 8000: return 48;
    case 16000: return 96;
    case 32000: return 196;
    default: return 334;
    }
}

// Speech is brought to about -20 dBFS whether the pupil whispers or shouts: the gain
// adapts towards a peak envelope 6 dB below full scale, with up to this much fixed
// gain in the compressor, and the limiter keeps the loudest words from clipping.
constexpr int TargetPeakBelowFullScale = 6;
constexpr int CompressionGainDb = 15;

SwrContext* NewResampler(int from, int to, int channels)
{
    if (from == to) return nullptr;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    SwrContext* swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &layout, AV_SAMPLE_FMT_S16, to, &layout, AV_SAMPLE_FMT_S16, from, 0, nullptr) < 0)
        return nullptr;
    if (swr_init(swr) < 0) swr_free(&swr);
    return swr;
}

// Resamples interleaved 16-bit samples; without a resampler (same rate) they pass as they are.
void Resample(SwrContext* swr, const int16_t* in, int frames, int channels, std::vector<int16_t>& out)
{
    if (!swr) {
        out.insert(out.end(), in, in + size_t(frames) * channels);
        return;
    }
    const int room = swr_get_out_samples(swr, frames);
    if (room <= 0) return;
    const size_t at = out.size();
    out.resize(at + size_t(room) * channels);
    auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
    const auto* src = reinterpret_cast<const uint8_t*>(in);
    const int got = swr_convert(swr, &dst, room, frames ? &src : nullptr, frames);
    out.resize(at + size_t(std::max(0, got)) * channels);
}
}  // namespace

struct VoiceProcessor::Engine {
    int channels = 1;
    int bits = 16;
    int rate = 0;
    int frameSamples = 0;   // per channel, 10 ms at the processing rate
    SwrContext* up = nullptr;
    SwrContext* down = nullptr;
    std::unique_ptr<webrtc::AudioProcessing> apm;
    std::vector<int16_t> pending;   // processing-rate samples short of a whole frame
    int toDrop = 0;                 // processor output still to drop, in frames
    QByteArray partial;             // the start of an input frame whose rest is to come
    qint64 framesIn = 0;
    qint64 framesOut = 0;
    webrtc::AudioFrame frame;

    ~Engine()
    {
        swr_free(&up);
        swr_free(&down);
    }

    bool start(const WaveFormat& format)
    {
        channels = format.channels;
        bits = format.bitsPerSample;
        rate = ProcessingRate(format.samplesPerSecond);
        frameSamples = rate / 100;
        swr_free(&up);
        swr_free(&down);
        up = NewResampler(format.samplesPerSecond, rate, channels);
        down = NewResampler(rate, format.samplesPerSecond, channels);
        if (rate != format.samplesPerSecond && (!up || !down)) return false;
        // The gain is the digital kind: there is no microphone volume for it to turn.
        webrtc::Config config;
        config.Set<webrtc::ExperimentalAgc>(new webrtc::ExperimentalAgc(false));
        apm.reset(webrtc::AudioProcessing::Create(config));
        if (!apm) return false;
        const auto layout = channels == 2 ? webrtc::AudioProcessing::kStereo : webrtc::AudioProcessing::kMono;
        if (apm->Initialize(rate, rate, rate, layout, layout, layout) != webrtc::AudioProcessing::kNoError) return false;
        bool ok = apm->high_pass_filter()->Enable(true) == 0;
        // Classroom babble is loud and close: the strongest suppression it has.
        ok = ok && apm->noise_suppression()->set_level(webrtc::NoiseSuppression::kVeryHigh) == 0;
        ok = ok && apm->noise_suppression()->Enable(true) == 0;
        ok = ok && apm->gain_control()->set_mode(webrtc::GainControl::kAdaptiveDigital) == 0;
        ok = ok && apm->gain_control()->set_target_level_dbfs(TargetPeakBelowFullScale) == 0;
        ok = ok && apm->gain_control()->set_compression_gain_db(CompressionGainDb) == 0;
        ok = ok && apm->gain_control()->enable_limiter(true) == 0;
        ok = ok && apm->gain_control()->Enable(true) == 0;
        pending.clear();
        partial.clear();
        toDrop = ProcessorDelay(rate);
        framesIn = framesOut = 0;
        return ok;
    }

    // Samples of the input format as 16-bit.
    void toSamples(const char* data, qint64 frames, std::vector<int16_t>& s) const
    {
        const qint64 count = frames * channels;
        s.resize(size_t(count));
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        if (bits == 8) {
            for (qint64 i = 0; i < count; ++i) s[size_t(i)] = int16_t((int(p[i]) - 128) * 256);
        } else {
            for (qint64 i = 0; i < count; ++i) s[size_t(i)] = int16_t(quint16(p[2 * i]) | quint16(p[2 * i + 1]) << 8);
        }
    }

    void fromSamples(const int16_t* s, qint64 frames, QByteArray& out) const
    {
        const qint64 count = frames * channels;
        const qsizetype at = out.size();
        out.resize(at + count * (bits / 8));
        auto* p = reinterpret_cast<unsigned char*>(out.data() + at);
        if (bits == 8) {
            for (qint64 i = 0; i < count; ++i) p[i] = (unsigned char)std::clamp(int(std::lround(s[i] / 256.0)) + 128, 0, 255);
        } else {
            for (qint64 i = 0; i < count; ++i) {
                const auto u = quint16(s[i]);
                p[2 * i] = (unsigned char)(u & 0xff);
                p[2 * i + 1] = (unsigned char)(u >> 8);
            }
        }
    }

    // Runs input-format samples through; appends what is ready, never more frames than
    // went in.
    void run(const int16_t* samples, qint64 frames, qint64 counted, QByteArray& out)
    {
        framesIn += counted;
        Resample(up, samples, int(frames), channels, pending);
        std::vector<int16_t> processed;
        const size_t whole = size_t(frameSamples) * channels;
        size_t used = 0;
        while (pending.size() - used >= whole) {
            frame.sample_rate_hz_ = rate;
            frame.num_channels_ = channels;
            frame.samples_per_channel_ = size_t(frameSamples);
            std::copy_n(pending.data() + used, whole, frame.data_);
            used += whole;
            // A frame the processor refuses keeps its own sound.
            apm->ProcessStream(&frame);
            const int drop = std::min(toDrop, frameSamples);
            toDrop -= drop;
            processed.insert(processed.end(), frame.data_ + size_t(drop) * channels, frame.data_ + whole);
        }
        pending.erase(pending.begin(), pending.begin() + qsizetype(used));
        std::vector<int16_t> back;
        Resample(down, processed.data(), int(processed.size() / size_t(channels)), channels, back);
        const qint64 ready = std::min<qint64>(qint64(back.size()) / channels, framesIn - framesOut);
        fromSamples(back.data(), ready, out);
        framesOut += ready;
    }
};

VoiceProcessor::VoiceProcessor(const WaveFormat& format, bool enabled) : m_format(format)
{
    if (!enabled || !format.isValidPcm()) return;
    m_engine = std::make_unique<Engine>();
    if (!m_engine->start(format)) m_engine.reset();
}

VoiceProcessor::~VoiceProcessor() = default;

bool VoiceProcessor::processing() const { return m_engine != nullptr; }

int VoiceProcessor::ProcessingRate(int samplesPerSecond)
{
    for (const int rate : {8000, 16000, 32000}) {
        if (samplesPerSecond <= rate) return rate;
    }
    return 48000;
}

void VoiceProcessor::passThrough(const char* data, qint64 bytes, QByteArray& out)
{
    out.append(data, bytes);
    m_bytesIn += bytes;
    m_bytesOut += bytes;
}

void VoiceProcessor::process(const char* data, qint64 bytes, QByteArray& out)
{
    if (bytes <= 0) return;
    if (!m_engine) return passThrough(data, bytes, out);
    Engine& e = *m_engine;
    const int align = m_format.blockAlign();
    if (!e.partial.isEmpty()) {
        e.partial.append(data, bytes);
        QByteArray joined;
        joined.swap(e.partial);
        const qint64 frames = joined.size() / align;
        e.partial = joined.mid(frames * align);
        std::vector<int16_t> s;
        e.toSamples(joined.constData(), frames, s);
        const qint64 before = out.size();
        e.run(s.data(), frames, frames, out);
        m_bytesIn += frames * align;
        m_bytesOut += out.size() - before;
        return;
    }
    const qint64 frames = bytes / align;
    e.partial = QByteArray(data + frames * align, bytes - frames * align);
    std::vector<int16_t> s;
    e.toSamples(data, frames, s);
    const qint64 before = out.size();
    e.run(s.data(), frames, frames, out);
    m_bytesIn += frames * align;
    m_bytesOut += out.size() - before;
}

void VoiceProcessor::finish(QByteArray& out)
{
    if (!m_engine) return;
    Engine& e = *m_engine;
    const qint64 before = out.size();
    // Silence after the end pushes the held-back sound out; what it brings itself is
    // not kept (run never gives more frames than went in).
    const int chunk = m_format.samplesPerSecond / 100 + 1;
    const std::vector<int16_t> silence(size_t(chunk) * m_format.channels, 0);
    for (int i = 0; i < 2 * HeldBackMs && e.framesOut < e.framesIn; ++i) e.run(silence.data(), chunk, 0, out);
    m_bytesOut += out.size() - before;
    if (!e.start(m_format)) m_engine.reset();
}

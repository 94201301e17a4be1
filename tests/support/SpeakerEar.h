#pragma once
// Hears the test sound server's speakers (virtual_speaker.monitor) from a thread of its
// own: the moments, in ns on the caller's clock, at which loud sound began after a quiet
// stretch. The clock is the caller's, never the program's, so what is heard can be set
// beside what the screen showed.
#include <QElapsedTimer>

#include <pulse/simple.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

class SpeakerEar {
public:
    // loud: the sample level that counts as sound; quietNs: how long it must have been
    // quiet before a loud sample starts a new onset.
    SpeakerEar(const QElapsedTimer& clock, int loud, qint64 quietNs) : m_clock(clock), m_loud(loud), m_quietNs(quietNs)
    {
        pa_sample_spec format{PA_SAMPLE_S16LE, Rate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = uint32_t(Block * 2);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "ear", PA_STREAM_RECORD, "virtual_speaker.monitor", "ear", &format, nullptr,
                                 &attr, &error);
        if (m_stream) m_thread = std::thread([this] { run(); });
    }
    ~SpeakerEar()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_stream) pa_simple_free(m_stream);
    }
    SpeakerEar(const SpeakerEar&) = delete;
    SpeakerEar& operator=(const SpeakerEar&) = delete;

    bool ok() const { return m_stream != nullptr; }
    std::vector<qint64> onsetsNs()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_onsets;
    }

private:
    static constexpr int Rate = 44100;
    static constexpr int Block = Rate / 200;   // 5 ms
    void run()
    {
        std::vector<short> block(Block);
        qint64 quietSince = 0;
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_stream, block.data(), block.size() * sizeof(short), &error) < 0) break;
            // The block's last sample was heard its latency ago (what still waits to be read).
            const qint64 endNs = m_clock.nsecsElapsed() - qint64(pa_simple_get_latency(m_stream, &error)) * 1000;
            for (size_t i = 0; i < block.size(); ++i) {
                const qint64 atNs = endNs - qint64(block.size() - 1 - i) * 1'000'000'000 / Rate;
                if (std::abs(int(block[i])) < m_loud) {
                    if (quietSince == 0) quietSince = atNs;
                    continue;
                }
                if (quietSince != 0 && atNs - quietSince > m_quietNs) {
                    const std::lock_guard<std::mutex> lock(m_lock);
                    m_onsets.push_back(atNs);
                }
                quietSince = 0;
            }
        }
    }

    const QElapsedTimer& m_clock;
    const int m_loud;
    const qint64 m_quietNs;
    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<qint64> m_onsets;
};

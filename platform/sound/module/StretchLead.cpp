#include "platform/sound/module/StretchLead.h"

#include <QMutex>
#include <QMutexLocker>

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
// The lead goes up and down within each of the stretcher's sequences: clicks that fall at
// many points of them give its mean.
constexpr int Clicks = 24;
constexpr double FirstClickSeconds = 0.5;
constexpr double ClickGapSeconds = 0.3131;   // uneven against the stretcher's sequences
constexpr int ClickFrames = 40;

double MeasureLead(int rate, double tempo)
{
    // A quiet tone with loud short clicks at known frames.
    const int length = int((FirstClickSeconds + Clicks * ClickGapSeconds + 0.5) * rate);
    std::vector<float> in(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) in[size_t(i)] = 0.1f * float(std::sin(2 * M_PI * 300.0 * i / rate));
    std::vector<int> at;
    for (int c = 0; c < Clicks; ++c) {
        at.push_back(int((FirstClickSeconds + c * ClickGapSeconds) * rate));
        for (int j = 0; j < ClickFrames; ++j) in[size_t(at.back() + j)] = (j % 2) ? 0.95f : -0.95f;
    }
    soundtouch::SoundTouch stretch;
    stretch.setSampleRate(uint(rate));
    stretch.setChannels(1);
    stretch.setTempo(tempo);
    std::vector<float> out, piece(4096);
    const auto take = [&] {
        uint got;
        while ((got = stretch.receiveSamples(piece.data(), uint(piece.size()))) > 0)
            out.insert(out.end(), piece.begin(), piece.begin() + got);
    };
    for (int i = 0; i < length; i += 4096) {
        stretch.putSamples(in.data() + i, uint(std::min(4096, length - i)));
        take();
    }
    stretch.flush();
    take();
    // Each click found near where the tempo alone puts it (at speed some are left out).
    std::vector<double> leads;
    for (const int click : at) {
        const double expected = click / tempo;
        const size_t from = size_t(std::max(0.0, expected - 0.15 * rate));
        const size_t to = std::min(out.size(), size_t(expected + 0.15 * rate));
        for (size_t i = from; i < to; ++i) {
            if (std::fabs(out[i]) > 0.8f) {
                leads.push_back(click - double(i) * tempo);
                break;
            }
        }
    }
    if (leads.empty()) return 0;
    double sum = 0;
    for (const double lead : leads) sum += lead;
    return sum / double(leads.size());
}
}

double StretchLeadFrames(int rate, double tempo)
{
    static QMutex lock;
    static std::map<std::pair<int, long>, double> measured;
    const std::pair<int, long> key{rate, std::lround(tempo * 1000)};
    const QMutexLocker locked(&lock);
    const auto found = measured.find(key);
    if (found != measured.end()) return found->second;
    const double lead = MeasureLead(rate, tempo);
    measured[key] = lead;
    return lead;
}

/*
 * Keeps one shared Mersenne Twister and a queue of scripted numbers. Rnd takes from the queue
 * first, and SaveRnd and RestoreRnd copy both.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

#include <unistd.h>

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}
QList<float>& Script()
{
    static QList<float> script;
    return script;
}
}

float Rnd()
{
    if (!Script().isEmpty()) return Script().takeFirst();
    // 24 random bits: every value is a float in [0, 1), never 1 itself.
    return float(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the clock count and the process id feed the seed.
    std::seed_seq seed{quint32(now), quint32(quint64(now) >> 32), quint32(::getpid())};
    Generator().seed(seed);
}

void SeedRnd(quint32 seed) { Generator().seed(seed); }

void ScriptRnd(const QList<float>& numbers) { Script() = numbers; }

int ScriptedRndLeft() { return int(Script().size()); }

RndState SaveRnd() { return RndState{Generator(), Script()}; }

void RestoreRnd(const RndState& state)
{
    Generator() = state.generator;
    Script() = state.script;
}

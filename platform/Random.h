#pragma once
// The program's random numbers: single precision in [0, 1), from a generator seeded from
// the clock. A test seeds it, or scripts the numbers it gives.
#include <QList>
#include <QtGlobal>
#include <cmath>
#include <random>

// The next number, in [0, 1).
float Rnd();
// Seeds the generator from the clock (and the process, so that two programs started in
// the same instant draw differently).
void Randomize();
// Seeds the generator with a fixed value: the same numbers follow every time.
void SeedRnd(quint32 seed);
// From now on Rnd gives these numbers in turn, then goes back to the generator.
void ScriptRnd(const QList<float>& numbers);
// How many scripted numbers are still to come.
int ScriptedRndLeft();

// Everything that decides the numbers to come, scripted ones included: a look ahead at
// coming draws saves it first and puts it back afterwards.
struct RndState {
    std::mt19937 generator;
    QList<float> script;
};
RndState SaveRnd();
void RestoreRnd(const RndState& state);

// To the nearest whole number, halves to even (0.5 gives 0, 1.5 gives 2, 2.5 gives 2).
inline int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

#pragma once

// How often fair draws give at least one of the 595 pairs a count of at least `count` in `draws` draws: the
// share of PairSimulationRuns simulated windows that do. Window r is the first `draws` draws of
// FairDraws(r), the draws of `--simulate r`, so the share is the same on every run and machine.
inline constexpr int PairSimulationRuns = 10000;

double SimulatedPairChance(int draws, int count);

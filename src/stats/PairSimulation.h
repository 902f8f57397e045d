#pragma once

#include <vector>

// The strongest pair of fair draws, by simulation: PairSimulationRuns windows of `draws` fair draws, window r
// being the first `draws` draws of FairDraws(r), the draws of `--simulate r`, so the figures are the same on
// every run and machine. Element c of the result is how many of the windows have some pair drawn together at
// least c times; the last element is the largest count any window reached.
inline constexpr int PairSimulationRuns = 10000;

// The figures of each number of draws are kept for the rest of the run: they depend on it alone, and
// reports over as many draws, or the same window again, need them again.
std::vector<int> SimulatedStrongestPairs(int draws);

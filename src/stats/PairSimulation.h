#pragma once

#include <vector>

// The strongest pair of fair draws, by simulation: PairSimulationRuns runs of fair draws, run r being
// FairDraws(r), the draws of `--simulate r`, so the figures are the same on every run and machine. A window
// of L draws is the first L draws of each run, so one pass over each run serves every window length.
inline constexpr int PairSimulationRuns = 10000;

// Element w is for windows of windowDraws[w] draws; its element c says how many of the runs have some pair
// drawn together at least c times in such a window, up to the largest count any run reached. The figures of
// each list of lengths are kept for the rest of the run: they depend on it alone, and reports over as many
// draws need them again.
std::vector<std::vector<int>> SimulatedStrongestPairs(const std::vector<int>& windowDraws);

#pragma once

#include "data/Draw.h"

#include <span>
#include <vector>

struct PairCount {
    int a = 0; // a < b
    int b = 0;
    int count = 0;

    friend constexpr bool operator==(const PairCount&, const PairCount&) = default;
};

// The pairs of numbers drawn together most often in a run of draws, and how likely chance alone makes so
// strong a pair somewhere among all 595.
struct PairFigures {
    double expected = 0;        // draws x 2/119: the count of any one pair under fair draws
    std::vector<PairCount> top; // every pair with the largest count, ordered by a then b
    // The share of pAnyRuns simulated windows of as many fair draws whose strongest pair reaches that count.
    double pAny = 0;
    int pAnyRuns = 0;
    // Element c: how many of those windows have a pair of c or more.
    std::vector<int> runsReaching;
};

// `runsReaching` is the simulation of windows of as many draws (SimulatedStrongestPairs).
PairFigures ComputePairFigures(std::span<const Draw> draws, std::vector<int> runsReaching);

// How often fair draws give a strongest pair whose pAny is below `level`, over as many draws as `pairs`
// were counted in: pAny of the smallest count whose pAny is below it.
double StrongPairChance(const PairFigures& pairs, double level);

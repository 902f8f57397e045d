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
    // The share of pAnyRuns simulated fair windows of as many draws in which some pair reaches that count.
    double pAny = 0;
    int pAnyRuns = 0;
};

PairFigures ComputePairFigures(std::span<const Draw> draws);

#pragma once

#include "data/Draw.h"
#include "stats/ChanceRange.h"
#include "stats/PairFigures.h"
#include "stats/PerNumber.h"
#include "stats/TrendFigures.h"

#include <span>
#include <string>
#include <vector>

// The figures of one window: the latest `draws` draws of the history.
struct WindowFigures {
    int draws = 0;
    std::string from; // ISO dates of the window's oldest and latest draws
    std::string to;

    PerNumber<int> counts{};    // the window's draws that hold each number
    double expectedCount = 0;   // draws / 7
    CountRange range95;         // of Binomial(draws, 1/7)
    std::vector<int> outside;   // the numbers counted below range95.lo or above range95.hi, ascending
    double outsideByChance = 0; // how many of the 35 chance alone puts outside
    // (34/30) x sum of (count - 5L/35)^2 / (5L/35): the factor corrects for the five numbers of a draw being
    // distinct. chiSquareP = P(chi-square with 34 degrees of freedom >= chiSquare).
    double chiSquare = 0;
    double chiSquareP = 0;

    PairFigures pairs;
    TrendFigures trend;
};

// `archive` holds the whole history in draw order; the window is its last `draws` draws, and
// `strongestPairRuns` the simulation of fair windows of as many draws (SimulatedStrongestPairs).
WindowFigures ComputeWindowFigures(std::span<const Draw> archive, int draws,
                                   std::vector<int> strongestPairRuns);

/*
 * Counts how often each pair comes up together, keeps the pairs that share the largest count, and
 * rates that count against the simulated runs handed in.
 */
#include "stats/PairFigures.h"

#include "stats/PairSimulation.h"
#include "stats/PerNumber.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The share of the simulated windows whose strongest pair reaches `count`.
double ShareReaching(const std::vector<int>& runsReaching, int count) {
    // No run reached a count past the end, so its share is 0; this is also what ends the search in
    // StrongPairChance.
    if (count >= static_cast<int>(runsReaching.size()))
        return 0;
    return static_cast<double>(runsReaching[static_cast<std::size_t>(std::max(count, 0))]) /
           PairSimulationRuns;
}

} // namespace

double StrongPairChance(const PairFigures& pairs, double level) {
    int count = 0;
    // The share never rises with count, so the first one below level belongs to the smallest such
    // count: shares 1, 0.4, 0.03 at level 0.05 stop at count 2. The level must be above 0, or the
    // loop has no end.
    while (ShareReaching(pairs.runsReaching, count) >= level)
        ++count;
    return ShareReaching(pairs.runsReaching, count);
}

PairFigures ComputePairFigures(std::span<const Draw> draws, std::vector<int> runsReaching) {
    std::array<std::array<int, HighestNumber + 1>, HighestNumber + 1> together{};
    for (const Draw& draw : draws)
        for (int i = 0; i < NumbersPerDraw; ++i)
            for (int j = i + 1; j < NumbersPerDraw; ++j) {
                // The smaller number goes first, so each pair has one cell, in the half of the
                // table read below.
                auto [a, b] = std::minmax(draw.numbers[i], draw.numbers[j]);
                ++together[a][b];
            }

    int largest = 0;
    for (int a = LowestNumber; a <= HighestNumber; ++a)
        for (int b = a + 1; b <= HighestNumber; ++b)
            largest = std::max(largest, together[a][b]);

    PairFigures figures;
    const int trials = static_cast<int>(draws.size());
    figures.expected = trials * PairChance;
    for (int a = LowestNumber; a <= HighestNumber; ++a)
        for (int b = a + 1; b <= HighestNumber; ++b)
            if (together[a][b] == largest)
                figures.top.push_back({a, b, largest});
    figures.runsReaching = std::move(runsReaching);
    // Reads the member, since the parameter has just been moved from.
    figures.pAny = ShareReaching(figures.runsReaching, largest);
    figures.pAnyRuns = PairSimulationRuns;
    return figures;
}

#include "stats/PairFigures.h"

#include "stats/PairSimulation.h"
#include "stats/PerNumber.h"

#include <algorithm>
#include <array>

PairFigures ComputePairFigures(std::span<const Draw> draws) {
    std::array<std::array<int, HighestNumber + 1>, HighestNumber + 1> together{};
    for (const Draw& draw : draws)
        for (int i = 0; i < NumbersPerDraw; ++i)
            for (int j = i + 1; j < NumbersPerDraw; ++j) {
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
    figures.pAny = SimulatedPairChance(trials, largest);
    figures.pAnyRuns = PairSimulationRuns;
    return figures;
}

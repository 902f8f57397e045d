#include "stats/PairFigures.h"

#include "stats/ChanceRange.h"
#include "stats/PerNumber.h"

#include <algorithm>
#include <array>

namespace {

double AnyPairChance(int draws, int count) {
    return std::min(1.0, PairsOfNumbers * ChanceAtLeast(draws, PairChance, count));
}

} // namespace

double StrongPairChance(int draws, double level) {
    int count = 0;
    while (AnyPairChance(draws, count) >= level)
        ++count;
    return AnyPairChance(draws, count);
}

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
    figures.pAny = AnyPairChance(trials, largest);
    return figures;
}

/*
 * Counts the draws each number has waited, turns each wait into a chance, then takes the longest
 * wait and the chance that any number waits so long.
 */
#include "stats/GapFigures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double WaitChance = 6.0 / 7.0; // a number is not in a given draw

int DrawsSinceLastDrawn(std::span<const Draw> archive, int number) {
    int since = 0;
    // Walks back from the end, so the archive must run from oldest to newest.
    for (auto draw = archive.rbegin(); draw != archive.rend() && !draw->contains(number); ++draw)
        ++since;
    return since;
}

} // namespace

GapFigures ComputeGapFigures(std::span<const Draw> archive) {
    GapFigures figures;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        figures.current[n - 1] = DrawsSinceLastDrawn(archive, n);
        figures.p[n - 1] = std::pow(WaitChance, figures.current[n - 1]);
    }
    figures.longest.gap = *std::max_element(figures.current.begin(), figures.current.end());
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        if (figures.current[n - 1] == figures.longest.gap)
            figures.longest.numbers.push_back(n);
    // 1 - (1 - x)^35, kept accurate when x is tiny.
    double x = std::pow(WaitChance, figures.longest.gap);
    // An empty archive has gap 0, so x is 1, log1p gives minus infinity and pAny becomes 1.
    figures.longest.pAny = -std::expm1(35 * std::log1p(-x));
    return figures;
}

/*
 * Computes the figures of one window taken from the end of the history. The counts come first, as
 * the range check and the chi-square read them; pairs and trend work from the window's draws
 * themselves.
 */
#include "stats/WindowFigures.h"

#include "data/DrawCalendar.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <utility>

namespace {

constexpr int ChiSquareFreedom = 34;
// Over fair draws the plain sum averages 35 x 6/7 = 30, while a chi-square with 34 degrees of
// freedom averages 34; the factor brings the two together.
constexpr double DistinctNumbersCorrection = 34.0 / 30.0;

double ChiSquare(const PerNumber<int>& counts, int draws) {
    const double expected = NumbersPerDraw * draws / 35.0;
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return DistinctNumbersCorrection * sum;
}

} // namespace

WindowFigures ComputeWindowFigures(std::span<const Draw> archive, int draws,
                                   std::vector<int> strongestPairRuns) {
    // The index, from 0, of the window's oldest draw: 300 draws and a window of 13 give 287. draws
    // must not exceed the size of the archive.
    const int first = static_cast<int>(archive.size()) - draws;
    std::span<const Draw> window = archive.subspan(first);

    WindowFigures figures;
    figures.draws = draws;
    figures.from = IsoDateText(DateOfDraw(first));
    figures.to = IsoDateText(DateOfDraw(static_cast<int>(archive.size()) - 1));

    for (const Draw& draw : window)
        for (auto n : draw.numbers)
            ++figures.counts[n - 1];

    figures.expectedCount = draws * NumberChance;
    figures.range95 = ChanceRange95(draws, NumberChance);
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        int count = figures.counts[n - 1];
        // Both ends of the range count as inside.
        if (count < figures.range95.lo || count > figures.range95.hi)
            figures.outside.push_back(n);
    }
    figures.outsideByChance = 35 * ChanceOutside(draws, NumberChance, figures.range95);

    figures.chiSquare = ChiSquare(figures.counts, draws);
    boost::math::chi_squared_distribution<double> chance(ChiSquareFreedom);
    figures.chiSquareP = cdf(complement(chance, figures.chiSquare));

    figures.pairs = ComputePairFigures(window, std::move(strongestPairRuns));
    figures.trend = ComputeTrendFigures(window);
    return figures;
}

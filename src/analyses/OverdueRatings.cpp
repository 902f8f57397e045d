/*
 * Builds each number's rating from five weighted blocks of draws, shifts the ratings so that the
 * lowest is 0, then turns them into bar heights. The order matters, since scale and heights rely
 * on the shifted ratings.
 */
#include "analyses/OverdueRatings.h"

#include "analyses/FrequencyCounts.h"

namespace {

constexpr int Blocks = 5;
constexpr double BlockOffset = 1.0 / 195;
constexpr double ChartHeight = 331;

} // namespace

OverdueChart ComputeOverdueRatings(const DrawHistory& history) {
    OverdueChart chart;
    std::array<double, 36>& ratings = chart.ratings;
    for (int s = 1; s <= Blocks; ++s) {
        NumberCountTable counts{};
        // The end is exclusive, so no draw falls into two blocks; the last block reads the table
        // at 6.
        for (int k = history.WindowStartTable(s); k < history.WindowStartTable(s + 1); ++k)
            for (auto n : history.RecentDraw(k).numbers)
                counts[n] += 1;
        const double divisor = history.OverdueDivisors(s);
        // Being drawn lowers a rating, so overdue numbers end up highest.
        for (int n = LowestNumber; n <= HighestNumber; ++n)
            ratings[n] -= s * (counts[n] / divisor - BlockOffset);
    }

    double lo = 0;
    double hi = -200;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        if (ratings[n] < lo)
            lo = ratings[n];
        if (ratings[n] > hi)
            hi = ratings[n];
    }
    if (lo < 0) {
        hi -= lo;
        for (int n = LowestNumber; n <= HighestNumber; ++n)
            ratings[n] -= lo;
        lo = 0;
    }

    // Equal ratings leave no range to divide by; every bar is then a stub, whatever the scale.
    const double range = hi - lo;
    // Rounding down keeps the top bar within the chart: a range of 2.5 gives scale 132, and its
    // top bar is 328 pixels high.
    chart.scale = range > 0 ? static_cast<int>(ChartHeight / range) : 1;
    if (chart.scale == 0)
        chart.scale = 1;

    // Bars grow in steps of 4 pixels.
    const double quarterScale = chart.scale * 0.25;
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        chart.heights[n] = 4 * static_cast<int>(ratings[n] * quarterScale);
    return chart;
}

// The report on a history where one number is drawn every time and one never.

#include "stats/SkewedHistory.h"
#include "stats/StatsReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Draws = 300;

TEST(SkewedReport, NumbersDrawnAlwaysOrNever) {
    StatsReport report = ComputeStatsReport(SkewedHistory(Draws));
    ASSERT_EQ(report.windows.size(), 6u);
    EXPECT_EQ(report.windows.back().draws, Draws);
    for (const WindowFigures& window : report.windows) {
        SCOPED_TRACE(window.draws);
        EXPECT_EQ(window.counts[0], window.draws);
        EXPECT_EQ(window.counts[34], 0);
        // Drawn in all or none of the window's draws: no correlation with time at all.
        EXPECT_FALSE(window.trend.r[0]);
        EXPECT_FALSE(window.trend.r[34]);
        auto beyond = window.trend.beyond;
        EXPECT_TRUE(std::find(beyond.begin(), beyond.end(), 1) == beyond.end());
        EXPECT_TRUE(std::find(beyond.begin(), beyond.end(), 35) == beyond.end());
        // Always drawn is far above the range; never drawn is below it unless the range starts at 0.
        const auto& outside = window.outside;
        EXPECT_EQ(outside.front(), 1);
        EXPECT_EQ(outside.back() == 35, window.range95.lo > 0);
        // Every other number is drawn in 4/33 of the draws, near the fair 1/7.
        EXPECT_EQ(outside.size(), window.range95.lo > 0 ? 2u : 1u);
        // Pairs with 1 are drawn in 4 of every 33 draws.
        EXPECT_EQ(window.pairs.top.front().a, 1);
    }
    // So uneven a spread leaves chance no room in the longer windows.
    EXPECT_LT(report.windows[0].chiSquareP, 1e-100);
    EXPECT_LT(report.windows[5].chiSquareP, 1e-100);
    EXPECT_LT(report.windows[0].pairs.pAny, 1e-3);
}

TEST(SkewedReport, TheNeverDrawnNumberWaitsTheWholeHistory) {
    GapFigures gaps = ComputeStatsReport(SkewedHistory(Draws)).gaps;
    EXPECT_EQ(gaps.current[0], 0);
    EXPECT_EQ(gaps.current[34], Draws);
    EXPECT_NEAR(gaps.p[34] / std::pow(6.0 / 7.0, Draws), 1, 1e-12);
    EXPECT_EQ(gaps.longest.numbers, std::vector<int>{35});
    EXPECT_EQ(gaps.longest.gap, Draws);
    // One of 35 waiting so long: about 35 times the chance of one, and not rounded away to 0.
    EXPECT_GT(gaps.longest.pAny, 0);
    EXPECT_NEAR(gaps.longest.pAny / (35 * std::pow(6.0 / 7.0, Draws)), 1, 1e-12);
}

TEST(SkewedReport, TiedGapsAreAllTheLongest) {
    // Two draws repeated: the numbers of the older one wait one draw, and each of the other 25 numbers
    // waits the whole history.
    std::vector<Draw> archive;
    for (int i = 0; i < 208; ++i)
        archive.push_back(i % 2 ? Draw{{6, 7, 8, 9, 10}} : Draw{{1, 2, 3, 4, 5}});
    GapFigures gaps = ComputeStatsReport(archive).gaps;
    EXPECT_EQ(gaps.current[0], 1);
    EXPECT_EQ(gaps.current[9], 0);
    EXPECT_EQ(gaps.longest.gap, 208);
    ASSERT_EQ(gaps.longest.numbers.size(), 25u);
    EXPECT_EQ(gaps.longest.numbers.front(), 11);
    EXPECT_EQ(gaps.longest.numbers.back(), 35);
}

} // namespace

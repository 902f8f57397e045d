// The report's figures for the built-in history, each worked out again here by other means: counts and
// pairs counted afresh, binomial probabilities summed term by term, the chi-square tail in closed form, the
// correlation bound checked against the correlation's own null distribution, the strongest pair's chance
// simulated with another generator.

#include "analyses/Regression.h"
#include "data/DrawHistory.h"
#include "stats/ChanceCheck.h"
#include "stats/StatsReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace chance_check;

// Each test gets its own freshly loaded history and the report computed from it, so no test sees
// what another did.
class BuiltInReport : public ::testing::Test {
  protected:
    void SetUp() override {
        // The history has to be loaded first, because the report is computed from its archive.
        m_history.LoadHistory();
        m_report = ComputeStatsReport(m_history.DrawArchive());
    }

    // The window's draws, oldest first.
    std::vector<Draw> WindowDraws(int draws) const {
        // The archive runs from oldest to latest, so the window is its tail. The count must not
        // exceed the archive's size, or the first iterator would lie before the beginning.
        const auto& archive = m_history.DrawArchive();
        return {archive.end() - draws, archive.end()};
    }

    DrawHistory m_history;
    StatsReport m_report;
};

// The chance that a given number is in a draw: five of 35, or 1/7.
constexpr double P = 1.0 / 7.0;

TEST_F(BuiltInReport, CoversTheWholeHistoryInSixWindows) {
    EXPECT_EQ(m_report.draws, 618);
    EXPECT_EQ(m_report.firstDate, "1991-03-28");
    EXPECT_EQ(m_report.lastDate, "1997-02-24");
    // The order matters to the other tests, which pick windows by index: 0 is the last 208 draws,
    // 4 the last 13, and 5 the whole history.
    const std::pair<int, const char*> windows[] = {{208, "1995-03-02"}, {104, "1996-02-29"},
                                                   {52, "1996-08-29"},  {26, "1996-11-28"},
                                                   {13, "1997-01-13"},  {618, "1991-03-28"}};
    ASSERT_EQ(m_report.windows.size(), std::size(windows));
    for (std::size_t w = 0; w < std::size(windows); ++w) {
        EXPECT_EQ(m_report.windows[w].draws, windows[w].first);
        EXPECT_EQ(m_report.windows[w].from, windows[w].second);
        EXPECT_EQ(m_report.windows[w].to, "1997-02-24");
    }
}

TEST_F(BuiltInReport, ExtremeCountsAreThoseOfTheCountCharts) {
    struct Case {
        int window;
        int most, mostDrawn; // the first number with the largest count
        int least, leastDrawn;
    };
    const Case cases[] = {{0, 42, 6, 19, 25}, {1, 26, 6, 9, 9}, {4, 5, 1, 0, 3}, {5, 106, 15, 69, 34}};
    for (const Case& c : cases) {
        const PerNumber<int>& counts = m_report.windows[c.window].counts;
        SCOPED_TRACE(m_report.windows[c.window].draws);
        // Both searches return the first of equal counts, so a tie goes to the lowest number. In
        // the last 13 draws 3, 18 and 25 all have count 0, and 3 is expected.
        auto most = std::max_element(counts.begin(), counts.end());
        auto least = std::min_element(counts.begin(), counts.end());
        EXPECT_EQ(*most, c.most);
        // Number n is stored at index n - 1, hence the 1 added to the position.
        EXPECT_EQ(most - counts.begin() + 1, c.mostDrawn);
        EXPECT_EQ(*least, c.least);
        EXPECT_EQ(least - counts.begin() + 1, c.leastDrawn);
    }
}

TEST_F(BuiltInReport, CountsRangeAndChiSquare) {
    for (const WindowFigures& window : m_report.windows) {
        const int L = window.draws;
        SCOPED_TRACE(L);
        std::vector<Draw> draws = WindowDraws(L);
        PerNumber<int> counts{};
        for (int n = 1; n <= 35; ++n)
            for (const Draw& draw : draws)
                counts[n - 1] += std::count(draw.numbers.begin(), draw.numbers.end(), n);
        EXPECT_EQ(window.counts, counts);
        EXPECT_DOUBLE_EQ(window.expectedCount, L / 7.0);

        // The range's ends from cumulative sums of the probability of each count.
        int lo = 0;
        // lo is the smallest count whose cumulative probability reaches 0.025, and hi the smallest
        // that reaches 0.975.
        while (BinomialSum(L, P, 0, lo) < 0.025)
            ++lo;
        // The sums only grow with the count, so the search for hi can go on from lo.
        int hi = lo;
        while (BinomialSum(L, P, 0, hi) < 0.975)
            ++hi;
        EXPECT_EQ(window.range95, (CountRange{lo, hi}));
        // If a sum lay almost exactly on its level, rounding could move the range's end by one
        // between two correct methods. These checks show that the data avoids that case.
        EXPECT_GT(BinomialSum(L, P, 0, lo) - 0.025, 1e-9) << "too near the level to tell";
        EXPECT_GT(BinomialSum(L, P, 0, hi) - 0.975, 1e-9) << "too near the level to tell";

        std::vector<int> outside;
        for (int n = 1; n <= 35; ++n)
            if (counts[n - 1] < lo || counts[n - 1] > hi)
                outside.push_back(n);
        EXPECT_EQ(window.outside, outside);
        // With lo at 0 no count lies below the range, and lo - 1 would be no valid count.
        double outsideChance = (lo > 0 ? BinomialSum(L, P, 0, lo - 1) : 0) + BinomialSum(L, P, hi + 1, L);
        // Expected numbers add up even when the numbers depend on each other, as those of one draw
        // do, so 35 times one number's chance is exact.
        EXPECT_NEAR(window.outsideByChance, 35 * outsideChance, 1e-10);

        double sum = 0;
        for (int count : counts)
            sum += std::pow(count - L / 7.0, 2) / (L / 7.0);
        // Five numbers drawn without repeats make the plain sum average 35 * 6/7 = 30 by chance.
        // The factor 34/30 brings that to 34, the mean of a chi-square with 34 degrees of freedom.
        EXPECT_NEAR(window.chiSquare, sum * 34 / 30, 1e-9);
        EXPECT_NEAR(window.chiSquareP, ChiSquareTailEven(34, sum * 34 / 30), 1e-12);
    }
}

TEST_F(BuiltInReport, StrongestPairs) {
    std::vector<int> windowDraws, largestCounts;
    for (const WindowFigures& window : m_report.windows) {
        const int L = window.draws;
        SCOPED_TRACE(L);
        std::vector<Draw> draws = WindowDraws(L);
        // With b starting above a, each of the 35 * 34 / 2 = 595 pairs is listed once, in the
        // order the report must give.
        std::vector<PairCount> pairs;
        for (int a = 1; a <= 35; ++a)
            for (int b = a + 1; b <= 35; ++b)
                pairs.push_back(
                    {a, b, static_cast<int>(std::count_if(draws.begin(), draws.end(), [&](const Draw& d) {
                         return d.contains(a) && d.contains(b);
                     }))});
        int largest = std::max_element(pairs.begin(), pairs.end(), [](auto& x, auto& y) {
                          return x.count < y.count;
                      })->count;
        // Keeps every pair that shares the largest count, not just the first one.
        std::erase_if(pairs, [&](const PairCount& pair) { return pair.count != largest; });

        // A given pair is in a draw with probability (5 * 4) / (35 * 34) = 2/119, about 3.5 times
        // in 208 draws.
        EXPECT_DOUBLE_EQ(window.pairs.expected, L * 2.0 / 119.0);
        EXPECT_EQ(window.pairs.top, pairs);
        EXPECT_EQ(window.pairs.pAnyRuns, 10000);
        // Both lists grow in step with the windows, so shares[w] below belongs to window w.
        windowDraws.push_back(L);
        largestCounts.push_back(largest);
    }
    // Two simulations of 10,000 windows each differ by more than 0.03 fewer than one time in 40,000.
    std::vector<double> shares = SimulatedPairShares(windowDraws, largestCounts, 10000, 20261225);
    for (std::size_t w = 0; w < m_report.windows.size(); ++w)
        EXPECT_NEAR(m_report.windows[w].pairs.pAny, shares[w], 0.03) << windowDraws[w];
}

TEST_F(BuiltInReport, TrendsAreTheRegressionCorrelations) {
    // The five recent windows are the regression analyzer's windows 1..5.
    for (int w = 1; w <= 5; ++w)
        for (int n = 1; n <= 35; ++n) {
            SCOPED_TRACE("window " + std::to_string(w) + ", number " + std::to_string(n));
            std::optional<double> expected = ComputeRegression(m_history, n, w).correlation;
            // The analyzer counts windows from 1 and the report from 0.
            std::optional<double> r = m_report.windows[w - 1].trend.r[n - 1];
            // Either both have a correlation or neither has, which makes reading both values below
            // valid.
            ASSERT_EQ(r.has_value(), expected.has_value());
            if (r) {
                EXPECT_NEAR(*r, *expected, 1e-12);
            }
        }
}

TEST_F(BuiltInReport, TrendsOfEveryWindow) {
    for (const WindowFigures& window : m_report.windows) {
        const int L = window.draws;
        SCOPED_TRACE(L);
        std::vector<Draw> draws = WindowDraws(L);
        // Pearson's r from raw sums, a different route from the centred sums.
        std::vector<int> beyond;
        for (int n = 1; n <= 35; ++n) {
            double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
            for (int j = 1; j <= L; ++j) {
                // 1 when the draw holds n, otherwise 0.
                double y = draws[j - 1].contains(n);
                sx += j, sy += y, sxx += double(j) * j, syy += y * y, sxy += j * y;
            }
            std::optional<double> r = window.trend.r[n - 1];
            // A number drawn in none or all of the window's draws has no variance. The formula
            // below would divide by zero, so the report must hold no value.
            if (sy == 0 || sy == L) {
                EXPECT_FALSE(r) << n;
                continue;
            }
            double expected = (L * sxy - sx * sy) / std::sqrt((L * sxx - sx * sx) * (L * syy - sy * sy));
            ASSERT_TRUE(r) << n;
            EXPECT_NEAR(*r, expected, 1e-12) << n;
            if (std::fabs(expected) > window.trend.r95)
                beyond.push_back(n);
        }
        EXPECT_EQ(window.trend.beyond, beyond);
        // Chance takes r above r95 one time in forty, and below -r95 as often.
        EXPECT_NEAR(CorrelationTail(L, window.trend.r95), 0.025, 1e-7);
        // 35 numbers, each beyond either bound with probability 0.05, make 1.75.
        EXPECT_DOUBLE_EQ(window.trend.beyondByChance, 1.75);
    }
    // Three numbers are not drawn in the last 13 draws: they have no correlation there.
    for (int n : {3, 18, 25})
        EXPECT_FALSE(m_report.windows[4].trend.r[n - 1]) << n;
}

TEST_F(BuiltInReport, Gaps) {
    const auto& archive = m_history.DrawArchive();
    const int N = static_cast<int>(archive.size());
    PerNumber<int> lastSeen;
    // With -1 a number that was not drawn at all would get a gap of N, the whole history.
    lastSeen.fill(-1);
    // Later draws overwrite earlier ones, which leaves the index of the latest draw with each
    // number.
    for (int i = 0; i < N; ++i)
        for (auto n : archive[i].numbers)
            lastSeen[n - 1] = i;
    const GapFigures& gaps = m_report.gaps;
    for (int n = 1; n <= 35; ++n) {
        int gap = N - 1 - lastSeen[n - 1];
        EXPECT_EQ(gaps.current[n - 1], gap) << n;
        // The chance of missing gap draws in a row, (6/7)^gap. A gap of 0 leaves it at 1.
        double p = 1;
        for (int i = 0; i < gap; ++i)
            p *= 6.0 / 7.0;
        EXPECT_NEAR(gaps.p[n - 1], p, 1e-14) << n;
    }
    // The latest draw holds 7, 11, 12, 21 and 31; number 3 is missing from the last 20.
    for (int n : {7, 11, 12, 21, 31})
        EXPECT_EQ(gaps.current[n - 1], 0) << n;
    EXPECT_EQ(gaps.longest.numbers, std::vector<int>{3});
    EXPECT_EQ(gaps.longest.gap, 20);
    // The chance that at least one of 35 numbers has a gap this long, taking them as independent:
    // (6/7)^20 is about 0.046 for one number and gives about 0.81 for any.
    EXPECT_NEAR(gaps.longest.pAny, 1 - std::pow(1 - std::pow(6.0 / 7.0, 20), 35), 1e-14);
}

} // namespace

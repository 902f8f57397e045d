#include "analyses/FrequencyCounts.h"
#include "analyses/CountChart.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class FrequencyCounts : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

TEST_F(FrequencyCounts, EachWindowCountsFiveNumbersPerDraw) {
    const int lengths[] = {208, 104, 52, 26, 13};
    for (int s = 1; s <= 5; ++s) {
        NumberCountTable counts = ComputeFrequencyCounts(m_history, s);
        int total = 0;
        for (int n = 1; n <= 35; ++n)
            total += counts[n];
        EXPECT_EQ(total, 5 * lengths[s - 1]) << s;
        EXPECT_EQ(counts[0], 0);
        // The count of n is the number of the window's draws that hold n.
        for (int n = 1; n <= 35; ++n) {
            int holding = 0;
            for (int k = 209 - lengths[s - 1]; k <= 208; ++k)
                holding += m_history.RecentDraw(k).contains(n);
            EXPECT_EQ(counts[n], holding) << "selection " << s << ", number " << n;
        }
    }
}

struct ScaleCase {
    int selection;
    int max, maxNumber;
    int min;
    int scale, step;
};

// The windows of 52 and 26 draws; the others stand in the table of the built-in history's figures.
TEST_F(FrequencyCounts, ScaleAndStepOfThe52And26DrawWindows) {
    const ScaleCase cases[] = {
        {3, 13, 5, 2, 30, 1},
        {4, 8, 5, 1, 47, 1},
    };
    for (const ScaleCase& c : cases) {
        NumberCountTable counts = ComputeFrequencyCounts(m_history, c.selection);
        CountChartScale chart = ComputeCountChartScale(counts, 0, 331);
        EXPECT_EQ(chart.max, c.max) << c.selection;
        EXPECT_EQ(counts[c.maxNumber], c.max) << c.selection;
        EXPECT_EQ(chart.min, c.min) << c.selection;
        EXPECT_EQ(chart.scale, c.scale) << c.selection;
        EXPECT_EQ(chart.step, c.step) << c.selection;
    }
}

TEST(CountChartScale, StepFollowsTheScale) {
    // Scale 17 and more gives Step 1, 9 to 16 gives 2, 6 to 8 gives 3, 5 gives 4, 4 gives 5, 3 gives 6,
    // 2 gives 9 and 1 gives 17.
    const std::pair<int, int> scaleAndStep[] = {{17, 1}, {331, 1}, {16, 2}, {9, 2}, {8, 3}, {6, 3},
                                                {5, 4},  {4, 5},   {3, 6},  {2, 9}, {1, 17}};
    for (auto [scale, step] : scaleAndStep) {
        NumberCountTable counts{};
        counts[1] = 1; // Max - Min = 1 makes the span the scale
        CountChartScale chart = ComputeCountChartScale(counts, 0, scale);
        EXPECT_EQ(chart.scale, scale);
        EXPECT_EQ(chart.step, step) << scale;
    }
}

TEST(CountChartScale, EdgesOfTheExtremes) {
    NumberCountTable none{};
    CountChartScale empty = ComputeCountChartScale(none, 7, 317);
    EXPECT_EQ(empty.max, 1); // at least 1
    EXPECT_EQ(empty.min, 0);
    EXPECT_EQ(empty.scale, 317);

    // The chosen number takes no part: without it every count is 2, Max equals Min, and one count takes
    // the whole span instead of a division by zero.
    NumberCountTable flat{};
    std::fill(flat.begin() + 1, flat.end(), std::int16_t{2});
    flat[5] = 0;
    CountChartScale level = ComputeCountChartScale(flat, 5, 317);
    EXPECT_EQ(level.max, 2);
    EXPECT_EQ(level.min, 2);
    EXPECT_EQ(level.scale, 317);

    NumberCountTable tall{};
    tall[3] = 400; // more counts than pixels: the scale stays at least 1
    EXPECT_EQ(ComputeCountChartScale(tall, 0, 331).scale, 1);
}

} // namespace

#include "FrequencyChartScale.h"
#include "ArchiveCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

class FrequencyChartScaleTest : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

TEST_F(FrequencyChartScaleTest, CountsRunFromTheFirstDrawToTheSelectedOne) {
    ArchiveCountTable first = ComputeArchiveCounts(m_history, 0);
    for (int n = 1; n <= 35; ++n)
        EXPECT_EQ(first[n], n == 2 || n == 3 || n == 8 || n == 10 || n == 27) << n;
    EXPECT_EQ(first[0], 0);

    ArchiveCountTable all = ComputeArchiveCounts(m_history, 617);
    EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 5 * 618);
}

struct ScaleCase {
    int selectedDraw;
    int max, min;
    double scale;
    int step;
    int firstTick, lastTick; // values
};

TEST_F(FrequencyChartScaleTest, ScaleAndTicksOfTheBuiltInHistory) {
    const ScaleCase cases[] = {
        {0, 1, 0, 331.0, 1, 1, 1},
        {1, 1, 0, 331.0, 1, 1, 1},
        {6, 3, 0, 331.0 / 3, 1, 1, 3},
        {617, 106, 69, 331.0 / 37, 2, 70, 106},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.selectedDraw);
        FrequencyChartScale chart =
            ComputeFrequencyChartScale(ComputeArchiveCounts(m_history, c.selectedDraw));
        EXPECT_EQ(chart.max, c.max);
        EXPECT_EQ(chart.min, c.min);
        EXPECT_DOUBLE_EQ(chart.scale, c.scale);
        EXPECT_EQ(chart.step, c.step);

        std::vector<ScaleTick> ticks = ComputeScaleTicks(chart);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.lastTick - c.firstTick + 1);
        int height = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].value, c.firstTick + static_cast<int>(i));
            EXPECT_EQ(ticks[i].labelled, ticks[i].value % c.step == 0) << ticks[i].value;
            EXPECT_GT(ticks[i].height, height);
            EXPECT_LT(ticks[i].height, 335);
            height = ticks[i].height;
        }
    }
}

TEST_F(FrequencyChartScaleTest, TheExtremesOfAllDrawsAreNumbers15And34) {
    ArchiveCountTable counts = ComputeArchiveCounts(m_history, 617);
    EXPECT_EQ(std::max_element(counts.begin() + 1, counts.end()) - counts.begin(), 15);
    EXPECT_EQ(std::min_element(counts.begin() + 1, counts.end()) - counts.begin(), 34);
    FrequencyChartScale chart = ComputeFrequencyChartScale(counts);
    EXPECT_EQ(static_cast<int>((counts[15] - chart.min) * chart.scale), 331);
}

TEST_F(FrequencyChartScaleTest, TickHeightsOfTheFirstDraws) {
    // Up to draw 0 the one tick stands at the top, labelled at y 347 - 331 = 16; up to draw 6 three do.
    std::vector<ScaleTick> first =
        ComputeScaleTicks(ComputeFrequencyChartScale(ComputeArchiveCounts(m_history, 0)));
    EXPECT_EQ(first, (std::vector<ScaleTick>{{331, 1, true}}));
    std::vector<ScaleTick> seven =
        ComputeScaleTicks(ComputeFrequencyChartScale(ComputeArchiveCounts(m_history, 6)));
    EXPECT_EQ(seven, (std::vector<ScaleTick>{{110, 1, true}, {220, 2, true}, {331, 3, true}}));
}

TEST(FrequencyChartScale, EqualCountsTakeTheWholeSpanForOneCount) {
    ArchiveCountTable counts{};
    std::fill(counts.begin() + 1, counts.end(), std::int16_t{5});
    FrequencyChartScale chart = ComputeFrequencyChartScale(counts);
    EXPECT_EQ(chart.max, 5);
    EXPECT_EQ(chart.min, 5);
    EXPECT_DOUBLE_EQ(chart.scale, 331.0);
    EXPECT_EQ(ComputeScaleTicks(chart), (std::vector<ScaleTick>{{331, 6, true}}));
}

} // namespace

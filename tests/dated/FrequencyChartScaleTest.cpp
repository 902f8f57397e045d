#include "dated/FrequencyChartScale.h"
#include "dated/ArchiveCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// The figures of single dates stand in the table of the built-in history's figures; these hold for all.
class FrequencyChartScaleTest : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

TEST_F(FrequencyChartScaleTest, CountsOfAllDrawsAddUpToFiveADraw) {
    ArchiveCountTable all = ComputeArchiveCounts(m_history, 617);
    EXPECT_EQ(all[0], 0);
    EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 5 * 618);
}

// Up to every draw: one tick a count from the least one up, each higher than the last and below the tick
// limit, labelled on the multiples of the label step.
TEST_F(FrequencyChartScaleTest, TicksOfEveryDateRiseOneACountBelowTheLimit) {
    for (int selected = 0; selected < m_history.DrawCount(); ++selected) {
        SCOPED_TRACE(selected);
        FrequencyChartScale chart = ComputeFrequencyChartScale(ComputeArchiveCounts(m_history, selected));
        std::vector<ScaleTick> ticks = ComputeScaleTicks(chart);
        ASSERT_FALSE(ticks.empty());
        int height = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].value, chart.min + 1 + static_cast<int>(i));
            EXPECT_EQ(ticks[i].labelled, ticks[i].value % chart.step == 0) << ticks[i].value;
            EXPECT_GT(ticks[i].height, height);
            EXPECT_LT(ticks[i].height, 335);
            height = ticks[i].height;
        }
    }
}

// The most drawn number's bar takes the whole 331 pixels: the scale loses nothing to rounding.
TEST_F(FrequencyChartScaleTest, TheMostDrawnNumberReachesTheTop) {
    ArchiveCountTable counts = ComputeArchiveCounts(m_history, 617);
    FrequencyChartScale chart = ComputeFrequencyChartScale(counts);
    EXPECT_EQ(static_cast<int>((counts[15] - chart.min) * chart.scale), 331);
}

TEST_F(FrequencyChartScaleTest, TickHeightsOfTheFirstSevenDraws) {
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

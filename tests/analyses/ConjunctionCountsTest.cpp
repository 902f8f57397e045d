#include "ConjunctionCounts.h"
#include "CountChart.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class ConjunctionCountsOfBuiltIn : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

// The counts of every window add up to four times the draws of the chosen number, and the chosen number
// itself is never counted.
TEST_F(ConjunctionCountsOfBuiltIn, EveryDrawOfTheChosenNumberCountsItsFourPartners) {
    for (int selection = 1; selection <= 5; ++selection)
        for (int chosen = 1; chosen <= 35; ++chosen) {
            ConjunctionCounts result = ComputeConjunctionCounts(m_history, chosen, selection);
            int total = 0;
            for (int n = 1; n <= 35; ++n)
                total += result.counts[n];
            EXPECT_EQ(total, 4 * result.drawn) << "number " << chosen << ", selection " << selection;
            EXPECT_EQ(result.counts[chosen], 0) << "number " << chosen << ", selection " << selection;
            EXPECT_EQ(result.counts[0], 0);
        }
}

struct ConjunctionCase {
    const char* name;
    int chosen;
    int selection;
    int drawn;
    std::map<int, int> counts; // counts of some numbers
    bool othersZero;           // every number not in `counts` has count 0
    int max, min, scale, step;
};

TEST_F(ConjunctionCountsOfBuiltIn, CountsAndScaleOfTheChart) {
    const ConjunctionCase cases[] = {
        {"number 1, 208 draws", 1, 1, 25, {{12, 6}, {18, 0}}, false, 6, 0, 52, 1},
        {"number 7, 13 draws: only the latest draw",
         7,
         5,
         1,
         {{11, 1}, {12, 1}, {21, 1}, {31, 1}},
         true,
         1,
         0,
         317,
         1},
        {"number 3, 13 draws: not drawn", 3, 5, 0, {}, true, 1, 0, 317, 1},
    };
    for (const ConjunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConjunctionCounts result = ComputeConjunctionCounts(m_history, c.chosen, c.selection);
        EXPECT_EQ(result.drawn, c.drawn);
        for (int n = 1; n <= 35; ++n) {
            auto listed = c.counts.find(n);
            if (listed != c.counts.end()) {
                EXPECT_EQ(result.counts[n], listed->second) << n;
            } else if (c.othersZero) {
                EXPECT_EQ(result.counts[n], 0) << n;
            }
        }

        CountChartScale chart = ComputeCountChartScale(result.counts, c.chosen, 317);
        EXPECT_EQ(chart.max, c.max);
        EXPECT_EQ(chart.min, c.min);
        EXPECT_EQ(chart.scale, c.scale);
        EXPECT_EQ(chart.step, c.step);
    }
}

} // namespace

#include "analyses/ConjunctionCounts.h"

#include <gtest/gtest.h>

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

} // namespace

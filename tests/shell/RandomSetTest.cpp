/*
 * Runs GenerateRandomSet over many seeds and checks that each set holds five different numbers
 * from 1 to 35, that a seed decides its set, and that the numbers come out evenly.
 */
#include "shell/RandomSet.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(RandomSet, FiveDistinctNumbersForEverySeed) {
    std::set<RandomNumbers> seen;
    // Steps of 997 through the hundredths of a second of one day give 8,666 seeds, of which more
    // than 8,000 must lead to different sets.
    for (TimeOfDaySeed seed = 0; seed < 24u * 3600u * 100u; seed += 997) {
        RandomNumbers set = GenerateRandomSet(seed);
        std::set<int> distinct(set.begin(), set.end());
        ASSERT_EQ(distinct.size(), 5u) << seed;
        ASSERT_GE(*distinct.begin(), 1) << seed;
        ASSERT_LE(*distinct.rbegin(), 35) << seed;
        seen.insert(set);
    }
    // Sets that depend on the seed, not a handful of repeats.
    EXPECT_GT(seen.size(), 8000u);
}

TEST(RandomSet, SameTimeOfDayGivesTheSameSet) {
    RandomNumbers first = GenerateRandomSet(4512345);
    RandomNumbers other = GenerateRandomSet(4512346);
    EXPECT_EQ(GenerateRandomSet(4512345), first);
    EXPECT_NE(other, first);
}

// Every number is about equally likely at every position of the set.
TEST(RandomSet, NumbersAreEvenlySpread) {
    std::array<int, 36> hits{};
    const int generations = 35000;
    for (int seed = 0; seed < generations; ++seed) {
        for (auto n : GenerateRandomSet(static_cast<TimeOfDaySeed>(seed) * 7919u))
            hits[n] += 1;
    }
    // 35,000 sets of five over 35 numbers make 5,000 hits each, so 4,700 to 5,300 pass.
    const double expected = generations * 5.0 / 35.0;
    for (int n = 1; n <= 35; ++n)
        EXPECT_NEAR(hits[n], expected, expected * 0.06) << n;
}

} // namespace

#include "chance/MatchSumChance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// C(5,k) C(30,5-k) / C(35,5), from the binomial coefficients worked out here.
double MatchP(int k) {
    auto choose = [](int n, int r) {
        double c = 1;
        for (int i = 1; i <= r; ++i)
            c = c * (n - r + i) / i;
        return c;
    };
    return choose(5, k) * choose(30, 5 - k) / choose(35, 5);
}

TEST(MatchSumChance, OneDrawIsOneTicketsOdds) {
    MatchSumChance one(1);
    for (int k = 0; k <= 5; ++k)
        EXPECT_NEAR(one.Exactly(k), MatchP(k), 1e-16) << k;
    EXPECT_EQ(one.Exactly(6), 0);
    EXPECT_EQ(one.Exactly(-1), 0);
    EXPECT_NEAR(one.AtLeast(0), 1, 1e-15);
    EXPECT_NEAR(one.AtLeast(3), MatchP(3) + MatchP(4) + MatchP(5), 1e-16);
    // P(S <= 0) = 0.439 and P(S <= 1) = 0.861 < 0.975 <= P(S <= 2) = 0.986.
    EXPECT_EQ(one.Range95(), (CountRange{0, 2}));
}

TEST(MatchSumChance, NoDrawIsSureOfNothing) {
    MatchSumChance none(0);
    EXPECT_EQ(none.Exactly(0), 1);
    EXPECT_EQ(none.AtLeast(0), 1);
    EXPECT_EQ(none.AtLeast(1), 0);
    EXPECT_EQ(none.Range95(), (CountRange{0, 0}));
}

TEST(MatchSumChance, TwoDrawsAreTheSumOfTheirPairs) {
    MatchSumChance two(2);
    for (int s = 0; s <= 10; ++s) {
        double sum = 0;
        for (int a = std::max(0, s - 5); a <= std::min(5, s); ++a)
            sum += MatchP(a) * MatchP(s - a);
        EXPECT_NEAR(two.Exactly(s) / sum, 1, 1e-14) << s;
    }
}

TEST(MatchSumChance, TheFarTailKeepsItsDigits) {
    // Five matches in each of 50 draws: (1/324632)^50, about 4e-276.
    MatchSumChance fifty(50);
    const double allFive = std::pow(1.0 / 324632, 50);
    EXPECT_NEAR(fifty.Exactly(250) / allFive, 1, 1e-12);
    EXPECT_NEAR(fifty.AtLeast(250) / allFive, 1, 1e-12);
    EXPECT_NEAR(fifty.Exactly(0) / std::pow(MatchP(0), 50), 1, 1e-12);
}

TEST(MatchSumChance, ManyDrawsKeepTheWholeMassMeanAndSpread) {
    // The ends dropped below the smallest double must not take any mass that counts with them.
    const int M = 5000;
    MatchSumChance many(M);
    double mass = 0, mean = 0, square = 0;
    for (int s = 0; s <= 5 * M; ++s) {
        double p = many.Exactly(s);
        mass += p;
        mean += s * p;
        square += double(s) * s * p;
    }
    const double variance = 5 * (5.0 / 35) * (30.0 / 35) * (30.0 / 34); // of one match
    EXPECT_NEAR(mass, 1, 1e-12);
    EXPECT_NEAR(mean / M, 5.0 / 7, 1e-12);
    EXPECT_NEAR((square - mean * mean) / M, variance, 1e-9);
    // A normal approximation puts the range near 5M/7 +- 1.96 sd.
    CountRange range = many.Range95();
    const double sd = std::sqrt(M * variance);
    EXPECT_NEAR(range.lo, M * 5.0 / 7 - 1.96 * sd, 2);
    EXPECT_NEAR(range.hi, M * 5.0 / 7 + 1.96 * sd, 2);
    EXPECT_EQ(many.AtLeast(5 * M + 1), 0);
}

} // namespace

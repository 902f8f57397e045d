#include "stats/ChanceBand.h"
#include "stats/ChanceCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace chance_check;

// The range95 of Binomial(n, p) from cumulative sums of the probability of each count.
CountRange SummedRange(int n, double p) {
    int lo = 0;
    while (BinomialSum(n, p, 0, lo) < 0.025)
        ++lo;
    int hi = lo;
    while (BinomialSum(n, p, 0, hi) < 0.975)
        ++hi;
    return {lo, hi};
}

TEST(ChanceBand, RangesOfTheChartsWindows) {
    // The frequency analyzer's windows and the frequency chart from one draw up to all 618.
    for (int draws : {208, 104, 52, 26, 13, 1, 2, 7, 100, 618})
        EXPECT_EQ(DrawnCountBand(draws), SummedRange(draws, 1.0 / 7)) << draws;
    EXPECT_EQ(DrawnCountBand(208), (CountRange{20, 40}));
    EXPECT_EQ(DrawnCountBand(1), (CountRange{0, 1}));

    // The conjunction analyzer: number 1 was drawn 25 times in the last 208 draws, number 7 once in 13.
    for (int drawn : {1, 2, 5, 25, 42})
        EXPECT_EQ(TogetherCountBand(drawn), SummedRange(drawn, 4.0 / 34)) << drawn;
    EXPECT_EQ(TogetherCountBand(25), (CountRange{0, 6}));
    EXPECT_EQ(TogetherCountBand(0), std::nullopt);
}

TEST(ChanceBand, TheConjunctionBandCountsAmongTheOther34Numbers) {
    // Each of the 34 other numbers is one of the four others of a draw with probability 4/34; 4/35 would
    // wrongly count the chosen number among its own partners. The two ranges first part at 26 drawings.
    struct Case {
        int drawn;
        CountRange band;    // Binomial(drawn, 4/34)
        CountRange wrongly; // Binomial(drawn, 4/35)
    };
    for (Case c : {Case{26, {0, 7}, {0, 6}}, Case{30, {1, 7}, {0, 7}}}) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(SummedRange(c.drawn, 4.0 / 34), c.band);
        EXPECT_EQ(SummedRange(c.drawn, 4.0 / 35), c.wrongly);
        EXPECT_EQ(TogetherCountBand(c.drawn), c.band);
    }
    for (int drawn = 1; drawn < 26; ++drawn)
        EXPECT_EQ(SummedRange(drawn, 4.0 / 34), SummedRange(drawn, 4.0 / 35)) << drawn;
}

TEST(ChanceBand, RowsWhereBarsOfTheEndCountsWouldEnd) {
    struct Case {
        const char* what;
        CountRange range;
        int min;
        double scale;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"frequency, 208 draws: Min 19, Scale 14", {20, 40}, 19, 14, {341, 61}},
        {"frequency, 13 draws: the low end on the axis", {0, 5}, 0, 66, {355, 25}},
        {"an end below Min has no line", {18, 40}, 19, 14, {61}},
        {"an end above the chart's top has no line", {0, 6}, 0, 66, {355}},
        {"row 5 is still drawn", {0, 5}, 0, 70, {355, 5}},
        {"frequency chart, 618 draws: truncated real heights", {72, 106}, 69, 331.0 / 37, {329, 24}},
        {"frequency chart, 7 draws", {0, 3}, 0, 331.0 / 3, {355, 24}},
        {"one line when both ends are the same count", {0, 0}, 0, 50, {355}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChanceBandRows(c.range, c.min, c.scale), c.rows) << c.what;
}

TEST(ChanceBand, Text) {
    EXPECT_EQ(ChanceBandText({20, 40}), "Chance 95%: 20-40");
    EXPECT_EQ(ChanceBandText({72, 106}), "Chance 95%: 72-106");
}

} // namespace

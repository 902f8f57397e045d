#include "data/SimulatedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(SimulatedDraws, OneSeedAlwaysGivesTheSameDrawsAndAnotherSeedOthers) {
    EXPECT_EQ(SimulatedArchive(7, 618), SimulatedArchive(7, 618));
    EXPECT_NE(SimulatedArchive(7, 618), SimulatedArchive(8, 618));
    // A longer history begins with the shorter one, so the dates keep their draws as the history grows.
    auto longer = SimulatedArchive(7, 1000);
    EXPECT_EQ(std::vector<Draw>(longer.begin(), longer.begin() + 618), SimulatedArchive(7, 618));
}

// The draws are fixed by the generator's standard output sequence alone: a change of the shuffle, of the
// rejection or a use of a library distribution shows here.
TEST(SimulatedDraws, TheFirstDrawsOfASeedArePinned) {
    auto archive = SimulatedArchive(7, 3);
    EXPECT_EQ(archive[0], (Draw{{11, 12, 16, 18, 26}}));
    EXPECT_EQ(archive[1], (Draw{{5, 9, 19, 22, 24}}));
    EXPECT_EQ(archive[2], (Draw{{7, 19, 20, 27, 34}}));
    EXPECT_EQ(SimulatedArchive(4294967295u, 1)[0], (Draw{{14, 17, 27, 30, 34}}));
}

TEST(SimulatedDraws, EveryDrawIsFiveDistinctNumbersInAscendingOrder) {
    for (const Draw& draw : SimulatedArchive(2026, 2000)) {
        EXPECT_TRUE(IsValidDraw(draw));
        EXPECT_TRUE(std::is_sorted(draw.numbers.begin(), draw.numbers.end()));
    }
}

// Each number is in a fair draw with probability 1/7. Six standard deviations from the expected count is a
// bound a fair generator crosses for any of the 35 numbers with probability below one in ten million.
TEST(SimulatedDraws, EachNumberTakesItsFairShare) {
    const int drawCount = 5000;
    std::array<int, HighestNumber + 1> counts{};
    for (const Draw& draw : SimulatedArchive(19910328, drawCount))
        for (auto n : draw.numbers)
            ++counts[n];
    const double expected = drawCount / 7.0;
    const double deviation = std::sqrt(drawCount * (1.0 / 7.0) * (6.0 / 7.0));
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        EXPECT_LE(std::abs(counts[n] - expected), 6 * deviation) << "number " << n << ": " << counts[n];
}

} // namespace

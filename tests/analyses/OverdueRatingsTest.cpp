#include "analyses/OverdueRatings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

DrawHistory BuiltInHistory() {
    DrawHistory history;
    history.LoadHistory();
    return history;
}

// The hottest number rates exactly 0 and the coldest gets the tallest bar; bars are whole steps of 4 pixels
// that fit the chart. The figures of single numbers stand in the table of the built-in history's figures.
TEST(OverdueRatings, BoundsOfTheRatingsAndBarsOfTheBuiltInHistory) {
    const OverdueChart chart = ComputeOverdueRatings(BuiltInHistory());
    EXPECT_EQ(*std::min_element(chart.ratings.begin() + 1, chart.ratings.end()), 0.0);
    for (int n = 1; n <= 35; ++n) {
        EXPECT_GE(chart.ratings[n], 0.0) << n;
        EXPECT_LE(chart.ratings[n], chart.ratings[25]) << n;
        EXPECT_EQ(chart.heights[n] % 4, 0) << n;
        EXPECT_LE(chart.heights[n], 331) << n;
    }
}

// Moving one drawing from number a to number b changes their ratings by the weight of the block over its
// divisor: a drawing in the latest 13 draws counts 5/7, one in the oldest 104 draws 1/104.
TEST(OverdueRatings, WeightOfADrawingByItsBlock) {
    const DrawHistory builtIn = BuiltInHistory();
    const OverdueChart before = ComputeOverdueRatings(builtIn);
    const int first = builtIn.DrawCount() - 208;

    struct BlockCase {
        const char* name;
        int drawIndex;
        double weight;
    };
    const BlockCase cases[] = {
        {"latest draw", builtIn.DrawCount() - 1, 5.0 / 7},
        {"oldest recent draw", first, 1.0 / 104},
        {"first draw of block 4", first + 182, 4.0 / 13},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Draw> archive = builtIn.DrawArchive();
        Draw& draw = archive[c.drawIndex];
        // a is not the hottest number, and b, the coldest outside the draw, stays colder than the hottest:
        // the hottest keeps its rating of 0 and the others keep their reference.
        int a = draw.numbers[0] != 6 ? draw.numbers[0] : draw.numbers[1];
        int b = 0;
        for (int n = 1; n <= 35; ++n)
            if (!draw.contains(n) && (b == 0 || before.ratings[n] > before.ratings[b]))
                b = n;
        *std::find(draw.numbers.begin(), draw.numbers.end(), a) = static_cast<std::uint8_t>(b);

        DrawHistory changed;
        changed.RebuildFromArchive(archive);
        const OverdueChart after = ComputeOverdueRatings(changed);
        EXPECT_NEAR(after.ratings[a] - before.ratings[a], c.weight, 1e-12) << a;
        EXPECT_NEAR(before.ratings[b] - after.ratings[b], c.weight, 1e-12) << b;
        EXPECT_EQ(after.ratings[6], 0.0);
    }
}

} // namespace

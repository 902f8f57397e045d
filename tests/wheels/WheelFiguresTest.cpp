// The lower bounds, the condition's chance and the expected matches, the last two against a count over
// every possible draw.

#include "wheels/Wheel.h"
#include "wheels/WheelBounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Calls f(draw) for each of the C(35,5) draws.
template <class F> void ForEveryDraw(F f) {
    // Kept strictly rising, so each set of five comes once, 324,632 in all; the upper ends leave
    // room for the larger numbers still to come. The callback sees this same vector changed in
    // place, so it must copy a draw it wants to keep.
    std::vector<int> draw(5);
    for (draw[0] = 1; draw[0] <= 31; ++draw[0])
        for (draw[1] = draw[0] + 1; draw[1] <= 32; ++draw[1])
            for (draw[2] = draw[1] + 1; draw[2] <= 33; ++draw[2])
                for (draw[3] = draw[2] + 1; draw[3] <= 34; ++draw[3])
                    for (draw[4] = draw[3] + 1; draw[4] <= 35; ++draw[4])
                        f(draw);
}

int Shared(const std::vector<int>& a, const std::vector<int>& b) {
    return static_cast<int>(std::count_if(
        a.begin(), a.end(), [&](int n) { return std::find(b.begin(), b.end(), n) != b.end(); }));
}

TEST(WheelBounds, KnownValues) {
    struct Case {
        int v;
        WheelGuarantee guarantee;
        WheelBound bound;
    };
    // With tickets of five numbers, the Schönheim bound for a pool of 10 and pairs is ceil(10/5 *
    // ceil(9/4)) = 2 * 3 = 6. For 2 if 3, counting gives 2: there are 120 triples, and a ticket
    // meets 10 * 5 + 10 = 60 of them.
    const Case cases[] = {
        {10, {2, 2}, {6, "Schönheim"}},  {9, {3, 3}, {11, "Schönheim"}},  {11, {3, 3}, {18, "Schönheim"}},
        {13, {3, 3}, {32, "Schönheim"}}, {15, {3, 3}, {54, "Schönheim"}}, {20, {5, 5}, {15504, "Schönheim"}},
        {18, {3, 4}, {26, "de Caen"}},   {20, {3, 5}, {17, "de Caen"}},   {20, {2, 4}, {6, "Turán"}},
        {10, {2, 3}, {2, "counting"}},   {6, {2, 5}, {1, "counting"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelLowerBound(c.v, c.guarantee), c.bound)
            << c.v << " " << c.guarantee.t << "if" << c.guarantee.m;
}

TEST(WheelFigures, ConditionIsTheShareOfDrawsHoldingMOfThePool) {
    struct Case {
        std::vector<int> pool;
        int m;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
        {{2, 5, 9, 14, 20, 26, 31, 35}, 3},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 5},
        {{30, 31, 32, 33, 34, 35}, 4},
    };
    for (const Case& c : cases) {
        int holding = 0;
        int all = 0;
        ForEveryDraw([&](const std::vector<int>& draw) {
            ++all;
            holding += Shared(draw, c.pool) >= c.m ? 1 : 0;
        });
        // WheelCondition gets the pool's size, not its numbers, so the scattered pool checks that
        // only the size matters. For six numbers and m = 4, 15 * 29 + 6 = 441 draws hold enough.
        EXPECT_DOUBLE_EQ(WheelCondition(static_cast<int>(c.pool.size()), c.m),
                         static_cast<double>(holding) / all);
    }
}

TEST(WheelFigures, ATicketOfTheWheelMatchesAsAnyFiveNumbers) {
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Wheel wheel = MakeWheel(pool, {2, 2}, 0.05);
    // front() needs a ticket, so the test must stop here on an empty wheel.
    ASSERT_FALSE(wheel.tickets.empty());
    std::vector<int> ticket(wheel.tickets.front().begin(), wheel.tickets.front().end());
    long long matches = 0;
    int draws = 0;
    ForEveryDraw([&](const std::vector<int>& draw) {
        matches += Shared(draw, ticket);
        ++draws;
    });
    EXPECT_DOUBLE_EQ(wheel.expectedMatches, static_cast<double>(matches) / draws);
    // Each of the five drawn numbers is on the ticket with chance 5/35, which makes 25/35 = 5/7.
    EXPECT_DOUBLE_EQ(wheel.expectedMatches, 5.0 / 7.0);
}

} // namespace

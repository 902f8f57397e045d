// Wheels made by the search, each checked again here by brute force, and the program's own check shown to
// catch wheels that fail.

#include "wheels/Wheel.h"

#include <gtest/gtest.h>

#include "wheels/GuaranteeBruteForce.h"

#include <algorithm>

namespace {

// Makes wheels for a table of pools and guarantees and has a separate brute-force checker, which
// takes plain vectors of numbers, confirm that no set of drawn numbers fails. The wheel's own
// check must agree with it on the number of sets. Further tests repeat a search to compare the
// tickets and damage a good wheel to see CheckWheel refuse it.
std::vector<std::vector<int>> TicketsOf(const Wheel& wheel) {
    std::vector<std::vector<int>> tickets;
    for (const Ticket& ticket : wheel.tickets)
        tickets.emplace_back(ticket.begin(), ticket.end());
    return tickets;
}

// The division is exact at each step, because c then holds n-k+i over i. For 10 over 2 it goes 1,
// 9, then 9 * 10 / 2 = 45.
std::int64_t Choose(int n, int k) {
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// The pool must be ascending, since the test looks up ticket numbers in it by binary search.
struct Case {
    std::vector<int> pool;
    WheelGuarantee guarantee;
    int atMost; // a size the search reaches within its work
};

const Case Cases[] = {
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 2}, 6},
    {{3, 6, 9, 12, 15, 18, 21, 24, 27, 30}, {2, 3}, 2},
    {{4, 8, 15, 16, 23, 35}, {2, 5}, 1},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 3}, 12},
    {{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 34}, {3, 4}, 12},
    {{1, 5, 6, 9, 10, 12, 14, 17, 18, 21, 22, 25, 28, 30, 33, 35}, {2, 5}, 4},
    {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}, {4, 5}, 84},
};

TEST(WheelSearch, EveryWheelKeepsItsGuarantee) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::to_string(c.pool.size()) + " numbers, " + std::to_string(c.guarantee.t) + " if " +
                     std::to_string(c.guarantee.m));
        Wheel wheel = MakeWheel(c.pool, c.guarantee, 0.05);
        test_support::BruteForceCheck check =
            test_support::CheckByBruteForce(c.pool, c.guarantee.t, c.guarantee.m, TicketsOf(wheel));
        EXPECT_EQ(check.failing, 0);
        // Zero failures mean little if sets were skipped, so the count must be every way to draw m
        // numbers from the pool.
        EXPECT_EQ(check.sets, Choose(static_cast<int>(c.pool.size()), c.guarantee.m));
        EXPECT_TRUE(wheel.check.holds);
        EXPECT_EQ(wheel.check.checked, check.sets);
        EXPECT_GE(static_cast<int>(wheel.tickets.size()), wheel.lowerBound.tickets);
        EXPECT_LE(static_cast<int>(wheel.tickets.size()), c.atMost);
        for (const Ticket& ticket : wheel.tickets) {
            EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
            // Finds equal neighbours only, so it proves the numbers distinct just because the
            // ticket is sorted.
            EXPECT_EQ(std::adjacent_find(ticket.begin(), ticket.end()), ticket.end());
            for (int n : ticket)
                EXPECT_TRUE(std::binary_search(c.pool.begin(), c.pool.end(), n)) << n;
        }
        EXPECT_TRUE(std::is_sorted(wheel.tickets.begin(), wheel.tickets.end()));
        EXPECT_EQ(std::adjacent_find(wheel.tickets.begin(), wheel.tickets.end()), wheel.tickets.end());
    }
}

TEST(WheelSearch, TheSameInputGivesTheSameTickets) {
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    Wheel first = MakeWheel(pool, {3, 3}, 0.05);
    Wheel second = MakeWheel(pool, {3, 3}, 0.05);
    EXPECT_EQ(first.tickets, second.tickets);
}

TEST(WheelSearch, TheCheckCatchesWheelsThatFail) {
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Wheel wheel = MakeWheel(pool, {2, 2}, 0.05);
    // Each number must meet nine others and a ticket brings it four, so it needs three tickets: 10
    // * 3 / 5 = 6. The loop below relies on this minimum.
    ASSERT_EQ(wheel.tickets.size(), 6u);
    // Six tickets are as few as any wheel of 2 if 2 over ten numbers has: without one it fails.
    for (std::size_t i = 0; i < wheel.tickets.size(); ++i) {
        std::vector<Ticket> fewer = wheel.tickets;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_FALSE(CheckWheel(pool, {2, 2}, fewer).holds);
    }
    std::vector<Ticket> offPool = wheel.tickets;
    offPool[0] = {1, 2, 3, 4, 11};
    offPool.push_back({1, 2, 3, 4, 5});
    EXPECT_FALSE(CheckWheel(pool, {2, 2}, offPool).holds);
    // All six good tickets stay, so every pair is still covered and only the ticket with 1 twice
    // can make the check fail.
    std::vector<Ticket> repeated = wheel.tickets;
    repeated.push_back({1, 1, 2, 3, 4});
    EXPECT_FALSE(CheckWheel(pool, {2, 2}, repeated).holds);
    EXPECT_TRUE(CheckWheel(pool, {2, 2}, wheel.tickets).holds);
}

} // namespace

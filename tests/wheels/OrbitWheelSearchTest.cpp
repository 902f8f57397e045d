// The search over wheels closed under the group of six: the wheel it finds holds its guarantee, checked by
// brute force, has the size asked for, and is closed under the shift and the swap.

#include "wheels/OrbitWheelSearch.h"
#include "wheels/Wheel.h"

#include <gtest/gtest.h>

#include "wheels/GuaranteeBruteForce.h"

#include <algorithm>
#include <set>

namespace {

Subset Mapped(Subset ticket, int poolSize, bool shift) {
    const int cycles = poolSize / 3;
    Subset image = 0;
    for (int p : PositionsOf(ticket)) {
        const int cycle = p % cycles, third = p / cycles;
        image |= shift ? Bit(cycle + cycles * ((third + 1) % 3))
                       : Bit((cycle < 4 ? cycle ^ 1 : cycle) + cycles * third);
    }
    return image;
}

TEST(OrbitWheelSearch, FindsAClosedWheelThatKeepsItsGuarantee) {
    const auto found = SearchOrbitWheel(18, {3, 4}, 45, WheelWork(2.5), 1830);
    ASSERT_TRUE(found);
    const std::set<Subset> tickets(found->begin(), found->end());
    EXPECT_EQ(tickets.size(), 45u);
    std::vector<std::vector<int>> numbers;
    for (Subset ticket : tickets) {
        EXPECT_EQ(SizeOf(ticket), TicketSize);
        EXPECT_LT(ticket, Bit(18));
        EXPECT_TRUE(tickets.count(Mapped(ticket, 18, true))) << ticket;
        EXPECT_TRUE(tickets.count(Mapped(ticket, 18, false))) << ticket;
        numbers.push_back(PositionsOf(ticket));
    }
    std::vector<int> pool(18);
    for (int p = 0; p < 18; ++p)
        pool[static_cast<std::size_t>(p)] = p;
    const test_support::BruteForceCheck check = test_support::CheckByBruteForce(pool, 3, 4, numbers);
    EXPECT_EQ(check.sets, 3060);
    EXPECT_EQ(check.failing, 0);
}

// The group needs four cycles of three positions, and its wheels a multiple of three tickets; below the
// fewest it can have, none is found.
TEST(OrbitWheelSearch, WhatTheGroupCannotHave) {
    EXPECT_FALSE(OrbitWheelsFit(9));
    EXPECT_FALSE(OrbitWheelsFit(17));
    EXPECT_TRUE(OrbitWheelsFit(12));
    EXPECT_FALSE(SearchOrbitWheel(18, {3, 4}, 44, WheelWork(1), 1));
    EXPECT_FALSE(SearchOrbitWheel(17, {3, 4}, 45, WheelWork(1), 1));
    EXPECT_FALSE(SearchOrbitWheel(12, {2, 2}, 6, WheelWork(0.05), 1));
}

} // namespace

/*
 * Turns a pool and a guarantee into a finished wheel. The lower bound comes first because the
 * search takes it as an argument; the subsets found become tickets, and the check runs last, on
 * the sorted tickets themselves.
 */
#include "wheels/Wheel.h"

#include "wheels/CoverSearch.h"
#include "wheels/Subsets.h"

#include <algorithm>

namespace {

// The search's work per second on one core, measured by bench/wheel_bench.
constexpr double WorkPerSecond = 2e8;

} // namespace

std::int64_t WheelWork(double seconds) {
    return static_cast<std::int64_t>(seconds * WorkPerSecond);
}

double WheelCondition(int poolSize, int m) {
    std::int64_t draws = 0;
    // A draw takes j numbers from the pool and the other five minus j from outside it; a pool of 6
    // with m = 5 gives 6 draws of 324632.
    for (int j = m; j <= TicketSize; ++j)
        draws += Binomial(poolSize, j) * Binomial(WheelNumbers - poolSize, TicketSize - j);
    return static_cast<double>(draws) / static_cast<double>(Binomial(WheelNumbers, TicketSize));
}

Wheel MakeWheel(const std::vector<int>& pool, WheelGuarantee guarantee, double seconds) {
    Wheel wheel;
    wheel.pool = pool;
    wheel.guarantee = guarantee;
    int poolSize = static_cast<int>(pool.size());
    wheel.lowerBound = WheelLowerBound(poolSize, guarantee);
    for (Subset found : SearchCover(poolSize, guarantee, WheelWork(seconds), wheel.lowerBound.tickets)) {
        Ticket ticket;
        std::vector<int> positions = PositionsOf(found);
        // Positions ascend and so does the pool, so each ticket comes out ascending without a
        // sort.
        std::transform(positions.begin(), positions.end(), ticket.begin(), [&](int p) { return pool[p]; });
        wheel.tickets.push_back(ticket);
    }
    std::sort(wheel.tickets.begin(), wheel.tickets.end());
    wheel.condition = WheelCondition(poolSize, guarantee.m);
    // The cast comes before the division, as 25 / 35 in integers would be 0.
    wheel.expectedMatches = static_cast<double>(TicketSize * TicketSize) / WheelNumbers;
    wheel.check = CheckWheel(pool, guarantee, wheel.tickets);
    return wheel;
}

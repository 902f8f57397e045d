/*
 * Maps each ticket back to pool positions, then compares every possible M-subset with the tickets
 * by counting common bits.
 */
#include "wheels/WheelCheck.h"

#include "wheels/Subsets.h"

#include <algorithm>

WheelCheck CheckWheel(const std::vector<int>& pool, WheelGuarantee guarantee,
                      const std::vector<Ticket>& tickets) {
    std::vector<Subset> ticketSubsets;
    for (const Ticket& ticket : tickets) {
        Subset subset = 0;
        for (int number : ticket) {
            auto at = std::find(pool.begin(), pool.end(), number);
            if (at == pool.end())
                return {};
            subset |= Bit(static_cast<int>(at - pool.begin()));
        }
        // A number repeated within a ticket sets the same bit twice and leaves fewer than five.
        if (SizeOf(subset) != TicketSize)
            return {};
        ticketSubsets.push_back(subset);
    }
    WheelCheck check{0, true};
    for (Subset drawn : SubsetsOfSize(static_cast<int>(pool.size()), guarantee.m)) {
        ++check.checked;
        // One uncovered subset settles the answer, but the count still runs to the end. Without
        // tickets nothing is covered and the result is false.
        check.holds =
            check.holds && std::any_of(ticketSubsets.begin(), ticketSubsets.end(),
                                       [&](Subset ticket) { return SizeOf(ticket & drawn) >= guarantee.t; });
    }
    return check;
}

/*
 * Matches tickets against draws and edits the sorted list of chosen numbers from which a ticket is
 * made.
 */
#include "chance/Ticket.h"

#include <algorithm>

std::vector<int> MatchedNumbers(const Ticket& ticket, const Draw& draw) {
    std::vector<int> matched;
    for (int n : ticket)
        if (draw.contains(n))
            matched.push_back(n);
    return matched;
}

bool ToggleChosenNumber(std::vector<int>& chosen, int number) {
    if (number < LowestNumber || number > HighestNumber)
        return false;
    // Removal comes before the check for a full list, so a number can still be taken back when
    // five are chosen.
    if (std::erase(chosen, number) > 0)
        return true;
    if (chosen.size() >= NumbersPerDraw)
        return false;
    chosen.insert(std::upper_bound(chosen.begin(), chosen.end(), number), number);
    return true;
}

Ticket TicketOf(const std::vector<int>& chosen) {
    Ticket ticket{};
    // With fewer than five chosen, the remaining places stay 0.
    std::copy_n(chosen.begin(), std::min(chosen.size(), ticket.size()), ticket.begin());
    return ticket;
}

int MatchCount(const Ticket& ticket, const Draw& draw) {
    int count = 0;
    for (int n : ticket)
        count += draw.contains(n);
    return count;
}

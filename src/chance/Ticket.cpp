#include "chance/Ticket.h"

std::vector<int> MatchedNumbers(const Ticket& ticket, const Draw& draw) {
    std::vector<int> matched;
    for (int n : ticket)
        if (draw.contains(n))
            matched.push_back(n);
    return matched;
}

int MatchCount(const Ticket& ticket, const Draw& draw) {
    int count = 0;
    for (int n : ticket)
        count += draw.contains(n);
    return count;
}

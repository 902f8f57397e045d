/*
 * Passes once over the history to count the ticket's matches and collect the draws with 3 or more,
 * then fills in the odds for each k from the number of draws alone.
 */
#include "chance/TicketCheck.h"

#include "data/DrawCalendar.h"

TicketCheck ComputeTicketCheck(std::span<const Draw> archive, const Ticket& ticket) {
    TicketCheck check;
    check.ticket = ticket;
    check.draws = static_cast<int>(archive.size());
    for (std::size_t i = 0; i < archive.size(); ++i) {
        std::vector<int> matched = MatchedNumbers(ticket, archive[i]);
        ++check.matches[matched.size()];
        if (matched.size() >= 3) {
            const int drawIndex = static_cast<int>(i);
            // The numbers are moved away here, so their count must be taken before.
            check.threePlus.push_back({drawIndex, IsoDateText(DateOfDraw(drawIndex)), std::move(matched)});
        }
    }
    for (int k = 0; k <= MostMatches; ++k) {
        const double p = MatchChance(k);
        check.expected[k] = check.draws * p;
        check.range95[k] = ChanceRange95(check.draws, p);
        check.oneIn[k] = 1 / p;
    }
    return check;
}

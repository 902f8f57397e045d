/*
 * Writes a finished TicketCheck as terminal text or as JSON. Both read the same figures, but the
 * text cuts the list of draws with 3 or more matches to the latest ones, while the JSON carries
 * them all.
 */
#include "chance/CheckReport.h"

#include "stats/TextLayout.h"

#include <nlohmann/json.hpp>

namespace {

std::string TicketText(const Ticket& ticket) {
    return NumberList({ticket.begin(), ticket.end()});
}

std::string MatchTable(const TicketCheck& check) {
    std::string out = "Matched  Draws  Expected  95% range  One draw in\n";
    // One row for each k from 0 to 5, a row with no draws included; the range is formatted first
    // so that it can be padded as one column.
    for (int k = 0; k <= MostMatches; ++k)
        out += Printf("%7d  %5d  %8.2f  %9s  %11.2f\n", k, check.matches[k], check.expected[k],
                      Printf("%d-%d", check.range95[k].lo, check.range95[k].hi).c_str(), check.oneIn[k]);
    return out;
}

std::string LatestThreePlus(const TicketCheck& check) {
    const std::size_t all = check.threePlus.size();
    if (all == 0)
        return Paragraph("No draw held 3 or more of the ticket's numbers.");
    // When everything fits, the heading drops the word latest and gives one count only.
    const std::size_t shown = std::min(all, LatestThreePlusShown);
    std::string out = shown == all
                          ? Printf("The draws with 3 or more matches (%zu):\n", all)
                          : Printf("The latest %zu of the %zu draws with 3 or more matches:\n", shown, all);
    // The list is oldest first, so the latest stand at its end: of 50 draws with 20 shown, i runs
    // from 30 to 49, and the newest is printed last.
    for (std::size_t i = all - shown; i < all; ++i) {
        const MatchedDraw& draw = check.threePlus[i];
        out += Printf("  %s  %s\n", draw.date.c_str(), NumberList(draw.matched).c_str());
    }
    return out;
}

} // namespace

std::string CheckText(const TicketCheck& check, const std::string& historyName,
                      const std::string& historyNote) {
    std::string out = Paragraph("How the ticket " + TicketText(check.ticket) + " would have matched the " +
                                std::to_string(check.draws) + " draws of " + historyName + ".");
    if (!historyNote.empty())
        out += Paragraph(historyNote);
    out += "\n" + MatchTable(check);
    out += "\n" + LatestThreePlus(check);
    out +=
        "\n" + Paragraph("Every set of five numbers has exactly these odds in every draw, so what a ticket "
                         "matched before says nothing about the next draw.");
    return out;
}

nlohmann::ordered_json CheckJson(const TicketCheck& check) {
    using Json = nlohmann::ordered_json;
    Json range95 = Json::array();
    for (CountRange range : check.range95)
        range95.push_back({range.lo, range.hi});
    // An explicit array keeps the value [] when no draw qualifies; a default Json would be null.
    Json threePlus = Json::array();
    // Pairs that each begin with a string make a JSON object here, unlike the two bare numbers of
    // a range above, which make an array.
    for (const MatchedDraw& draw : check.threePlus)
        threePlus.push_back({{"date", draw.date}, {"matched", draw.matched}});
    Json json;
    json["ticket"] = check.ticket;
    json["draws"] = check.draws;
    json["matches"] = check.matches;
    json["expected"] = check.expected;
    json["range95"] = range95;
    json["one_in"] = check.oneIn;
    json["three_plus"] = threePlus;
    return json;
}

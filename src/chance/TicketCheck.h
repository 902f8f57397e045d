#pragma once

#include "chance/Ticket.h"
#include "chance/TicketOdds.h"
#include "stats/ChanceRange.h"

#include <array>
#include <span>
#include <string>
#include <vector>

template <typename T> using PerMatchCount = std::array<T, MostMatches + 1>;

struct MatchedDraw {
    int drawIndex = 0;
    std::string date;         // ISO
    std::vector<int> matched; // ascending
};

// How a ticket would have matched every draw of a history, against the odds of fair draws.
struct TicketCheck {
    Ticket ticket{};
    int draws = 0;
    PerMatchCount<int> matches{};        // the draws that hold exactly k of the ticket's numbers
    PerMatchCount<double> expected{};    // draws x P(k)
    PerMatchCount<CountRange> range95{}; // of Binomial(draws, P(k))
    PerMatchCount<double> oneIn{};       // 1 / P(k)
    std::vector<MatchedDraw> threePlus;  // every draw with 3 or more matches, oldest first
};

TicketCheck ComputeTicketCheck(std::span<const Draw> archive, const Ticket& ticket);

#pragma once

#include <array>

// The odds of a ticket of five numbers against a fair draw of five of 35. Of the C(35,5) = 324,632 sets a
// draw can be, C(5,k) x C(30,5-k) share exactly k numbers with the ticket, whatever the ticket.
inline constexpr int MostMatches = 5;
inline constexpr int SetsOfFive = 324632;
inline constexpr std::array<int, MostMatches + 1> SetsMatching{142506, 137025, 40600, 4350, 150, 1};

// P(k), the chance that a ticket matches exactly k of a fair draw's numbers.
constexpr double MatchChance(int k) {
    return static_cast<double>(SetsMatching[static_cast<std::size_t>(k)]) / SetsOfFive;
}

// The mean matches of a ticket in a fair draw: 5 x 5/35.
inline constexpr double ExpectedMatches = 5.0 / 7.0;

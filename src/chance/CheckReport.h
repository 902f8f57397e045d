#pragma once

#include "chance/TicketCheck.h"

#include <string>

// How many of the latest draws with 3 or more matches the text lists.
inline constexpr std::size_t LatestThreePlusShown = 20;

// The ticket check for a person at a terminal: the table of matches against the odds, the latest draws
// with 3 or more matches, and what the odds mean. `historyName` says which history it is about.
std::string CheckText(const TicketCheck& check, const std::string& historyName);

// The same figures, every draw with 3 or more matches among them, as one line of JSON.
std::string CheckJson(const TicketCheck& check);

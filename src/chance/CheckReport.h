#pragma once

#include "chance/TicketCheck.h"

#include <nlohmann/json.hpp>

#include <string>

// How many of the latest draws with 3 or more matches the text lists.
inline constexpr std::size_t LatestThreePlusShown = 20;

// The ticket check for a person at a terminal: the table of matches against the odds, the latest draws
// with 3 or more matches, and what the odds mean. `historyName` says which history it is about;
// `historyNote`, when not empty, follows the opening line.
std::string CheckText(const TicketCheck& check, const std::string& historyName,
                      const std::string& historyNote = "");

// The same figures, every draw with 3 or more matches among them, as one JSON object, keys in a fixed order.
nlohmann::ordered_json CheckJson(const TicketCheck& check);

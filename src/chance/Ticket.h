#pragma once

#include "data/Draw.h"

#include <array>
#include <vector>

// Five distinct numbers 1..35 that a player or a picker chooses for a draw, ascending.
using Ticket = std::array<int, NumbersPerDraw>;

// The ticket's numbers that the draw holds, ascending.
std::vector<int> MatchedNumbers(const Ticket& ticket, const Draw& draw);

// How many of them there are, 0..5.
int MatchCount(const Ticket& ticket, const Draw& draw);

// Takes back a chosen number, or chooses one more while fewer than five are chosen; `chosen` stays
// ascending. False when nothing changed: a sixth number, or none (0).
bool ToggleChosenNumber(std::vector<int>& chosen, int number);

// The ticket of five chosen numbers.
Ticket TicketOf(const std::vector<int>& chosen);

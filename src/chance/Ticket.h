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

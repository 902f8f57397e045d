#pragma once

#include "chance/TicketCheck.h"
#include "platform/Canvas.h"

#include <vector>

// The parts of the Check Numbers window's picture. The 35 numbers to choose from stand in a grid of five
// columns of seven, running down the columns, at the left; the figures of the ticket check fill the rest.

// The grid (NumberGrid.h), the chosen numbers framed in red, and the chosen numbers in a line above it.
void DrawNumberGrid(platform::Canvas& canvas, const std::vector<int>& chosen);

// What to do while fewer than five numbers are chosen.
void DrawChoosePrompt(platform::Canvas& canvas, int chosen);

// The figures of the check: the table of matches against the odds, a bar chart of the draws of each row
// against its chance band, and the latest draws with 3 or more matches.
void DrawCheckFigures(platform::Canvas& canvas, const TicketCheck& check);

#pragma once

#include "platform/Canvas.h"

#include <vector>

// The 35 numbers to pick from, as the windows of the Chance pop-up show them: a grid of five columns of
// seven, the numbers running down the columns, cells of 36 x 36 pixels from (14, 34).

// The number whose cell holds a client point, 0 when none does.
int GridNumber(int x, int y);

// The cells, the picked numbers framed in red.
void DrawGridCells(platform::Canvas& canvas, const std::vector<int>& picked);

#pragma once

#include "platform/Canvas.h"
#include "stats/ChanceRange.h"

// Draws the chance band over a count chart whose bars rise pixelsPerCount per count above `min`: a dark
// cyan line across the chart where a bar of each end count of `range` would end, then the range as text
// at (textX, 5).
void DrawChanceBand(platform::Canvas& canvas, CountRange range, int min, double pixelsPerCount, int textX);

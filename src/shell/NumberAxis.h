#pragma once

#include "platform/Canvas.h"

// The axes of the bar charts of the 35 numbers: the base line, under it each number as its tens digit (or a
// blank) above its units digit, one column of 16 pixels a number, and the count axis up the left side.
// The highlighted number's label is yellow, the others labelColor; 0 highlights none.
void DrawNumberAxis(platform::Canvas& canvas, platform::Color labelColor, int highlighted = 0);

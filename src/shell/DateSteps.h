#pragma once

// Where the step buttons of the date windows move their selection; a button a window does not have leaves
// the selection as it is.

// The entry date window, over the last 208 draws and the next one: a RecentIndex 1..209.
int RecentAfterStep(int recent, int buttonId);

// The chart and archive date windows, over the whole archive: a DrawIndex 0..last.
int DrawAfterStep(int draw, int last, int buttonId);

// A DrawIndex moved by `draws` (back when negative) and stopped at the first draw and at last.
int DrawAfterMove(int draw, int last, int draws);

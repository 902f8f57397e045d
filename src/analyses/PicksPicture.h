#pragma once

#include "chance/Backtest.h"
#include "platform/Canvas.h"

// The picture of the Picks Against Chance window: each picker's matches per draw as a bar, all on one scale
// from 0, the chance line at 5/7 and the 95% band of fair results in dark cyan, each picker's p below its
// bar, and the sentence on how small a p must be among six.
void DrawPicksAgainstChance(platform::Canvas& canvas, const Backtest& backtest);

#pragma once

#include "platform/Canvas.h"
#include "shell/WheelChoice.h"

// The picture of the Wheel Numbers window: the 35 numbers to pick the pool from at the left (NumberGrid.h),
// and at the right what the guarantee promises, the wheel's figures, exactly those of --wheel, and a page of
// its tickets.
void DrawWheelNumbers(platform::Canvas& canvas, const WheelChoice& choice);

// The tickets on one page of the window.
constexpr int TicketsPerPage = 30;

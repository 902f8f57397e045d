#pragma once

#include "data/DrawHistory.h"

#include <array>
#include <cstdint>

using NumberCountTable = std::array<std::int16_t, 36>; // index 1..35; 0 is never counted

// How many of the draws of a window of recent draws (selection 1..5: the last 208, 104, 52, 26, 13) hold
// each number.
NumberCountTable ComputeFrequencyCounts(const DrawHistory& history, int selection);

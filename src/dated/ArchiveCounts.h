#pragma once

#include "data/DrawHistory.h"

#include <array>
#include <cstdint>

using ArchiveCountTable = std::array<std::int16_t, 36>; // index 1..35; 0 is never counted

// How many of the draws from the first one up to and including selectedDraw hold each number.
ArchiveCountTable ComputeArchiveCounts(const DrawHistory& history, int selectedDraw);

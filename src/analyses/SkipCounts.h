#pragma once

#include "data/DrawHistory.h"

#include <array>
#include <cstdint>

// Counts of skip lengths: index g < 99 counts skips of exactly g draws, index 99 skips of 99 draws or more.
using SkipCounts = std::array<std::int16_t, 100>;

inline constexpr int LongestSkip = 99;

// The draws-to-test selection of every draw since the first.
inline constexpr int SinceFirstDraw = 6;

// How many of the latest draws have their drawings counted for a draws-to-test selection: 208, 104, 52, 26
// or 13 for 1..5, and for 6 every draw after the first, which only starts the first skip.
int SkipSpan(const DrawHistory& history, int drawsToTest);

// The skips of number that end in a drawing among the latest span draws of the archive, each measured back
// to the number's previous drawing however far that lies, and the open run of draws since its last drawing
// when the latest draw lacks it.
SkipCounts ComputeSkipCounts(const DrawHistory& history, int number, int span);

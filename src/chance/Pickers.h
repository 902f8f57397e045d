#pragma once

#include "chance/Ticket.h"

#include <array>
#include <span>

// Six ways to pick five numbers for the next draw from the draws before it, each the rule of one of the
// analyses. "The window" is the latest 208 of those draws, numbered j = 1..208 oldest first; every tie is
// broken by the smaller number.
enum class Picker {
    Hot,     // the largest counts in the window
    Cold,    // the smallest counts in the window
    Overdue, // the 'OVERDUE' chart's highest ratings: the smallest W = 7 c1 + 28 c2 + 84 c3 + 224 c4 + 520 c5
    Gap,     // the longest current gaps
    Rising,  // the Regression Analyzer's steepest rising lines: the largest T = 2 sum j y_j - 209 c
    Repeat,  // the numbers of the latest draw
};

inline constexpr std::array<Picker, 6> Pickers{Picker::Hot, Picker::Cold,   Picker::Overdue,
                                               Picker::Gap, Picker::Rising, Picker::Repeat};

// The window the pickers look at.
inline constexpr int PickerWindow = 208;

// "hot", "cold", "overdue", "gap", "rising", "repeat".
const char* PickerName(Picker picker);
// What it picks, in a few words.
const char* PickerRule(Picker picker);

// The picker's five numbers for the draw after `before`, which holds at least PickerWindow draws.
Ticket Pick(Picker picker, std::span<const Draw> before);

#pragma once

#include "data/Draw.h"

#include <array>
#include <cstdint>

// The five numbers of a draw being entered, slots 1..5 at [0..4]; 0 is an empty slot.
using EntrySlots = std::array<std::uint8_t, NumbersPerDraw>;

// Whether a left click at this client point of the data-entry window is passed on to the grid.
bool InEntryClickArea(int x, int y);

// The number of the picking cell under a client point, 0 when there is none. The cells are 41 x 39 pixels
// from (74, 140), five columns of seven rows, the numbers running down the columns; they are a little
// larger than the drawn cell frames, so a click between two frames still picks one. The cell is found by
// division truncated toward zero, so points a little left of or above the grid fall in its first column or
// row: the click area keeps them out.
int EntryGridNumber(int x, int y);

enum class EntryToggle { Selected, Deselected, Unchanged };

// Deselects number when a slot holds it, otherwise puts it in the first empty slot; with no slot empty a
// sixth number is not taken. The slots are then in ascending order, empty slots first.
EntryToggle ToggleEntry(EntrySlots& slots, int number);

bool IsEntryComplete(const EntrySlots& slots);

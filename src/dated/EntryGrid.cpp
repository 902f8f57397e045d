/*
 * Maps client points to the numbers of the picking grid and keeps the five slots of an entry
 * sorted as numbers are toggled.
 */
#include "dated/EntryGrid.h"

#include <algorithm>

namespace {

constexpr int GridLeft = 74;
constexpr int GridTop = 140;
constexpr int CellWidth = 41;
constexpr int CellHeight = 39;
constexpr int Columns = 5;
constexpr int Rows = 7;

} // namespace

bool InEntryClickArea(int x, int y) {
    // The bounds admit x 74 to 279, but x 279 gives column 205 / 41 = 5, for which EntryGridNumber
    // returns 0.
    return x > 73 && x < 280 && y > 142 && y < 411;
}

int EntryGridNumber(int x, int y) {
    int column = (x - GridLeft) / CellWidth;
    int row = (y - GridTop) / CellHeight;
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return 0;
    // The point (120, 185) gives column 46 / 41 = 1 and row 45 / 39 = 1, so 7 * 1 + 1 + 1 = 9.
    return Rows * column + row + 1;
}

EntryToggle ToggleEntry(EntrySlots& slots, int number) {
    EntryToggle outcome = EntryToggle::Unchanged;
    // The number must not be 0, which would match an empty slot and be reported as Deselected.
    if (auto held = std::ranges::find(slots, number); held != slots.end()) {
        *held = 0;
        outcome = EntryToggle::Deselected;
    } else if (auto empty = std::ranges::find(slots, 0); empty != slots.end()) {
        *empty = static_cast<std::uint8_t>(number);
        outcome = EntryToggle::Selected;
    }
    std::ranges::sort(slots);
    return outcome;
}

bool IsEntryComplete(const EntrySlots& slots) {
    return std::ranges::find(slots, 0) == slots.end();
}

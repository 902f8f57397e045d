#pragma once

#include <string>

// The entry date window opens on the latest draw; one step ahead is the next draw, not yet entered.
inline const std::string OpenOnLatestDraw = "button 1006\nbutton 1020\n";
inline const std::string OpenOnNextDraw = "button 1006\nbutton 1022\nbutton 1020\n";

// A click at the middle of a number's box on the entry grid.
inline std::string ClickOn(int number) {
    int column = (number - 1) / 7;
    int row = (number - 1) % 7;
    return "click " + std::to_string(94 + 41 * column) + " " + std::to_string(159 + 39 * row) + "\n";
}

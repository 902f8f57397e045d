/*
 * Turns a WindowState value into a short name by using the value as a table index.
 */
#include "shell/WindowStates.h"

#include <array>

const char* WindowStateName(int windowState) {
    // Must keep the order of the enum values; a missing entry would leave a null pointer at the
    // end.
    static constexpr std::array<const char*, ws_WheelNumbers + 1> names = {
        "main",          "frequency",  "regression",    "conjunction",
        "overdue",       "chart-date", "patterns",      "entry-date",
        "archive-date",  "skipping",   "random",        "frequency-chart",
        "trend-graph",   "data-entry", "check-numbers", "picks-against-chance",
        "wheel-numbers",
    };
    if (windowState < 0 || windowState > ws_WheelNumbers)
        return "window";
    return names[windowState];
}

#include "shell/WindowStates.h"

#include <array>

const char* WindowStateName(int windowState) {
    static constexpr std::array<const char*, ws_DataEntry + 1> names = {
        "main",       "frequency",       "regression",  "conjunction",  "overdue",
        "chart-date", "patterns",        "entry-date",  "archive-date", "skipping",
        "random",     "frequency-chart", "trend-graph", "data-entry",
    };
    if (windowState < 0 || windowState > ws_DataEntry)
        return "window";
    return names[windowState];
}

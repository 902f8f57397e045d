#pragma once

#include <cstdint>

// The selections every window shares: which window is in front, the number under test, the draws to test
// and the draw chosen on a calendar. The application holds the one instance of the run.
struct SharedSelections {
    std::int16_t WindowState = 0;      // a WindowStateValue: the main window, an analysis window or a view
    std::int16_t TestedNumber = 1;     // 1..35, never reset after start
    std::int16_t DrawsToTest = 1;      // 1..5: the last 208, 104, 52, 26, 13 draws; 6: all since the first
    std::int16_t SelectedDraw = 0;     // a DrawIndex
    std::int16_t SelectedRecent = 208; // the entry window's RecentIndex of SelectedDraw, 1..209
    std::int16_t DrawLimit = 0;        // the draws the chart and archive windows may select
};

#pragma once

#include <cstdint>

// The values of WindowState, each named after the window it stands for. ws_Main means that no analysis
// window is open; the views of the three date windows open over their date window.
enum WindowStateValue : std::int16_t {
    ws_Main = 0,
    ws_Frequency = 1,
    ws_Regression = 2,
    ws_Conjunction = 3,
    ws_Overdue = 4,
    ws_ChartDate = 5,
    ws_Patterns = 6,
    ws_EntryDate = 7,
    ws_ArchiveDate = 8,
    ws_Skipping = 9,
    ws_Random = 10,
    ws_FrequencyChart = 11,
    ws_TrendGraph = 12,
    ws_DataEntry = 13,
    ws_CheckNumbers = 14,
    ws_PicksAgainstChance = 15,
    ws_WheelNumbers = 16,
};

// The windows that draw a count chart, and with it the chance band when it is shown.
constexpr bool ShowsCountChart(int windowState) {
    return windowState == ws_Frequency || windowState == ws_Conjunction || windowState == ws_FrequencyChart;
}

// The windows of recent draws whose opening starts them on the last 208 draws, whatever was chosen before.
constexpr bool ResetsDrawsToTest(int windowState) {
    switch (windowState) {
    case ws_Frequency:
    case ws_Regression:
    case ws_Conjunction:
    case ws_Overdue:
    case ws_Patterns:
    case ws_Skipping:
        return true;
    default:
        return false;
    }
}

// A view is open: its date window below ignores its own buttons.
constexpr bool IsViewState(int windowState) {
    return windowState >= ws_FrequencyChart && windowState <= ws_DataEntry;
}

// A short name of the window for the files made of it, e.g. "frequency-chart".
const char* WindowStateName(int windowState);

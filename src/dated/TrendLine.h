#pragma once

#include "data/DrawHistory.h"

#include <string>
#include <vector>

// The trend graph follows one number through at most TrendDraws draws from the selected one.
inline constexpr int TrendDraws = 600;

struct TrendSpan {
    int draws = 0;     // from the selected draw to the last selectable one
    int lastShown = 0; // the DrawIndex of the last draw on the graph
};

TrendSpan ComputeTrendSpan(int selectedDraw, int drawLimit);

// "600  Draws", "1 Draw", or the number of draws and "  Draws".
std::string TrendSpanText(int draws);

struct PenPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PenPoint&, const PenPoint&) = default;
};

inline constexpr PenPoint TrendStart{7, 220};

// The points the pen draws to from TrendStart, one a draw: down 1.1 for a draw without the number, up 6.6
// for one with it, so that a number drawn once in seven draws stays level.
std::vector<PenPoint> ComputeTrendLine(const DrawHistory& history, int selectedDraw, int drawLimit,
                                       int number);

#pragma once

#include "data/Draw.h"
#include "stats/GapFigures.h"
#include "stats/ReportSummary.h"
#include "stats/WindowFigures.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// The windows of the report: the latest 208, 104, 52, 26 and 13 draws, then all draws.
inline constexpr std::array<int, 5> RecentWindowDraws{208, 104, 52, 26, 13};

// What chance alone would show in a history: its windows' counts, pairs and trends, and the numbers' gaps.
struct StatsReport {
    int draws = 0;
    std::string firstDate; // ISO dates of the first and the latest draw
    std::string lastDate;
    std::vector<WindowFigures> windows; // 208, 104, 52, 26, 13 and all draws, in that order
    GapFigures gaps;
    ReportSummary summary; // of every test above
};

// `archive` is a valid history: at least 208 draws, in draw order.
StatsReport ComputeStatsReport(std::span<const Draw> archive);

#pragma once

#include "analyses/FrequencyCounts.h"
#include "platform/Canvas.h"

#include <optional>

// The bar chart of per-number counts over the number axis and a count scale, drawn by the frequency and
// the conjunction analyzers with their own settings.

struct TickLine {
    int fromX = 0;
    int toX = 0;
};

struct CountChartStyle {
    int scaleSpan = 0; // pixels that Max - Min counts may take
    int tickLimit = 0; // ticks stand below this height, exclusive
    std::optional<TickLine> minorTick;
    TickLine labelledTick;
    platform::Color scaleTextColor;
    int bottomLabelY = 0;
    platform::Color barColor;
    int dottedLineStartX = 0;
    platform::Color numberLabelColor;
};

// Extremes and scale of a chart: Max at least 1, Scale pixels per count at least 1, labels every Step counts.
struct CountChartScale {
    int max = 0;
    int min = 0;
    int scale = 0;
    int step = 0;
};

// chosenNumber 0 lets every number take part; 1..35 leaves that number out of the extremes.
CountChartScale ComputeCountChartScale(const NumberCountTable& counts, int chosenNumber, int scaleSpan);

// Returns the extremes and scale it drew with, for what is drawn over the chart.
CountChartScale DrawCountChart(platform::Canvas& canvas, const NumberCountTable& counts, int chosenNumber,
                               const CountChartStyle& style);

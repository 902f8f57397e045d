#pragma once

#include "dated/ArchiveCounts.h"

#include <vector>

// The vertical scale of the frequency chart: the least drawn number sits on the base line and the most
// drawn one reaches ScaleSpan pixels above it.
inline constexpr int ScaleSpan = 331;

struct FrequencyChartScale {
    int max = 0;
    int min = 0;
    double scale = 0; // pixels per count
    int step = 0;     // tick values that are multiples of it are labelled
};

FrequencyChartScale ComputeFrequencyChartScale(const ArchiveCountTable& counts);

struct ScaleTick {
    int height = 0; // pixels above the base line
    int value = 0;
    bool labelled = false;

    friend bool operator==(const ScaleTick&, const ScaleTick&) = default;
};

// The ticks of the count axis, lowest first: one per count above the least one, while they fit below the
// top of the chart.
std::vector<ScaleTick> ComputeScaleTicks(const FrequencyChartScale& chart);

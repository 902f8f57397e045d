#include "dated/FrequencyChartScale.h"

#include <algorithm>

FrequencyChartScale ComputeFrequencyChartScale(const ArchiveCountTable& counts) {
    FrequencyChartScale chart{.max = 1, .min = 32000};
    for (int n = 1; n <= 35; ++n) {
        chart.max = std::max<int>(chart.max, counts[n]);
        chart.min = std::min<int>(chart.min, counts[n]);
    }
    // When every number has the same count there is no span to divide; one count then takes the whole
    // span, as if the counts differed by one, and every bar stands on the base line.
    int divisor = std::max(chart.max - chart.min, 1);
    chart.scale = std::max(static_cast<double>(ScaleSpan) / divisor, 0.1);
    chart.step = static_cast<int>(16 / chart.scale) + 1;
    return chart;
}

std::vector<ScaleTick> ComputeScaleTicks(const FrequencyChartScale& chart) {
    std::vector<ScaleTick> ticks;
    // The heights come from a running sum, not from value times scale, so that each tick lies where the
    // previous one plus one scale step puts it.
    double sum = 0.0;
    int y = 0;
    int value = chart.min;
    while (y + chart.scale < 350) {
        sum += chart.scale;
        y = static_cast<int>(sum);
        value += 1;
        if (y < 335)
            ticks.push_back({y, value, value % chart.step == 0});
    }
    return ticks;
}

/*
 * Turns a table of counts into bars that start at the lowest count, not at zero, so small
 * differences stay visible. The scale is computed first, and ticks, labels and bars all use it.
 */
#include "analyses/CountChart.h"

#include "shell/DrawingPrimitives.h"
#include "shell/NumberAxis.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"

#include <algorithm>
#include <climits>

CountChartScale ComputeCountChartScale(const NumberCountTable& counts, int chosenNumber, int scaleSpan) {
    CountChartScale chart;
    int max = INT_MIN;
    int min = INT_MAX;
    for (int n = 1; n <= 35; ++n) {
        if (n == chosenNumber)
            continue;
        max = std::max<int>(max, counts[n]);
        min = std::min<int>(min, counts[n]);
    }
    chart.max = std::max(max, 1);
    chart.min = min;
    // When every number has the same count there is no span to divide; one count then takes the whole
    // span, as if the counts differed by one.
    int divisor = std::max(chart.max - chart.min, 1);
    chart.scale = std::max(static_cast<int>(static_cast<double>(scaleSpan) / divisor), 1);
    // Labels end up more than 16 pixels apart, so their lines do not overlap. Counts from 20 to 40
    // over a span of 300 give scale 15 and step 2, a label every 30 pixels.
    chart.step = static_cast<int>(16.0 / chart.scale) + 1;
    return chart;
}

CountChartScale DrawCountChart(platform::Canvas& canvas, const NumberCountTable& counts, int chosenNumber,
                               const CountChartStyle& style) {
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    DrawNumberAxis(canvas, style.numberLabelColor, chosenNumber);

    CountChartScale chart = ComputeCountChartScale(counts, chosenNumber, style.scaleSpan);
    canvas.set_text_color(style.scaleTextColor);
    for (int k = 1; k * chart.scale < style.tickLimit; ++k) {
        int p = k * chart.scale;
        int v = chart.min + k;
        // Testing the count itself puts labels on multiples of step, whatever the minimum is.
        if (v % chart.step == 0) {
            canvas.text_out(8, 347 - p, NumberText(v, 3));
            DrawLine(canvas, style.labelledTick.fromX, 355 - p, style.labelledTick.toX, 355 - p,
                     LineStyle::Solid, 1, Purple);
        } else if (style.minorTick) {
            DrawLine(canvas, style.minorTick->fromX, 355 - p, style.minorTick->toX, 355 - p, LineStyle::Solid,
                     1, Purple);
        }
    }
    canvas.text_out(8, style.bottomLabelY, NumberText(chart.min, 3));

    // Going from right to left lets the bars of lower numbers cover the dotted lines that cross
    // them.
    for (int n = 35; n >= 1; --n) {
        if (n == chosenNumber)
            continue;
        int x = 16 * n + 49;
        int h = (counts[n] - chart.min) * chart.scale;
        // The lowest count has no height, so it gets a one-pixel stub.
        int top = h == 0 ? 356 : 355 - h;
        DrawLine(canvas, x, 355, x, top, LineStyle::Solid, 3, style.barColor);
        if (counts[n] != chart.min)
            DrawLine(canvas, style.dottedLineStartX, top, x, top, LineStyle::Dotted, 1, Magenta);
    }
    return chart;
}

/*
 * Fits a straight line to a number's hits and misses in one window, then prepares the texts and
 * end points the chart shows. The means need a full pass of their own before the sums of squares
 * can be taken.
 */
#include "analyses/Regression.h"

#include "analyses/FixedPointText.h"

#include <cmath>

namespace {

// Pads only; a longer text is kept whole.
std::string PaddedRight(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

constexpr const char* UndefinedText = "--.---";

} // namespace

RegressionRow ComputeRegression(const DrawHistory& history, int testedNumber, int window) {
    RegressionRow row;
    row.start = history.WindowStartTable(window);
    row.length = history.WindowLengthTable(window);
    const double length = row.length;

    double sumX = 0;
    for (int k = row.start; k <= RingSize; ++k) {
        sumX += k - row.start + 1;
        row.drawings += history.RecentDraw(k).contains(testedNumber);
    }
    row.meanX = sumX / length;
    row.meanY = row.drawings / length;
    for (int k = row.start; k <= RingSize; ++k) {
        double dx = (k - row.start + 1) - row.meanX;
        double dy = (history.RecentDraw(k).contains(testedNumber) ? 1.0 : 0.0) - row.meanY;
        row.sxx += dx * dx;
        row.syy += dy * dy;
        row.sxy += dx * dy;
    }
    // sxx cannot be 0, since the positions in a window of several draws differ.
    row.slope = row.sxy / row.sxx;
    row.intercept = row.meanY - row.slope * row.meanX;
    row.endValue = length * row.slope + row.intercept;

    double cov = row.sxy / length;
    double sdX = std::sqrt(row.sxx / length);
    double sdY = std::sqrt(row.syy / length);
    // With no hits or only hits every dy is exactly 0, and the correlation would divide by zero;
    // it then stays empty and dashes are shown.
    if (sdY != 0)
        row.correlation = (cov / sdX) / sdY;

    if (row.correlation) {
        double r = *row.correlation;
        row.correlationText = PaddedRight(FixedPointText(r, 4), 8);
        row.determinationText = "{" + PaddedRight(FixedPointText(100 * (r * r), 3), 6) + "%}";
    } else {
        row.correlationText = PaddedRight(UndefinedText, 8);
        row.determinationText = "{" + PaddedRight(UndefinedText, 6) + "%}";
    }
    row.factorText = PaddedRight(FixedPointText(1000 * ((row.endValue - row.intercept) / length), 2), 7);
    row.frequencyText = PaddedRight(FixedPointText(100 * row.meanY, 2), 5) + "%";

    int y0 = static_cast<int>(270 * row.intercept);
    int y1 = static_cast<int>(270 * row.endValue);
    int baseline = 365 - 34 * (window + 1);
    // Screen y grows downwards, so a rising line starts below its baseline. In window 1, intercept
    // 0.125 and end value 0.25 give 33 and 67, and the line runs from y = 331 up to 297.
    row.lineLeft = {3 * row.start + 6, baseline + y1 - y0};
    row.lineRight = {629, baseline};
    return row;
}

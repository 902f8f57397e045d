/*
 * Turns a range of draws into its caption and the pen points of the trend, both cut at TrendDraws.
 */
#include "dated/TrendLine.h"

#include <algorithm>

TrendSpan ComputeTrendSpan(int selectedDraw, int drawLimit) {
    int draws = drawLimit - selectedDraw;
    // The draws are returned uncut, and TrendSpanText limits them. From draw 100 with a limit of
    // 1000 that is 900 draws, and the last shown is 100 + 600 - 1 = 699.
    return {draws, draws > TrendDraws ? selectedDraw + TrendDraws - 1 : drawLimit - 1};
}

std::string TrendSpanText(int draws) {
    if (draws == 1)
        return "1 Draw";
    return std::to_string(std::min(draws, TrendDraws)) + "  Draws";
}

std::vector<PenPoint> ComputeTrendLine(const DrawHistory& history, int selectedDraw, int drawLimit,
                                       int number) {
    std::vector<PenPoint> points;
    int x = TrendStart.x;
    double y = TrendStart.y;
    int end = std::min(selectedDraw + TrendDraws, drawLimit);
    for (int d = selectedDraw; d < end; ++d) {
        x += 1;
        // Smaller y is higher, so one hit makes up for six misses, 6 * 1.1 = 6.6. The sum stays a
        // double and only the stored point is truncated, or each miss would lose its tenth of a
        // pixel.
        y += history.ArchiveDraw(d).contains(number) ? -6.6 : 1.1;
        points.push_back({x, static_cast<int>(y)});
    }
    return points;
}

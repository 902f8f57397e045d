#pragma once

#include "data/DrawHistory.h"

#include <optional>
#include <string>

struct RegressionPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(RegressionPoint, RegressionPoint) = default;
};

// The least-squares line of one window of recent draws (1..5: the last 208, 104, 52, 26, 13), fitted to
// the series drawn (1) or not drawn (0) of the tested number against the draw's position in the window,
// 1 for its oldest draw.
struct RegressionRow {
    int start = 0;  // RecentIndex of the window's oldest draw
    int length = 0; // its draws; the window ends at the latest draw
    int drawings = 0;

    double meanX = 0;
    double meanY = 0;
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    double slope = 0;
    double intercept = 0;
    double endValue = 0; // the fitted value at the latest draw
    // None when the number was drawn in none or in every one of the window's draws.
    std::optional<double> correlation;

    // The row's value texts, each exactly as many characters as the chart writes of it, but longer when a
    // value is wider than its field: 8, 9, 7 and 6.
    std::string correlationText;
    std::string determinationText;
    std::string factorText;
    std::string frequencyText;

    // The fitted line on the chart: it ends on the window's baseline at the latest draw and rises or falls
    // from the window's oldest draw by 270 pixels per unit of the fitted value.
    RegressionPoint lineLeft;
    RegressionPoint lineRight;
};

RegressionRow ComputeRegression(const DrawHistory& history, int testedNumber, int window);

#pragma once

#include "data/DrawHistory.h"

#include <array>

// The 'OVERDUE' rating of every number over the 208 recent draws, and its bars. The draws are cut into the
// five blocks of WindowStartTable; block s weighs s and its counts are divided by OverdueDivisors(s), so
// recent draws weigh more. The number drawn most, so weighted, rates 0; the others rate how far they lag
// behind it.
struct OverdueChart {
    std::array<double, 36> ratings{}; // OverdueRatings, per number 1..35, the smallest exactly 0
    int scale = 1;                    // pixels per rating unit, at least 1
    std::array<int, 36> heights{};    // bar heights in pixels, multiples of 4, at most 331
};

OverdueChart ComputeOverdueRatings(const DrawHistory& history);

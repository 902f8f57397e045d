#pragma once

#include "data/Draw.h"
#include "stats/PerNumber.h"

#include <optional>
#include <span>
#include <vector>

// How strongly each number's drawing rises or falls over a run of draws, and how strong a trend chance
// alone gives.
struct TrendFigures {
    // The correlation of the series drawn (1) or not (0), oldest draw first, with its position 1..L; none
    // when the number is in none or in all of the draws.
    PerNumber<std::optional<double>> r;
    double r95 = 0;               // the |r| that chance exceeds one time in twenty
    std::vector<int> beyond;      // the numbers with |r| > r95, ascending
    double beyondByChance = 1.75; // 35 x 0.05
};

TrendFigures ComputeTrendFigures(std::span<const Draw> draws);

// t / sqrt(L - 2 + t^2), t the 97.5% quantile of Student's t with L - 2 degrees of freedom.
double CorrelationBound95(int draws);

// How often chance alone takes a correlation as far from 0 as r over `draws` draws: 2 P(T >= |t|), T
// Student's t with L - 2 degrees of freedom and t = r sqrt((L - 2) / (1 - r^2)), the test r95 bounds.
double CorrelationChance(int draws, double r);

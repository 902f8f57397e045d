/*
 * Measures for each number whether its drawings grow more or less frequent over time, and holds
 * the correlation against a bound from Student's t. CorrelationBound95 and CorrelationChance are
 * two sides of one test: at |r| = r95 the chance is 0.05.
 */
#include "stats/TrendFigures.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace {

std::optional<double> DrawingCorrelation(std::span<const Draw> draws, int number) {
    const double length = static_cast<double>(draws.size());
    int drawings = 0;
    for (const Draw& draw : draws)
        drawings += draw.contains(number);
    // A series that does not change has syy 0, and the division at the end would be 0 by 0.
    if (drawings == 0 || drawings == static_cast<int>(draws.size()))
        return std::nullopt;

    const double meanX = (length + 1) / 2;
    const double meanY = drawings / length;
    double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        double dx = static_cast<double>(i + 1) - meanX;
        double dy = (draws[i].contains(number) ? 1.0 : 0.0) - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    return sxy / std::sqrt(sxx * syy);
}

} // namespace

double CorrelationBound95(int draws) {
    boost::math::students_t_distribution<double> chance(draws - 2);
    // 0.975 leaves 2.5% in each tail. For 13 draws t is 2.201 at 11 degrees of freedom, and the
    // bound is 2.201 / sqrt(15.84) = 0.553.
    double t = quantile(chance, 0.975);
    return t / std::sqrt(draws - 2 + t * t);
}

double CorrelationChance(int draws, double r) {
    // At |r| = 1 the formula for t would divide by zero.
    if (std::fabs(r) >= 1)
        return 0;
    boost::math::students_t_distribution<double> chance(draws - 2);
    double t = std::fabs(r) * std::sqrt((draws - 2) / (1 - r * r));
    return 2 * cdf(complement(chance, t));
}

TrendFigures ComputeTrendFigures(std::span<const Draw> draws) {
    TrendFigures figures;
    figures.r95 = CorrelationBound95(static_cast<int>(draws.size()));
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        std::optional<double> r = DrawingCorrelation(draws, n);
        figures.r[n - 1] = r;
        if (r && std::fabs(*r) > figures.r95)
            figures.beyond.push_back(n);
    }
    return figures;
}

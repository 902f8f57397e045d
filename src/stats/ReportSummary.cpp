/*
 * Collects the results of a report that chance would rarely give, and beside them how many such
 * findings chance alone is expected to produce. Each window adds its count, chi-square, pair and
 * trend tests, and the gaps over the whole history follow once. The threshold for a strong finding
 * comes last, because it depends on the total number of tests.
 */
#include "stats/ReportSummary.h"

#include "stats/ChanceRange.h"
#include "stats/StatsReport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double WaitChance = 6.0 / 7.0; // a number is not in a given draw

// Two-sided: how often chance puts a count at least as far out on its side.
double CountChance(int draws, int count) {
    double side =
        std::min(ChanceAtMost(draws, NumberChance, count), ChanceAtLeast(draws, NumberChance, count));
    // Both sides include the count itself, so near the middle twice the smaller one can pass 1.
    return std::min(1.0, 2 * side);
}

// The shortest gap a test finds: (6/7)^gap below the level.
int FoundGap() {
    // Floor plus 1 keeps the comparison strict: at a level of 0.01 the quotient is about 29.9,
    // giving gap 30.
    return static_cast<int>(std::floor(std::log(FindingLevel) / std::log(WaitChance))) + 1;
}

void SummarizeWindow(const WindowFigures& window, ReportSummary& summary) {
    const int draws = window.draws;
    for (int n : window.outside)
        summary.findings.push_back({FindingKind::Count,
                                    draws,
                                    {n},
                                    double(window.counts[n - 1]),
                                    CountChance(draws, window.counts[n - 1])});
    summary.findingsByChance += window.outsideByChance;

    if (window.chiSquareP < FindingLevel)
        summary.findings.push_back({FindingKind::ChiSquare, draws, {}, window.chiSquare, window.chiSquareP});
    // Added whether or not the test found anything, since this sum is an expectation.
    summary.findingsByChance += FindingLevel;

    const PairFigures& pairs = window.pairs;
    if (pairs.pAny < FindingLevel) {
        // Pairs tied for the largest count make one finding, their numbers listed two by two.
        Finding pair{FindingKind::Pair, draws, {}, double(pairs.top.front().count), pairs.pAny};
        for (const PairCount& top : pairs.top)
            pair.numbers.insert(pair.numbers.end(), {top.a, top.b});
        summary.findings.push_back(pair);
    }
    // Counts move in whole steps, so the chance of a pair finding is usually below the level
    // itself.
    summary.findingsByChance += StrongPairChance(pairs, FindingLevel);

    for (int n : window.trend.beyond) {
        double r = *window.trend.r[n - 1];
        summary.findings.push_back({FindingKind::Trend, draws, {n}, r, CorrelationChance(draws, r)});
    }
    summary.findingsByChance += window.trend.beyondByChance;
    // One count and one trend test for each number, plus the chi-square and pair tests: 72 a
    // window.
    summary.tests += 2 * 35 + 2;
}

} // namespace

ReportSummary SummarizeReport(const StatsReport& report) {
    ReportSummary summary;
    for (const WindowFigures& window : report.windows)
        SummarizeWindow(window, summary);

    const GapFigures& gaps = report.gaps;
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        if (gaps.p[n - 1] < FindingLevel)
            summary.findings.push_back(
                {FindingKind::Gap, report.draws, {n}, double(gaps.current[n - 1]), gaps.p[n - 1]});
    summary.findingsByChance += 35 * std::pow(WaitChance, FoundGap());
    summary.tests += 35;
    // Shares the level among all tests; two windows and the gaps make 2 * 72 + 35 = 179.
    summary.strongP = FindingLevel / summary.tests;
    return summary;
}

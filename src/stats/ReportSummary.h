#pragma once

#include <vector>

struct StatsReport;

// The report in brief: every test of it that finds something outside what fair draws give 19 times in 20,
// and how many such findings chance alone makes among that many tests.

enum class FindingKind {
    Count,     // a number's count outside the window's 95% range
    ChiSquare, // the counts of a window together spread wider than chance spreads them
    Pair,      // a window's strongest pair, against all 595 pairs
    Trend,     // a number's correlation with time beyond r95
    Gap,       // a number's current wait, (6/7)^gap below 0.05
};

struct Finding {
    FindingKind kind = FindingKind::Count;
    int draws = 0;            // the window's draws; all draws for a gap
    std::vector<int> numbers; // the number; for a pair the numbers of each strongest pair in turn; none for
                              // a chi-square
    double value = 0;         // the count, the chi-square, the pair's count, r, or the gap
    double p = 0;             // how often chance alone gives one test a result at least this far out
};

struct ReportSummary {
    int tests = 0;                 // the report's tests: 72 a window (35 counts, a chi-square, a pair and
                                   // 35 trends) and 35 gaps
    std::vector<Finding> findings; // in the order of the report: counts, chi-square, pair and trends of each
                                   // window, then the gaps
    double findingsByChance = 0;   // how many findings fair draws give on average
    double strongP = 0;            // 0.05 / tests: a finding with p below it lies outside what fair draws
                                   // give even among all the tests (chance gives one so strong anywhere
                                   // among them less than one time in twenty)
};

// The level of every test of the report.
inline constexpr double FindingLevel = 0.05;

ReportSummary SummarizeReport(const StatsReport& report);

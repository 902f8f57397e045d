// The report's summary: its findings, each with the chance of so far out a result worked out again here by
// other means, how many findings fair draws make, and the words a player reads.

#include "data/DrawHistory.h"
#include "data/SimulatedDraws.h"
#include "stats/ChanceCheck.h"
#include "stats/SkewedHistory.h"
#include "stats/StatsReport.h"
#include "stats/SummaryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace chance_check;

// The chance that a given number is in a fair draw: 5 of the 35 are drawn, and 5 / 35 = 1 / 7.
constexpr double P = 1.0 / 7.0;

StatsReport BuiltInReport() {
    DrawHistory history;
    history.LoadHistory();
    return ComputeStatsReport(history.DrawArchive());
}

// A kind with no findings has no entry, so comparing the whole map also checks that no other kind
// turned up.
std::map<FindingKind, int> KindsOf(const ReportSummary& summary) {
    std::map<FindingKind, int> kinds;
    for (const Finding& finding : summary.findings)
        ++kinds[finding.kind];
    return kinds;
}

// Null means no match; otherwise the pointer is into the summary's own findings and holds only
// while they are unchanged. Of a finding's numbers only the first is compared, and it is read only
// once kind and draws match.
const Finding* Find(const ReportSummary& summary, FindingKind kind, int draws, int number) {
    for (const Finding& finding : summary.findings)
        if (finding.kind == kind && finding.draws == draws && finding.numbers.front() == number)
            return &finding;
    return nullptr;
}

// How many findings fair draws make on average, term by term: the counts' chance of leaving their range,
// the chi-square's level, the share of simulated windows whose strongest pair has a share below 0.05, 5% of
// the trends and the waits of 20 draws.
double FindingsByChance(const StatsReport& report) {
    double sum = 0;
    for (const WindowFigures& window : report.windows) {
        const int L = window.draws;
        // The range takes in both its ends, so a count on the edge is no finding. Averages add up
        // even though the 35 counts depend on each other.
        sum += 35 * (1 - BinomialSum(L, P, window.range95.lo, window.range95.hi));
        sum += 0.05;
        const std::vector<int>& reaching = window.pairs.runsReaching;
        std::size_t count = 0;
        // Stops at the lowest pair count that fewer than 500 of the 10000 runs reach. With 10000,
        // 4000, 600 and 300 runs reaching counts 0 to 3, it stops at 3 and 0.03 is added, not
        // 0.05: counts are whole, so the level is seldom met exactly.
        while (count < reaching.size() && reaching[count] >= 0.05 * 10000)
            ++count;
        sum += count < reaching.size() ? reaching[count] / 10000.0 : 0.0;
        sum += 35 * 0.05;
    }
    // A wait of 20 is the shortest with a chance below 0.05: (6/7)^19 is 0.0535 and (6/7)^20 is
    // 0.0458. Over 35 numbers that adds about 1.6.
    return sum + 35 * std::pow(6.0 / 7.0, 20);
}

TEST(ReportSummary, FindingsOfTheBuiltInHistory) {
    StatsReport report = BuiltInReport();
    const ReportSummary& summary = report.summary;
    // Each of the 6 windows tests 35 counts, one chi-square, one strongest pair and 35 trends, 72
    // in all; the 35 current gaps are tested once, over the whole history: 432 + 35 = 467.
    EXPECT_EQ(summary.tests, 6 * (35 + 1 + 1 + 35) + 35);
    EXPECT_DOUBLE_EQ(summary.strongP, 0.05 / 467);
    EXPECT_EQ(KindsOf(summary),
              (std::map<FindingKind, int>{
                  {FindingKind::Count, 8}, {FindingKind::Trend, 7}, {FindingKind::Gap, 1}}));
    EXPECT_NEAR(summary.findingsByChance, FindingsByChance(report), 1e-9);
    EXPECT_NEAR(summary.findingsByChance, 19.3, 0.05);

    // Each finding's chance, two-sided, from sums of the binomial's terms and the correlation's own density.
    const Finding* six = Find(summary, FindingKind::Count, 208, 6);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->value, 42);
    // The p is twice the chance of the tail the count falls in: here the upper one, as 42 is above
    // the 208 / 7 = 29.7 that fair draws give.
    EXPECT_NEAR(six->p, 2 * BinomialSum(208, P, 42, 208), 1e-12);
    const Finding* low = Find(summary, FindingKind::Count, 52, 13);
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->p, 2 * BinomialSum(52, P, 0, 2), 1e-12);
    const Finding* trend = Find(summary, FindingKind::Trend, 13, 21);
    ASSERT_TRUE(trend);
    EXPECT_NEAR(trend->value, 0.6268, 1e-4);
    // The density is symmetric about 0, so doubling the upper tail counts r and -r alike; the
    // bound passed has to be positive for that.
    EXPECT_NEAR(trend->p, 2 * CorrelationTail(13, trend->value), 1e-6);
    const Finding* gap = Find(summary, FindingKind::Gap, 618, 3);
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->value, 20);
    // Only a long wait counts as far out, so this chance is not doubled.
    EXPECT_NEAR(gap->p, std::pow(6.0 / 7.0, 20), 1e-15);
    for (const Finding& finding : summary.findings)
        EXPECT_GE(finding.p, summary.strongP);
}

// Over many fair histories the findings average what the summary says chance makes, and one that stands out
// among all the tests turns up in at most one history in twenty.
TEST(ReportSummary, FairDrawsMakeAsManyFindingsAsItSays) {
    const int histories = 200;
    double findings = 0, squares = 0, byChance = 0;
    int standingOut = 0;
    for (std::uint32_t seed = 1; seed <= histories; ++seed) {
        ReportSummary summary = ComputeStatsReport(SimulatedArchive(seed, 618)).summary;
        const double found = static_cast<double>(summary.findings.size());
        findings += found;
        squares += found * found;
        byChance = summary.findingsByChance;
        standingOut += std::any_of(summary.findings.begin(), summary.findings.end(),
                                   [&](const Finding& f) { return f.p < summary.strongP; });
    }
    const double mean = findings / histories;
    // The standard error of the mean: the variance of one history's number of findings, divided by
    // the 200 histories, under the root.
    const double spread = std::sqrt((squares / histories - mean * mean) / histories);
    EXPECT_NEAR(mean, byChance, 3 * spread) << "spread of the mean " << spread;
    // One in twenty of 200 is 10; the limit of 20 is about three standard deviations of such a
    // count above it.
    EXPECT_LE(standingOut, 20);
}

TEST(ReportSummary, ASkewedHistoryStandsOut) {
    StatsReport report = ComputeStatsReport(SkewedHistory(300));
    const ReportSummary& summary = report.summary;
    for (const WindowFigures& window : report.windows) {
        SCOPED_TRACE(window.draws);
        const Finding* always = Find(summary, FindingKind::Count, window.draws, 1);
        ASSERT_TRUE(always);
        EXPECT_EQ(always->value, window.draws);
        // The tolerance is relative to p: for 208 draws p is about 3e-176, and a fixed 1e-12 would
        // let any tiny value pass.
        EXPECT_NEAR(always->p, 2 * std::pow(P, window.draws), 1e-12 * always->p);
        if (window.draws >= 52) {
            EXPECT_LT(always->p, summary.strongP);
        }
    }
    EXPECT_EQ(KindsOf(summary)[FindingKind::ChiSquare], 6);
    ASSERT_TRUE(Find(summary, FindingKind::Gap, 300, 35));

    std::string text = SummaryText(report);
    // The text is wrapped, so a sentence may break at any of its spaces; this copy has it on one
    // line. The bullets below are looked for in the text as it stands, line breaks included.
    std::string words = text;
    std::replace(words.begin(), words.end(), '\n', ' ');
    EXPECT_NE(words.find(" 19 of these have it: they lie outside what fair draws give, and these draws are "
                         "unlikely to be fair. "),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("\n- number 1 was drawn 300 times in all 300 draws, where fair draws give 31 to 55 (p = "
                  "5.9e-254);\n"),
        std::string::npos)
        << text;
    // Of the 19 that stand out, 5 are listed and the other 14 only counted.
    EXPECT_TRUE(text.ends_with("\n- 14 more are in the tables below.\n")) << text;
}

TEST(SummaryText, WhatAPlayerReads) {
    StatsReport report = BuiltInReport();
    EXPECT_EQ(
        SummaryText(report),
        "In short\n"
        "Of the 467 tests in this report, 16 find something outside what fair draws give 19 times in 20: 8 "
        "in\n"
        "how often a number was drawn, 7 in a number's trend over time and 1 in how long a number has "
        "waited.\n"
        "Fair draws alone make about 19.3 such findings among 467 tests, so finding some is what chance "
        "does.\n"
        "To stand out among 467 tests a finding needs p below 0.00011 (the 0.05 shared among them all); "
        "none\n"
        "of these has it, so nothing here lies outside what fair draws give.\n");

    // One strong finding of each kind that the built-in history lacks, told as a player would say it.
    report.summary.findings = {{FindingKind::Pair, 104, {6, 30, 12, 31}, 12, 1e-6},
                               {FindingKind::Trend, 208, {5}, -0.4, 2e-6}};
    // Only the findings were replaced, so 467, 19.3 and the bound are still the built-in report's.
    // The pair finding's four numbers are read two by two, the 1.75 is 104 * 10 / 595 (10 pairs in
    // a draw, 595 among 35 numbers), and a negative r is what makes the trend "less and less
    // often".
    EXPECT_EQ(
        SummaryText(report),
        "In short\n"
        "Of the 467 tests in this report, 2 find something outside what fair draws give 19 times in 20: 1 "
        "in\n"
        "how often the strongest pair was drawn together and 1 in a number's trend over time. Fair draws\n"
        "alone make about 19.3 such findings among 467 tests, so finding some is what chance does.\n"
        "To stand out among 467 tests a finding needs p below 0.00011 (the 0.05 shared among them all); 2 "
        "of\n"
        "these have it: they lie outside what fair draws give, and these draws are unlikely to be fair.\n"
        "- the pairs 6-30, 12-31 drawn together 12 times in the last 104 draws, where fair draws give each\n"
        "  pair about 1.75 (p = 1.0e-06);\n"
        "- number 5 was drawn less and less often over the last 208 draws (r -0.4000) (p = 2.0e-06);\n");

    report.summary.findings.clear();
    EXPECT_EQ(
        SummaryText(report),
        "In short\n"
        "None of the 467 tests in this report finds anything outside what fair draws give 19 times in 20,\n"
        "though fair draws alone make about 19.3 such findings among so many tests.\n");
}

} // namespace

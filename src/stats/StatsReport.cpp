/*
 * Computes the windows with their simulations, then the gaps, then the summary.
 */
#include "stats/StatsReport.h"

#include "data/DrawCalendar.h"
#include "stats/PairSimulation.h"

StatsReport ComputeStatsReport(std::span<const Draw> archive) {
    StatsReport report;
    report.draws = static_cast<int>(archive.size());
    report.firstDate = IsoDateText(DateOfDraw(0));
    report.lastDate = IsoDateText(DateOfDraw(report.draws - 1));
    std::vector<int> windowDraws(RecentWindowDraws.begin(), RecentWindowDraws.end());
    windowDraws.push_back(report.draws);
    // One call simulates for all windows; entry w belongs to windowDraws[w] and is moved out
    // below, being used once.
    std::vector<std::vector<int>> strongestPairs = SimulatedStrongestPairs(windowDraws);
    for (std::size_t w = 0; w < windowDraws.size(); ++w)
        report.windows.push_back(ComputeWindowFigures(archive, windowDraws[w], std::move(strongestPairs[w])));
    report.gaps = ComputeGapFigures(archive);
    // Comes last, because it is given the windows and gaps filled in above.
    report.summary = SummarizeReport(report);
    return report;
}

#include "stats/StatsReport.h"

#include "data/DrawCalendar.h"

StatsReport ComputeStatsReport(std::span<const Draw> archive) {
    StatsReport report;
    report.draws = static_cast<int>(archive.size());
    report.firstDate = IsoDateText(DateOfDraw(0));
    report.lastDate = IsoDateText(DateOfDraw(report.draws - 1));
    for (int draws : RecentWindowDraws)
        report.windows.push_back(ComputeWindowFigures(archive, draws));
    report.windows.push_back(ComputeWindowFigures(archive, report.draws));
    report.gaps = ComputeGapFigures(archive);
    report.summary = SummarizeReport(report);
    return report;
}

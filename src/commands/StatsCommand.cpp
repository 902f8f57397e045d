/*
 * Loads the history the options choose, computes the statistics on its draws and writes them as
 * JSON or text; without a usable history it ends with status 2 and no report.
 */
#include "commands/StatsCommand.h"

#include "commands/ReportHistory.h"
#include "commands/ReportOutput.h"
#include "stats/StatsJson.h"
#include "stats/StatsReport.h"
#include "stats/StatsText.h"

int RunStats(const CommandLine& options) {
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source)
        return 2;
    StatsReport report = ComputeStatsReport(history.DrawArchive());
    return WriteReport(options.json ? JsonReport(*source, StatsJson(report))
                                    : StatsText(report, HistoryDescription(*source), HistoryNote(*source)));
}

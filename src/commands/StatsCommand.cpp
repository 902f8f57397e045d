#include "commands/StatsCommand.h"

#include "commands/ReportOutput.h"
#include "stats/StatsJson.h"
#include "stats/StatsReport.h"
#include "stats/StatsText.h"

int RunStats(const CommandLine& options) {
    DrawHistory history;
    HistorySource source = LoadReportHistory(options, history);
    StatsReport report = ComputeStatsReport(history.DrawArchive());
    return PrintReport(options.json ? StatsJson(report) : StatsText(report, HistoryName(source)));
}

#include "commands/StatsCommand.h"

#include "data/HistorySource.h"
#include "stats/StatsJson.h"
#include "stats/StatsReport.h"
#include "stats/StatsText.h"

#include <cstdio>

namespace {

std::string HistoryName(const HistorySource& source) {
    if (source.simulated)
        return "fair simulated draws (seed " + std::to_string(*source.simulated) + ")";
    return source.fromFile ? "the history file" : "the built-in history";
}

} // namespace

int RunStats(const CommandLine& options) {
    DrawHistory history;
    HistorySource source = LoadStartHistory(history, HistoryFileOf(options), options.simulateSeed);
    if (source.fault)
        std::fprintf(stderr, "%s\nreporting on the built-in history instead\n", source.fault->c_str());
    StatsReport report = ComputeStatsReport(history.DrawArchive());
    std::string text = options.json ? StatsJson(report) : StatsText(report, HistoryName(source));
    // A report that did not reach its reader (a full disk, a closed pipe) is no success.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "pelk-analyzer: cannot write the report to standard output\n");
        return 2;
    }
    return 0;
}

#include "commands/ReportOutput.h"

#include <cstdio>

HistorySource LoadReportHistory(const CommandLine& options, DrawHistory& history) {
    HistorySource source = LoadStartHistory(history, HistoryFileOf(options), options.simulateSeed);
    if (source.fault)
        std::fprintf(stderr, "%s\nreporting on the built-in history instead\n", source.fault->c_str());
    return source;
}

std::string HistoryName(const HistorySource& source) {
    if (source.simulated)
        return "fair simulated draws (seed " + std::to_string(*source.simulated) + ")";
    return source.fromFile ? "the history file" : "the built-in history";
}

int PrintReport(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "pelk-analyzer: cannot write the report to standard output\n");
        return 2;
    }
    return 0;
}

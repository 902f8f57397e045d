/*
 * Loads the history the options choose, computes the backtest on it and writes the result as JSON
 * or text; a history that cannot be loaded ends the run with status 2.
 */
#include "commands/BacktestCommand.h"

#include "chance/BacktestReport.h"
#include "commands/ReportHistory.h"
#include "commands/ReportOutput.h"

int RunBacktest(const CommandLine& options) {
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source)
        return 2;
    Backtest backtest = ComputeBacktest(history.DrawArchive());
    return WriteReport(options.json
                           ? JsonReport(*source, BacktestJson(backtest))
                           : BacktestText(backtest, HistoryDescription(*source), HistoryNote(*source)));
}

#include "commands/BacktestCommand.h"

#include "chance/BacktestReport.h"
#include "commands/ReportOutput.h"

int RunBacktest(const CommandLine& options) {
    DrawHistory history;
    HistorySource source = LoadReportHistory(options, history);
    Backtest backtest = ComputeBacktest(history.DrawArchive());
    return PrintReport(options.json ? BacktestJson(backtest) : BacktestText(backtest, HistoryName(source)));
}

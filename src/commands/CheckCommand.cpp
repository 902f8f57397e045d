#include "commands/CheckCommand.h"

#include "chance/CheckReport.h"
#include "commands/ReportOutput.h"

int RunCheck(const CommandLine& options) {
    DrawHistory history;
    HistorySource source = LoadReportHistory(options, history);
    TicketCheck check = ComputeTicketCheck(history.DrawArchive(), options.ticket);
    return PrintReport(options.json ? CheckJson(check) : CheckText(check, HistoryName(source)));
}

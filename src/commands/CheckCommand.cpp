#include "commands/CheckCommand.h"

#include "chance/CheckReport.h"
#include "chance/TicketText.h"
#include "commands/ReportHistory.h"
#include "commands/ReportOutput.h"
#include "program/ProgramMessage.h"

int RunCheck(const CommandLine& options) {
    TicketReading reading = ParseTicket(options.ticket);
    if (!reading.error.empty()) {
        ProgramMessage(reading.error);
        return 2;
    }
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source)
        return 2;
    TicketCheck check = ComputeTicketCheck(history.DrawArchive(), reading.ticket);
    return WriteReport(options.json ? JsonReport(*source, CheckJson(check))
                                    : CheckText(check, HistoryDescription(*source), HistoryNote(*source)));
}

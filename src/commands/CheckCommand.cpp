/*
 * Parses the ticket, loads the history, checks the one against the other and writes the result as
 * JSON or text.
 */
#include "commands/CheckCommand.h"

#include "chance/CheckReport.h"
#include "chance/TicketText.h"
#include "commands/ReportHistory.h"
#include "commands/ReportOutput.h"
#include "program/ProgramMessage.h"

int RunCheck(const CommandLine& options) {
    // The ticket comes first, so a bad one is reported before a history file is even opened.
    const base::Result<Ticket> ticket = ParseTicket(options.ticket);
    if (!ticket) {
        ProgramMessage(ticket.error().reason);
        return 2;
    }
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source)
        return 2;
    TicketCheck check = ComputeTicketCheck(history.DrawArchive(), *ticket);
    return WriteReport(options.json ? JsonReport(*source, CheckJson(check))
                                    : CheckText(check, HistoryDescription(*source), HistoryNote(*source)));
}

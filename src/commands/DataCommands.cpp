/*
 * Moves the draw history out to a CSV file and in from one, with "-" standing for the standard
 * streams. Export loads the history as the reports do and formats it as text; import settles the
 * target file first and leaves the rest to ImportHistory. Failures end with status 2 and a reason.
 */
#include "commands/DataCommands.h"

#include "commands/ReportHistory.h"
#include "data/FileReplacement.h"
#include "data/HistoryFile.h"
#include "data/HistoryImport.h"
#include "program/ProgramMessage.h"

#include <cstdio>

int RunExport(const CommandLine& options) {
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source) {
        ProgramMessage("nothing was exported");
        return 2;
    }
    const std::string text = FormatHistoryText(history.DrawArchive());
    if (options.csvFile == "-") {
        // fwrite may only fill the buffer, so the flush is what brings a full disk or a closed
        // pipe to light.
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
            ProgramMessage("cannot write the history to standard output");
            return 2;
        }
        return 0;
    }
    auto written = WriteAsCopyWould(options.csvFile, text);
    if (!written) {
        ProgramMessage(written.error().reason);
        return 2;
    }
    // What goes into a device or a FIFO is the whole output: no line of its own follows it.
    if (*written == WrittenInto::File)
        std::printf("exported %d draws of %s to %s\n", history.DrawCount(),
                    HistoryDescription(*source).c_str(), options.csvFile.string().c_str());
    return 0;
}

int RunImport(const CommandLine& options) {
    // The target is settled before the input is read, so without one standard input stays
    // untouched.
    auto historyFile = HistoryFileOf(options);
    if (!historyFile) {
        ProgramMessage(historyFile.error().reason + "; nothing was imported");
        return 2;
    }
    auto imported = options.csvFile == "-"
                        ? ImportHistory(ReadHistoryFromStandardInput(), *historyFile, ImportLocking::TakeLock)
                        : ImportHistory(options.csvFile, *historyFile, ImportLocking::TakeLock);
    if (!imported) {
        // A fault gets a line of its own ahead of the program's message.
        if (imported.error().fault)
            std::fprintf(stderr, "%s\n", imported.error().fault->c_str());
        ProgramMessage(imported.error().reason);
        return 2;
    }
    std::printf("%s\n", imported->c_str());
    return 0;
}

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
    auto file = FileBehindLinks(options.csvFile);
    if (!file) {
        ProgramMessage(file.error().reason);
        return 2;
    }
    if (auto written = ReplaceFile(*file, FormatHistoryText(history.DrawArchive())); !written) {
        ProgramMessage(written.error().reason);
        return 2;
    }
    std::printf("exported %d draws of %s to %s\n", history.DrawCount(), HistoryDescription(*source).c_str(),
                options.csvFile.c_str());
    return 0;
}

int RunImport(const CommandLine& options) {
    ImportResult result = ImportHistory(options.csvFile, HistoryFileOf(options), ImportLocking::TakeLock);
    if (result.fault)
        std::fprintf(stderr, "%s\n", result.fault->c_str());
    if (!result.imported) {
        ProgramMessage(result.message);
        return 2;
    }
    std::printf("%s\n", result.message.c_str());
    return 0;
}

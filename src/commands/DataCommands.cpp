#include "commands/DataCommands.h"

#include "data/HistoryFile.h"
#include "data/HistoryImport.h"
#include "data/HistorySource.h"

#include <cstdio>

int RunExport(const CommandLine& options) {
    DrawHistory history;
    HistorySource source = LoadStartHistory(history, HistoryFileOf(options), options.simulateSeed);
    if (source.fault)
        std::fprintf(stderr, "%s\nexporting the built-in history instead\n", source.fault->c_str());
    if (auto error = WriteHistoryFile(options.csvFile, history.DrawArchive())) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 2;
    }
    return 0;
}

int RunImport(const CommandLine& options) {
    ImportResult result = ImportHistory(options.csvFile, HistoryFileOf(options), ImportLocking::TakeLock);
    std::fprintf(result.imported ? stdout : stderr, "%s\n", result.message.c_str());
    return result.imported ? 0 : 2;
}

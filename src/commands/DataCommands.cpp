#include "commands/DataCommands.h"

#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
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
    HistoryReadResult read = ReadHistoryFile(options.csvFile);
    if (read.fault) {
        std::fprintf(stderr, "%s\nnothing was imported\n", read.fault->text().c_str());
        return 2;
    }
    std::filesystem::path file = HistoryFileOf(options);
    // A lock file that cannot be made leaves the write to report why the folder takes no file.
    HistoryLock lock(file);
    if (lock.state() == HistoryLock::State::InUse) {
        std::fprintf(stderr, "%s is in use by a running analyzer; nothing was imported\n", file.c_str());
        return 2;
    }
    if (auto error = WriteHistoryFile(file, read.archive)) {
        std::fprintf(stderr, "%s\nnothing was imported\n", error->c_str());
        return 2;
    }
    std::printf("imported %zu draws into %s\n", read.archive.size(), file.c_str());
    return 0;
}

#include "commands/DataCommands.h"

#include "commands/ReportHistory.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "program/ProgramMessage.h"

#include <cstdio>

int RunExport(const CommandLine& options) {
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source) {
        ProgramMessage("nothing was exported");
        return 2;
    }
    if (auto error = WriteHistoryFile(options.csvFile, history.DrawArchive())) {
        ProgramMessage(*error);
        return 2;
    }
    std::printf("exported %d draws of %s to %s\n", history.DrawCount(), HistoryDescription(*source).c_str(),
                options.csvFile.c_str());
    return 0;
}

int RunImport(const CommandLine& options) {
    HistoryReadResult read = ReadHistoryFile(options.csvFile);
    if (read.fault) {
        std::fprintf(stderr, "%s\n", read.fault->text().c_str());
        ProgramMessage("nothing was imported");
        return 2;
    }
    std::filesystem::path file = HistoryFileOf(options);
    // A lock file that cannot be made leaves the write to report why the folder takes no file.
    HistoryLock lock(file);
    if (lock.state() == HistoryLock::State::InUse) {
        ProgramMessage(file.string() + " is in use by a running analyzer; nothing was imported");
        return 2;
    }
    if (auto error = WriteHistoryFile(file, read.archive)) {
        ProgramMessage(*error + "; nothing was imported");
        return 2;
    }
    std::printf("imported %zu draws into %s\n", read.archive.size(), file.c_str());
    return 0;
}

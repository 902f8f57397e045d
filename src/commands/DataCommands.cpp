#include "commands/DataCommands.h"

#include "commands/ReportHistory.h"
#include "data/FileReplacement.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"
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
    HistoryReadResult read = ReadHistoryFile(options.csvFile, HistoryFileKinds::AlsoPipesAndDevices);
    if (!read) {
        std::fprintf(stderr, "%s\n", read.error().text().c_str());
        ProgramMessage("nothing was imported");
        return 2;
    }
    std::filesystem::path file = HistoryFileOf(options);
    auto lock = HistoryLock::Take(file);
    if (!lock) {
        ProgramMessage(lock.error().reason + "; nothing was imported");
        return 2;
    }
    if (auto saved = ReplaceHistoryFile(file, *read); !saved) {
        ProgramMessage(saved.error().reason + "; nothing was imported");
        return 2;
    }
    std::printf("imported %zu draws into %s\n", read->size(), file.c_str());
    return 0;
}

#include "commands/DataCommands.h"

#include "commands/ReportHistory.h"
#include "data/FileReplacement.h"
#include "data/HistoryChange.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"
#include "program/ProgramMessage.h"

#include <cstdio>

namespace {

// What an import replaces, before the lock is released: the draws of the history file, or of the built-in
// history when there is no file, and how the message names them.
struct ReplacedHistory {
    std::vector<Draw> draws;
    bool builtIn = false;
    std::optional<std::string> fault; // the file in place is faulty
};

ReplacedHistory HistoryInPlace(const std::filesystem::path& file) {
    ReplacedHistory replaced;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        DrawHistory builtIn;
        builtIn.LoadHistory();
        replaced.draws = builtIn.DrawArchive();
        replaced.builtIn = true;
        return replaced;
    }
    HistoryReadResult read = ReadHistoryFile(file);
    if (read)
        replaced.draws = std::move(*read);
    else
        replaced.fault = read.error().text();
    return replaced;
}

// "was 619: the draw of 1997-02-27 is not in the new file; the previous history is kept in FILE.bak".
std::string ChangeText(const ReplacedHistory& before, std::span<const Draw> after,
                       const SavedHistory& saved) {
    std::string text;
    if (before.fault) {
        text = "in place of a faulty file (" + *before.fault + ")";
    } else {
        text = before.builtIn ? "was the built-in history of " + std::to_string(before.draws.size())
               : before.draws.size() == after.size() ? "as many as before"
                                                     : "was " + std::to_string(before.draws.size());
        text += ": " + HistoryChangeText(before.draws, after);
    }
    if (saved.backup)
        text += "; the previous " + std::string(before.fault ? "file" : "history") + " is kept in " +
                saved.backup->string();
    return text;
}

} // namespace

int RunExport(const CommandLine& options) {
    DrawHistory history;
    std::optional<HistorySource> source = LoadReportHistory(history, options);
    if (!source) {
        ProgramMessage("nothing was exported");
        return 2;
    }
    const std::string text = FormatHistoryText(history.DrawArchive());
    if (options.csvFile == "-") {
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
                    HistoryDescription(*source).c_str(), options.csvFile.c_str());
    return 0;
}

int RunImport(const CommandLine& options) {
    HistoryReadResult read = ReadHistoryFile(options.csvFile, HistoryFileKinds::AlsoPipesAndDevices);
    if (!read) {
        std::fprintf(stderr, "%s\n", read.error().text().c_str());
        ProgramMessage("nothing was imported");
        return 2;
    }
    auto historyFile = HistoryFileOf(options);
    if (!historyFile) {
        ProgramMessage(historyFile.error().reason + "; nothing was imported");
        return 2;
    }
    const std::filesystem::path& file = *historyFile;
    auto lock = HistoryLock::Take(file);
    if (!lock) {
        ProgramMessage(lock.error().reason + "; nothing was imported");
        return 2;
    }
    const ReplacedHistory before = HistoryInPlace(file);
    if (!before.builtIn && !before.fault && before.draws == *read) {
        std::printf("%s holds these %zu draws already: nothing was changed\n", file.c_str(), read->size());
        return 0;
    }
    auto saved = ReplaceHistoryFile(file, *read);
    if (!saved) {
        ProgramMessage(saved.error().reason + "; nothing was imported");
        return 2;
    }
    std::printf("imported %zu draws into %s, %s\n", read->size(), file.c_str(),
                ChangeText(before, *read, *saved).c_str());
    return 0;
}

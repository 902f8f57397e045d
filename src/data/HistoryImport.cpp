#include "data/HistoryImport.h"

#include "data/HistoryFile.h"
#include "data/HistoryLock.h"

#include <optional>

ImportResult ImportHistory(const std::filesystem::path& csvFile, const std::filesystem::path& historyFile,
                           ImportLocking locking) {
    auto nothingImported = [](const std::string& reason) {
        return ImportResult{false, reason + "\nnothing was imported"};
    };
    HistoryReadResult read = ReadHistoryFile(csvFile);
    if (read.fault)
        return nothingImported(read.fault->text());
    // A lock file that cannot be made leaves the write to report why the folder takes no file.
    std::optional<HistoryLock> lock;
    if (locking == ImportLocking::TakeLock) {
        lock.emplace(historyFile);
        if (lock->state() == HistoryLock::State::InUse)
            return {false, historyFile.string() + " is in use by a running analyzer; nothing was imported"};
    }
    if (auto error = WriteHistoryFile(historyFile, read.archive))
        return nothingImported(*error);
    return {true, "imported " + std::to_string(read.archive.size()) + " draws into " + historyFile.string()};
}

#include "data/HistoryImport.h"

#include "data/HistoryFile.h"
#include "data/HistoryLock.h"

ImportResult ImportHistory(const std::filesystem::path& csvFile, const std::filesystem::path& historyFile,
                           ImportLocking locking) {
    HistoryReadResult read = ReadHistoryFile(csvFile);
    if (read.fault)
        return {false, read.fault->text(), "nothing was imported"};
    // A lock file that cannot be made leaves the write to report why the folder takes no file.
    std::optional<HistoryLock> lock;
    if (locking == ImportLocking::TakeLock) {
        lock.emplace(historyFile);
        if (lock->state() == HistoryLock::State::InUse)
            return {false, {}, historyFile.string() + " is in use by a running analyzer; nothing was imported"};
    }
    if (auto error = WriteHistoryFile(historyFile, read.archive))
        return {false, {}, *error + "; nothing was imported"};
    return {true, {}, "imported " + std::to_string(read.archive.size()) + " draws into " + historyFile.string()};
}

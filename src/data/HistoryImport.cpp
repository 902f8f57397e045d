#include "data/HistoryImport.h"

#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"

ImportResult ImportHistory(const std::filesystem::path& csvFile, const std::filesystem::path& historyFile,
                           ImportLocking locking) {
    HistoryReadResult read = ReadHistoryFile(csvFile, HistoryFileKinds::AlsoPipesAndDevices);
    if (!read)
        return {false, read.error().text(), "nothing was imported"};
    std::optional<HistoryLock> lock;
    if (locking == ImportLocking::TakeLock) {
        auto taken = HistoryLock::Take(historyFile);
        if (!taken)
            return {false, {}, taken.error().reason + "; nothing was imported"};
        lock.emplace(std::move(*taken));
    }
    if (auto saved = ReplaceHistoryFile(historyFile, *read); !saved)
        return {false, {}, saved.error().reason + "; nothing was imported"};
    return {true, {}, "imported " + std::to_string(read->size()) + " draws into " + historyFile.string()};
}

/*
 * Replaces the history file with draws read elsewhere and words the outcome as one line. The path
 * overload only reads its file and hands the result to the other overload, which refuses a faulty
 * input, takes the lock if asked, notes what is in place, compares, replaces and describes, in
 * that order. HistoryInPlace has to run before ReplaceHistoryFile, because ChangeText still needs
 * the old draws once the new ones are in their place.
 */
#include "data/HistoryImport.h"

#include "data/DrawHistory.h"
#include "data/HistoryChange.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"

#include <vector>

namespace {

// What an import replaces, before the lock is released: the draws of the history file, or of the built-in
// history when there is no file, and how the message names them.
struct ReplacedHistory {
    std::vector<Draw> draws;
    bool builtIn = false;
    std::optional<std::string> fault; // the file in place is faulty
};

// A file that cannot be read leaves draws empty and sets fault, so a caller looks at fault before
// it trusts draws. Without a file, the built-in draws come from a DrawHistory of its own, and no
// other history is touched.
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
        // A file of 620 draws replaced by 621 gives "was 620: ", and replaced by another 620 "as
        // many as before: ".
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

base::Result<std::string, ImportRefusal> ImportHistory(const std::filesystem::path& csvFile,
                                                       const std::filesystem::path& historyFile,
                                                       ImportLocking locking) {
    return ImportHistory(ReadHistoryFile(csvFile, HistoryFileKinds::AlsoPipesAndDevices), historyFile,
                         locking);
}

base::Result<std::string, ImportRefusal>
ImportHistory(HistoryReadResult read, const std::filesystem::path& historyFile, ImportLocking locking) {
    // Refused before the lock is taken, since HistoryLock::Take may already make a folder and a
    // lock file.
    if (!read)
        return ImportRefusal{read.error().text(), "nothing was imported"};
    // Declared outside the if, so that a lock taken here lasts until the return and covers the
    // reading, the comparison and the replacement.
    std::optional<HistoryLock> lock;
    if (locking == ImportLocking::TakeLock) {
        auto taken = HistoryLock::Take(historyFile);
        if (!taken)
            return ImportRefusal{{}, taken.error().reason + "; nothing was imported"};
        lock.emplace(std::move(*taken));
    }
    const ReplacedHistory before = HistoryInPlace(historyFile);
    // Draws equal to the built-in history are still written, because there is no file yet that
    // holds them.
    if (!before.builtIn && !before.fault && before.draws == *read)
        return historyFile.string() + " holds these " + std::to_string(read->size()) +
               " draws already: nothing was changed";
    auto saved = ReplaceHistoryFile(historyFile, *read);
    // The fault stays empty here: the imported draws were sound, and only the writing failed.
    if (!saved)
        return ImportRefusal{{}, saved.error().reason + "; nothing was imported"};
    return "imported " + std::to_string(read->size()) + " draws into " + historyFile.string() + ", " +
           ChangeText(before, *read, *saved);
}

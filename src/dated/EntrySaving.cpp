#include "dated/EntrySaving.h"

#include "data/DrawCalendar.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "shell/TAnalyzerApp.h"

#include <filesystem>

std::optional<std::vector<Draw>> ArchiveWithEntry(const DrawHistory& history, int selectedRecent,
                                                  const Draw& entry) {
    std::vector<Draw> archive = history.DrawArchive();
    if (selectedRecent == NextRecentIndex) {
        if (history.DrawCount() >= MaximumHistoryDraws)
            return std::nullopt;
        archive.push_back(entry);
    } else {
        archive[history.DrawCount() - NextRecentIndex + selectedRecent] = entry;
    }
    return archive;
}

std::optional<std::string> SaveEnteredDraw(TAnalyzerApp& app, const Draw& entry) {
    DrawHistory& history = app.History();
    SharedSelections& selections = app.Selections();
    auto archive = ArchiveWithEntry(history, selections.SelectedRecent, entry);
    if (!archive)
        return "The history ends with the last draw the calendar dates, " +
               DateText(DateOfDraw(history.DrawCount() - 1)) + "; no later draw can be entered.";
    // Taken only once a write is due: the lock makes the folder and the lock file.
    std::optional<HistoryLock> lock; // held until the write is done
    if (auto refusal = app.WriteRefusal(lock))
        return refusal;
    const std::filesystem::path& file = app.Source().file;
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error)
            return file.string() + ": cannot make its folder: " + error.message();
    }
    if (auto failure = WriteHistoryFile(file, *archive))
        return failure;
    history.RebuildFromArchive(std::move(*archive));
    if (selections.SelectedRecent == NextRecentIndex)
        selections.SelectedRecent = RingSize;
    return std::nullopt;
}

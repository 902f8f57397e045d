/*
 * Builds the archive that an entry would produce, writes it to the history file and then brings
 * the application's history into line with it. SaveEnteredDraw works on a copy of the archive and
 * returns at the first step that fails, before anything in memory has changed. ReportEntryNotSaved
 * turns the reason into a message box or, for a changed history under standard error reporting,
 * into the end of the run.
 */
#include "dated/EntrySaving.h"

#include "data/DrawCalendar.h"
#include "data/HistoryFile.h"
#include "data/HistorySave.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"
#include "shell/TAnalyzerApp.h"

#include <cstdio>
#include <filesystem>

std::optional<std::vector<Draw>> ArchiveWithEntry(const DrawHistory& history, int selectedRecent,
                                                  const Draw& entry) {
    std::vector<Draw> archive = history.DrawArchive();
    if (selectedRecent == NextRecentIndex) {
        if (history.DrawCount() >= MaximumHistoryDraws)
            return std::nullopt;
        archive.push_back(entry);
    } else {
        // With 1000 stored draws, recent index 208 gives 1000 - 209 + 208 = 999, the last draw,
        // and index 1 gives 792.
        archive[history.DrawCount() - NextRecentIndex + selectedRecent] = entry;
    }
    return archive;
}

base::Result<void, EntryNotSaved> SaveEnteredDraw(TAnalyzerApp& app, const Draw& entry) {
    DrawHistory& history = app.History();
    SharedSelections& selections = app.Selections();
    auto archive = ArchiveWithEntry(history, selections.SelectedRecent, entry);
    if (!archive)
        return EntryNotSaved{"A history ends at the latest with the draw of " +
                             DateText(DateOfDraw(history.DrawCount() - 1)) +
                             "; no later draw can be entered."};
    // Taken only once a write is due: the lock makes the folder and the lock file.
    auto lock = app.LockForWriting(); // held until the write is done
    if (!lock)
        return EntryNotSaved{lock.error().reason};
    const std::filesystem::path& file = app.Source().file;
    // Compared only after the lock is held, so that another run that honours the lock cannot write
    // between this check and the replacement below.
    if (auto unchanged = CheckHistoryUnchanged(file, app.KnownFile()); !unchanged)
        return EntryNotSaved{unchanged.error().reason, true};
    if (auto saved = ReplaceHistoryFile(file, *archive); !saved)
        return EntryNotSaved{saved.error().reason};
    history.RebuildFromArchive(std::move(*archive));
    app.HistoryWritten();
    // The appended draw now lies at recent index 208. Left at 209, the selection would name the
    // draw after it, and saving again would append a second one.
    if (selections.SelectedRecent == NextRecentIndex)
        selections.SelectedRecent = RingSize;
    return {};
}

void ReportEntryNotSaved(TAnalyzerApp& app, platform::Window& window, const EntryNotSaved& notSaved) {
    const std::string text = "The draw was not saved. " + notSaved.reason;
    if (notSaved.historyChanged && app.FaultReporting() == FaultReport::StandardError) {
        std::fprintf(stderr, "pelk-analyzer: %s\n", text.c_str());
        app.System().post_input(platform::InputEvent::end_run(2));
        return;
    }
    platform::message_box(app.System(), &window, text, "Save New Data");
}

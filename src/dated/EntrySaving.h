#pragma once

#include "base/Result.h"
#include "data/Draw.h"
#include "data/DrawHistory.h"

#include <optional>
#include <string>
#include <vector>

class TAnalyzerApp;
namespace platform {
class Window;
} // namespace platform

// The archive with an entered draw as the draw of RecentIndex selectedRecent: one of the last 208 replaced,
// or for 209 the next draw appended. Nothing when the history may not grow: it holds as many draws as a
// history file may.
std::optional<std::vector<Draw>> ArchiveWithEntry(const DrawHistory& history, int selectedRecent,
                                                  const Draw& entry);

// Why an entered draw was not saved, and whether it was because another run or program changed the
// history file since this run read it.
struct EntryNotSaved {
    std::string reason;
    bool historyChanged = false;
};

// Stores entry as the draw of the selected date in the application's history and writes the whole history
// to the run's history file, once it is sure that the file still holds what the run read.
// The file is written first, and only once it holds the new history do the store and the selections take
// it, so that a refused or failed save leaves both as they were. After an appended draw the selection names
// it as the latest draw.
base::Result<void, EntryNotSaved> SaveEnteredDraw(TAnalyzerApp& app, const Draw& entry);

// Tells the user why the draw was not saved: a message box over the entry window. A headless run whose
// history file changed under it says so on standard error and ends with status 2, for the rest of its script
// would work on a history that is no longer the file's.
void ReportEntryNotSaved(TAnalyzerApp& app, platform::Window& window, const EntryNotSaved& notSaved);

#pragma once

#include "data/Draw.h"
#include "data/DrawHistory.h"

#include <optional>
#include <string>
#include <vector>

class TAnalyzerApp;

// The archive with an entered draw as the draw of RecentIndex selectedRecent: one of the last 208 replaced,
// or for 209 the next draw appended. Nothing when the history may not grow: the calendar dates no draw
// after the last one a history file may hold.
std::optional<std::vector<Draw>> ArchiveWithEntry(const DrawHistory& history, int selectedRecent,
                                                  const Draw& entry);

// Stores entry as the draw of the selected date in the application's history and writes the whole history
// to the run's history file.
// The file is written first, and only once it holds the new history do the store and the selections take
// it, so that a refused or failed save leaves both as they were. After an appended draw the selection names
// it as the latest draw. Returns why the draw was not saved, nothing on success.
std::optional<std::string> SaveEnteredDraw(TAnalyzerApp& app, const Draw& entry);

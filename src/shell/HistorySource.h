#pragma once

#include "DrawHistory.h"

#include <filesystem>
#include <optional>
#include <string>

// Where the history of the run comes from and whether it may be saved back.
struct HistorySource {
    std::filesystem::path file;
    bool fromFile = false;            // false: the built-in history
    std::optional<std::string> fault; // the history file is bad: it is never overwritten
};

// $XDG_DATA_HOME/pelk-analyzer/draws.csv, or ~/.local/share/pelk-analyzer/draws.csv.
std::filesystem::path DefaultHistoryFile();

// Loads the history file into `history` when it exists and is sound, the built-in history otherwise.
HistorySource LoadStartHistory(DrawHistory& history, const std::filesystem::path& file);

#pragma once

#include "data/DrawHistory.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Where the history of the run comes from and whether it may be saved back.
struct HistorySource {
    std::filesystem::path file;
    bool fromFile = false;                  // false: the built-in history
    std::optional<std::string> fault;       // the history file is bad: it is never overwritten
    std::optional<std::uint32_t> simulated; // the seed of the fair draws that stand in for the history
};

// $XDG_DATA_HOME/pelk-analyzer/draws.csv, or ~/.local/share/pelk-analyzer/draws.csv.
std::filesystem::path DefaultHistoryFile();

// Loads the history file into `history` when it exists and is sound, the built-in history otherwise. With a
// seed, the draws are then replaced by as many simulated fair draws, on the same dates.
HistorySource LoadStartHistory(DrawHistory& history, const std::filesystem::path& file,
                               std::optional<std::uint32_t> simulateSeed = std::nullopt);
